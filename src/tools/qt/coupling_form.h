#pragma once
// The coupling inertia table: the grid of CouplingTable under its three
// header rows, with the two model columns and the header held in place while
// the rest scrolls, and its printout. The window can grow, never shrink below
// its size after loading.
#include <QLabel>
#include <QPushButton>
#include <QTableView>
#include <QTableWidget>
#include <array>

#include "app/qt/owned_dialog.h"
#include "tools/coupling_table.h"

namespace tools {

class frmMIKI final : public app::OwnedDialog {
  Q_OBJECT
 public:
  explicit frmMIKI(QWidget* parent = nullptr);

  CouplingTable logic;

  QPushButton* cmdPRINT = nullptr;
  QPushButton* cmdCLOSE = nullptr;
  // The whole grid; the panes below show its header rows and its first two
  // columns over it.
  QTableWidget* flxGrid = nullptr;
  QLabel* Label1 = nullptr;

  // Prints the table: the printer choice, then one landscape job.
  void PrintClicked();

  // What the header's texts need beyond the design: the pixels each column
  // and the last header row grow.
  struct HeaderFit {
    std::array<int, CouplingGrid::kCols> columns{};
    int lastRow = 0;
  };

  // Size after loading, the smallest the window may take (0: no limit).
  int Defw = 0, Defh = 0;

  // The width the window opens at on a screen `available` pixels wide: the
  // whole table, so that no column is cut at its edge, as far as the screen
  // allows, and never below the design's width (Defw while it loads).
  int OpeningWidth(int available) const;

  // Closes the window, except while a print runs.
  void reject() override;

 protected:
  void Activated() override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void FillGrid();
  void PlacePanes();

  // Header rows, model columns and their corner, laid over flxGrid.
  std::array<QTableView*, 3> panes_{};
  int initW_ = 0, initH_ = 0;
  HeaderFit headerFit_;
};

}  // namespace tools
