// How the catalog printout divides the viewer's grid into pages.
#include <algorithm>

#include "ui/select/catalog_print.h"

namespace uiselect {
namespace {

int32_t CeilDiv(int32_t a, int32_t b) {
  return b > 0 ? (a + b - 1) / b : 0;
}

std::string Label(int32_t n, int32_t m) {
  return "[" + std::to_string(n) + "/" + std::to_string(m) + "]";
}

// Row 6 of the linear layout holds the protection class: a catalog type whose
// models come in two kinds of as many models each prints one kind a page.
int32_t LinearModelsPerPage(const controls::GridControlPort& grid, int32_t models,
                            int32_t perPage) {
  if (grid.Rows() <= 6) return perPage;
  const std::string first = grid.TextMatrix(6, 1);
  int32_t differ = 0;
  for (int32_t c = 1; c <= models; ++c)
    if (grid.TextMatrix(6, c) != first) ++differ;
  const int32_t same = models - differ;
  return differ <= perPage && differ == same ? differ : perPage;
}

}  // namespace

std::vector<CatalogPage> PlanCatalogPages(const controls::GridControlPort& grid,
                                          const CatalogPrintView& view) {
  const int32_t R = grid.Rows() - 1;
  const int32_t C = grid.Cols() - 1;
  std::vector<CatalogPage> pages;

  if (view.gearView) {
    const int32_t rowsPerPage = view.japanese ? 42 : 34;
    const int32_t pageCols = CeilDiv(CeilDiv(C, 10), 2);
    const int32_t pageRows = CeilDiv(R, rowsPerPage);
    for (int32_t p = 0; p < pageRows; ++p)
      for (int32_t q = 0; q < pageCols; ++q) {
        CatalogPage page;
        page.firstRow = p * rowsPerPage + 1;
        page.rowCount = p + 1 == pageRows && R % rowsPerPage != 0 ? R % rowsPerPage : rowsPerPage;
        page.firstCol = q * 20 + 1;
        // An odd number of gear kinds leaves the last page column ten
        // columns: it prints those.
        page.colCount = std::min(20, C - q * 20);
        page.label = Label(p * pageCols + q + 1, pageRows * pageCols);
        pages.push_back(page);
      }
    return pages;
  }

  // A rotary series type with more models than a page holds goes on over
  // further pages as the linear layout does.
  int32_t perPage = view.japanese && view.linear ? 14 : 10;
  if (C > perPage) {
    if (view.linear) perPage = LinearModelsPerPage(grid, C, perPage);
    const int32_t pageCols = CeilDiv(C, perPage);
    const int32_t last = C % perPage != 0 ? C % perPage : perPage;
    for (int32_t q = 0; q < pageCols; ++q) {
      CatalogPage page;
      page.rowCount = R;
      page.firstCol = q * perPage + 1;
      page.colCount = q + 1 == pageCols ? last : perPage;
      if (pageCols > 1) page.label = Label(q + 1, pageCols);
      pages.push_back(page);
    }
    return pages;
  }

  CatalogPage page;
  page.rowCount = R;
  page.colCount = C;
  pages.push_back(page);
  return pages;
}

}  // namespace uiselect
