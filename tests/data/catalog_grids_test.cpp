// The catalog viewer's series-type list and grids, filled from the shipped
// data folder (or a copy of it with one file changed).
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "data/mot_master.h"
#include "support/catalog_env.h"
#include "support/fake_controls.h"
#include "support/fake_grid.h"

namespace {

using testing_support::FakeGrid;
using testing_support::FakeList;

const CatalogMarks kMarks = {" x", "yes", "no"};

class CatalogGrids : public testing_support::CatalogEnv {
 protected:
  // A grid as the viewer prepares it: the rows and a title in every row.
  static FakeGrid Prepared(int32_t rows) {
    FakeGrid grid;
    grid.SetRows(rows);
    grid.SetCols(1);
    for (int32_t r = 0; r < rows; ++r) {
      grid.SetRowHeight(r, 280);
      grid.SetTextMatrix(r, 0, "title " + std::to_string(r));
    }
    return grid;
  }
  FakeGrid Rotary(int16_t type, const std::string& vrName = "compact") {
    FakeGrid grid = Prepared(26);
    EXPECT_EQ(Mot().SetMotorCatalogGrid(type, grid, 1800, kMarks, vrName), 0);
    return grid;
  }
  static int32_t ColumnOf(const FakeGrid& grid, const std::string& model) {
    for (int32_t c = 1; c < grid.Cols(); ++c)
      if (grid.TextMatrix(0, c) == model) return c;
    ADD_FAILURE() << "no column " << model;
    return 0;
  }
};

TEST_F(CatalogGrids, SeriesTypesAreListedByNameOrWithTheirSpeed) {
  Start();
  FakeList list;
  list.AddItem("left over", 7);
  const int16_t n = Mot().SetMoterCatalogList(list, "");
  ASSERT_EQ(n, Mot().CatalogTypeCount());
  ASSERT_EQ(list.ListCount(), n);
  for (int32_t i = 0; i < n; ++i) EXPECT_EQ(list.data[static_cast<std::size_t>(i)], i);
  const auto has = [&](const std::string& item) {
    return std::find(list.lines.begin(), list.lines.end(), item) != list.lines.end();
  };
  EXPECT_TRUE(has("RM-PWV "));  // one type: the name and a blank
  EXPECT_TRUE(has("DQ-NGW "));
  EXPECT_TRUE(has("RW-ZL [3000r/min] "));
  EXPECT_TRUE(has("RW-ZL [2000r/min] "));
  EXPECT_TRUE(has("RW-ZH [10000r/min] "));
  // The torque-up entry "3000U": its text as the catalog writes it, with the
  // unit word, and "UP" behind the bracket.
  EXPECT_TRUE(has("RN-YU [3000r/min] "));
  EXPECT_EQ(list.lines[static_cast<std::size_t>(TypeOf("RN-YU", "3000"))], "RN-YU [3000r/min] ");
  EXPECT_EQ(list.lines[static_cast<std::size_t>(TypeOf("RN-YU", "3000U"))],
            "RN-YU [3000Ur/min] UP");

  FakeList suffixed;
  Mot().SetMoterCatalogList(suffixed, "(x)");
  EXPECT_EQ(suffixed.lines[static_cast<std::size_t>(TypeOf("RM-PWV"))], "RM-PWV (x)");
  EXPECT_EQ(suffixed.lines[static_cast<std::size_t>(TypeOf("RN-YU", "3000U"))],
            "RN-YU [3000Ur/min] (x)UP");
}

TEST_F(CatalogGrids, LinearSeriesTypesNameTheirOwnUnit) {
  Start(KALVE_SYSDATA, 11);
  FakeList list;
  ASSERT_EQ(Mot().SetMoterCatalogList(list, ""), 2);
  EXPECT_EQ(list.lines, (std::vector<std::string>{"LM-RG [2 m/s] ", "LM-RG [3 m/s] "}));
}

TEST_F(CatalogGrids, EmptyCatalogListsNothing) {
  Start();
  Mot().Clear();
  FakeList list;
  list.AddItem("left over", 0);
  EXPECT_EQ(Mot().SetMoterCatalogList(list, ""), 0);
  EXPECT_EQ(list.ListCount(), 0);
}

TEST_F(CatalogGrids, RotaryGridShowsEveryModelUnderItsRows) {
  Start();
  const FakeGrid grid = Rotary(TypeOf("RW-ZL", "3000"));
  ASSERT_EQ(grid.Cols(), 7);  // six models
  const int32_t c = ColumnOf(grid, "RW-ZL0053");
  EXPECT_EQ(grid.TextMatrix(1, c), "QS-V8-10AN");  // Id 15
  EXPECT_EQ(grid.TextMatrix(3, c), "---");         // Id 17 does not drive it
  EXPECT_EQ(grid.TextMatrix(4, c), "QS-V6-10A");   // the series row 4 names
  EXPECT_EQ(grid.TextMatrix(7, c), "QS-VR-A-10A");
  EXPECT_EQ(grid.TextMatrix(8, c), "IP65");
  EXPECT_EQ(grid.TextMatrix(9, c), "0.4 kVA");
  EXPECT_EQ(grid.TextMatrix(12, c), "50");
  EXPECT_EQ(grid.TextMatrix(13, c), "0.1592");
  EXPECT_EQ(grid.TextMatrix(14, c), "0.48");  // "0.00"
  EXPECT_EQ(grid.TextMatrix(15, c), "3000");
  EXPECT_EQ(grid.TextMatrix(16, c), "6000");
  EXPECT_EQ(grid.TextMatrix(18, c), "0.028");  // "0.00#": three places at most
  EXPECT_EQ(grid.TextMatrix(20, c), "4194304");
  EXPECT_EQ(grid.TextMatrix(21, c), "yes");
  EXPECT_EQ(grid.TextMatrix(22, c), "no");
  EXPECT_EQ(grid.TextMatrix(23, c), "15 x");
  for (int32_t col = 1; col < grid.Cols(); ++col) {
    EXPECT_EQ(grid.widths[static_cast<std::size_t>(col)], 1800);
    EXPECT_EQ(grid.align[static_cast<std::size_t>(col)],
              controls::GridControlPort::Align::CenterCenter);
  }
  // Id 17 drives none of these models: its row goes.
  EXPECT_TRUE(grid.Hidden(3));
  EXPECT_FALSE(grid.Hidden(1));
  EXPECT_FALSE(grid.Hidden(7));
}

TEST_F(CatalogGrids, RowsWithoutTitleOrValueAreHidden) {
  Start();
  FakeGrid grid = Prepared(26);
  grid.SetTextMatrix(8, 0, "");  // the protection class has values for every model
  Mot().SetMotorCatalogGrid(TypeOf("RJ-XGD", "2000"), grid, 1800, kMarks, "compact");
  EXPECT_TRUE(grid.Hidden(8));
  // No multi-axis unit or compact amplifier drives the large motors.
  for (int32_t r : {5, 6, 7}) {
    EXPECT_TRUE(grid.Hidden(r)) << r;
    for (int32_t c = 1; c < grid.Cols(); ++c) EXPECT_EQ(grid.TextMatrix(r, c), "---");
  }
  EXPECT_FALSE(grid.Hidden(9));
  EXPECT_EQ(grid.RowHeight(9), 280);
}

TEST_F(CatalogGrids, WithoutTheCompactLineItsRowKeepsDashes) {
  Start();
  const int16_t type = TypeOf("RW-ZL", "3000");
  const FakeGrid with = Rotary(type, "compact");
  const FakeGrid without = Rotary(type, "");
  for (int32_t c = 1; c < without.Cols(); ++c) EXPECT_EQ(without.TextMatrix(7, c), "---");
  EXPECT_TRUE(without.Hidden(7));
  for (int32_t r = 0; r < 26; ++r)
    if (r != 7) {
      EXPECT_EQ(without.Row(r), with.Row(r)) << r;
    }
}

TEST_F(CatalogGrids, ZeroValuesKeepDashesOrShowEmpty) {
  const std::string copy = Copy();
  // The first model of RWZL3: rated current 0 and rated speed 0.
  Patch(copy + "/RWZL3.MDT", "\"RW-ZL0053\",0.05,1.18,0,3.7013,3000,",
        "\"RW-ZL0053\",0.05,1.18,0,3.7013,0,");
  Patch(copy + "/RWZL3.MDT", "\"0.4 kVA\",9.19,1.18,6900,2.3,", "\"0.4 kVA\",9.19,0,6900,0,");
  Start(copy);
  const FakeGrid grid = Rotary(TypeOf("RW-ZL", "3000"));
  const int32_t c = ColumnOf(grid, "RW-ZL0053");
  EXPECT_EQ(grid.TextMatrix(11, c), "---");  // rated current shown only when not 0
  EXPECT_EQ(grid.TextMatrix(19, c), "---");  // mass too
  EXPECT_EQ(grid.TextMatrix(15, c), "");     // "####" gives nothing for 0
  EXPECT_EQ(grid.TextMatrix(11, c + 1), "1.45");
  EXPECT_FALSE(grid.Hidden(15));
}

TEST_F(CatalogGrids, RatedSpeedZeroAloneKeepsItsRow) {
  const std::string copy = Copy();
  Patch(copy + "/RMPWV6.MDT", ",6000,10000,", ",0,10000,");
  Start(copy);
  FakeGrid grid = Prepared(26);
  Mot().SetMotorCatalogGrid(TypeOf("RM-PWV"), grid, 1800, kMarks, "compact");
  EXPECT_EQ(grid.TextMatrix(15, 1), "");
  EXPECT_FALSE(grid.Hidden(15));  // an empty cell is a value, not "---"
}

TEST_F(CatalogGrids, TorqueUpFileShowsTheDirectDriveOutputOfItsOwn) {
  const std::string copy = Copy();
  // The direct-drive series gets its torque-up data as a series type.
  Patch(copy + "/MOTINDX.MDT", "\"DQ-NGW\",0,\"DQNGW\",\"300\",\"\"",
        "\"DQ-NGW\",0,\"DQNGW\",\"300\",\"300U\"");
  Start(copy);
  const FakeGrid up = Rotary(TypeOf("DQ-NGW", "300U"));
  const FakeGrid plain = Rotary(TypeOf("DQ-NGW", "300"));
  EXPECT_EQ(up.TextMatrix(12, ColumnOf(up, "DQ-NGW004E30")), "188");
  EXPECT_EQ(plain.TextMatrix(12, ColumnOf(plain, "DQ-NGW004E30")), "126");
  EXPECT_EQ(up.TextMatrix(12, ColumnOf(up, "DQ-NGW002E30")), "63");
}

TEST_F(CatalogGrids, TypeOutOfRangeOrFileGoneLeavesTheTitlesAlone) {
  const std::string copy = Copy();
  Start(copy);
  FakeGrid grid = Prepared(26);
  grid.SetCols(4);
  EXPECT_EQ(Mot().SetMotorCatalogGrid(-1, grid, 1800, kMarks, ""), 0);
  EXPECT_EQ(grid.Cols(), 1);
  grid.SetCols(4);
  Mot().SetMotorCatalogGrid(Mot().CatalogTypeCount(), grid, 1800, kMarks, "");
  EXPECT_EQ(grid.Cols(), 1);
  std::filesystem::remove(copy + "/RWZH6.MDT");
  grid.SetCols(4);
  Mot().SetMotorCatalogGrid(TypeOf("RW-ZH", "6000"), grid, 1800, kMarks, "");
  EXPECT_EQ(grid.Cols(), 1);
  EXPECT_EQ(grid.TextMatrix(5, 0), "title 5");
  for (int32_t r = 0; r < 26; ++r) EXPECT_EQ(grid.RowHeight(r), 280);
}

TEST_F(CatalogGrids, LinearGridSplitsLongAmplifierListsIntoLines) {
  const std::string copy = Copy();
  // The second model's amplifier list: exactly 12 characters with a "/".
  Patch(copy + "/LMRG2.MDT", "\"QS-VL-10A/20A\",\"\",\"QS-V6W-L-11\",\"\",\"IP54\",\"0.7 kVA\"",
        "\"QS-VL-1A/20A\",\"\",\"QS-V6W-L-11\",\"\",\"IP54\",\"0.7 kVA\"");
  Start(copy, 11);
  FakeGrid grid = Prepared(17);
  ASSERT_EQ(Mot().SetMotorCatalogGrid_LM(TypeOf("LM-RG", "2 m/s"), grid, 1800, kMarks), 0);
  const int32_t c = ColumnOf(grid, "LM-RGNS-100M");
  EXPECT_EQ(grid.TextMatrix(4, c), "QS-VL-10A\r20A");
  EXPECT_EQ(grid.TextMatrix(4, ColumnOf(grid, "LM-RGNL-100M")), "QS-VL-1A/20A");
  EXPECT_EQ(grid.TextMatrix(5, c), "QS-V6W-L-11");
  EXPECT_EQ(grid.TextMatrix(6, c), "IP54");
  EXPECT_EQ(grid.TextMatrix(10, c), "Natural cooling");
  EXPECT_EQ(grid.TextMatrix(10, ColumnOf(grid, "LM-RGWS-100M")), "Liquid cooling");
  EXPECT_EQ(grid.TextMatrix(11, c), "100.00");
  EXPECT_EQ(grid.TextMatrix(12, c), "300.00");
  EXPECT_EQ(grid.TextMatrix(15, c), "600.00");
  EXPECT_EQ(grid.TextMatrix(16, c), "30 x");
  // Catalog texts 0 to 2 are empty for every linear model; hidden whatever
  // their titles.
  for (int32_t r : {1, 2, 3}) EXPECT_TRUE(grid.Hidden(r)) << r;
  EXPECT_FALSE(grid.Hidden(4));
}

TEST_F(CatalogGrids, LinearRowsWithoutTitleStayWhileTheyHaveValues) {
  const std::string copy = Copy();
  // A cooling number the series does not name.
  Patch(copy + "/LMRG2.MDT", "0,1,\"LM-RGNS-100M\"", "2,1,\"LM-RGNS-100M\"");
  Start(copy, 11);
  FakeGrid grid = Prepared(17);
  grid.SetTextMatrix(6, 0, "");
  Mot().SetMotorCatalogGrid_LM(TypeOf("LM-RG", "2 m/s"), grid, 1800, kMarks);
  EXPECT_FALSE(grid.Hidden(6));
  EXPECT_EQ(grid.TextMatrix(10, ColumnOf(grid, "LM-RGNS-100M")), "---");
}

// The gear view as the viewer prepares it: four kinds of ten columns.
FakeGrid GearGrid(int32_t kinds) {
  FakeGrid grid;
  grid.SetRows(1);
  grid.SetCols(10 * kinds + 1);
  for (int32_t c = 1; c < grid.Cols(); ++c) {
    grid.SetTextMatrix(0, c, "kind " + std::to_string((c - 1) / 10 + 1));
    grid.SetMergeCol(c, (c - 1) % 10 != 0);
  }
  grid.SetMergeRow(0, true);
  return grid;
}

TEST_F(CatalogGrids, GearGridHasOneRowPerGearedModelOfEveryFile) {
  Start();
  EXPECT_EQ(Mot().GetMotGearKindnum(), 4);
  // Each kind by its name, as the option dialog names it: RG-PX's two kinds
  // are kinds of their own, not the first two of RW-ZG.
  const std::vector<std::string> kinds = Mot().GearKindNames();
  EXPECT_EQ(kinds,
            (std::vector<std::string>{"General-purpose gear head", "Precision gear head",
                                      "Right-angle gear head", "Rotary-table gear head",
                                      "Precision planetary gear head", "Hollow-shaft gear head"}));
  FakeGrid grid = GearGrid(static_cast<int32_t>(kinds.size()));
  const int16_t next = Mot().SetGensokuCatalogGrid(grid);
  EXPECT_EQ(next, grid.Rows());
  // RW-ZG: five models at 3000, three at 2000 r/min; RG-PX: 4 + 3 + 3.
  std::vector<std::string> models;
  for (int32_t r = 1; r < grid.Rows(); ++r) models.push_back(grid.TextMatrix(r, 0));
  ASSERT_EQ(models.size(), 18u);
  EXPECT_EQ(models.front(), "RW-ZG0053");
  // The first RW-ZG model at 3000 r/min: kinds 1 to 4 with 5, 4, 3 and 4
  // ratios, each kind from its own first column.
  const auto row = grid.Row(1);
  EXPECT_EQ(row[1], "1/5(G105)");
  EXPECT_EQ(row[5], "1/45(G145)<output shaft load limited>");
  // In the order stored records keep their positions in (3/35 after 1/20),
  // with the catalog's note.
  EXPECT_EQ(row[31], "1/10(1/10)");
  EXPECT_EQ(row[32], "1/20(1/20)");
  EXPECT_EQ(row[33], "3/35(3/35)<exact ratio>");
  EXPECT_EQ(row[6], "");
  EXPECT_EQ(row[11], "1/5(G205)");
  EXPECT_EQ(row[21], "1/5(G305)");
  // The first RG-PX model: its planetary gear head under its own name.
  ASSERT_EQ(models[8].rfind("RG-PX", 0), 0u) << models[8];
  EXPECT_EQ(grid.TextMatrix(9, 1), "");
  EXPECT_EQ(grid.TextMatrix(9, 41), "1/5(G105)");
  EXPECT_FALSE(grid.mergeRow[1]);
  EXPECT_FALSE(grid.mergeCol[1]);
  EXPECT_FALSE(grid.mergeCol[34]);
  EXPECT_TRUE(grid.mergeCol[35]);  // never written: the kind has four ratios at most
  // "*" in a ratio reads as the word of the language file.
  bool worded = false;
  for (int32_t r = 1; r < grid.Rows(); ++r)
    for (const std::string& cell : grid.Row(r))
      worded = worded || cell.find(Text(1544)) != std::string::npos;
  EXPECT_TRUE(worded);
}

TEST_F(CatalogGrids, GearGridDropsWhatItsColumnsCannotHold) {
  const std::string copy = Copy();
  // The first model: twelve ratios of kind 1, then four of kind 2. The second
  // model: no gear kind, no row.
  Patch(copy + "/RWZG3.MDT", "\"4030405\"", "\"412\"");
  Patch(copy + "/RWZG3.MDT", "\"4030405\"", "\"0\"");
  Start(copy);
  FakeGrid grid = GearGrid(4);
  Mot().SetGensokuCatalogGrid(grid);
  ASSERT_EQ(grid.Rows(), 18);
  const auto first = grid.Row(1);
  EXPECT_EQ(first[10], "1/5(G305)");   // the tenth ratio of kind 1
  EXPECT_EQ(first[11], "1/10(1/10)");  // kind 2 from its own first column
  EXPECT_EQ(first[14], "1/50(1/50)");
  EXPECT_EQ(first[21], "");
  EXPECT_EQ(grid.TextMatrix(2, 0), "RW-ZG0203");

  // Two kinds only: the ratios of kinds 3 and 4 have no columns.
  FakeGrid narrow = GearGrid(2);
  Mot().SetGensokuCatalogGrid(narrow);
  EXPECT_EQ(narrow.Cols(), 21);
  EXPECT_EQ(narrow.TextMatrix(2, 11), "1/5(G205)");
}

}  // namespace
