/*
 * Keeps the installed main window in one global pointer, null until installed.
 */
#include "app/main_window_port.h"

namespace app {
namespace {
MainWindowPort* g_window = nullptr;
}
MainWindowPort* MainWindow() {
  return g_window;
}
void InstallMainWindow(MainWindowPort* window) {
  g_window = window;
}
}  // namespace app
