/*
 * Builds the calculation-sheet window's content and layout, and writes that content to a text
 * file. LoadSteps fills lines_ with header texts, the list-mode rendering from RenderCalcSheet, a
 * closing rule and the calculation messages, then fills the symbol grid. A failed rendering stops
 * after the rendered lines and leaves a text, title and icon in the failure fields. DesignLayout
 * gives the design-time boxes, ApplyResize rearranges them for the current inner size and caution
 * count, and ComputeMinimumSize derives the smallest outer size in twips. FileOutput writes the
 * title, grid, cautions and lines_ from the last Load.
 */
#include "results/calc_sheet/calc_sheet_window.h"

#include <exception>

#include "calc/state/calc_context.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "results/calc_sheet/calc_sheet.h"
#include "results/calc_sheet/sheet_export.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace calc_sheet {
namespace {

constexpr int kClosingRuleWidth = 168;
constexpr int kButtonGap = 8;
constexpr int kFileButtonMargin = 15;
constexpr int kListGap = 2;

int CautionCount(bool automaticOutput) {
  // An automatic output-power run shows four caution lines, otherwise three.
  return automaticOutput ? 4 : 3;
}

}  // namespace

std::array<int32_t, 4> CautionNumbers(int kind, bool automaticOutput) {
  // Kind 11 has its own first text. Automatic output adds text 1364, and otherwise the unused
  // fourth entry is 0, which LoadSteps turns into an empty caution.
  if (kind == 11)
    return automaticOutput ? std::array<int32_t, 4>{1384, 1364, 1379, 1536}
                           : std::array<int32_t, 4>{1385, 1379, 1536, 0};
  return automaticOutput ? std::array<int32_t, 4>{1363, 1364, 1379, 1536}
                         : std::array<int32_t, 4>{1365, 1379, 1536, 0};
}

std::vector<int32_t> HeaderNumbers(int kind, bool multiAxis, const std::string& language) {
  // Multi-axis lines and kinds 8 and 9 get a shorter header: texts 1294 to 1297, then 1298 only
  // for the US language, then 1302. Other kinds get all nine texts from 1294 to 1302.
  if (multiAxis || kind == 8 || kind == 9) {
    std::vector<int32_t> n{1294, 1295, 1296, 1297};
    if (language == "US") n.push_back(1298);
    n.push_back(1302);
    return n;
  }
  return {1294, 1295, 1296, 1297, 1298, 1299, 1300, 1301, 1302};
}

// ---- Layout ----------------------------------------------------------------

SheetLayout DesignLayout() {
  SheetLayout l;
  l.innerWidth = 692;
  l.innerHeight = 400;
  l.lblCAL = {15, 5, 690, 19};
  l.lstCAL = {0, 25, 700, 329};
  l.GridMark = {0, 448, 700, 113};
  for (int k = 0; k < 4; ++k) l.lblCAU[static_cast<std::size_t>(k)] = {15, 352 + 16 * k, 673, 13};
  l.cmdCalMark = {16, 415, 100, 23};
  l.cmdQUIT = {320, 415, 100, 23};
  l.cmdFileOut = {592, 415, 97, 23};
  return l;
}

void ApplyResize(SheetLayout& l, bool markShown, bool automaticOutput) {
  l.lblCAL.width = l.innerWidth - l.lblCAL.left;
  l.lstCAL.left = 0;
  l.lstCAL.width = l.innerWidth;
  // Quit is centred and sits 8 units above the bottom edge; every other control is placed from
  // Quit's top.
  l.cmdQUIT.left = (l.innerWidth - l.cmdQUIT.width) / 2;
  l.cmdQUIT.top = l.innerHeight - l.cmdQUIT.height - kButtonGap;
  if (markShown) {
    const int n = CautionCount(automaticOutput);
    int below = 0;  // heights of the caution lines from k to the last shown
    // Cautions stack upward from Quit's top, the last one shown directly above it: at the design
    // height of 400, Quit's top is 369, and four cautions 13 high get tops 356, 343, 330 and 317.
    for (int k = n - 1; k >= 0; --k) {
      Box& c = l.lblCAU[static_cast<std::size_t>(k)];
      below += c.height;
      c.top = l.cmdQUIT.top - below;
      c.width = l.innerWidth - 2 * c.left;
    }
    // With three cautions, the unused fourth label is placed at Quit's top with the full width.
    if (n == 3) {
      Box& last = l.lblCAU[3];
      last.top = l.cmdQUIT.top;
      last.width = l.innerWidth - 2 * last.left;
    }
    l.GridMark.top = l.cmdQUIT.top - l.GridMark.height - below;
    l.GridMark.width = l.innerWidth;
    // The grid sits above the cautions, and the list ends 2 units above the grid; without the
    // mark, the list ends 8 units above Quit and is 336 high at the design size.
    l.lstCAL.height = l.GridMark.top - l.lstCAL.top - kListGap;
  } else {
    l.lstCAL.height = l.cmdQUIT.top - l.lstCAL.top - kButtonGap;
  }
  l.cmdCalMark.top = l.cmdQUIT.top;
  l.cmdCalMark.width = l.cmdQUIT.width;
  l.cmdCalMark.height = l.cmdQUIT.height;
  l.cmdFileOut.left = l.innerWidth - l.cmdFileOut.width - kFileButtonMargin;
  l.cmdFileOut.top = l.cmdQUIT.top;
  l.cmdFileOut.width = l.cmdQUIT.width;
  l.cmdFileOut.height = l.cmdQUIT.height;
}

MinimumSize ComputeMinimumSize(const SheetLayout& l, int statusHeight, int outerWidthTwips,
                               int outerHeightTwips) {
  // Twips per window unit, as the window measures itself.
  const int r = l.innerWidth > 0 ? outerWidthTwips / l.innerWidth : 15;
  int cautions = 0;
  for (const Box& c : l.lblCAU) cautions += c.height;
  MinimumSize m;
  // Twice the span from the left edge to half of Quit past the mark button: with the design boxes,
  // (16 + 100 + 50 + 10) * 2 gives 352 units.
  m.width = (l.cmdCalMark.left + l.cmdCalMark.width + l.cmdQUIT.width / 2 + 10) * 2 * r;
  // All four caution heights count, shown or not; the frame's extra height, the outer twips less r
  // times the inner plus status height, is added unscaled.
  m.height =
      (statusHeight + 2 * l.lstCAL.top + 2 * l.cmdQUIT.height + l.GridMark.height + cautions) * r +
      (outerHeightTwips - r * (l.innerHeight + statusHeight));
  return m;
}

// ---- The window's state -------------------------------------------------

std::string CalcSheetWindow::Text(int32_t n) {
  return app::Text(n);
}

std::string CalcSheetWindow::UnitCnv() {
  return InertiaFractionText();
}

void CalcSheetWindow::Load() {
  try {
    // A std::exception from any step keeps what LoadSteps has already put in lines_ and the grid.
    LoadSteps();
  } catch (const std::exception&) {
    // What the Load reached stays on show; the window says that it stopped.
    app::SetStatusBar("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    failureText_ = QTNMAIN::GetMsgText(507);
    failureTitle_ = QTNMAIN::GetMsgText(435);
    failureStyle_ = platform::MB_ICONINFORMATION;
  }
}

void CalcSheetWindow::LoadSteps() {
  const int kind = QTNMAIN::gMechKind;
  // The mode counts as automatic only with a current user whose setting says so, and it picks the
  // caution texts.
  automatic_ = catalog::User() && catalog::User()->MachOutPowerAuto();
  const std::array<int32_t, 4> cautions = CautionNumbers(kind, automatic_);
  for (std::size_t k = 0; k < 4; ++k)
    cautions_[k] = cautions[k] != 0 ? rt::Trim(Text(cautions[k])) : std::string();

  lines_.clear();
  const std::string language = app::Project() ? app::Project()->Language() : "";
  for (int32_t n : HeaderNumbers(kind, OnMultiAxisLine(kind), language)) lines_.push_back(Text(n));

  // Each Load resets the mark state and forgets the last export name, which FileOutput otherwise
  // proposes from.
  mMarkShown = 0;
  mLastFileName.clear();

  // The sheet shows the formula texts with the user's decimal separator; the
  // calculation keeps its own for the printed report.
  const FormulaTexts formulas = LocalDecimalFormulas(MSIZCAL::gCalcFormulas);
  ListSheet sheet;
  int16_t lineCount = 0;
  const SheetResult result = QTNMAIN::RenderCalcSheet(0, sheet, lineCount, &formulas);
  // The lines rendered before a failure are kept even when the rendering failed.
  lines_.insert(lines_.end(), sheet.lines.begin(), sheet.lines.end());
  if (!result.Succeeded()) {
    failureText_ = result.Message();
    failureTitle_ = Text(1051);
    failureStyle_ = platform::MB_ICONEXCLAMATION;
    statusText_ = failureText_;
    // A failed rendering returns before rendered_ is set, so no closing rule, messages or grid
    // follow.
    return;
  }
  rendered_ = true;

  lines_.push_back(std::string(kClosingRuleWidth, '-'));
  for (const std::string& message : MSIZCAL::gCalcMessages) {
    // The messages end at the first empty entry.
    if (message.empty()) break;
    lines_.push_back(message);
  }

  const SymbolGridOutcome grid = FillSymbolGrid(grid_);
  if (!grid.complete) statusText_ = grid.Message();
}

bool CalcSheetWindow::FileOutput(platform::WindowRef owner) {
  platform::FileDialog dialog;
  dialog.FileName = ProposedExportName(mLastFileName);
  dialog.Filter = "txt files (*.txt)|*.txt|All files (*.*)|*.*";
  dialog.Flags = 2623494;
  if (!ComDialogs::ShowSaveChecked(owner, dialog, ".TXT")) return false;

  SheetExport sheet;
  sheet.title = catalog::User() ? catalog::User()->PriTitle() : std::string();
  sheet.grid = &grid_;
  sheet.cautions = cautions_;
  sheet.lines = lines_;
  // The file is replaced whole, so a failed write never leaves it emptied or
  // half written.
  const int rc = rt::ReplaceFileSafely(dialog.FileName, ExportText(sheet));
  if (rc != 0) {
    app::ErrorFileMessage(owner, static_cast<int16_t>(rc), dialog.FileName);
    return false;
  }
  // The name is kept only after a successful write, and the next save proposes from it.
  mLastFileName = dialog.FileName;
  return true;
}

}  // namespace calc_sheet
