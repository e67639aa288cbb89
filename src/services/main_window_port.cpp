/*
 * Keeps the installed main window pointer and a stack of modal status lines, where the line pushed
 * last is the top one.
 */
#include "services/main_window_port.h"

#include <algorithm>
#include <vector>

namespace app {
namespace {
MainWindowPort* g_window = nullptr;
std::vector<StatusLinePort*> g_statusLines;
}  // namespace
MainWindowPort* MainWindow() {
  return g_window;
}
void InstallMainWindow(MainWindowPort* window) {
  g_window = window;
}

void PushStatusLine(StatusLinePort* line) {
  if (!line) return;
  // Removing the line first keeps each line in the stack once, so a line pushed again moves to the
  // top.
  PopStatusLine(line);
  g_statusLines.push_back(line);
}
void PopStatusLine(StatusLinePort* line) {
  g_statusLines.erase(std::remove(g_statusLines.begin(), g_statusLines.end(), line),
                      g_statusLines.end());
}
StatusLinePort* TopStatusLine() {
  return g_statusLines.empty() ? nullptr : g_statusLines.back();
}
void ResetStatusLines() {
  g_statusLines.clear();
}
}  // namespace app
