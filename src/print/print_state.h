#pragma once
// State of the print job in progress.
#include <cstdint>

namespace QTNMAIN {

// The number of the next numbered page.
extern int16_t gPrintPageNo;
// 1 when this job prints page numbers.
extern int16_t gPrintPageNumbers;
// The two above; the rest of the print module's state is reset by
// Print::ResetPrintState.
void ClearPageNumbering();

}  // namespace QTNMAIN
