// The calculation-sheet window on its real widgets, opened through its
// launcher after a run of a shipped machine: what the list shows, the symbol
// grid with its cautions, the smallest size, the export button and a second
// opening. Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "calc/runs/run_calculation.h"
#include "data/setup_state.h"
#include "platform/qt/qt_user_interface.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "results/qt/calc_sheet_form.h"
#include "runtime/text.h"
#include "support/fake_file_dialogs.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"

namespace {

using Lines = std::vector<std::string>;

// Runs `act` on the calculation-sheet window once it is up and active, then
// closes it whatever `act` found.
void WhenSheetShown(std::function<void(results::frmCAL&)> act) {
  testing_support::WhenModalOf<results::frmCAL>([act](results::frmCAL* w) {
    act(*w);
    w->cmdQUIT->click();
  });
}

Lines ListLines(const QListWidget& list) {
  Lines l;
  for (int i = 0; i < list.count(); ++i) l.push_back(list.item(i)->text().toStdString());
  return l;
}

class CalcSheetForm : public testing_support::ShippedSheetEnv {
 protected:
  void SetUp() override {
    ShippedSheetEnv::SetUp();
    owner.setWindowTitle(QStringLiteral("Kalve"));
    owner.setGeometry(40, 30, 720, 520);
    owner.show();
  }
  void TearDown() override {
    QTNMAIN::gOutPowerAuto = 0;
    QTNMAIN::gMultiAxisV8W.fill(0);
    ShippedSheetEnv::TearDown();
  }
  // The shipped ball-screw machine checked with a chosen output, as the
  // calculate command runs it.
  void ManualRun(double output) {
    StartFor(0);
    MechRecord r = Shipped(0);
    r.OutPowerMode = 2;
    MakeCurrent(r);
    QTNMAIN::gOutPowerAuto = 0;
    QTNMAIN::gSelMotPower = output;
    ASSERT_TRUE(MSIZCAL::RunCalculation(MSIZCAL::RunMode::ChosenOutput, platform::ToRef(&owner)));
  }
  Lines Headers(std::initializer_list<int32_t> numbers) const {
    Lines l;
    for (int32_t n : numbers) l.push_back(manager->Langs(n));
    return l;
  }

  QWidget owner;
};

TEST_F(CalcSheetForm, AfterAManualRunTheWindowShowsHeaderSheetRuleAndTheGrid) {
  ManualRun(0.05);  // the smallest motor: its rms current is over its limit
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  Lines expected = Headers({1294, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302});
  const Lines sheet = ListSheetLines();
  expected.insert(expected.end(), sheet.begin(), sheet.end());
  expected.push_back(std::string(168, '-'));

  Lines first;
  QRect placed;
  WhenSheetShown([&](results::frmCAL& w) {
    placed = w.frameGeometry();
    first = ListLines(*w.lstCAL);
    EXPECT_FALSE(w.GridMark->isVisible());
    testing_support::SaveGrab(w, "calc_sheet_list");

    const int listHeight = w.lstCAL->height();
    w.cmdCalMark->click();
    QApplication::processEvents();
    EXPECT_TRUE(w.GridMark->isVisible());
    // Manual output: three cautions.
    for (int k = 0; k < 4; ++k)
      EXPECT_EQ(w.lblCAU[static_cast<std::size_t>(k)]->isVisible(), k < 3);
    EXPECT_EQ(w.lblCAU[0]->text().toStdString(), manager->Langs(1365));
    EXPECT_LT(w.lstCAL->height(), listHeight);
    EXPECT_EQ(w.GridMark->geometry().bottom() + 1, w.lblCAU[0]->geometry().top());
    EXPECT_EQ(w.lblCAU[2]->geometry().bottom() + 1, w.cmdQUIT->geometry().top());
    // The grid: parameters, results and options; the current rows show.
    const QTableWidget& grid = *w.GridMark;
    EXPECT_EQ(grid.horizontalHeaderItem(0)->text().toStdString(), manager->Langs(1362));
    EXPECT_EQ(grid.item(0, 0)->text(), QStringLiteral("W"));
    bool rms = false;
    for (int r = 0; r < grid.rowCount(); ++r)
      if (grid.item(r, 0) && grid.item(r, 0)->text() == QStringLiteral("**Irms"))
        rms = grid.item(r, 2)->text() != QString::fromStdString(manager->Langs(1227));
    EXPECT_TRUE(rms);
    EXPECT_EQ(grid.columnWidth(1), 400);
    EXPECT_EQ(w.pnlSTARTUS->currentMessage(), QString());
    testing_support::SaveGrab(w, "calc_sheet_symbols");

    // Dragged smaller than its rule allows, it snaps back.
    w.resize(120, 90);
    QApplication::processEvents();
    EXPECT_EQ(w.size(), w.minimumSize());
    EXPECT_EQ(w.frameGeometry().size(), w.MinimumOuterSize());
    testing_support::SaveGrab(w, "calc_sheet_minimum");
    w.resize(760, 480);
    QApplication::processEvents();

    // Toggling back gives the list its full height above the buttons.
    w.cmdCalMark->click();
    QApplication::processEvents();
    EXPECT_FALSE(w.GridMark->isVisible());
    EXPECT_EQ(w.lstCAL->geometry().bottom() + 1, w.cmdQUIT->geometry().top() - 8);
  });
  FormCtrls::ShowCalcProcessForm(platform::ToRef(&owner));
  EXPECT_EQ(first, expected);
  // Placed over its owner, on the screen.
  EXPECT_NEAR(placed.center().x(), owner.frameGeometry().center().x(), 1);
  EXPECT_NEAR(placed.center().y(), owner.frameGeometry().center().y(), 1);

  // A second opening renders the same lines.
  Lines second;
  WhenSheetShown([&](results::frmCAL& w) { second = ListLines(*w.lstCAL); });
  FormCtrls::ShowCalcProcessForm(platform::ToRef(&owner));
  EXPECT_EQ(second, first);
}

TEST_F(CalcSheetForm, AMultiAxisLineAndAFailedRunShowTheShortHeaderAndTheMessages) {
  ManualRun(2.0);  // no motor of that output: the run fails
  ASSERT_EQ(MSIZCAL::gCalcError, 1);
  ASSERT_FALSE(MSIZCAL::gCalcMessages[0].empty());
  QTNMAIN::gMultiAxisV8W[0] = -1;
  Lines shown;
  WhenSheetShown([&](results::frmCAL& w) {
    shown = ListLines(*w.lstCAL);
    testing_support::SaveGrab(w, "calc_sheet_failed_run");
  });
  FormCtrls::ShowCalcProcessForm(platform::ToRef(&owner));
  // The language setting is "US": the short header keeps its note line.
  Lines expected = Headers({1294, 1295, 1296, 1297, 1298, 1302});
  const Lines sheet = ListSheetLines();
  expected.insert(expected.end(), sheet.begin(), sheet.end());
  expected.push_back(std::string(168, '-'));
  expected.push_back(MSIZCAL::gCalcMessages[0]);
  EXPECT_EQ(shown, expected);
}

TEST_F(CalcSheetForm, ABrokenLayoutIsShownOnScreenWithItsFailure) {
  ManualRun(0.2);
  DataFolderWithout("PRICAL1.PDT");
  QRect placed;
  std::string status;
  WhenSheetShown([&](results::frmCAL& w) {
    QApplication::processEvents();
    placed = w.frameGeometry();
    status = w.pnlSTARTUS->currentMessage().toStdString();
    testing_support::SaveGrab(w, "calc_sheet_broken_layout");
  });
  FormCtrls::ShowCalcProcessForm(platform::ToRef(&owner));
  calc_sheet::SheetResult result;
  ListSheetLines(&result);
  EXPECT_TRUE(owner.screen()->geometry().contains(placed));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, result.Message());
  EXPECT_EQ(status, result.Message());
}

TEST_F(CalcSheetForm, TheMainWindowsButtonOpensTheSheet) {
  ManualRun(0.2);
  bool opened = false;
  WhenSheetShown([&](results::frmCAL& w) { opened = w.lstCAL->count() > 9; });
  FormCtrls::WindowLaunchers(0).ShowCalcProcessForm(platform::ToRef(&owner));
  EXPECT_TRUE(opened);
}

TEST_F(CalcSheetForm, TheExportButtonWritesTheFile) {
  ManualRun(0.2);
  testing_support::FakeFileDialogs dialogs;
  const std::string path = dir.Path() + "axis.TXT";
  dialogs.Pick(path);
  WhenSheetShown([&](results::frmCAL& w) { w.cmdFileOut->click(); });
  FormCtrls::ShowCalcProcessForm(platform::ToRef(&owner));
  ASSERT_TRUE(std::filesystem::exists(path));
  // Records of 110 bytes whatever they hold: the units' "·" and "²" take two
  // bytes in UTF-8 and are padded by bytes.
  std::ifstream in(path, std::ios::binary);
  int records = 0;
  for (std::string line; std::getline(in, line); ++records) {
    ASSERT_FALSE(line.empty());
    EXPECT_EQ(line.back(), '\r');
    EXPECT_EQ(line.size() - 1, 110u) << line;
  }
  EXPECT_GT(records, 40);
  EXPECT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].owner != nullptr, true);
}

}  // namespace
