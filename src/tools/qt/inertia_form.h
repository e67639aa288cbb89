#pragma once
// The load-inertia calculator dialog: the input rows in a list, the entry
// line, the density list, the calculator's picture and the result line. Its
// rules are InertiaCalc's; the widgets show what it decides.
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <array>

#include "app/qt/control_adapters.h"
#include "app/qt/owned_dialog.h"
#include "app/qt/picture_box.h"
#include "app/qt/status_line.h"
#include "platform/qt/qt_user_interface.h"
#include "tools/inertia_calc.h"

namespace tools {

class frmINASYA final : public app::OwnedDialog, public InertiaFormView {
  Q_OBJECT
 public:
  explicit frmINASYA(QWidget* parent = nullptr);

  std::array<QLabel*, 4> lblINA{};
  QTreeWidget* lstINADAT = nullptr;
  QLineEdit* txtIDATSET = nullptr;
  QLabel* lblSETU = nullptr;
  QPushButton* cmdIDATSET = nullptr;
  QTreeWidget* lstHIJUU = nullptr;
  app::PictureBox* picINE = nullptr;
  QPushButton* cmdINACAL = nullptr;
  QPushButton* cmdCALLIST = nullptr;
  QFrame* pnlRESVIEW = nullptr;
  QPushButton* cmdINPUT = nullptr;
  QPushButton* cmdQUIT = nullptr;
  // The dialog's status line along its bottom edge: the main window's
  // status bar lies behind the dialog.
  app::StatusLine* statusLine = nullptr;

 private:
  uiqt::ListViewControl inputList_{nullptr};
  uiqt::ListViewControl densityList_{nullptr};

 public:
  // The dialog's rules and its exchange variables (InasyaKind, UnitFlag,
  // SubStitute, SelItemIndex, InaDataValue; resultValue, ResultStatus,
  // resultInaData).
  InertiaCalc logic;

  // InertiaFormView
  platform::WindowRef Window() override { return platform::ToRef(this); }
  void SetCaption(const std::string& text) override;
  void SetPicture(const std::string& path) override;
  void SetLabel(int index, const std::string& text) override;
  void SetUnitLabel(const std::string& text) override;
  void SetEntry(const std::string& text) override;
  std::string Entry() const override;
  void SetButtonEnabled(Button button, bool enabled) override;
  bool ButtonEnabled(Button button) const override;
  void ShowDensityList(const std::string& heading) override;
  void ShowDensityNote(const std::string& note) override;
  void HideDensityArea() override;
  void SetDensityListUsable(bool usable) override;
  bool DensityListVisible() const override;
  void FocusInputList() override;
  void FocusEntry() override;
  void OpenDensityListForm() override;
  void OpenCalcListForm(const std::string& text) override;
  void Close() override;

 protected:
  void Activated() override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPushButton* ButtonOf(Button button) const;
  // The density list in whole rows, its columns as wide as their texts.
  void FitDensityList();
};

}  // namespace tools
