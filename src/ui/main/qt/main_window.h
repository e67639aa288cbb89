#pragma once
// The main window: its widgets, by the names of their controls, laid out in
// its seven panels. Every event goes to the window's model (MainForm), which
// reaches the widgets back through the shared control adapters.
#include <QLabel>
#include <QMainWindow>
#include <array>
#include <memory>
#include <vector>

#include "app/qt/control_adapters.h"
#include "ui/main/main_form.h"

class QCheckBox;
class QComboBox;
class QFrame;
class QLineEdit;
class QMenu;
class QPushButton;
class QRadioButton;
class QScrollBar;
class QSpinBox;
class QTreeWidget;

namespace app {
class PictureBox;
}
namespace platform {
class DropTarget;
}

namespace uimain {

// The status text, always whole: at the size the window set while it fits
// one line, else word-wrapped over the label's two lines and, for the
// longest texts, smaller.
// The smallest size, in points, that a long status text is drawn in.
inline constexpr qreal kStatusSmallestPoints = 7;

class StatusLabel final : public QLabel {
 public:
  using QLabel::QLabel;
  // The font the text is drawn in: the label's own, made smaller where the
  // text does not fit, down to kStatusSmallestPoints.
  QFont FittedFont() const;
  // The text as drawn: whole where it fits, else the lines that fit.
  QString ShownText() const;

 protected:
  void paintEvent(QPaintEvent* event) override;
};

// The status label's adapter: the label's tooltip is its whole text.
class StatusLabelControl final : public uiqt::LabelControl {
 public:
  using LabelControl::LabelControl;
  void SetText(const std::string& text) override;
};

// The status bar's panel: two lines along its top and a box in its fill
// colour, with the status text over it.
class StatusPanel final : public uiqt::ColourFrame {
 public:
  explicit StatusPanel(QWidget* parent = nullptr);
  StatusLabel* Label() const { return label_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  StatusLabel* label_;
};

class frmMAIN final : public QMainWindow, public MainWindowView {
  Q_OBJECT
 public:
  // Builds the widgets and runs the Load event; the first showing runs the
  // first Activate event.
  explicit frmMAIN(FormCtrls::Launchers launchers, MainForm::ManagerFactory createManager = {},
                   QWidget* parent = nullptr);
  ~frmMAIN() override;

  MainForm& Model() { return *model_; }
  // The first Activate event (later calls do nothing).
  void Activate();

  // --- MainWindowView ---
  platform::WindowRef Ref() override;
  void SetCaption(const std::string& caption) override;
  std::string Caption() const override;
  void MoveOffScreen() override;
  void CentreOnScreen() override;
  void ApplyFormFont() override;
  void FitToPanels() override;
  void SetListToolTip(int index, const std::string& text) override;
  void FocusParameterList() override;
  int PopupMenu(MainPopup menu) override;
  void SetDropTarget(bool on) override;
  void Unload() override;
  void UnloadOtherWindows() override;
  void LetPendingPaint() override;

  // --- Controls ---
  std::array<uiqt::ColourFrame*, 7> pnlFRAME{};
  std::array<QLabel*, 3> lblMAIN{};
  QLabel* lblLMShw = nullptr;
  std::array<QComboBox*, 4> lstMODE{};
  QRadioButton* optAUTO = nullptr;
  QRadioButton* optMAN = nullptr;
  QCheckBox* chkDD = nullptr;
  uiqt::ColourFrame* shpFRAME = nullptr;
  QPushButton* cmdAMP = nullptr;
  QPushButton* cmdMOT = nullptr;
  QPushButton* cmdICHI = nullptr;
  QPushButton* cmdRES = nullptr;
  std::array<QLabel*, 10> lblSERIES{};
  QLabel* lblMESSET = nullptr;
  QCheckBox* chkICHI = nullptr;
  QLineEdit* txtICHI = nullptr;
  std::array<QLabel*, 2> lblIchi{};
  uiqt::ColourFrame* shpICHI = nullptr;
  QTreeWidget* lstDAT = nullptr;
  QLabel* lblDAT = nullptr;
  QLineEdit* txtDATSET = nullptr;
  QComboBox* cmbSETU = nullptr;
  app::PictureBox* pnlIMGVIEW = nullptr;
  QLabel* lblIMGMSG = nullptr;
  std::array<QLabel*, 25> lblRESULT{};
  QLabel* lblAmpCmt = nullptr;
  QLabel* lblMotCmt = nullptr;
  QLabel* lblWARN = nullptr;
  QLabel* pnlEXCL = nullptr;
  std::array<QFrame*, 3> linHR{};
  QPushButton* cmdGRAPH = nullptr;
  QPushButton* cmdPROCS = nullptr;
  QCheckBox* ChkIrms = nullptr;
  uiqt::ColourFrame* pnlUCALPANEL = nullptr;
  QLabel* lblUCAL = nullptr;
  std::array<QLabel*, 2> lblUCNV{};
  std::array<uiqt::ColourFrame*, 2> shpUCNVPANEL{};
  std::array<QSpinBox*, 2> spnUCNV{};
  std::array<QComboBox*, 2> cmbUCNV{};
  std::array<QLineEdit*, 2> txtUDAT{};
  std::array<QPushButton*, 3> cmdUCNV{};
  StatusPanel* pnlSTATUS = nullptr;
  StatusLabel* lblSTARTUS = nullptr;

  // --- Menus ---
  QAction *mnuFILE = nullptr, *mnuNEWKDF = nullptr, *mnuTITLE = nullptr, *mnuLOADKDF = nullptr,
          *mnuSAVEKDF = nullptr, *mnuINITKDF = nullptr, *mnuPRINT = nullptr, *mnuPRIMENU = nullptr,
          *mnuFAX = nullptr, *mnuQUIT = nullptr, *mnuBAR = nullptr, *mnuLASTMENU = nullptr;
  std::array<QAction*, 4> mnuLAST{};
  QAction* mnuUnit = nullptr;
  std::array<QAction*, 3> mnuSIInch{};
  QAction *mnuSIMULATOR = nullptr, *mnuSIMSTART = nullptr, *mnuTOOLS = nullptr,
          *mnuCALINERTIA = nullptr;
  std::array<QAction*, 7> mnuINERTIA{};
  std::array<QAction*, 2> mnuINERTIAE{}, mnuINERTIAS{};
  QAction *mnuWEIGHT = nullptr, *mnuEFFICIENCY = nullptr, *mnuFRICTION = nullptr,
          *mnuDECELERATE = nullptr, *mnuUNITEX = nullptr;
  std::array<QAction*, 6> mnuUnits{};
  QAction* mnuQSOPTION = nullptr;
  std::array<QAction*, 3> mnuROPTION{};
  std::array<QAction*, 2> mnuROPTION3{}, mnuROPTION4{};
  QAction *mnuCATALOG = nullptr, *mnuMIKI = nullptr, *mnuDISTANCE = nullptr,
          *mnuRESULTCOPY = nullptr, *mnuHELP = nullptr, *mnuSHOWHELP = nullptr,
          *mnuWEBCONNECT = nullptr, *mnuABOUT = nullptr;

 protected:
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void BuildPanels();
  void BuildSetupPanel();
  void BuildParameterPanel();
  void BuildPicturePanel();
  void BuildResultPanel();
  void BuildUnitPanel();
  void BuildStatusBar();
  void BuildMenus();
  void Connect();
  void BindModel(FormCtrls::Launchers launchers, MainForm::ManagerFactory createManager);
  void PlaceComment();
  // Keys, focus and clicks of the parameter list and its value box; True when
  // the event was used up.
  bool ParameterEvent(QObject* watched, QEvent* event);
  // A text dragged onto one of the number boxes or pasted into it; true when
  // the event was handled.
  bool ValueBoxEntry(QObject* watched, QEvent* event);
  // The widths of the parameter list's columns, from the texts they show.
  void FitParameterColumns();
  // Runs a model handler for a user's action; the model's own changes to
  // the widgets come back here as signals and are not handlers' business.
  template <typename F>
  void Forward(F&& handler);
  bool UserAction() const { return depth_ == 0 && !unloaded_; }

  // An adapter kept for the life of the window.
  template <typename A, typename W, typename... More>
  A* Adapt(W* widget, More... more);

  // The menus that also pop up: the pair of calculators of a mass row, every
  // calculator, the unit categories.
  QMenu* inertiaPairMenu_ = nullptr;
  QMenu* inertiaMenu_ = nullptr;
  QMenu* unitCategoryMenu_ = nullptr;

  std::vector<std::shared_ptr<void>> adapters_;
  platform::DropTarget* imgDrop_ = nullptr;
  std::unique_ptr<MainForm> model_;
  int depth_ = 0;
  bool unloaded_ = false;
  bool activated_ = false;
  // A mouse press chose another parameter row; its release reports the click.
  bool rowChosenByMouse_ = false;
};

}  // namespace uimain
