#pragma once
// The speed-pattern editor's window. Its rules live in editors::SpeedForm;
// the window shows the form's table and state and passes the user's focus
// moves, keys and clicks in. Each cell is a widget of its own inside the
// table, so that it keeps its own focus, key and mouse events.
#include <array>

#include "ui/pattern/qt/editor_dialog.h"
#include "ui/pattern/speed_form.h"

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

class frmSPEED final : public EditorDialog,
                       public editors::SpeedWindowPort,
                       public editors::SpdGridObserver {
  Q_OBJECT
 public:
  explicit frmSPEED(QWidget* parent = nullptr);
  ~frmSPEED() override;

  editors::SpeedForm& Model() { return model_; }
  // The Load event: fonts, then the form's load.
  void Load();

  // Controls, named as the window's rules name them.
  std::array<QLabel*, 13> lblSPEED{};
  QLabel* lblINISP = nullptr;
  QComboBox* cmbENDSP = nullptr;
  QTableWidget* grid = nullptr;
  std::array<QLabel*, editors::kSpdRows> lblNO{};
  std::array<QLabel*, editors::kSpdRows> lblIniSPD{};
  std::array<QLineEdit*, editors::kSpdRows> TxtEndSPD{};
  std::array<QLineEdit*, editors::kSpdRows> TxtTime{};
  std::array<QCheckBox*, editors::kSpdRows> ChkMass{};
  std::array<QCheckBox*, editors::kSpdRows> ChkRepu{};
  QLabel* lblSmCmt = nullptr;
  QPushButton* cmdCLR = nullptr;
  QComboBox* cmbSPGRA = nullptr;
  resultsqt::GraphView* PicGra = nullptr;
  std::array<QLabel*, 6> lblWScal{};
  std::array<QLabel*, 5> lblHscal{};
  QPushButton* cmdGRA = nullptr;
  std::array<QPushButton*, 2> cmdOK{};
  QMenu* mnuFile = nullptr;

  QLineEdit* Cell(editors::SpdCol col, int row) const;
  QCheckBox* Box(editors::SpdBox box, int row) const;

  // SpeedWindowPort
  platform::WindowRef Ref() override;
  void FormChanged() override;
  void PlaceOverOwner() override;
  void Unload() override;
  void GraphChanged() override;
  void PopupRowMenu() override;
  bool CancelHasFocus() override;

  // SpdGridObserver
  void CellChanged(editors::SpdCol col, int row) override;
  void IniChanged(int row) override;
  void BoxChanged(editors::SpdBox box, int row) override;
  void Requested(const editors::SpdRequest& request) override;
  void StateChanged() override;

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void FormKeyDown(int key) override { model_.FormKeyDown(key); }
  void CloseBox() override { model_.CloseBox(); }

 private:
  void Build();
  void BuildHeads();
  void BuildGrid();
  void BuildGraphArea();
  void ApplyButtonFaces();
  void SizeLabels();
  void FitGridToColumns();
  void FocusChanged(QWidget* old, QWidget* now);
  bool FindCell(const QObject* o, editors::SpdCol& col, int& row) const;
  bool FindBox(const QObject* o, editors::SpdBox& box, int& row) const;

  editors::SpeedForm model_;
  // The frames of the heads of the workpiece and force columns.
  QFrame* massHead_ = nullptr;
  QFrame* repuHead_ = nullptr;
};

}  // namespace patternqt
