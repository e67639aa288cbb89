#pragma once
// The printout of the catalog viewer: what the viewer shows, as a ruled table
// on landscape pages. The paging is plain arithmetic on the grid; the pages
// are drawn on the page canvas of a print job.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/controls.h"
#include "ui/select/catalog_form.h"

namespace platform {
class PageCanvas;
}

namespace uiselect {

// What the printout reads of the viewer besides its grid.
struct CatalogPrintView {
  bool gearView = false;
  bool linear = false;     // mechanism kind 11: the linear layout
  bool japanese = false;   // the "Language" setting is "JP"
  std::string title;       // lblTIT
  std::string seriesItem;  // the chosen item of the series-type list
  std::string note;        // lblStatus, printed when shown
  bool noteVisible = false;
  std::string status;  // the status bar's first panel
};

// One page: the grid rows (below the title row 0) and the model columns
// (beside the title column 0) it prints, and the label behind its title.
struct CatalogPage {
  int32_t firstRow = 1;
  int32_t rowCount = 0;
  int32_t firstCol = 1;
  int32_t colCount = 0;
  std::string label;
};

// The pages of the view, in print order: page rows, and within each its page
// columns. The gear view takes two gear kinds (20 columns) and 42 rows ("JP")
// or 34 rows a page; the linear layout 14 ("JP") or 10 models a page, or two
// halves when half the models differ from the first in row 6; the rotary
// motor view 10 models a page. A page never names a column the grid lacks.
std::vector<CatalogPage> PlanCatalogPages(const controls::GridControlPort& grid,
                                          const CatalogPrintView& view);

// Draws the pages on the canvas in landscape, with the printer font already
// set there; the document is left open for the job to end. Rows of height 0
// are not printed.
void DrawCatalogPages(platform::PageCanvas& canvas, const controls::GridControlPort& grid,
                      const CatalogPrintView& view);

// What the printout reads of the viewer: its view, title, note and status.
CatalogPrintView ReadPrintView(const CatalogFormView& view);

// The Click of the print button: asks for the printer, prints what the viewer
// shows, with its controls disabled meanwhile, and reports a printout that
// failed (nothing of it is printed then).
void PrintCatalog(CatalogFormView& view, const controls::GridControlPort& grid);

}  // namespace uiselect
