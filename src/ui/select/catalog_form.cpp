/*
 * Drives the catalog viewer through the CatalogFormView and grid ports. Load and InitControls fill
 * the series-type list from the motor catalog index, select the first type and build a view. Each
 * later series or view click lands in BuildView, which hides the grid while it rebuilds it. The
 * gear view gives each gear kind ten columns and lets the motor catalog add the rows. The motor
 * view takes its row titles from SetCatalogRowTitles and its model columns from the catalog.
 * mUpdating stays set until a non-empty list has been filled, so no view is built before that or
 * for an empty catalog. The free functions compute the window's layout and its smallest size.
 */
#include "ui/select/catalog_form.h"

#include <algorithm>

#include "data/amp_master.h"
#include "data/catalogs.h"
#include "data/mot_master.h"
#include "runtime/colour.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace uiselect {
namespace {

using app::Text;
using rt::ReplaceAll;

constexpr int32_t kRowHeight = 280;
constexpr int32_t kTitleWidth = 3800;
constexpr int32_t kGearTitleWidth = 1800;
constexpr int32_t kGearWidth = 1600;
constexpr int32_t kModelWidth = 1800;
constexpr int32_t kNarrowModelWidth = 1650;
// Height of row 4 in the linear layout, where word wrap is on and row 4 holds the driving
// amplifier's title.
constexpr int32_t kLinearAmpRowHeight = 620;

// Mechanism kind 11 is the linear layout: it disables the gear view and switches both the row
// titles and the catalog call that fills the model columns.
bool LinearKind() {
  return QTNMAIN::gMechKind == 11;
}

}  // namespace

CatalogLayout LayOutCatalog(int32_t innerWidth, int32_t innerHeight, int32_t topPanel,
                            int32_t titlePanel, int32_t statusBar) {
  CatalogLayout l;
  l.gridTop = topPanel + titlePanel;
  l.gridWidth = innerWidth;
  // Twice the status bar is kept free, for the note and the bar. Example: inner height 480, top
  // panel 40, title panel 30 and status bar 25 give 480 - 50 - 40 - 30 + 1 = 361, and the note
  // starts 3 below the grid's bottom.
  l.gridHeight = std::max(innerHeight - 2 * statusBar - topPanel - titlePanel + 1, 0);
  l.noteTop = l.gridTop + l.gridHeight + 3;
  return l;
}

int32_t CatalogMinWidth(int32_t outerWidthTwips) {
  // Integer division drops the remainder: 11400 twips give 3800.
  return outerWidthTwips / 3;
}

int32_t CatalogMinHeight(int32_t statusBar, int32_t topPanel, int32_t titlePanel, int32_t k,
                         int32_t frame) {
  // The top panel counts twice. Example: bars of 25, 40 and 30 units at k = 15 with a frame of 500
  // give (25 + 80 + 30) * 15 + 500 = 2525.
  return (statusBar + 2 * topPanel + titlePanel) * k + frame;
}

CatalogForm::CatalogForm(CatalogFormView& view, controls::GridControlPort& grid)
    : view_(view), gridCAT(grid) {}

void CatalogForm::Load() {
  mFirstActivate = true;
  // mUpdating stays set through InitControls until the series list has entries, so BuildView does
  // nothing before then.
  mUpdating = true;
  InitControls();
}

void CatalogForm::InitControls() {
  view_.ApplyFormFont();
  view_.SetCaption(Text(1391));
  view_.SetViewCaption(CatalogFormView::kMotorView, Text(1392));
  view_.SetViewCaption(CatalogFormView::kGearView, Text(1416));
  view_.SetButtonCaption(CatalogFormView::kPrintButton, 1065, "60067");
  view_.SetButtonCaption(CatalogFormView::kCloseButton, 1066, "60048");

  view_.SetStatusText("");
  gridCAT.Clear();
  // Three marker texts handed to the catalog whenever it fills the model columns of the motor
  // view.
  mCatalogMarks = {Text(1413), Text(1414), Text(1415)};

  // A missing motor catalog index counts as no series types. The count returned by filling the
  // list decides whether the list, the grid and the print button are usable.
  const int16_t types = catalog::MotIndex()
                            ? catalog::MotIndex()->SetMoterCatalogList(view_.SeriesList(), "")
                            : int16_t{0};
  const bool any = types > 0;
  view_.SetSeriesListUsable(any);
  gridCAT.SetEnabled(any);
  view_.SetButtonEnabled(CatalogFormView::kPrintButton, any);
  if (!any) return;  // an empty window; changes of view do nothing
  mUpdating = false;
  // SelectSeries does not run the list's Click, so the first view is built by calling
  // SeriesClicked directly.
  view_.SelectSeries(0);
  SeriesClicked();
}

void CatalogForm::Activate() {
  // Only the first activation places the window and sets the status bar; every later activation
  // returns at once.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  view_.CentreOnOwner();
  // The gear view is disabled here once; after a printout RestoreControls enables it again only
  // outside the linear layout.
  if (LinearKind()) view_.SetViewEnabled(CatalogFormView::kGearView, false);
  app::SetStatusBar(Text(3112), rt::RGB(0, 0, 255));
}

void CatalogForm::Unload() {
  app::SetStatusBar("", rt::kSysButtonFace);
}

void CatalogForm::SeriesClicked() {
  BuildView();
}

void CatalogForm::ViewClicked() {
  BuildView();
}

void CatalogForm::SetGridRowText(int32_t row, const std::string& text) {
  gridCAT.SetCurrentCell(row, currentCol_);
  gridCAT.SetTextMatrix(row, currentCol_, text);
}

void CatalogForm::BuildView() {
  // Skipped while mUpdating is set or no series is chosen. The cursor goes to the first data cell
  // only when the rebuilt grid has one.
  if (mUpdating || view_.SeriesIndex() < 0) return;
  gridCAT.SetVisible(false);
  if (view_.SelectedView() == CatalogFormView::kGearView)
    BuildGearView();
  else
    BuildMotorView();
  gridCAT.SetVisible(true);
  if (gridCAT.Rows() > 1 && gridCAT.Cols() > 1) gridCAT.SetCurrentCell(1, 1);
}

void CatalogForm::BuildGearView() {
  // BuildView runs only after InitControls has filled the list from this index, so the index is
  // present here.
  CMotMaster& mot = *catalog::MotIndex();
  view_.SetNoteVisible(false);
  // The gear view is not tied to one series, so the series list is disabled while it shows.
  view_.SetSeriesListUsable(false);
  // The window is named after the catalog it shows.
  view_.SetCaption(Text(1417));
  view_.SetTitle(Text(1417));
  view_.SetStatusText(Text(1418) + Text(1520));

  gridCAT.SetRows(1);
  gridCAT.SetCurrentCell(0, 0);
  currentCol_ = 0;
  gridCAT.SetMergeCells(true);
  gridCAT.SetColWidth(0, kGearTitleWidth);
  gridCAT.SetColAlignment(0, controls::GridControlPort::Align::LeftCenter);
  gridCAT.SetTextMatrix(0, 0, Text(1393));
  gridCAT.SetMergeCol(0, false);
  gridCAT.SetMergeRow(0, true);

  // The kinds by the names the option dialog gives them, each over the
  // columns of its own ratios, whichever place it has in its series.
  const std::vector<std::string> kinds = mot.GearKindNames();
  // Column 0 holds the model titles and each kind gets ten columns. For 3 kinds that is 31
  // columns, and kind 2 owns columns 11 to 20.
  gridCAT.SetCols(10 * static_cast<int32_t>(kinds.size()) + 1);
  for (std::size_t i = 0; i < kinds.size(); ++i) {
    // Equal names in the title row merge into one heading over the kind.
    const std::string& name = kinds[i];
    for (int32_t j = 1; j <= 10; ++j) {
      const int32_t c = 10 * static_cast<int32_t>(i) + j;
      gridCAT.SetColWidth(c, kGearWidth);
      gridCAT.SetColAlignment(c, controls::GridControlPort::Align::CenterCenter);
      gridCAT.SetTextMatrix(0, c, name);
      gridCAT.SetMergeCol(c, j >= 2);
    }
  }
  // The catalog adds the model rows and fills the ratio columns. Row heights are set afterwards
  // because only then is the row count known.
  mot.SetGensokuCatalogGrid(gridCAT);
  for (int32_t r = 0; r < gridCAT.Rows(); ++r) gridCAT.SetRowHeight(r, kRowHeight);
}

void CatalogForm::BuildMotorView() {
  CMotMaster& mot = *catalog::MotIndex();
  view_.SetSeriesListUsable(true);
  view_.SetCaption(Text(1391));
  view_.SetTitle(Text(1391));
  view_.SetStatusText(Text(1412));

  gridCAT.SetMergeCells(false);
  gridCAT.SetCols(1);
  // 26 rows hold the header and up to 25 titles; the title loop below cuts the count at the first
  // "0" title.
  gridCAT.SetRows(26);
  for (int32_t r = 0; r < 26; ++r) gridCAT.SetRowHeight(r, kRowHeight);
  gridCAT.SetColWidth(0, kTitleWidth);
  gridCAT.SetColAlignment(0, controls::GridControlPort::Align::LeftCenter);
  gridCAT.SetTextMatrix(0, 0, Text(1393));
  currentCol_ = 0;

  const int32_t type = view_.SeriesIndex();
  const std::string item = view_.SeriesText(type);
  // The series name is the item's text before any '[', trimmed. An item without '[' is taken
  // whole, since find returns npos.
  const std::string series = rt::Trim(item.substr(0, item.find('[')));

  // Two series carry notes of their own on two speed rows.
  bool marked = true;
  if (series == "RW-ZL") {
    view_.SetStatusText(Text(1529));
    view_.SetNote(Text(1412));
    view_.SetNoteVisible(true);
  } else if (series == "RN-YU") {
    view_.SetStatusText(Text(1547));
    view_.SetNote(Text(1549));
    view_.SetNoteVisible(true);
  } else {
    view_.SetNoteVisible(false);
    marked = false;
  }

  // Slot 0 is unused. Slots 1 to 26 take the titles, and a "0" title ends them.
  std::array<std::string, 27> titles{};
  std::string vrName;
  SetCatalogRowTitles(titles, series, vrName);
  const std::string speedTitle1 = Text(1402);
  const std::string speedTitle2 = Text(1403);
  for (int32_t n = 1; n < 27; ++n) {
    std::string title = titles[static_cast<std::size_t>(n)];
    // Example: the linear titles end with "0" in slot 17, so the grid keeps rows 0 to 16; the
    // rotary titles end at 26 and keep all 26 rows.
    if (title == "0") {
      gridCAT.SetRows(n);
      break;
    }
    if (marked && (title == speedTitle1 || title == speedTitle2)) title += " " + Text(1550);
    SetGridRowText(n, title);
  }

  const auto t = static_cast<int16_t>(type);
  if (LinearKind()) {
    gridCAT.SetRowHeight(4, kLinearAmpRowHeight);
    mot.SetMotorCatalogGrid_LM(t, gridCAT, kModelWidth, mCatalogMarks);
  } else {
    // One series type gets the narrower model column width; every other type gets the standard
    // one.
    mot.SetMotorCatalogGrid(t, gridCAT, series == "RW-ZT4" ? kNarrowModelWidth : kModelWidth,
                            mCatalogMarks, vrName);
  }
}

void CatalogForm::SetCatalogRowTitles(std::array<std::string, 27>& titles,
                                      const std::string& seriesName, std::string& vrName) {
  const CAmpMaster& amp = *catalog::AmpIndex();
  // The series' driving amplifier names row 4 and chooses the text that follows Text(1390) in the
  // supply row.
  const std::string driving = amp.MotSerchAmp(seriesName);
  std::string A = driving;
  vrName = amp.GetVRSeriesName();
  // When the driving amplifier is the compact line's catalog name, the row-4 title replaces "VR"
  // with "V6". vrName still goes back to the caller unchanged.
  if (A == vrName) A = ReplaceAll(A, "VR", "V6");
  const std::string prefix = Text(1394);
  const auto P = [&](int16_t id) { return amp.GetCATLDispName(prefix, id); };

  titles[1] = P(15);
  titles[2] = P(16);
  titles[3] = P(17);
  if (A.find("QS-V8") != std::string::npos) A = ReplaceAll(A, "QS-V8", "QS-V6");
  titles[4] = prefix + A;

  // Q is chosen from the first five characters of the unreplaced amplifier name, so the
  // replacements above do not affect it.
  const std::string head = rt::LeftChars(driving, 5);
  const std::string Q = head == "QS-V8" ? Text(1552) : head == "QS-V6" ? Text(1532) : Text(1531);
  const std::string supply = Text(1390) + "  " + Q;

  // The linear layout has 16 title rows and ends at slot 17, with word wrap on. The rotary layout
  // has 25 rows and ends at slot 26, with word wrap off.
  if (LinearKind()) {
    titles[5] = P(11);
    titles[6] = Text(1395);
    titles[7] = supply;
    titles[8] = Text(1396);
    titles[9] = Text(1397);
    gridCAT.SetWordWrap(true);
    // Consecutive texts: n = 10 reads text 1511 and n = 16 reads text 1517.
    for (int32_t n = 10; n <= 16; ++n) titles[static_cast<std::size_t>(n)] = Text(1501 + n);
    titles[17] = "0";
    return;
  }
  titles[5] = P(14);
  titles[6] = P(11);
  titles[7] = P(12);
  titles[8] = Text(1395);
  titles[9] = supply;
  // One series names row 10 with a text of its own.
  titles[10] = seriesName == "RN-YU" ? Text(1548) : Text(1396);
  titles[11] = Text(1397);
  gridCAT.SetWordWrap(false);
  // Consecutive texts: n = 12 reads text 1398 and n = 25 reads text 1411.
  for (int32_t n = 12; n <= 25; ++n) titles[static_cast<std::size_t>(n)] = Text(1386 + n);
  titles[26] = "0";
}

}  // namespace uiselect
