// The rules of the calculation-sheet window without its widgets: what the
// Load puts in the list, the cautions, the failures it reports, the inertia
// fraction, the layout rules and the export through the save box.
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "data/setup_state.h"
#include "results/calc_sheet/calc_sheet_window.h"
#include "results/calc_sheet/sheet_export.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "runtime/number_text.h"
#include "support/fake_file_dialogs.h"

namespace {

using calc_sheet::CalcSheetWindow;
using Lines = std::vector<std::string>;

// Binary mode keeps the carriage returns of the export, so the file can be compared byte for byte
// with the text that ExportText builds.
std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// Each test runs the window on the state the shipped environment sets up. The output-power flag
// that one test sets is put back in TearDown, so it cannot turn on automatic output for later
// tests.
class SheetWindow : public testing_support::ShippedSheetEnv {
 protected:
  void TearDown() override {
    QTNMAIN::gOutPowerAuto = 0;
    ShippedSheetEnv::TearDown();
  }
  // The shipped machine of `kind` run automatically in SI.
  void RunShipped(int kind, int16_t system = 0) {
    // The assertion stops the test early when the calculation failed, and shows the first
    // calculation message. This keeps the window tests from checking a sheet built from
    // half-filled arrays.
    StartFor(kind);
    RunIn(Shipped(kind), system);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  }
  // Turns the header text numbers into texts in the manager's current language, so the expected
  // list header follows whatever language the environment loaded.
  Lines Headers(int kind, bool multiAxis) const {
    Lines l;
    for (int32_t n : calc_sheet::HeaderNumbers(kind, multiAxis, manager->Language()))
      l.push_back(manager->Langs(n));
    return l;
  }
};

// The single-axis header of kinds 0 and 11 has all nine texts. A multi-axis line, kind 8 and kind
// 9 get the short header, which still keeps 1298 when the language is "US". For example, kind 0
// multi-axis gives six texts in "US" and five in "JP".
TEST(SheetWindowTexts, HeaderLinesByKindAndLine) {
  const std::vector<int32_t> full{1294, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302};
  const std::vector<int32_t> shortUs{1294, 1295, 1296, 1297, 1298, 1302};
  const std::vector<int32_t> shortOther{1294, 1295, 1296, 1297, 1302};
  EXPECT_EQ(calc_sheet::HeaderNumbers(0, false, ""), full);
  EXPECT_EQ(calc_sheet::HeaderNumbers(11, false, "US"), full);
  EXPECT_EQ(calc_sheet::HeaderNumbers(0, true, "US"), shortUs);
  EXPECT_EQ(calc_sheet::HeaderNumbers(0, true, "JP"), shortOther);
  EXPECT_EQ(calc_sheet::HeaderNumbers(8, false, ""), shortOther);
  EXPECT_EQ(calc_sheet::HeaderNumbers(9, false, "US"), shortUs);
}

// Each kind gives four caution numbers. With automatic output, a kind-specific first text is
// followed by 1364. Without it, 1364 is dropped, the rest move up, and the last place is 0.
TEST(SheetWindowTexts, CautionsByKindAndOutputMode) {
  using C = std::array<int32_t, 4>;
  EXPECT_EQ(calc_sheet::CautionNumbers(11, true), (C{1384, 1364, 1379, 1536}));
  EXPECT_EQ(calc_sheet::CautionNumbers(11, false), (C{1385, 1379, 1536, 0}));
  EXPECT_EQ(calc_sheet::CautionNumbers(0, true), (C{1363, 1364, 1379, 1536}));
  EXPECT_EQ(calc_sheet::CautionNumbers(8, false), (C{1365, 1379, 1536, 0}));
}

TEST_F(SheetWindow, LoadListsHeaderSheetRuleAndMessages) {
  RunShipped(0);
  const Lines sheet = ListSheetLines();
  ASSERT_FALSE(sheet.empty());
  // The third message is empty, so "Not shown" and everything after it must be left out of the
  // list; only the two messages before the gap appear.
  MSIZCAL::gCalcMessages = {"Last error", "Advice one", "", "Not shown", "", "", ""};
  QTNMAIN::gOutPowerAuto = 1;
  CalcSheetWindow w;
  w.Load();
  EXPECT_TRUE(w.Rendered());
  EXPECT_EQ(w.FailureText(), "");
  EXPECT_EQ(w.StatusText(), "");
  Lines expected = Headers(0, false);
  ASSERT_EQ(expected.size(), 9u);
  expected.insert(expected.end(), sheet.begin(), sheet.end());
  expected.push_back(std::string(168, '-'));
  expected.push_back("Last error");
  expected.push_back("Advice one");
  EXPECT_EQ(w.Lines(), expected);
  EXPECT_TRUE(w.AutomaticOutput());
  EXPECT_EQ(w.Cautions()[0], manager->Langs(1363));
  EXPECT_EQ(w.Cautions()[3], manager->Langs(1536));
  EXPECT_GT(w.Grid().Rows(), 20);
  EXPECT_FALSE(w.MarkShown());
  // Each call to DspCalMark flips the mark's visibility: hidden, shown, hidden again.
  w.DspCalMark();
  EXPECT_TRUE(w.MarkShown());
  w.DspCalMark();
  EXPECT_FALSE(w.MarkShown());
}

TEST_F(SheetWindow, ShortHeaderOnAMultiAxisLineAndOnlyTheRuleWithoutMessages) {
  RunShipped(0);
  // A multi-axis line shortens the header to six lines ending with text 1302. Without messages,
  // the 168-dash rule is the last line. The flag is reset at the end, because it is global and
  // later tests would read it.
  QTNMAIN::gMultiAxisV5M[0] = -1;
  CalcSheetWindow w;
  w.Load();
  ASSERT_TRUE(w.Rendered());
  EXPECT_EQ(Lines(w.Lines().begin(), w.Lines().begin() + 6), Headers(0, true));
  EXPECT_EQ(w.Lines()[5], manager->Langs(1302));
  EXPECT_EQ(w.Lines().back(), std::string(168, '-'));
  EXPECT_FALSE(w.AutomaticOutput());
  EXPECT_EQ(w.Cautions()[3], "");
  QTNMAIN::gMultiAxisV5M[0] = 0;
}

TEST_F(SheetWindow, FormulaTextsStayAsTheCalculationWroteThem) {
  RunShipped(1);
  // A user whose decimal separator is a comma opens the window twice.
  rt::SetDecimalSeparator(',');
  // A copy of the formula array is taken before Load, to prove that Load converts only its
  // displayed copy. A second window must then produce the same list, not a double-converted one.
  const auto before = MSIZCAL::gCalcFormulas;
  CalcSheetWindow first, second;
  first.Load();
  EXPECT_EQ(MSIZCAL::gCalcFormulas, before);
  second.Load();
  EXPECT_EQ(second.Lines(), first.Lines());
  // The list shows the user's separator in the filled-in formulas.
  bool comma = false;
  // A line counts as localized when it holds a filled-in "= ", a comma, and no period at all.
  for (const std::string& line : first.Lines())
    if (line.find("= ") != std::string::npos && line.find(',') != std::string::npos &&
        line.find('.') == std::string::npos)
      comma = true;
  EXPECT_TRUE(comma);
}

TEST_F(SheetWindow, AFailedSheetIsReportedAndStopsTheLoad) {
  RunShipped(0);
  // Without the layout file, the render fails. The window then shows only the header and an empty
  // grid, and repeats the renderer's own failure message in both the failure text and the status
  // bar.
  DataFolderWithout("PRICAL1.PDT");
  CalcSheetWindow w;
  w.Load();
  EXPECT_FALSE(w.Rendered());
  calc_sheet::SheetResult expected;
  ListSheetLines(&expected);
  EXPECT_FALSE(expected.Message().empty());
  EXPECT_EQ(w.FailureText(), expected.Message());
  EXPECT_EQ(w.StatusText(), expected.Message());
  EXPECT_EQ(w.Lines(), Headers(0, false));  // no rule, no messages
  EXPECT_EQ(w.Grid().Rows(), 0);
}

TEST_F(SheetWindow, AMissingSymbolTableIsNamedInTheStatusBar) {
  RunShipped(0);
  // A missing symbol table is not fatal: the sheet still renders and the grid keeps its rows. Only
  // the status bar names the file between texts 1556 and 1540.
  DataFolderWithout("prisymC.pdt");
  CalcSheetWindow w;
  w.Load();
  EXPECT_TRUE(w.Rendered());
  EXPECT_EQ(w.FailureText(), "");
  EXPECT_EQ(w.StatusText(), manager->Langs(1556) + " prisymC.pdt " + manager->Langs(1540));
  // The parameter rows stay.
  EXPECT_EQ(w.Grid().TextMatrix(1, 0), "W");
}

TEST_F(SheetWindow, UnitCnvShowsTheInertiaFraction) {
  StartFor(3);
  struct Case {
    int16_t system;
    double a, b;
    const char* text;
  };
  for (const Case& c :
       {Case{1, 5, 0.25, "20.0/1.0"}, Case{0, 12.5, 0.31, "12.5/0.31"},
        Case{0, 0.00001, 0.00002, "1.E-5/2.e-5"}, Case{2, 1, 0.0001, "0.002/2.4e-7"}}) {
    SCOPED_TRACE(c.text);
    MechRecord r = Shipped(3);
    r.UnitSystem = c.system;
    MakeCurrent(r);
    MSIZCAL::gCalcResults[7] = c.a;
    MSIZCAL::gCalcResults[27] = c.b;
    EXPECT_EQ(CalcSheetWindow::UnitCnv(), c.text);
  }
}

TEST_F(SheetWindow, ExportThroughTheSaveBox) {
  RunShipped(0);
  testing_support::FakeFileDialogs dialogs;
  CalcSheetWindow w;
  w.Load();
  const std::string path = dir.Path() + "sheet.txt";
  // An existing longer file is replaced whole.
  dir.Write("sheet.txt", std::string(100000, 'x'));

  dialogs.Cancel();
  EXPECT_FALSE(w.FileOutput(nullptr));
  EXPECT_EQ(w.LastFileName(), "");
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].dialog.FileName, "");
  EXPECT_EQ(dialogs.shown[0].dialog.Filter, "txt files (*.txt)|*.txt|All files (*.*)|*.*");
  EXPECT_EQ(dialogs.shown[0].dialog.Flags, 2623494);

  // A name without ".TXT" is refused with a box and asked again.
  dialogs.Pick(dir.Path() + "sheet.csv");
  dialogs.Pick(path);
  EXPECT_TRUE(w.FileOutput(nullptr));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, manager->Langs(3028) + "TXT" + manager->Langs(3029));
  EXPECT_EQ(w.LastFileName(), path);
  calc_sheet::SheetExport e;
  e.title = manager->User().PriTitle();
  e.grid = &w.Grid();
  e.cautions = w.Cautions();
  e.lines = w.Lines();
  // The written file must equal ExportText over the same title, grid, cautions and list lines the
  // window holds.
  EXPECT_EQ(ReadFile(path), calc_sheet::ExportText(e));

  // The next export proposes the name just written.
  dialogs.Cancel();
  w.FileOutput(nullptr);
  // The proposed name comes back with ".TXT" in upper case, although the name picked ended in
  // ".txt".
  EXPECT_EQ(dialogs.shown.back().dialog.FileName, dir.Path() + "sheet.TXT");
}

TEST_F(SheetWindow, AFailedWriteIsReportedAndKeepsTheOldFile) {
  RunShipped(0);
  testing_support::FakeFileDialogs dialogs;
  CalcSheetWindow w;
  w.Load();
  const std::string path = dir.Path() + "old.TXT";
  dir.Write("old.TXT", "the old export");
  // The old file is read-only: it cannot be replaced.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  dialogs.Pick(path);
  // A failed write returns false and leaves the old content in place. It clears LastFileName and
  // reports the path under text 3016 in a box titled with text 3008.
  EXPECT_FALSE(w.FileOutput(nullptr));
  EXPECT_EQ(ReadFile(path), "the old export");
  EXPECT_EQ(w.LastFileName(), "");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, manager->Langs(3016) + "\r\n" + path);
  EXPECT_EQ(ui.boxes[0].title, manager->Langs(3008));
  // A folder that does not exist.
  dialogs.Pick(dir.Path() + "no/such/folder/sheet.TXT");
  EXPECT_FALSE(w.FileOutput(nullptr));
  EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST(SheetWindowLayout, TogglingTwiceRestoresTheList) {
  calc_sheet::SheetLayout l = calc_sheet::DesignLayout();
  l.innerWidth = 800;
  l.innerHeight = 500;
  // The second flag shows the mark grid and cautions. The third gives automatic output, with four
  // cautions. The list runs from 25 down to 8 pixels above the 23-pixel close button, which is
  // centred at width 100.
  calc_sheet::ApplyResize(l, false, true);
  const calc_sheet::Box list = l.lstCAL;
  EXPECT_EQ(list.top, 25);
  EXPECT_EQ(list.Bottom(), l.cmdQUIT.top - 8);
  EXPECT_EQ(l.cmdQUIT.top, 500 - 23 - 8);
  EXPECT_EQ(l.cmdQUIT.left, (800 - 100) / 2);
  // The export button takes the close button's width after its first layout.
  EXPECT_EQ(l.cmdFileOut.left, 800 - 97 - 15);
  EXPECT_EQ(l.cmdFileOut.width, 100);
  calc_sheet::ApplyResize(l, true, true);
  // With automatic output, the four 13-pixel cautions stack up to the close button. The grid sits
  // on the cautions and the list stops 2 pixels above the grid.
  EXPECT_EQ(l.lblCAU[3].Bottom(), l.cmdQUIT.top);
  EXPECT_EQ(l.lblCAU[0].top, l.cmdQUIT.top - 4 * 13);
  EXPECT_EQ(l.GridMark.Bottom(), l.lblCAU[0].top);
  EXPECT_EQ(l.lstCAL.Bottom(), l.GridMark.top - 2);
  EXPECT_EQ(l.lblCAU[2].width, 800 - 30);
  calc_sheet::ApplyResize(l, false, true);
  EXPECT_EQ(l.cmdFileOut.left, 800 - 100 - 15);
  EXPECT_EQ(l.lstCAL.top, list.top);
  EXPECT_EQ(l.lstCAL.height, list.height);
}

TEST(SheetWindowLayout, ManualOutputStacksThreeCautions) {
  calc_sheet::SheetLayout l = calc_sheet::DesignLayout();
  l.lblCAU[1].height = 26;  // wrapped onto two lines
  // Without automatic output, only cautions 0 to 2 stack, each by its own height, so the wrapped
  // 26-pixel one pushes the rest up. Caution 3 is left at the button's top.
  calc_sheet::ApplyResize(l, true, false);
  EXPECT_EQ(l.lblCAU[2].Bottom(), l.cmdQUIT.top);
  EXPECT_EQ(l.lblCAU[1].Bottom(), l.lblCAU[2].top);
  EXPECT_EQ(l.lblCAU[0].top, l.cmdQUIT.top - 13 - 26 - 13);
  EXPECT_EQ(l.GridMark.Bottom(), l.lblCAU[0].top);
  EXPECT_EQ(l.lblCAU[3].top, l.cmdQUIT.top);
}

TEST(SheetWindowLayout, MinimumSize) {
  const calc_sheet::SheetLayout l = calc_sheet::DesignLayout();
  // A frame of 4 pixels at each side and a caption of 20.
  const int outerW = (l.innerWidth + 8) * 15, outerH = (l.innerHeight + 18 + 24) * 15;
  // The sizes are in twips, at 15 per pixel. The minimum height includes the 24-pixel extra, the
  // part of the outer height not explained by the frame and the 18 passed in.
  const calc_sheet::MinimumSize m = calc_sheet::ComputeMinimumSize(l, 18, outerW, outerH);
  EXPECT_EQ(m.width, (16 + 100 + 50 + 10) * 2 * 15);
  EXPECT_EQ(m.height, (18 + 50 + 46 + 113 + 52) * 15 + 24 * 15);
}

}  // namespace
