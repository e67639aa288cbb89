#pragma once
// Printing of the tools' lists: the printer choice, then one print job whose
// pages the list draws on platform::Printer(). A failure is reported in a box
// owned by the window.
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <string>

class QPrinter;

namespace tools {

// Asks for the printer; when the user confirms, disables `button`, runs
// `draw` (True when it printed its pages) and enables the button again.
void PrintToolList(QWidget* owner, QPushButton* button, const std::string& title,
                   const std::function<bool()>& draw);

// Tests print to a PDF file without asking: the printer they give is used as
// chosen (nullptr restores the question).
void UsePrinterWithoutChoice(QPrinter* printer);

}  // namespace tools
