#pragma once
// The printout of the multi-axis option calculator: one page with the
// set-up, the result and the axis table as the window shows them.
#include "print/page_model.h"

namespace uiselect {

class MultiAxisOptionForm;

// frmpriV5M: builds the page's layout and fills it from the calculator.
void FillOptionPage(printing::Page& page, const MultiAxisOptionForm& form);

}  // namespace uiselect
