// The project manager's texts on the printed page.
#include "app/prj_manager.h"
#include "platform/page_canvas.h"
#include "platform/placement.h"

// Uses the fixed-width font or the proportional one, both at the form font size; without an open
// printer page nothing happens.
void CPrjManager::SetPrinterFont(bool FixWidth) {
  platform::PageCanvas* printer = platform::Printer();
  if (!printer) return;
  printer->SetFont(FixWidth ? fixFontName_ : fontName_, formFontSize_);
}

void CPrjManager::PrtDrawText(int32_t X, int32_t Y, const std::string& Text, int32_t Alignment) {
  platform::PageCanvas* printer = platform::Printer();
  if (!printer) return;
  // The start point is worked out from the text's measured width and height and the alignment, so
  // the same X, Y can serve as a left, centre or right anchor.
  const platform::Point p =
      platform::PrtTextOrigin(X, Y, printer->TextWidth(Text), printer->TextHeight(Text), Alignment);
  printer->SetCurrentX(p.x);
  printer->SetCurrentY(p.y);
  printer->Print(Text);
}

void CPrjManager::PrtDrawTextRect(int32_t X1, int32_t Y1, int32_t X2, int32_t Y2,
                                  const std::string& Text, int32_t Alignment) {
  platform::PageCanvas* printer = platform::Printer();
  if (!printer) return;
  // As in PrtDrawText, but the text is placed inside the rectangle from X1, Y1 to X2, Y2 according
  // to the alignment.
  const platform::Point p = platform::PrtTextRectOrigin(X1, Y1, X2, Y2, printer->TextWidth(Text),
                                                        printer->TextHeight(Text), Alignment);
  printer->SetCurrentX(p.x);
  printer->SetCurrentY(p.y);
  printer->Print(Text);
}
