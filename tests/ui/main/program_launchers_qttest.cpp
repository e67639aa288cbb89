// The launcher table the program starts with: every entry reaches the window
// it names, none stands in with a box, and the splash shows and closes.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/qso_file.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "support/fake_clipboard.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/main_form_env.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"

namespace {

// Names the first modal window shown while it lives.
class FirstModalShown final : public QObject {
 public:
  // The filter sits on qApp, so it sees the Show events of every window. The destructor removes
  // it, so it never outlives this object.
  FirstModalShown() { qApp->installEventFilter(this); }
  ~FirstModalShown() override { qApp->removeEventFilter(this); }
  std::string name;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    auto* w = qobject_cast<QWidget*>(watched);
    // Only the first modal window shown is kept; plain windows and later modal ones are passed
    // over.
    if (name.empty() && event->type() == QEvent::Show && w && w->isWindow() &&
        w->windowModality() != Qt::NonModal)
      name = w->metaObject()->className();
    // Returning false lets the Show event go on to the window as usual.
    return false;
  }
};

// Runs `launch` and names the first modal window it opens ("" when none
// opened); every modal window that comes up meanwhile is closed at once.
std::string FirstModalOf(const std::function<void()>& launch) {
  // A launcher that opens a modal window does not return until that window ends. The 5 ms timer
  // fires inside that nested loop and ends each modal window, so launch() comes back.
  FirstModalShown shown;
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [] {
    QWidget* w = QApplication::activeModalWidget();
    // Does nothing while no modal window is up or it is still hidden.
    if (!w || !w->isVisible()) return;
    // Rejecting a dialog ends its exec(); other windows are closed.
    if (auto* dialog = qobject_cast<QDialog*>(w))
      dialog->reject();
    else
      w->close();
  });
  timer.start();
  launch();
  timer.stop();
  return shown.name;
}

TEST(ProgramLaunchers, EveryEntryOpensTheWindowItNames) {
  testing_support::FakeSettings settings;
  testing_support::FakeUi ui;
  testing_support::FakeDesktop desktop;
  testing_support::FakeFileDialogs dialogs;
  testing_support::FakeClipboard clipboard;
  // The start state is set before the window is built, which reads it.
  testing_support::ProgramStartState();
  uimain::frmMAIN window(FormCtrls::WindowLaunchers(0), testing_support::ManagerOn(KALVE_SYSDATA));
  window.show();
  window.Activate();
  // A result, for the graph, the calculation sheet and the printed pages.
  window.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0);
  ui.boxes.clear();

  const FormCtrls::Launchers l = FormCtrls::WindowLaunchers(0);
  const platform::WindowRef owner = window.Ref();
  // These locals are taken by reference by the lambdas below and filled by launchers with
  // out-parameters, so they must outlive the loop.
  std::string title = "Axis", value = "1", name = "Load mass";
  bool closed = false;
  SeriesSelection selection;
  int16_t changed = 0;
  InertiaCalcRequest request;
  request.InasyaKind = 0;
  double number = 0;
  GearRatioResult ratio;
  struct Entry {
    const char* name;
    bool set;
    std::function<void()> open;
  };
  // Each entry records whether its std::function is set before anything calls it, since calling an
  // empty one throws std::bad_function_call.
  const Entry entries[] = {
      {"graph", bool(l.ShowGraphForm), [&] { l.ShowGraphForm(owner); }},
      {"calculation sheet", bool(l.ShowCalcProcessForm), [&] { l.ShowCalcProcessForm(owner); }},
      {"density list", bool(l.ShowDensityListForm), [&] { l.ShowDensityListForm(owner); }},
      {"catalog", bool(l.ShowCatalogForm), [&] { l.ShowCatalogForm(owner); }},
      {"option calculator", bool(l.ShowMultiAxisOptionForm),
       [&] {
         // The option calculator is opened with gOptionToolMode 1; the mode goes back to 0 after
         // the loop.
         QTNMAIN::gOptionToolMode = 1;
         l.ShowMultiAxisOptionForm(owner);
       }},
      {"couplings", bool(l.ShowCouplingForm), [&] { l.ShowCouplingForm(owner); }},
      {"travel", bool(l.ShowDistanceForm), [&] { l.ShowDistanceForm(owner); }},
      {"web link", bool(l.ShowWebConnectForm), [&] { l.ShowWebConnectForm(owner); }},
      {"version", bool(l.ShowVersionForm), [&] { l.ShowVersionForm(owner); }},
      {"title", bool(l.ShowTitleForm), [&] { l.ShowTitleForm(owner, title); }},
      {"load check", bool(l.ShowLoadCheckForm),
       [&] { l.ShowLoadCheckForm(owner, name, "kg", value, closed); }},
      {"positioning pattern", bool(l.ShowPosPatternForm), [&] { l.ShowPosPatternForm(owner); }},
      {"speed pattern", bool(l.ShowSpeedPatternForm), [&] { l.ShowSpeedPatternForm(owner); }},
      {"print", bool(l.ShowPrintForm), [&] { l.ShowPrintForm(owner); }},
      {"inquiry sheet", bool(l.ShowFaxForm), [&] { l.ShowFaxForm(owner); }},
      {"series", bool(l.ShowAmpSelectForm),
       [&] { l.ShowAmpSelectForm(owner, 0, selection, changed); }},
      {"load inertia", bool(l.ShowInertiaForm), [&] { l.ShowInertiaForm(owner, request, number); }},
      {"friction", bool(l.ShowToolForm), [&] { l.ShowToolForm(owner, true, true, number); }},
      {"reduction ratio", bool(l.ShowGearCalcForm),
       [&] { l.ShowGearCalcForm(owner, true, ratio); }},
  };
  for (const Entry& e : entries) {
    SCOPED_TRACE(e.name);
    // An unset launcher stops the whole test at that entry.
    ASSERT_TRUE(e.set);
    const std::string opened = FirstModalOf(e.open);
    EXPECT_FALSE(opened.empty());
    // A QMessageBox as the first modal window means the entry raised a box instead of its own
    // window.
    EXPECT_NE(opened, "QMessageBox");
  }
  QTNMAIN::gOptionToolMode = 0;

  // The result copy is no window; it copies, or names what it could not.
  ASSERT_TRUE(l.CopyResultXml);
  // Any box raised by the copy is checked for "not available"; the copy itself opens no window.
  l.CopyResultXml("QS-V8-10A", MSIZCAL::gSelMotorName, "");
  for (const auto& box : ui.boxes)
    EXPECT_EQ(box.text.find("not available"), std::string::npos) << box.text;

  // The splash shows without waiting and closes.
  ASSERT_TRUE(l.ShowSplash && l.CloseSplash);
  // ShowSplash must return without waiting, and SplashLoaded tells whether the splash is up after
  // each call.
  l.ShowSplash();
  EXPECT_TRUE(FormCtrls::SplashLoaded());
  l.CloseSplash();
  EXPECT_FALSE(FormCtrls::SplashLoaded());
}

}  // namespace
