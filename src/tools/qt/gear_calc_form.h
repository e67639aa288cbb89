#pragma once
// The reduction-ratio calculator. Its rules are GearCalc's; the window shows
// the gear and the pulley panel with their entries on the pictures, the
// light-green header of the active panel, and the ratio.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/qt/owned_dialog.h"
#include "app/qt/status_line.h"
#include "tools/gear_calc.h"

namespace tools {

class frmGENCAL final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmGENCAL(QWidget* parent = nullptr);

  GearCalc logic;

  std::array<QLabel*, 2> lblGTIT{};
  std::array<QWidget*, 2> pnlHEAD{};
  std::array<QLabel*, 2> lblITEM{};
  std::array<QLabel*, 2> picGENCAL{};
  std::array<QLineEdit*, 4> txtDSET{};
  std::array<QPushButton*, 3> cmdGCAL{};  // Calculate, Input, Close
  QLabel* lblIND = nullptr;
  QLabel* lblCALC = nullptr;
  // The calculator's own line for its refusals and range texts.
  app::StatusLine* statusLine = nullptr;

  // Shows the state of the rules and moves the focus where they asked.
  void Refresh();

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tools
