/*
 * Holds the page counter and page-number switch of a print job.
 */
#include "print/print_state.h"

namespace QTNMAIN {

int16_t gPrintPageNo = 0;
int16_t gPrintPageNumbers = 0;

void ClearPageNumbering() {
  gPrintPageNo = 0;
  gPrintPageNumbers = 0;
}

}  // namespace QTNMAIN
