#pragma once
// The viewer of the load-inertia calculation list: one line of the text per
// list line in the fixed-pitch font, in a window the user may size.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QStatusBar>
#include <string>

#include "app/qt/owned_dialog.h"

namespace tools {

class frmINACAL final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmINACAL(QWidget* parent = nullptr);

  std::string StrCalc;  // the text, lines separated by CR
  bool mFirstActivate = true;
  int mMinWidth = 0;  // pixels: the smallest size the user may give it
  int mMinHeight = 0;

  QLabel* lblCAL = nullptr;
  QListWidget* lstCAL = nullptr;
  QPushButton* cmdQUIT = nullptr;
  QStatusBar* pnlSTARTUS = nullptr;

  void InitForm();
  void ShowCalcText();

 protected:
  void Activated() override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Arrange();
};

}  // namespace tools
