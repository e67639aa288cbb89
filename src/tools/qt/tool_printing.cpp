#include "tools/qt/tool_printing.h"

#include <QPrintDialog>
#include <QPrinter>
#include <memory>

#include "app/com_dialogs.h"
#include "app/lang_texts.h"
#include "platform/page_canvas.h"
#include "platform/qt/qt_page_canvas.h"

namespace tools {
namespace {

QPrinter* g_fixedPrinter = nullptr;

QPrinter& SharedPrinter() {
  static QPrinter printer(QPrinter::HighResolution);
  return printer;
}

}  // namespace

void UsePrinterWithoutChoice(QPrinter* printer) {
  g_fixedPrinter = printer;
}

void PrintToolList(QWidget* owner, QPushButton* button, const std::string& title,
                   const std::function<bool()>& draw) {
  QPrinter* printer = g_fixedPrinter;
  if (!printer) {
    QPrintDialog dialog(&SharedPrinter(), owner);
    if (dialog.exec() != QDialog::Accepted) return;
    printer = &SharedPrinter();
  }
  button->setEnabled(false);
  button->repaint();
  printer->setDocName(QString::fromStdString(title));
  bool printed = false;
  {
    platform::QtPageCanvas canvas(printer);
    if (canvas.IsActive()) {
      platform::InstallPrinter(&canvas);
      printed = draw();
      platform::InstallPrinter(nullptr);
    }
  }
  button->setEnabled(true);
  if (!printed)
    ComDialogs::ShowMessage(owner, QTNMAIN::GetMsgText(506), platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
}

}  // namespace tools
