#pragma once
// The catalog viewer: the series-type list, the choice between the motor and
// the gear view, the catalog grid, a note under it and a status bar. Its
// rules are CatalogForm's; the widgets show what it decides.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusBar>
#include <QTableWidget>
#include <QWidget>
#include <array>

#include "app/qt/grid_control.h"
#include "app/qt/owned_dialog.h"
#include "platform/qt/qt_user_interface.h"
#include "ui/select/catalog_form.h"

namespace uiselect {

// cmbMOTAS as the rules fill it: lines with item data.
class SeriesComboList final : public controls::ListPort {
 public:
  explicit SeriesComboList(QComboBox* box) : box_(box) {}
  void Clear() override;
  void AddItem(const std::string& text, int32_t itemData) override;
  void SetListIndex(int32_t index) override;
  int32_t ListCount() const override;

 private:
  QComboBox* box_;
};

class frmCATL final : public app::OwnedDialog, public CatalogFormView {
  Q_OBJECT
 public:
  explicit frmCATL(QWidget* parent = nullptr);
  ~frmCATL() override;

  QWidget* pnlTOP = nullptr;
  std::array<QRadioButton*, 2> optVIEWMODE{};
  QComboBox* cmbMOTAS = nullptr;
  QPushButton* cmdPRINT = nullptr;
  QPushButton* cmdCLOSE = nullptr;
  QWidget* pnlTITLE = nullptr;
  QLabel* lblTIT = nullptr;
  QTableWidget* gridCAT = nullptr;
  QLabel* lblStatus = nullptr;
  QStatusBar* pnlSTARTUS = nullptr;
  QLabel* pnlSTARTUSPanel = nullptr;

 private:
  uiqt::GridControl grid_{nullptr};
  SeriesComboList series_{nullptr};

 public:
  CatalogForm logic;

  // The print button: the printout of what the viewer shows.
  void PrintClicked();

  // CatalogFormView
  platform::WindowRef Window() override { return platform::ToRef(this); }
  void SetCaption(const std::string& text) override;
  void ApplyFormFont() override;
  void SetButtonCaption(Button button, int32_t textNo, const std::string& picture) override;
  void SetButtonEnabled(Button button, bool enabled) override;
  void SetViewCaption(ViewMode mode, const std::string& text) override;
  void SetViewEnabled(ViewMode mode, bool enabled) override;
  bool ViewEnabled(ViewMode mode) const override;
  ViewMode SelectedView() const override;
  controls::ListPort& SeriesList() override { return series_; }
  int32_t SeriesIndex() const override;
  int32_t SeriesCount() const override;
  std::string SeriesText(int32_t index) const override;
  void SelectSeries(int32_t index) override;
  void SetSeriesListUsable(bool usable) override;
  bool SeriesListUsable() const override;
  void SetTitle(const std::string& text) override;
  std::string Title() const override;
  void SetNote(const std::string& text) override;
  void SetNoteVisible(bool visible) override;
  std::string Note() const override;
  bool NoteVisible() const override;
  void SetStatusText(const std::string& text) override;
  std::string StatusText() const override;
  void CentreOnOwner() override;
  void LetPendingPaint() override;

  uiqt::GridControl& Grid() { return grid_; }

 protected:
  void Activated() override;
  void resizeEvent(QResizeEvent* event) override;
  void done(int result) override;

 private:
  QPushButton* ButtonOf(Button button) const;
  void LayOut();
  // The status bar's height for its note at the present width.
  int StatusBarHeight() const;
  int singleLineStatus_ = 0;
  // The gear view's columns grow to their longest ratio text.
  void FitGearColumns();
  bool unloaded_ = false;
};

}  // namespace uiselect
