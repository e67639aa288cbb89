#pragma once
// Printing of the tools' lists: the printer choice, then one job of the print
// service whose pages the list draws on platform::Printer(). A failure is
// reported in a box owned by the window.
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/page_canvas.h"

namespace tools {

// Asks for the printer; when the user confirms, disables `button`, runs
// `draw` (True when it printed its pages) and enables the button again.
void PrintToolList(QWidget* owner, QPushButton* button, const std::string& title,
                   const std::function<bool()>& draw,
                   platform::PageOrientation orientation = platform::PageOrientation::Portrait);

}  // namespace tools
