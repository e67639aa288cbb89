#pragma once
// The multi-axis regenerative option calculator: set-up, result and axis
// table frames, the row editor, the buttons and the menu. Its rules are
// MultiAxisOptionForm's; after every event the widgets show what it holds.
#include <QButtonGroup>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <array>

#include "app/qt/owned_dialog.h"
#include "app/qt/status_line.h"
#include "ui/select/multi_axis_option_form.h"

namespace uiselect {

class frmV5MOP final : public app::OwnedDialog, public MultiAxisOptionView {
  Q_OBJECT
 public:
  explicit frmV5MOP(QWidget* parent = nullptr);
  ~frmV5MOP() override;

  QMenuBar* menuBar = nullptr;
  QMenu* mnuMain = nullptr;
  std::array<QAction*, 5> mnuSub1{};

  QGroupBox* fraKOSEI = nullptr;
  std::array<QLabel*, 3> lblKOSEI{};
  QComboBox* cmbJIKU = nullptr;
  QComboBox* cmbPwrSp = nullptr;
  QLineEdit* txtDEN = nullptr;
  QLabel* lblCYTIM = nullptr;

  QGroupBox* fraKEKKA = nullptr;
  std::array<QLabel*, 3> lblKEKKA{};
  QLabel* lblUMU = nullptr;
  QLabel* lblRBPOW = nullptr;
  QLabel* lblQSZC = nullptr;
  QLabel* lblABSORB = nullptr;

  QGroupBox* fraHYOJI = nullptr;
  std::array<QLabel*, 7> lblHYOJI{};
  QButtonGroup* rowButtons = nullptr;
  std::array<QRadioButton*, 8> optJIKU{};
  std::array<QLabel*, 8> lblMOTA{}, lblAMP{}, lblENE{}, lblPEAK{}, lblCYCLE{}, lblGROUP{};

  QGroupBox* fraHENSY = nullptr;
  QPushButton* cmdFileRead = nullptr;
  QComboBox* cmbMOTA = nullptr;
  QComboBox* cmbAMP = nullptr;
  QLineEdit* txtENE = nullptr;
  QLineEdit* txtPEAK = nullptr;
  QLineEdit* txtCYCLE = nullptr;
  QComboBox* cmbGROUP = nullptr;

  QPushButton* cmdKAICAL = nullptr;
  QPushButton* cmdCLEAR = nullptr;
  QPushButton* cmdINDAT = nullptr;
  QPushButton* cmdCLOSE = nullptr;
  // Under the buttons: what the main window's status bar shows while the
  // calculator covers it.
  app::StatusLine* statusLine = nullptr;

  MultiAxisOptionForm logic;

  // Shows the model's state in the widgets.
  void Sync();

  // MultiAxisOptionView
  platform::WindowRef Window() override;
  void SetFocus(OptionField field) override;
  void CentreOnOwner() override;
  void LetPendingPaint() override;

 public slots:
  void reject() override;

 protected:
  void Activated() override;
  void done(int result) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  void Build();
  void Wire();
  void ApplyCaptions();
  QWidget* WidgetOf(OptionField field) const;
  OptionField FieldOf(QObject* object) const;
  // Runs a model event, then shows its outcome.
  template <class F>
  void Act(F&& f);

  bool unloaded_ = false;
};

}  // namespace uiselect
