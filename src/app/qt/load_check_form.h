#pragma once
// Asks for a corrected value when a value read from a user data file is out
// of range. Its texts are fixed Japanese texts.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "app/qt/owned_dialog.h"
#include "app/small_dialogs.h"

namespace app {

class frmLOADCHK final : public OwnedDialog {
  Q_OBJECT
 public:
  explicit frmLOADCHK(QWidget* parent = nullptr, NumberCheck check = NumberEntryCheck);

  LoadCheck logic;  // strValTitle, strValUnits, resultValue, resultUpdate
  bool mFirstActivate = true;
  QLabel* lblMSG = nullptr;
  QLabel* lblDAT = nullptr;
  QLineEdit* txtDATSET = nullptr;
  QLabel* lblSETU = nullptr;
  QLabel* lblDEFVAL = nullptr;
  QLineEdit* txtDEFVAL = nullptr;
  QPushButton* cmdOK = nullptr;

 protected:
  void Activated() override;

 private:
  void OkClicked();
};

}  // namespace app
