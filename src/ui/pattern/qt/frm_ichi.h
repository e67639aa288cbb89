#pragma once
// The positioning editor's window. Its rules live in editors::IchiForm; the
// window shows the form's grid and state and passes the user's focus moves,
// keys and clicks in. Each cell is a widget of its own inside the table, so
// that it keeps its own focus, key and mouse events.
#include <array>

#include "ui/pattern/ichi_form.h"
#include "ui/pattern/qt/editor_dialog.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLabel;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace resultsqt {
class GraphView;
}

namespace patternqt {

class frmICHI final : public EditorDialog,
                      public editors::IchiWindowPort,
                      public editors::PosGridObserver {
  Q_OBJECT
 public:
  explicit frmICHI(QWidget* parent = nullptr);
  ~frmICHI() override;

  editors::IchiForm& Model() { return model_; }
  // The Load event: fonts, then the form's load.
  void Load();

  // Controls, named as the window's rules name them.
  std::array<QLabel*, 23> lblICHI{};
  QComboBox* cmbRESP = nullptr;
  QLabel* lblts = nullptr;
  QComboBox* cmbSPTAB = nullptr;
  QComboBox* cmbSPGRA = nullptr;
  QTableWidget* grid = nullptr;
  std::array<QLabel*, editors::kPosRows> lblNO{};  // RowNumberLabel: a click opens mnuFile
  std::array<std::array<QLineEdit*, editors::kPosCols>, editors::kPosRows> cells{};
  std::array<std::array<QCheckBox*, editors::kPosBoxes>, editors::kPosRows> boxes{};
  QLabel* lblSmCmt = nullptr;
  QLabel* lblStCmt = nullptr;
  QPushButton* cmdCLR = nullptr;
  QPushButton* cmdCALC = nullptr;
  QPushButton* cmdGRA = nullptr;
  std::array<QPushButton*, 2> cmdOK{};
  resultsqt::GraphView* PicGra = nullptr;
  std::array<QLabel*, 6> lblWScal{};  // time scale under the graph
  std::array<QLabel*, 5> lblHscal{};  // speed scale beside it
  QMenu* mnuFile = nullptr;

  // IchiWindowPort
  platform::WindowRef Ref() override;
  void FormChanged() override;
  void PlaceOverOwner() override;
  void Unload() override;
  void ShowPaternForm() override;
  void GraphChanged() override;
  void PopupRowMenu() override;

  // PosGridObserver
  void CellChanged(editors::PosCol col, int row) override;
  void BoxChanged(editors::PosBox box, int row) override;
  void Requested(const editors::GridRequest& request) override;
  void StateChanged() override;

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormKeyDown(int key) override { model_.FormKeyDown(key); }
  void CloseBox() override { model_.CloseBox(); }

 private:
  void Build();
  void BuildGrid();
  void ApplyButtonFaces();
  void FocusChanged(QWidget* old, QWidget* now);
  void TakeFormFocus();
  bool FindCell(QObject* o, editors::PosCol& col, int& row) const;

  editors::IchiForm model_;
};

}  // namespace patternqt
