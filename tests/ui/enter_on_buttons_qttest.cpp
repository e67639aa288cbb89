// Enter on a focused button presses it, once, in every window of the program,
// as Space does: each window opened through the program's launcher table over
// the real main window after a run, with a button whose effect shows (a close
// or cancel button closes its window; a button of the main window opens the
// window it names).
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/qso_file.h"
#include "data/series_selection_current.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "support/keyboard_way_qt.h"
#include "support/main_window_env_qt.h"
#include "ui/qt/form_ctrls.h"

namespace {

struct Case {
  const char* window;
  // Opens the window through its launcher; empty for the main window itself.
  std::function<void(const FormCtrls::Launchers&, platform::WindowRef)> open;
  // The button that gets the focus and Enter.
  const char* button;
  // For the main window: the class of the window the button opens.
  const char* opens = nullptr;
  // A value the button needs first, typed into this box.
  const char* box = nullptr;
  const char* text = nullptr;
};

const std::vector<Case>& Cases() {
  static std::string title = "Axis", value = "1";
  static double number = 0;
  static bool kept = false;
  static int16_t changed = 0;
  static SeriesSelection selection;
  static InertiaCalcRequest request;
  static GearRatioResult ratio;
  using L = const FormCtrls::Launchers&;
  using O = platform::WindowRef;
  static const std::vector<Case> cases{
      {"version", [](L l, O o) { l.ShowVersionForm(o); }, "btnCLOSE"},
      {"title", [](L l, O o) { l.ShowTitleForm(o, title); }, "cmdCANCEL"},
      {"load check", [](L l, O o) { l.ShowLoadCheckForm(o, "Load mass", "kg", value, kept); },
       "cmdOK", nullptr, "txtDATSET", "2"},
      {"web link", [](L l, O o) { l.ShowWebConnectForm(o); }, "OKButton1"},
      {"inertia calculation list", [](L l, O o) { l.ShowInertiaCalcForm(o, "J = 1\r2"); },
       "cmdQUIT"},
      {"density list", [](L l, O o) { l.ShowDensityListForm(o); }, "cmdQUIT"},
      {"friction", [](L l, O o) { l.ShowToolForm(o, true, true, number); }, "cmdTOOL1"},
      {"efficiency", [](L l, O o) { l.ShowToolForm(o, false, true, number); }, "cmdTOOL1"},
      {"reduction ratio", [](L l, O o) { l.ShowGearCalcForm(o, true, ratio); }, "cmdGCAL2"},
      {"inertia calculator",
       [](L l, O o) {
         request.InasyaKind = 0;
         l.ShowInertiaForm(o, request, number);
       },
       "cmdQUIT"},
      {"travel", [](L l, O o) { l.ShowDistanceForm(o); }, "cmdCLOSE"},
      {"couplings", [](L l, O o) { l.ShowCouplingForm(o); }, "cmdCLOSE"},
      {"catalog", [](L l, O o) { l.ShowCatalogForm(o); }, "cmdCLOSE"},
      {"series", [](L l, O o) { l.ShowAmpSelectForm(o, 0, selection, changed); }, "cmdCANCEL"},
      {"motor series", [](L l, O o) { l.ShowAmpSelectForm(o, -1, selection, changed); },
       "cmdCANCEL"},
      {"motor options",
       [](L l, O o) {
         ASSERT_TRUE(FormCtrls::GetSeriesSelection(0, selection));
         l.ShowMotOptionForm(o, selection);
       },
       "cmdCANCEL"},
      {"multi-axis options",
       [](L l, O o) {
         QTNMAIN::gOptionToolMode = 1;
         l.ShowMultiAxisOptionForm(o);
         QTNMAIN::gOptionToolMode = 0;
       },
       "cmdCLOSE"},
      {"graph", [](L l, O o) { l.ShowGraphForm(o); }, "cmdQUIT"},
      {"calculation sheet", [](L l, O o) { l.ShowCalcProcessForm(o); }, "cmdQUIT"},
      {"positioning pattern", [](L l, O o) { l.ShowPosPatternForm(o); }, "cmdOK_1"},
      {"speed pattern", [](L l, O o) { l.ShowSpeedPatternForm(o); }, "cmdOK_1"},
      {"print", [](L l, O o) { l.ShowPrintForm(o); }, "cmdQUIT"},
      {"inquiry sheet", [](L l, O o) { l.ShowFaxForm(o); }, "cmdQUIT"},
      {"main window", nullptr, "cmdGRAPH", "results::frmTRGRA"},
      {"main window", nullptr, "cmdPROCS", "results::frmCAL"},
  };
  return cases;
}

// While `run` runs, `act` runs on every modal window that comes up, once it
// is active.
void OnEachModal(const std::function<void()>& run, const std::function<void(QWidget*)>& act) {
  QTimer timer;
  timer.setInterval(5);
  QObject::connect(&timer, &QTimer::timeout, [&act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || testing_support::Driven(w)) return;
    testing_support::ActOnActive(w, [&] { act(w); });
  });
  timer.start();
  run();
}

void Close(QWidget* w) {
  if (auto* dialog = qobject_cast<QDialog*>(w))
    dialog->reject();
  else
    w->close();
}

class EnterOnButtons : public testing_support::MainWindowTest {
 protected:
  void SetUp() override {
    window = std::make_unique<uimain::frmMAIN>(FormCtrls::WindowLaunchers(0),
                                               testing_support::ManagerOn(KALVE_SYSDATA));
    window->show();
    window->Activate();
    ASSERT_TRUE(testing_support::ShowActive(window.get()));
    // A result, for the graph and the calculation sheet.
    window->cmdRES->click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0);
    ui.boxes.clear();
  }

  // The user focuses `c`'s button in `w` and presses Enter; the buttons of
  // `w` that were pressed then.
  static std::vector<std::string> EnterOn(QWidget* w, const Case& c) {
    std::vector<std::string> pressed;
    auto* button = w->findChild<QPushButton*>(QString::fromLatin1(c.button));
    EXPECT_NE(button, nullptr) << c.button;
    if (!button) return pressed;
    std::vector<QMetaObject::Connection> heard;
    for (QPushButton* b : w->findChildren<QPushButton*>())
      heard.push_back(QObject::connect(
          b, &QAbstractButton::clicked, b,
          [&pressed, name = b->objectName().toStdString()] { pressed.push_back(name); }));
    if (c.box) w->findChild<QLineEdit*>(QString::fromLatin1(c.box))->setText(c.text);
    button->setFocus(Qt::TabFocusReason);
    EXPECT_EQ(QApplication::focusWidget(), button);
    QTest::keyClick(button, Qt::Key_Return);
    QApplication::processEvents();
    for (const QMetaObject::Connection& h : heard) QObject::disconnect(h);
    return pressed;
  }
};

TEST_F(EnterOnButtons, EnterOnAFocusedButtonPressesItOnceInEveryWindow) {
  const FormCtrls::Launchers launchers = FormCtrls::WindowLaunchers(0);
  for (const Case& c : Cases()) {
    SCOPED_TRACE(std::string(c.window) + ", " + c.button);
    std::vector<std::string> pressed;
    std::string opened;
    bool closed = false;
    if (c.open) {
      OnEachModal([&] { c.open(launchers, window->Ref()); },
                  [&](QWidget* w) {
                    if (!opened.empty()) return Close(w);  // not the window under test
                    opened = w->metaObject()->className();
                    const QPointer<QWidget> open(w);
                    pressed = EnterOn(w, c);
                    closed = !open || !open->isVisible();
                    if (!closed) Close(open);
                  });
      EXPECT_FALSE(opened.empty()) << "no window opened";
      EXPECT_TRUE(closed) << opened << " stayed open";
    } else {
      EXPECT_TRUE(testing_support::ShowActive(window.get()));
      OnEachModal([&] { pressed = EnterOn(window.get(), c); },
                  [&](QWidget* w) {
                    if (opened.empty()) opened = w->metaObject()->className();
                    Close(w);
                  });
      EXPECT_EQ(opened, c.opens);
    }
    EXPECT_EQ(pressed, std::vector<std::string>{c.button});
    EXPECT_TRUE(ui.boxes.empty()) << ui.boxes.front().text;
    ui.boxes.clear();
  }
}

// A user without a mouse reaches every control of every window: Tab from
// where the window puts the focus goes round all of them and back, and
// Shift+Tab takes the same way back.
TEST_F(EnterOnButtons, TabGoesRoundEveryControlInEveryWindow) {
  const FormCtrls::Launchers launchers = FormCtrls::WindowLaunchers(0);
  for (const Case& c : Cases()) {
    if (!c.open) continue;
    SCOPED_TRACE(c.window);
    std::string opened;
    OnEachModal([&] { c.open(launchers, window->Ref()); },
                [&](QWidget* w) {
                  if (opened.empty()) {
                    opened = w->metaObject()->className();
                    testing_support::ExpectTabGoesRound(w);
                  }
                  Close(w);
                });
    EXPECT_FALSE(opened.empty()) << "no window opened";
    ui.boxes.clear();
  }
}

}  // namespace
