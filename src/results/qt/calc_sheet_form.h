#pragma once
// The calculation-sheet window: the sheet of the last run in a list, the
// symbol grid with its cautions on request, and the text export. Its rules
// live in calc_sheet::CalcSheetWindow; this class holds the controls.
#include <QString>
#include <array>
#include <string>

#include "app/qt/owned_dialog.h"
#include "results/calc_sheet/calc_sheet_window.h"

class QLabel;
class QListWidget;
class QPushButton;
class QStatusBar;
class QTableWidget;

namespace results {

class frmCAL : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmCAL(QWidget* parent = nullptr);

  // The Load: texts, the sheet list, the grid and the smallest size.
  void Load();
  // The inertia fraction of kinds 3 and 10 ("a/b").
  std::string UnitCnv() const { return calc_sheet::CalcSheetWindow::UnitCnv(); }
  // Shows or hides the symbol grid and the caution lines.
  void DspCalMark();

  // The smallest size the window keeps, in pixels of its outer frame.
  QSize MinimumOuterSize() const { return QSize(mMinWidth / 15, mMinHeight / 15); }

  calc_sheet::CalcSheetWindow logic;

  QLabel* lblCAL = nullptr;
  QListWidget* lstCAL = nullptr;
  QTableWidget* GridMark = nullptr;
  std::array<QLabel*, 4> lblCAU{};
  QPushButton* cmdCalMark = nullptr;
  QPushButton* cmdQUIT = nullptr;
  QPushButton* cmdFileOut = nullptr;
  QStatusBar* pnlSTARTUS = nullptr;

 protected:
  void Activated() override;
  void resizeEvent(QResizeEvent* event) override;
  void showEvent(QShowEvent* event) override;

 private:
  void SetCalMark();
  void FileOutput();
  void Relayout();
  void ApplyMinimumSize();
  void CautionHeights(calc_sheet::SheetLayout& layout, int innerWidth) const;
  int StatusHeight() const;

  calc_sheet::SheetLayout layout_;
  bool mFirstActivate = true;
  int mMinWidth = 0;   // twips, outer frame
  int mMinHeight = 0;  // twips, outer frame
};

}  // namespace results
