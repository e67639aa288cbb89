// The friction and efficiency picker: rows, ranges in thousandths, the
// midpoint, the product of ticked efficiencies and the upside-down bar.
#include "tools/coef_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_owner.h"
#include "tools/tool_folder_env.h"

namespace {

// Each test writes its own table into the fixture's folder with OwnFolder; a test that writes none
// reads the shipped tables.
class CoefPickerTest : public testing_support::ToolFolderEnv {
 protected:
  // Loads the table and sets the mode before Activate, and fails the test if activation is
  // refused; the tests that want the refusal call Activate a second time themselves.
  tools::CoefPicker& Open(bool friction, bool substitute) {
    picker.Load();
    picker.frictionalMode = friction;
    picker.SubStitute = substitute;
    EXPECT_TRUE(picker.Activate(testing_support::AnOwner()));
    return picker;
  }
  // A table file of the given rows.
  static std::string Rows(int count, const std::string& first = "") {
    // Row i gets bounds "0.1" plus its last digit and 0.2, so Row 0 is 0.10 to 0.2 and Row 3 is
    // 0.13 to 0.2.
    std::string s = first;
    for (int i = 0; i < count; ++i)
      s += "\"Row " + std::to_string(i) + "\",0.1" + std::to_string(i % 10) + ",0.2\r\n";
    return s;
  }
  tools::CoefPicker picker;
};

TEST_F(CoefPickerTest, AFrictionRangeShowsItsMidpointAndTheBarStaysInside) {
  OwnFolder({{"FRICTBL.DAT", "\"Steel\",0.1,0.2\r\n\"Fixed\",0.3,0.3\r\n"}});
  Open(true, true);
  EXPECT_EQ(picker.Rows()[0].RangeText, "0.100 - 0.200");
  EXPECT_EQ(picker.Rows()[1].RangeText, "0.300");
  EXPECT_TRUE(picker.FocusFirstRow());
  EXPECT_FALSE(picker.SetEnabled());

  picker.ChooseRow(0);
  // The midpoint is (0.1 + 0.2) / 2 = 0.150, shown with a leading space.
  EXPECT_EQ(picker.ValueText(), " 0.150");
  ASSERT_TRUE(picker.BarVisible());
  // The bar counts in thousandths, from 100 to 200, with the midpoint at 150.
  EXPECT_EQ(picker.BarMin(), 100);
  EXPECT_EQ(picker.BarMax(), 200);
  EXPECT_EQ(picker.BarValue(), 150);
  EXPECT_TRUE(picker.SetEnabled());
  // The up arrow lowers the bar's value and raises the coefficient.
  picker.Scroll(picker.BarValue() - 1);
  // The bar runs upside down: the coefficient is min + max minus the bar value, so 300 - 149 gives
  // 0.151.
  EXPECT_EQ(picker.ValueText(), " 0.151");
  picker.Scroll(picker.BarMin());
  EXPECT_EQ(picker.ValueText(), " 0.200");
  // 99 lies below the bar's range, so the coefficient stays at 0.200 and the bar is put back to
  // 100.
  picker.Scroll(picker.BarMin() - 1);  // past the end: the bar goes back
  EXPECT_EQ(picker.ValueText(), " 0.200");
  EXPECT_EQ(picker.BarValue(), 100);
  picker.Scroll(picker.BarMax());
  EXPECT_EQ(picker.ValueText(), " 0.100");
  picker.Scroll(picker.BarMax() + 5);
  EXPECT_EQ(picker.Current(), 100);

  picker.ChooseRow(1);
  EXPECT_EQ(picker.ValueText(), " 0.300");
  // With equal bounds there is nothing to slide, so the bar is hidden.
  EXPECT_FALSE(picker.BarVisible());
  ASSERT_TRUE(picker.SetPressed());
  EXPECT_TRUE(picker.ResultStatus);
  // The result is in thousandths: 0.300 becomes 300.
  EXPECT_EQ(picker.resultValue, 300);
}

TEST_F(CoefPickerTest, TickedEfficienciesMultiplyAndTheLastUntickEmptiesTheValue) {
  OwnFolder({{"EFFCTBL.DAT", "\"Screw\",0.90,0.95\r\n\"Belt\",0.96,0.96\r\n"}});
  Open(false, true);
  EXPECT_EQ(picker.Caption(), Text(1071));
  // Its two columns are titled as the friction table's are.
  EXPECT_EQ(picker.Heading(0), Text(1076));
  EXPECT_EQ(picker.Heading(1), Text(1077));
  EXPECT_EQ(picker.Note(), Text(1072));
  picker.TickRow(0, true);
  // A single tick shows its midpoint: (0.90 + 0.95) / 2 = 0.925.
  EXPECT_EQ(picker.ValueText(), " 0.925");
  picker.TickRow(1, true);
  // Both ticks multiply their bounds: 0.90 × 0.96 = 0.864 and 0.95 × 0.96 = 0.912, with the
  // midpoint at 0.888.
  EXPECT_EQ(picker.BarMin(), 864);
  EXPECT_EQ(picker.BarMax(), 912);
  EXPECT_EQ(picker.ValueText(), " 0.888");
  picker.TickRow(0, false);
  EXPECT_EQ(picker.ValueText(), " 0.960");
  EXPECT_FALSE(picker.BarVisible());
  picker.TickRow(1, false);
  EXPECT_EQ(picker.ValueText(), "");
  EXPECT_FALSE(picker.SetEnabled());
  EXPECT_FALSE(picker.SetPressed());
  picker.CancelPressed();
  EXPECT_FALSE(picker.ResultStatus);
  EXPECT_EQ(picker.resultValue, 0);
}

TEST_F(CoefPickerTest, TwentyPlacesInTwoColumnsAndEmptyPlacesKeepTheOthersInPlace) {
  // The rows are Row 0 and Row 1, an empty row, then Rows(22). The empty row keeps place 2, so of
  // the second batch only Row 0 to Row 16 fit into places 3 to 19.
  OwnFolder({{"FRICTBL.DAT", Rows(2) + "\"\",0,0\r\n" + Rows(22)}});
  Open(true, true);
  EXPECT_EQ(picker.RowCount(), 20);
  EXPECT_TRUE(picker.Rows()[1].Visible);
  EXPECT_FALSE(picker.Rows()[2].Visible);
  EXPECT_EQ(picker.Rows()[2].RangeText, "");
  EXPECT_EQ(picker.Rows()[3].Caption, "Row 0");
  EXPECT_EQ(picker.Rows()[19].Caption, "Row 16");
  picker.ChooseRow(3);
  // Place 3 holds the second batch's Row 0, which runs from 0.10 to 0.2, so its midpoint is 0.150.
  EXPECT_EQ(picker.ValueText(), " 0.150");
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(CoefPickerTest, WithoutWriteBackEveryValueShowsButSetStaysOff) {
  OwnFolder({{"FRICTBL.DAT", "\"Steel\",0.1,0.2\r\n\"Fixed\",0.3,0.3\r\n"}});
  Open(true, false);
  for (int i : {0, 1}) {
    picker.ChooseRow(i);
    EXPECT_FALSE(picker.ValueText().empty());
    EXPECT_FALSE(picker.SetEnabled());
  }
  picker.Scroll(picker.BarValue());
  EXPECT_FALSE(picker.SetEnabled());
}

TEST_F(CoefPickerTest, EmptyOrMissingTablesAreReportedOnceAndRowsOfZeroAreNot) {
  struct Case {
    const char* content;  // nullptr: no file
    bool box;
  };
  // The cases are a missing file (text 3021), an empty file, a row with a single bound (both
  // damaged files), and rows of zeros. The zero rows draw no box but still leave no row to focus.
  for (const Case& c : {Case{nullptr, true}, Case{"", true}, Case{"\"a\",0.1\r\n", true},
                        Case{"\"a\",0,0\r\n\"b\",0,0\r\n", false}}) {
    ui.boxes.clear();
    if (c.content)
      OwnFolder({{"FRICTBL.DAT", c.content}});
    else
      OwnFolder({});
    Open(true, true);
    EXPECT_FALSE(picker.FocusFirstRow());
    ASSERT_EQ(ui.boxes.size(), c.box ? 1u : 0u) << (c.content ? c.content : "none");
    if (c.box) {
      // The box names the table and what is wrong with it.
      EXPECT_EQ(ui.boxes[0].text, Text(3018) + "\r\n" + folder.Path() + "FRICTBL.DAT\r\n" +
                                      Text(c.content ? app::kDamagedFileText : 3021));
      EXPECT_EQ(ui.boxes[0].title, Text(1081));
    }
    EXPECT_FALSE(picker.Activate(testing_support::AnOwner()));  // once only
    // Removes the table so that the next case's missing-file run finds no file.
    std::filesystem::remove(folder.Path() + "FRICTBL.DAT");
  }
}

// A bound beyond what the thousandths count (or beyond 1 at all) is a damaged
// table: the read error's box, no rows, and nothing for a click to compute.
TEST_F(CoefPickerTest, ADamagedTableIsAReadErrorWithNothingToChoose) {
  for (const bool friction : {true, false}) {
    ui.boxes.clear();
    OwnFolder({{friction ? "FRICTBL.DAT" : "EFFCTBL.DAT",
                "\"Steel\",0.1,0.2\r\n\"Huge\",0.1,2147483.648\r\n"}});
    Open(friction, true);
    ASSERT_EQ(ui.boxes.size(), 1u) << friction;
    EXPECT_EQ(ui.boxes[0].text, Text(3018) + "\r\n" + folder.Path() +
                                    (friction ? "FRICTBL.DAT" : "EFFCTBL.DAT") + "\r\n" +
                                    Text(app::kDamagedFileText));
    for (const tools::CoefRowView& row : picker.Rows()) EXPECT_FALSE(row.Visible);
    for (int i = 0; i < 2; ++i) {
      if (friction)
        picker.ChooseRow(i);
      else
        picker.TickRow(i, true);
    }
    EXPECT_FALSE(picker.SetEnabled());
    EXPECT_EQ(picker.ValueText(), "");
  }
}

TEST_F(CoefPickerTest, ABoundThatRoundsToNothingGivesNoValue) {
  // 0.0004 rounds to 0 thousandths, so the lower bound gives no value.
  OwnFolder({{"FRICTBL.DAT", "\"Tiny\",0.0004,0.2\r\n"}});
  Open(true, true);
  picker.ChooseRow(0);
  EXPECT_EQ(picker.ValueText(), "");
  EXPECT_FALSE(picker.SetEnabled());
  EXPECT_FALSE(picker.BarVisible());
}

TEST_F(CoefPickerTest, ShippedTablesFillTheirColumns) {
  Open(true, true);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_TRUE(picker.Rows()[0].Visible);
  // Place 10 is the first place of the right-hand column.
  EXPECT_TRUE(picker.Rows()[10].Visible);  // the rolling contacts start the right column
  for (const tools::CoefRowView& row : picker.Rows())
    if (row.Visible) {
      EXPECT_FALSE(row.RangeText.empty()) << row.Caption;
    }
  // The efficiency table is opened on the same picker, after the friction table.
  Open(false, true);
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_GE(picker.RowCount(), 5);
}

}  // namespace
