#pragma once
// Opens the program's web page in the user's browser.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/qt/owned_dialog.h"

namespace app {

class frmWEBCONNECT final : public OwnedDialog {
  Q_OBJECT
 public:
  explicit frmWEBCONNECT(QWidget* parent = nullptr);

  QLabel* lblURL = nullptr;
  QLineEdit* txtURL = nullptr;
  std::array<QPushButton*, 2> OKButton{};

 protected:
  void Activated() override;

 private:
  QString address_;
};

}  // namespace app
