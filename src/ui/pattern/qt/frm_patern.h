#pragma once
// The settling-time dialog over the positioning editor. Its rules live in
// editors::PaternForm; the window shows the picture of one positioning cycle,
// its legend, the explanation lines and the settling time.
#include <array>

#include "app/qt/owned_dialog.h"
#include "ui/pattern/patern_form.h"

class QLabel;
class QLineEdit;
class QPushButton;

namespace patternqt {

class frmPATERN final : public app::OwnedDialog {
  Q_OBJECT
 public:
  frmPATERN(editors::IchiForm& editor, QWidget* parent = nullptr);

  editors::PaternForm& Model() { return model_; }
  void Load();

  QLabel* pnlVIEW = nullptr;
  std::array<QLabel*, 12> lblPAT{};
  QLineEdit* txtSetts = nullptr;
  std::array<QPushButton*, 2> cmdOK{};

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Show();
  void TakeFocus();

  editors::PaternForm model_;
};

}  // namespace patternqt
