#pragma once
// The inquiry-sheet editor: fifteen boxes for the addresses, title, comments
// and document number of the current record's sheet, a menu to open and save
// address files, OK and Cancel. Its rules are the headless FaxForm; the
// widgets mirror it after every event.
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <array>

#include "app/qt/owned_dialog.h"
#include "print/fax_form.h"

namespace printing {

class frmFAX final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmFAX(QWidget* parent = nullptr);
  ~frmFAX() override;

  FaxForm logic;
  // The boxes by field number - 1: txtFaxNo1, txtCompany1, txtDepamnt1,
  // txtName1, txtTelNo2, txtFaxNo2, txtCompany2, txtDepamnt2, txtName2,
  // txtTitle, txtComent(0) to (3), txtContNo.
  std::array<QLineEdit*, kFaxFieldCount> boxes{};
  std::array<QLabel*, 14> lblFAX{};
  QLabel* Label1 = nullptr;
  QPushButton* cmdOK = nullptr;
  QPushButton* cmdQUIT = nullptr;
  QMenuBar* menuBar = nullptr;
  QMenu* mnuMAIN = nullptr;
  QAction* mnuSub1 = nullptr;
  QAction* mnuSub2 = nullptr;
  QAction* mnuSub3 = nullptr;

 protected:
  void Activated() override;

 private:
  // Shows the model's state in the widgets (caption, save command, and with
  // `texts` the boxes).
  void Mirror(bool texts);
  void FocusLeft(QWidget* old, QWidget* now);
  void OkClicked();

  QMetaObject::Connection focusWatch_;
};

}  // namespace printing
