// How the catalog printout divides the viewer's grid into pages.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/fake_grid.h"
#include "ui/select/catalog_print.h"

namespace {

using testing_support::FakeGrid;
using uiselect::CatalogPage;
using uiselect::CatalogPrintView;

// A grid of `rows` rows below the title row and `models` columns; row 6
// holds "IP54" in the last `differing` models and "IP65" in the others.
FakeGrid Grid(int32_t rows, int32_t models, int32_t differing = 0) {
  FakeGrid g;
  g.SetRows(rows + 1);
  g.SetCols(models + 1);
  if (rows >= 6)
    for (int32_t c = 1; c <= models; ++c)
      g.SetTextMatrix(6, c, c > models - differing ? "IP54" : "IP65");
  return g;
}

struct Expect {
  int32_t firstRow, rowCount, firstCol, colCount;
  const char* label;
};

void Check(const std::vector<CatalogPage>& pages, const std::vector<Expect>& want) {
  ASSERT_EQ(pages.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(pages[i].firstRow, want[i].firstRow);
    EXPECT_EQ(pages[i].rowCount, want[i].rowCount);
    EXPECT_EQ(pages[i].firstCol, want[i].firstCol);
    EXPECT_EQ(pages[i].colCount, want[i].colCount);
    EXPECT_EQ(pages[i].label, want[i].label);
  }
}

CatalogPrintView Linear(bool jp) {
  CatalogPrintView v;
  v.linear = true;
  v.japanese = jp;
  return v;
}

TEST(CatalogPaging, LinearModelsGoTenOrFourteenToAPage) {
  // "JP", 20 models of which 10 differ in row 6: two halves of ten.
  Check(uiselect::PlanCatalogPages(Grid(16, 20, 10), Linear(true)),
        {{1, 16, 1, 10, "[1/2]"}, {1, 16, 11, 10, "[2/2]"}});
  // Without "JP", 21 models: 10, 10 and 1.
  Check(uiselect::PlanCatalogPages(Grid(16, 21), Linear(false)),
        {{1, 16, 1, 10, "[1/3]"}, {1, 16, 11, 10, "[2/3]"}, {1, 16, 21, 1, "[3/3]"}});
  // "JP", 14 models fit one page, without a label.
  Check(uiselect::PlanCatalogPages(Grid(16, 14), Linear(true)), {{1, 16, 1, 14, ""}});
  // "JP", 20 models, 9 of them differing: fourteen and six.
  Check(uiselect::PlanCatalogPages(Grid(16, 20, 9), Linear(true)),
        {{1, 16, 1, 14, "[1/2]"}, {1, 16, 15, 6, "[2/2]"}});
  // 20 models without "JP", all alike: twice ten.
  Check(uiselect::PlanCatalogPages(Grid(16, 20), Linear(false)),
        {{1, 16, 1, 10, "[1/2]"}, {1, 16, 11, 10, "[2/2]"}});
}

TEST(CatalogPaging, RotaryViewGoesOnOverPagesOfTenModels) {
  CatalogPrintView v;
  v.japanese = true;
  Check(uiselect::PlanCatalogPages(Grid(25, 10), v), {{1, 25, 1, 10, ""}});
  Check(uiselect::PlanCatalogPages(Grid(25, 0), v), {{1, 25, 1, 0, ""}});
  // Row 6 of the rotary grid is no reason for halves.
  Check(uiselect::PlanCatalogPages(Grid(25, 24, 12), v),
        {{1, 25, 1, 10, "[1/3]"}, {1, 25, 11, 10, "[2/3]"}, {1, 25, 21, 4, "[3/3]"}});
}

TEST(CatalogPaging, GearViewTakesTwoKindsAndFortyTwoRowsAPage) {
  CatalogPrintView v;
  v.gearView = true;
  v.japanese = true;
  // Four kinds, 50 geared models.
  Check(uiselect::PlanCatalogPages(Grid(50, 40), v), {{1, 42, 1, 20, "[1/4]"},
                                                      {1, 42, 21, 20, "[2/4]"},
                                                      {43, 8, 1, 20, "[3/4]"},
                                                      {43, 8, 21, 20, "[4/4]"}});
  // Three kinds: the last page column holds the ten columns there are.
  Check(uiselect::PlanCatalogPages(Grid(20, 30), v),
        {{1, 20, 1, 20, "[1/2]"}, {1, 20, 21, 10, "[2/2]"}});
  // Without "JP" 34 rows a page; 68 rows fill two.
  v.japanese = false;
  Check(uiselect::PlanCatalogPages(Grid(68, 20), v),
        {{1, 34, 1, 20, "[1/2]"}, {35, 34, 1, 20, "[2/2]"}});
  // No geared model, no page.
  EXPECT_TRUE(uiselect::PlanCatalogPages(Grid(0, 40), v).empty());
}

}  // namespace
