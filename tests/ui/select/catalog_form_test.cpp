// The catalog viewer's rules on the shipped data folder, through a recording
// window and grid.
#include <gtest/gtest.h>

#include <string>

#include "support/catalog_env.h"
#include "support/fake_catalog_view.h"
#include "ui/select/catalog_form.h"

namespace {

using testing_support::FakeCatalogView;
using testing_support::FakeGrid;
using uiselect::CatalogForm;
using uiselect::CatalogFormView;

class CatalogViewer : public testing_support::CatalogEnv {
 protected:
  // Opens the viewer as its launcher does and activates it.
  void Open() {
    // Open has to run before any test reads the view or grid: Load and then Activate leave the
    // form in the same state as an opened window, and the later checks read the view and grid they
    // filled.
    form.Load();
    form.Activate();
  }
  // Selection and click stay two steps, as in the window: the view holds the chosen index, and
  // SeriesClicked makes the form act on it and rewrite the grid.
  void Choose(const std::string& series, const std::string& rpm = "") {
    view.SelectSeries(TypeOf(series, rpm));
    form.SeriesClicked();
  }
  // ChooseView works the same way for the motor and gear views: it sets the view's mode and then
  // raises the click.
  void ChooseView(CatalogFormView::ViewMode mode) {
    view.view = mode;
    form.ViewClicked();
  }
  // A row counts as filled when any model column holds something other than "---"; column 0 is the
  // row's caption and is skipped. A grid with only the caption column always gives false.
  bool AnyValue(int32_t row) const {
    for (int32_t c = 1; c < grid.Cols(); ++c)
      if (grid.TextMatrix(row, c) != "---") return true;
    return false;
  }

  FakeCatalogView view;
  FakeGrid grid;
  // The form is declared after view and grid, so it binds to members that are already constructed;
  // moving it above them would hand it references to unbuilt objects.
  CatalogForm form{view, grid};
};

TEST_F(CatalogViewer, OpensOnTheFirstSeriesTypeInTheMotorView) {
  Start();
  Open();
  EXPECT_EQ(view.caption, Text(1391));
  EXPECT_EQ(view.viewCaption[0], Text(1392));
  EXPECT_EQ(view.viewCaption[1], Text(1416));
  EXPECT_EQ(view.buttonText[CatalogFormView::kPrintButton], 1065);
  EXPECT_EQ(view.buttonPicture[CatalogFormView::kPrintButton], "60067");
  EXPECT_EQ(view.buttonPicture[CatalogFormView::kCloseButton], "60048");
  EXPECT_EQ(view.list.ListCount(), Mot().CatalogTypeCount());
  EXPECT_EQ(view.SeriesIndex(), 0);
  EXPECT_FALSE(form.Updating());
  EXPECT_EQ(form.Marks()[0], Text(1413));
  EXPECT_EQ(view.title, Text(1391));
  EXPECT_TRUE(view.listUsable);
  EXPECT_TRUE(view.buttonEnabled[CatalogFormView::kPrintButton]);
  EXPECT_TRUE(grid.Visible());
  EXPECT_EQ(grid.Rows(), 26);
  EXPECT_EQ(grid.widths[0], 3800);
  EXPECT_EQ(grid.TextMatrix(0, 0), Text(1393));
  EXPECT_EQ(grid.TextMatrix(12, 0), Text(1398));
  EXPECT_EQ(grid.TextMatrix(25, 0), Text(1411));
  EXPECT_EQ(grid.currentRow, 1);
  EXPECT_EQ(grid.currentCol, 1);
  EXPECT_FALSE(grid.wordWrap);
  // The first activation only: placed, gear view kept, the main status text.
  EXPECT_EQ(view.centred, 1);
  EXPECT_TRUE(view.viewEnabled[1]);
  EXPECT_EQ(status.text, Text(3112));
  EXPECT_EQ(status.back, rt::RGB(0, 0, 255));
  // A second activation must not place the window again, so the count stays at 1.
  form.Activate();
  EXPECT_EQ(view.centred, 1);
  // Unloading hands the status bar back empty, on the button-face colour.
  form.Unload();
  EXPECT_EQ(status.text, "");
  EXPECT_EQ(status.back, rt::kSysButtonFace);
}

TEST_F(CatalogViewer, LinearCatalogHasSeventeenRowsAndNoGearView) {
  // Kind 11 opens the linear catalog, which has seventeen rows and word-wrapped cells.
  Start(KALVE_SYSDATA, 11);
  Open();
  EXPECT_FALSE(view.viewEnabled[1]);
  EXPECT_EQ(grid.Rows(), 17);
  // Row 4 is taller because its cells hold two lines, split by the "\r" in "QS-VL-10A\r20A".
  EXPECT_EQ(grid.RowHeight(4), 620);
  EXPECT_EQ(grid.RowHeight(5), 280);
  EXPECT_TRUE(grid.wordWrap);
  ASSERT_GT(grid.Cols(), 1);
  for (int32_t c = 1; c < grid.Cols(); ++c)
    EXPECT_EQ(grid.widths[static_cast<std::size_t>(c)], 1800);
  EXPECT_EQ(grid.TextMatrix(10, 0), Text(1511));
  EXPECT_EQ(grid.TextMatrix(16, 0), Text(1517));
  EXPECT_EQ(grid.TextMatrix(4, 1), "QS-VL-10A\r20A");
  // Id 11 titles row 5 in the linear layout.
  EXPECT_EQ(grid.TextMatrix(5, 0),
            Text(1394) +
                Amp().IndexRows()[static_cast<std::size_t>(Amp().GetAmpIdToDsp(11))].CatalogName);
}

TEST_F(CatalogViewer, MarkedSeriesCarryTheirNotes) {
  Start();
  Open();
  Choose("RN-YU", "3000");
  EXPECT_TRUE(view.noteVisible);
  EXPECT_EQ(view.note, Text(1549));
  EXPECT_EQ(view.status, Text(1547));
  EXPECT_EQ(grid.TextMatrix(10, 0), Text(1548));
  EXPECT_EQ(grid.TextMatrix(16, 0), Text(1402) + " " + Text(1550));
  EXPECT_EQ(grid.TextMatrix(17, 0), Text(1403) + " " + Text(1550));

  // Each choice rewrites the note, the status and the row captions; the third series checks that
  // nothing from the marked series carries over.
  Choose("RW-ZL", "3000");
  EXPECT_TRUE(view.noteVisible);
  EXPECT_EQ(view.note, Text(1412));
  EXPECT_EQ(view.status, Text(1529));
  EXPECT_EQ(grid.TextMatrix(10, 0), Text(1396));
  EXPECT_EQ(grid.TextMatrix(16, 0), Text(1402) + " " + Text(1550));

  Choose("RM-ZWV", "6000");
  EXPECT_FALSE(view.noteVisible);
  EXPECT_EQ(view.status, Text(1412));
  EXPECT_EQ(grid.TextMatrix(16, 0), Text(1402));
  EXPECT_EQ(grid.TextMatrix(17, 0), Text(1403));
}

TEST_F(CatalogViewer, ModelColumnsAreNarrowerForOneSeries) {
  Start();
  Open();
  // Column width is set on each choice: RW-ZT4 gets 1650, and the next series goes back to 1800.
  Choose("RW-ZT4", "3000");
  ASSERT_GT(grid.Cols(), 1);
  for (int32_t c = 1; c < grid.Cols(); ++c)
    EXPECT_EQ(grid.widths[static_cast<std::size_t>(c)], 1650);
  Choose("RW-ZM", "2000");
  for (int32_t c = 1; c < grid.Cols(); ++c)
    EXPECT_EQ(grid.widths[static_cast<std::size_t>(c)], 1800);
}

TEST_F(CatalogViewer, GearViewGreysTheListAndSwitchingBackRestoresIt) {
  Start();
  Open();
  Choose("RW-ZG", "2000");
  // The index is kept so the test can check that the return to the motor view restores the same
  // series type.
  const int32_t chosen = view.SeriesIndex();
  ChooseView(CatalogFormView::kGearView);
  EXPECT_FALSE(view.listUsable);
  EXPECT_FALSE(view.noteVisible);
  EXPECT_EQ(view.title, Text(1417));
  EXPECT_EQ(view.caption, Text(1417));  // the window is named after the catalog shown
  EXPECT_EQ(view.status, Text(1418) + Text(1520));
  EXPECT_TRUE(grid.merge);
  EXPECT_TRUE(grid.mergeRow[0]);
  // Six gear kinds, each named as the option dialog names it.
  EXPECT_EQ(grid.Cols(), 61);
  // The 61 columns are the caption column plus six kinds of ten columns each: columns 1 to 10 are
  // the first kind, 11 to 20 the second, and so on up to 51 to 60.
  EXPECT_EQ(grid.widths[0], 1800);
  EXPECT_EQ(grid.widths[1], 1600);
  EXPECT_EQ(grid.TextMatrix(0, 1), "General-purpose gear head");
  EXPECT_EQ(grid.TextMatrix(0, 10), "General-purpose gear head");
  EXPECT_EQ(grid.TextMatrix(0, 11), "Precision gear head");
  EXPECT_EQ(grid.TextMatrix(0, 21), "Right-angle gear head");
  EXPECT_EQ(grid.TextMatrix(0, 40), "Rotary-table gear head");
  EXPECT_EQ(grid.TextMatrix(0, 41), "Precision planetary gear head");
  EXPECT_EQ(grid.TextMatrix(0, 60), "Hollow-shaft gear head");
  EXPECT_EQ(grid.Rows(), 19);
  for (int32_t r = 0; r < grid.Rows(); ++r) EXPECT_EQ(grid.RowHeight(r), 280);
  EXPECT_EQ(grid.TextMatrix(1, 0), "RW-ZG0053");

  ChooseView(CatalogFormView::kMotorView);
  EXPECT_TRUE(view.listUsable);
  EXPECT_EQ(view.SeriesIndex(), chosen);
  EXPECT_FALSE(grid.merge);
  EXPECT_EQ(grid.Rows(), 26);
  EXPECT_EQ(grid.TextMatrix(0, 1).rfind("RW-ZG", 0), 0u);
  EXPECT_EQ(view.title, Text(1391));
  EXPECT_EQ(view.caption, Text(1391));
}

TEST_F(CatalogViewer, AmplifierRowsCarryRealSeriesNames) {
  Start();
  Open();
  // Each entry pairs a grid row with the amplifier id whose catalog name must title that row.
  const struct {
    int32_t row;
    int16_t id;
  } rows[] = {{1, 15}, {2, 16}, {3, 17}, {5, 14}, {6, 11}, {7, 12}};
  int shown = 0;
  // Every series type is walked. A row with any value must stay visible and a row with none must
  // be hidden; the count of more than 20 keeps the test from passing with every row hidden.
  for (int32_t t = 0; t < view.list.ListCount(); ++t) {
    view.SelectSeries(t);
    form.SeriesClicked();
    SCOPED_TRACE(view.SeriesText(t));
    for (const auto& r : rows) {
      const std::string name =
          Amp().IndexRows()[static_cast<std::size_t>(Amp().GetAmpIdToDsp(r.id))].CatalogName;
      EXPECT_EQ(grid.TextMatrix(r.row, 0), Text(1394) + name);
      EXPECT_FALSE(name.empty());
      if (AnyValue(r.row)) {
        EXPECT_FALSE(grid.Hidden(r.row));
        ++shown;
      } else {
        EXPECT_TRUE(grid.Hidden(r.row));
      }
    }
  }
  EXPECT_GT(shown, 20);
}

TEST_F(CatalogViewer, DrivingSeriesIsTitledByTheViewersNames) {
  Start();
  Open();
  // Driven first by "QS-V8": titled and filled as "QS-V6".
  Choose("RW-ZL", "3000");
  EXPECT_EQ(grid.TextMatrix(4, 0), Text(1394) + "QS-V6 series (200 V)");
  EXPECT_EQ(grid.TextMatrix(4, 1), "QS-V6-10A");
  EXPECT_EQ(grid.TextMatrix(9, 0), Text(1390) + "  " + Text(1552));
  // Driven first by the compact line: "VR" reads "V6"; no such series
  // exists, so the row has no value and goes.
  Choose("RW-ZLA", "3000");
  EXPECT_EQ(grid.TextMatrix(4, 0), Text(1394) + "QS-V6-A compact series");
  EXPECT_TRUE(grid.Hidden(4));
  EXPECT_EQ(grid.TextMatrix(9, 0), Text(1390) + "  " + Text(1531));
  Choose("RW-ZJ");
  EXPECT_EQ(grid.TextMatrix(9, 0), Text(1390) + "  " + Text(1532));
}

TEST_F(CatalogViewer, MissingAmplifierIdGivesAnEmptyHiddenRow) {
  const std::string copy = Copy();
  // The patched copy gives the "QS-V6-A" index line id 23 instead of 16, so row 2, which is titled
  // by id 16, finds no name. Its caption is empty and the row is hidden, yet its cells are still
  // filled.
  Patch(copy + "/AMPINDX.ADT", "7,16,\"QS-V6-A\"", "7,23,\"QS-V6-A\"");
  Start(copy);
  Open();
  Choose("RW-ZL", "3000");
  EXPECT_EQ(grid.TextMatrix(2, 0), "");
  EXPECT_EQ(grid.TextMatrix(2, 1), "QS-V6-10AN");
  EXPECT_TRUE(grid.Hidden(2));
}

TEST_F(CatalogViewer, WithoutTheCompactLineItsRowStaysEmpty) {
  const std::string copy = Copy();
  // After the rename the compact line's series no longer exists: row 7 holds only "---" and is
  // hidden, while row 1 keeps its model name.
  Patch(copy + "/AMPINDX.ADT", "\"QS-VR-A\"", "\"QS-VS-A\"");
  Start(copy);
  Open();
  Choose("RW-ZL", "3000");
  for (int32_t c = 1; c < grid.Cols(); ++c) EXPECT_EQ(grid.TextMatrix(7, c), "---");
  EXPECT_TRUE(grid.Hidden(7));
  EXPECT_EQ(grid.TextMatrix(1, 1), "QS-V8-10AN");
}

TEST_F(CatalogViewer, EmptyCatalogLeavesAnEmptyWindow) {
  Start();
  // The motor catalog is cleared before opening. The form then stays in its updating state, and
  // the later view switch and series click write nothing, as the unchanged write count shows.
  Mot().Clear();
  Open();
  EXPECT_FALSE(view.listUsable);
  EXPECT_FALSE(grid.Enabled());
  EXPECT_FALSE(view.buttonEnabled[CatalogFormView::kPrintButton]);
  EXPECT_TRUE(form.Updating());
  const int writes = grid.writes;
  ChooseView(CatalogFormView::kGearView);
  form.SeriesClicked();
  EXPECT_EQ(grid.writes, writes);
}

TEST(CatalogLayout, GridFillsTheWindowAndNeverGoesNegative) {
  // Here the layout puts the grid's top at 50. The grid height is 480 - 40 - 50 + 1 = 391 and the
  // note sits 3 below the grid, at 444.
  const uiselect::CatalogLayout l = uiselect::LayOutCatalog(760, 480, 31, 19, 20);
  EXPECT_EQ(l.gridTop, 50);
  EXPECT_EQ(l.gridWidth, 760);
  EXPECT_EQ(l.gridHeight, 480 - 40 - 50 + 1);
  EXPECT_EQ(l.noteTop, 50 + l.gridHeight + 3);
  // With a height of 60 the same sum gives 60 - 40 - 50 + 1 = -29, which comes back clamped to 0.
  EXPECT_EQ(uiselect::LayOutCatalog(760, 60, 31, 19, 20).gridHeight, 0);
  EXPECT_EQ(uiselect::CatalogMinWidth(11520), 3840);
  // 11520 gives 3840, a third. For the height, (20 + 2 × 31 + 19) × 15 + 500 = 101 × 15 + 500 =
  // 2015.
  EXPECT_EQ(uiselect::CatalogMinHeight(20, 31, 19, 15, 500), (20 + 62 + 19) * 15 + 500);
}

}  // namespace
