#pragma once
// The catalog viewer's rules without its widgets: the series-type list, the
// motor view (one column per model of a series type) and the gear view (one
// row per geared model), the row titles, the first activation and the
// window's layout arithmetic. The window (ui/select/qt/) owns the widgets and
// forwards its events here; tests hand in recording controls.
#include <array>
#include <cstdint>
#include <string>

#include "data/mot_master.h"
#include "platform/controls.h"
#include "platform/message_box.h"

namespace uiselect {

// What the rules ask of the window besides its grid.
class CatalogFormView {
 public:
  virtual ~CatalogFormView() = default;
  enum Button { kPrintButton, kCloseButton };
  enum ViewMode { kMotorView = 0, kGearView = 1 };

  // The window itself, owner of its messages.
  virtual platform::WindowRef Window() = 0;
  virtual void SetCaption(const std::string& text) = 0;
  // The program's font on the window and its controls.
  virtual void ApplyFormFont() = 0;
  // A picture button: language text `textNo` as tool tip (or as caption when
  // the picture file is missing).
  virtual void SetButtonCaption(Button button, int32_t textNo, const std::string& picture) = 0;
  virtual void SetButtonEnabled(Button button, bool enabled) = 0;

  // optVIEWMODE (0 motors, 1 gears).
  virtual void SetViewCaption(ViewMode mode, const std::string& text) = 0;
  virtual void SetViewEnabled(ViewMode mode, bool enabled) = 0;
  virtual bool ViewEnabled(ViewMode mode) const = 0;
  virtual ViewMode SelectedView() const = 0;

  // cmbMOTAS: filled through the port, selected without running its Click.
  virtual controls::ListPort& SeriesList() = 0;
  virtual int32_t SeriesIndex() const = 0;
  virtual int32_t SeriesCount() const = 0;
  virtual std::string SeriesText(int32_t index) const = 0;
  virtual void SelectSeries(int32_t index) = 0;
  // Enabled on the title panel's white, or disabled on the window's colour.
  virtual void SetSeriesListUsable(bool usable) = 0;
  virtual bool SeriesListUsable() const = 0;

  // lblTIT, lblStatus (the note under the grid) and the status bar's panel.
  virtual void SetTitle(const std::string& text) = 0;
  virtual std::string Title() const = 0;
  virtual void SetNote(const std::string& text) = 0;
  virtual void SetNoteVisible(bool visible) = 0;
  virtual std::string Note() const = 0;
  virtual bool NoteVisible() const = 0;
  virtual void SetStatusText(const std::string& text) = 0;
  virtual std::string StatusText() const = 0;

  // Centres the window on its owner, kept on the screen.
  virtual void CentreOnOwner() = 0;
  // Lets the window repaint what changed (no user input is taken).
  virtual void LetPendingPaint() = 0;
};

// Where the window's parts go, in the window's units (15 twips across, 14.375
// down; the inner area at design size is 760 x 480).
struct CatalogLayout {
  int32_t gridTop = 0;
  int32_t gridWidth = 0;
  int32_t gridHeight = 0;
  int32_t noteTop = 0;
};
// The grid below the two top panels, as wide as the window, leaving room for
// the note and the status bar; never of negative height.
CatalogLayout LayOutCatalog(int32_t innerWidth, int32_t innerHeight, int32_t topPanel,
                            int32_t titlePanel, int32_t statusBar);
// The smallest window in twips: a third of the design width, and the height
// that shows the panels and the status bar (bars in units, k twips a unit
// across, `frame` the window's outer height less k times its inner height).
int32_t CatalogMinWidth(int32_t outerWidthTwips);
int32_t CatalogMinHeight(int32_t statusBar, int32_t topPanel, int32_t titlePanel, int32_t k,
                         int32_t frame);

class CatalogForm {
 public:
  CatalogForm(CatalogFormView& view, controls::GridControlPort& grid);

  // The Load event: the controls and the first view.
  void Load();
  void InitControls();
  // Every activation; the first places the window, keeps the gear view from
  // the linear catalog and shows the status note.
  void Activate();
  // The Click of cmbMOTAS and of either optVIEWMODE: rebuilds the view.
  void SeriesClicked();
  void ViewClicked();
  // The Unload event: the main window's status bar is cleared.
  void Unload();

  // Fills titles[1..26] with the motor grid's row titles for the series and
  // ends them with "0"; vrName receives the compact line's catalog name.
  void SetCatalogRowTitles(std::array<std::string, 27>& titles, const std::string& seriesName,
                           std::string& vrName);
  // Writes a text into a row of the current column.
  void SetGridRowText(int32_t row, const std::string& text);

  bool FirstActivate() const { return mFirstActivate; }
  bool Updating() const { return mUpdating; }
  const CatalogMarks& Marks() const { return mCatalogMarks; }

 private:
  void BuildView();
  void BuildGearView();
  void BuildMotorView();

  CatalogFormView& view_;
  controls::GridControlPort& gridCAT;
  int32_t currentCol_ = 0;
  bool mFirstActivate = true;
  bool mUpdating = true;
  CatalogMarks mCatalogMarks{};
};

}  // namespace uiselect
