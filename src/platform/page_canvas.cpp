/*
 * Holds the canvas that Printer() returns; null until one is installed.
 */
#include "platform/page_canvas.h"

namespace platform {
namespace {
PageCanvas* g_printer = nullptr;
}
PageCanvas* Printer() {
  return g_printer;
}
void InstallPrinter(PageCanvas* canvas) {
  g_printer = canvas;
}
}  // namespace platform
