// The parameter list of the current machine: rows, hiding, entry, unit
// choice, re-check and the tool lookups.
#include <gtest/gtest.h>

#include <algorithm>

#include "data/setup_env.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "support/temp_dir.h"

using testing_support::FakeCombo;
using testing_support::FakeText;
using testing_support::SetupEnv;

namespace {

class ParameterList : public SetupEnv {
 protected:
  // Machine 0 (horizontal ball screw) in transmission t: rows 0-8 masses,
  // forces, friction, efficiency and screw; 9 ratio "&H1000"; 10 "&H0117";
  // 11 "&H0217"; 12 "&H0017"; the caption "-" of row 13 ends the list.
  void ShowMachine0(int16_t t) {
    Record(0).Transmission = t;
    ASSERT_TRUE(Show(0));
  }
  // Selects list row r (item r + 1).
  void Select(int16_t r) { list.selected = r + 1; }
};

TEST_F(ParameterList, TransmissionHidesItsRows) {
  struct Case {
    int16_t t;
    std::vector<int16_t> hidden;
  };
  const Case cases[] = {{0, {}}, {1, {9, 10}}, {2, {11}}};
  for (const Case& c : cases) {
    ShowMachine0(c.t);
    const int16_t n = User().MechListCount();
    EXPECT_EQ(n, 13 - static_cast<int16_t>(c.hidden.size())) << c.t;
    EXPECT_EQ(list.ItemCount(), n);
    std::vector<int16_t> shown;
    for (int16_t r = 0; r < n; ++r) shown.push_back(User().MechListIndexToItemNo(r));
    for (int16_t k : c.hidden) {
      EXPECT_EQ(std::count(shown.begin(), shown.end(), k), 0) << c.t << " " << k;
      // A hidden parameter keeps its entry, without shown texts.
      EXPECT_FALSE(User().MechListEntry(k).Caption.empty());
      EXPECT_TRUE(User().MechListEntry(k).ShownValue.empty());
    }
    EXPECT_EQ(User().MechListIndexToItemNo(n), -1);
    EXPECT_EQ(list.selected, 1);
  }
  // The rows after a hidden one move up.
  ShowMachine0(1);
  EXPECT_EQ(User().MechListIndexToItemNo(9), 11);
}

TEST_F(ParameterList, RowsShowNameSymbolValueAndUnit) {
  ShowMachine0(0);
  Record(0).ParamText[12] = "2.5";
  User().SetMechListView(list);
  EXPECT_EQ(list.rows[10],
            (std::vector<std::string>{"Reduction gear inertia", "JG", list.rows[10][2], "kg·cm²"}));
  EXPECT_EQ(list.rows[12][2], "2.500");
  EXPECT_EQ(User().MechListStatus(0, 10), "Reduction gear inertia   JG");
  EXPECT_EQ(User().MechListStatus(2, 12), "kg·cm²");
  EXPECT_EQ(User().MechListStatus(3, 12), "");
  EXPECT_EQ(User().MechListStatus(0, 13), "");
}

TEST_F(ParameterList, AFractionIsKeptInARatioRowOnly) {
  ShowMachine0(0);
  Select(9);
  EXPECT_EQ(User().SetListItemsValueStr(list, 9, " 3/10 "), -1);
  EXPECT_EQ(Record(0).ParamText[9], "3/10");
  EXPECT_EQ(list.rows[9][2], "3/10");
  EXPECT_EQ(User().ItemModify(0), -1);

  Select(12);  // other inertia, kg·cm²
  EXPECT_EQ(User().SetListItemsValueStr(list, 12, "3/10"), -1);
  EXPECT_EQ(Record(0).ParamText[12], "0.3");
  EXPECT_EQ(list.rows[12][2], "0.300");
}

// The ratio row keeps the text the user typed. Saved and opened again, on
// the desktop it was typed on or on one with the other separator, it reads
// the value typed, with no check of the file asking for it again: "2," on a
// desktop of decimal commas is 2, not "2." that no comma desktop reads. The
// file holds the number with "." alone, as any reader, an older one too,
// takes it.
TEST_F(ParameterList, ATypedRatioReadsBackAsTypedOnEitherDesktop) {
  struct Case {
    char typedOn;
    const char* typed;
    const char* inFile;  // the ratio's text in the file
    double value;
    const char* fraction;  // shown as kept, "." for the separator; null for a number
  };
  const Case cases[] = {
      {',', "2,", "2", 2, nullptr},
      {',', ",5", ".5", 0.5, nullptr},
      {',', "1,5/4,5", "1.5/4.5", 1.5 / 4.5, "1.5/4.5"},
      {',', "2,/4", "2/4", 0.5, "2/4"},
      {'.', "2.", "2", 2, nullptr},
      {'.', ".5", ".5", 0.5, nullptr},
      {'.', "1.5/4.5", "1.5/4.5", 1.5 / 4.5, "1.5/4.5"},
  };
  testing_support::TempDir dir;
  const std::string path = dir.Path() + "ratio.kdf";
  ShowMachine0(0);
  QTNMAIN::gMechKind = 0;
  const auto k = static_cast<std::size_t>(User().MechListIndexToItemNo(9));
  for (const Case& c : cases) {
    for (const char readOn : {',', '.'}) {
      SCOPED_TRACE(std::string(c.typed) + " typed on " + c.typedOn + ", read on " + readOn);
      rt::SetDecimalSeparator(c.typedOn);
      Select(9);
      ASSERT_EQ(User().SetListItemsValueStr(list, 9, c.typed), -1);
      int16_t sel = -1;
      ASSERT_TRUE(User().SaveUserData(nullptr, path, sel));
      std::string file;
      ASSERT_EQ(rt::ReadWholeFile(path, file), 0);
      // Two lines before the parameters, one line each.
      std::vector<std::string> lines;
      for (std::size_t at = 0, end; (end = file.find("\r\n", at)) != std::string::npos;
           at = end + 2)
        lines.push_back(file.substr(at, end - at));
      ASSERT_GT(lines.size(), 2 + k);
      EXPECT_EQ(lines[2 + k], "\"" + std::string(c.inFile) + "\",0");

      Record(0).ParamText[k] = "7";
      rt::SetDecimalSeparator(readOn);
      ASSERT_NE(User().LoadCheckUserData(nullptr, path), 0);
      bool old = false;
      ASSERT_TRUE(User().LoadUserData(sel, old));
      User().SetMechListView(list);
      EXPECT_EQ(User().CheckListItemValue(9), 0) << window.status;
      EXPECT_DOUBLE_EQ(manager->Units().StrtoDbl(Record(0).ParamText[k]), c.value);
      std::string shown = c.fraction ? c.fraction : rt::Format(c.value, "0.0000");
      std::replace(shown.begin(), shown.end(), '.', readOn);
      EXPECT_EQ(rt::Trim(list.rows[9][2]), shown);
    }
  }
}

TEST_F(ParameterList, RefusedEntriesChangeNothing) {
  ShowMachine0(0);
  const MechRecord before = Record(0);
  const auto rowsBefore = list.rows;
  Select(0);
  // Out of range: the range check's text is shown.
  EXPECT_EQ(User().SetListItemsValueStr(list, 0, "-5"), 0);
  EXPECT_FALSE(window.status.empty());
  // Not a number, and a row other than the selected one.
  EXPECT_EQ(User().SetListItemsValueStr(list, 0, "abc"), 0);
  EXPECT_EQ(User().SetListItemsValueStr(list, 1, "5"), 0);
  EXPECT_EQ(Record(0), before);
  EXPECT_EQ(list.rows, rowsBefore);
  EXPECT_EQ(User().ItemModify(0), 0);
  // The number form gives the same text as typing it.
  EXPECT_EQ(User().SetListItemsValue(list, 0, 12.5), -1);
  EXPECT_EQ(Record(0).ParamText[0], "12.5");
}

TEST_F(ParameterList, UnitChoiceShowsTheSameStoredValueInTheNewUnit) {
  ShowMachine0(0);
  Record(0).ParamText[12] = "25000";
  User().SetMechListView(list);
  Select(12);
  FakeText caption, box;
  FakeCombo units;
  ASSERT_EQ(User().SetMechEditArea(list, caption, box, units), -1);
  EXPECT_EQ(caption.text, "Other inertia at motor shaft   JO");
  EXPECT_EQ(box.text, "25000.000");
  EXPECT_EQ(units.lines, (std::vector<std::string>{"kg·cm²", "kg·m²"}));
  EXPECT_EQ(units.index, 0);
  EXPECT_FALSE(units.selectedWhileEnabled);
  EXPECT_TRUE(units.enabled);

  EXPECT_EQ(User().SetUnitsEditCode(list, box, units), 0);  // unchanged
  EXPECT_EQ(User().ItemModify(0), 0);
  units.index = 1;
  EXPECT_EQ(User().SetUnitsEditCode(list, box, units), 0);
  EXPECT_EQ(Record(0).ParamUnit[12], 1);
  EXPECT_EQ(Record(0).ParamText[12], "25000");
  EXPECT_EQ(list.rows[12][3], "kg·m²");
  EXPECT_EQ(box.text, list.rows[12][2]);
  EXPECT_EQ(User().ItemModify(0), -1);

  // A quantity with one unit name offers one entry; one without a name none.
  Select(0);  // mass: kg only
  User().SetMechEditArea(list, caption, box, units);
  EXPECT_EQ(units.ListCount(), 1);
  EXPECT_TRUE(units.visible);
  Select(9);  // ratio: no unit
  User().SetMechEditArea(list, caption, box, units);
  EXPECT_EQ(units.ListCount(), 0);
  EXPECT_FALSE(units.visible);
  EXPECT_FALSE(units.enabled);
  list.selected = 0;
  EXPECT_EQ(User().SetMechEditArea(list, caption, box, units), 0);
  EXPECT_EQ(User().SetUnitsEditCode(list, box, units), 2001);
}

TEST_F(ParameterList, StoredValuesAreCheckedAgainAfterOpening) {
  ShowMachine0(0);
  struct Case {
    int16_t row;
    std::string stored;
    int16_t result;
  };
  // An empty value is asked for as a value that is no number is: taken as 0,
  // it stopped Calculate later with a box that named no row.
  const Case cases[] = {
      {0, "", -1},    {0, "  ", -1},  {0, "12.5", 0}, {0, "-3", -1},
      {0, "abc", -1}, {9, "1/0", -1}, {9, "1/5", 0},
  };
  for (const Case& c : cases) {
    Record(0).ParamText[static_cast<std::size_t>(User().MechListIndexToItemNo(c.row))] = c.stored;
    window.status.clear();
    EXPECT_EQ(User().CheckListItemValue(c.row), c.result) << c.stored;
    EXPECT_EQ(window.status.empty(), c.result == 0) << c.stored;
  }
  Record(0).ParamText[0] = "abc";
  User().CheckListItemValue(0);
  EXPECT_EQ(window.status, Text(2002));
  EXPECT_EQ(window.statusBack, rt::kLightRed);
  EXPECT_EQ(User().CheckListItemValue(40), 0);
}

TEST_F(ParameterList, ToolsFindTheirRowsByQuantityCode) {
  ShowMachine0(0);
  EXPECT_EQ(User().GetUnitCnvListViewNo("&H1000", -1, -1), 9);
  EXPECT_EQ(User().GetUnitCnvListViewNo("&H0217", -1, -1), 11);
  EXPECT_EQ(User().GetUnitCnvListViewNo("&H0217", 11, -1), 11);
  EXPECT_EQ(User().GetUnitCnvListViewNo("&H0217", 10, -1), -1);
  // Only the low bytes: "&H0117" matches the first inertia row.
  EXPECT_EQ(User().GetUnitCnvListViewNo("&H0317", -1, 255), 10);
  EXPECT_EQ(User().GetUnitCnvListViewNo("kg", -1, -1), -1);

  struct Case {
    int16_t row;
    int16_t calculator;
    int16_t result;
  };
  const Case cases[] = {
      {10, 4, 10}, {10, 0, -1}, {11, 0, 11}, {11, 1, 11},  {11, 2, -1},
      {12, 7, 12}, {12, 9, 12}, {0, 0, -1},  {12, -1, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(User().GetInertiaUnitCnv(c.calculator, c.row), c.result)
        << c.row << " " << c.calculator;
}

}  // namespace
