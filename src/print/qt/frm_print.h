#pragma once
// The print dialog: four page choices, page numbers, the inquiry-sheet
// editor's button, OK (check and print) and Cancel. Its rules are the
// headless PrintForm; the widgets mirror it after every event.
#include <QCheckBox>
#include <QFrame>
#include <QPushButton>
#include <array>

#include "app/qt/owned_dialog.h"
#include "print/print_form.h"

namespace printing {

class frmPRINT final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmPRINT(QWidget* parent = nullptr);

  PrintForm logic;  // chkPRISEL values, resultUpdate, the print job
  QFrame* fraPRI = nullptr;
  std::array<QCheckBox*, 4> chkPRISEL{};
  QCheckBox* chkPAGE = nullptr;
  QPushButton* cmdFAX = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdQUIT = nullptr;

 protected:
  void Activated() override;

 private:
  // Shows the model's state in the widgets.
  void Mirror();
  void OkClicked();
};

}  // namespace printing
