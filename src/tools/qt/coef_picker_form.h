#pragma once
// The friction and efficiency picker. Its rules are CoefPicker's; the window
// shows them: option buttons (friction) or check boxes (efficiency) in two
// columns with their ranges, the value and a scroll bar whose up arrow raises
// it.
#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <array>

#include "app/qt/owned_dialog.h"
#include "tools/coef_picker.h"

namespace tools {

class frmTOOL final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmTOOL(QWidget* parent = nullptr);

  CoefPicker logic;

  std::array<QLabel*, 2> lblTIT{};
  QWidget* pnlBLKPANEL = nullptr;
  std::array<QAbstractButton*, kCoefRows> optFRIC{};   // friction mode
  std::array<QAbstractButton*, kCoefRows> chkEFFIC{};  // efficiency mode
  std::array<QLabel*, kCoefRows> lblCOEF{};
  std::array<QLabel*, 2> lblTITLE{};
  QLabel* pnlSET = nullptr;
  QScrollBar* vscSET = nullptr;
  std::array<QPushButton*, 2> cmdTOOL{};  // Set, Cancel

  // Shows the state of the rules.
  void Refresh();

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Builds the row buttons of the mode (once, at the first activation).
  void BuildRows();
  bool built_ = false;
  bool refreshing_ = false;
};

}  // namespace tools
