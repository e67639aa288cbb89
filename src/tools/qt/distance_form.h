#pragma once
// The linear-motor travel calculator. Its rules are DistanceCalc's; the
// window shows the primary, its secondary pieces with their count boxes and
// the travel. A count box is checked when the focus leaves it for another
// control of the window, and takes the focus back when its count is bad;
// Close does not check.
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>

#include "app/qt/owned_dialog.h"
#include "app/qt/status_line.h"
#include "tools/distance_calc.h"

namespace tools {

class frmDISTANCE final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmDISTANCE(QWidget* parent = nullptr);
  ~frmDISTANCE() override;

  DistanceCalc logic;

  QGroupBox* Frame1 = nullptr;
  QGroupBox* Frame2 = nullptr;
  QComboBox* Combo1 = nullptr;
  std::array<QLabel*, 2> Label1{};  // primary length, travel
  std::array<QLabel*, 2> Label2{};
  std::array<QLabel*, 4> Label3{};
  QLabel* Label4 = nullptr;
  std::array<QLabel*, 4> Label5{};
  std::array<QLabel*, 4> Label6{};
  std::array<QLabel*, 4> Label7{};
  std::array<QLineEdit*, 4> Text1{};
  QPushButton* cmdCLOSE = nullptr;
  app::StatusLine* statusLine = nullptr;

  // Shows the state of the rules.
  void Refresh();

 protected:
  void Activated() override;
  void done(int result) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The focus left count box `row` for `now`.
  void FocusLeft(int row, QWidget* now);
  // Gives the box back the focus with its text selected.
  void Refocus(int row);
  QMetaObject::Connection focusWatch_;
  bool refreshing_ = false;
  bool refocusing_ = false;
};

}  // namespace tools
