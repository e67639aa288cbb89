/*
 * Prints the two operation-pattern pages of the current record: the positioning pattern and the
 * speed pattern. Each is built once as labels, rules and a graph area on a `Page`, then filled
 * from the record on `Load`. `PatternPageBase` lays out the ruled ten-row table, its two mark
 * columns, the heading and the graph scales, and it wraps each page's `Fill` in `FillOrReport`.
 * Before each fill the shared `gPatternTime` and `gGraphSpeed` are reset. Only a pattern marked
 * done draws its graph: `Fill` writes the points into `gGraphSpeed` and then hands the graph area
 * and scale labels to the graph module.
 */
#include "print/pattern_pages.h"

#include <tuple>

#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "print/summary_blocks.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

#include "print/print_pages.h"
#include "results/graph_state.h"
#include "results/graph_window.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace printing {
namespace {

// The colour the pattern editor gives a value its solver computed (cyan).
constexpr int32_t kSolverColour = 16776960;
// Vertical distance between table rows, shared by the rules and the cell labels so they stay in
// line; ten rows span 2400.
constexpr double kRowStep = 240;

using app::Text;

std::string Message(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

// A number text of the record, which keeps the user's decimal separator; a
// text that is no number stops the fill.
double NumberOf(const std::string& text) {
  // Surrounding blanks are trimmed before parsing, so a padded cell still reads as a number.
  double value = 0;
  if (!rt::ParseLocaleNumber(rt::Trim(text), value)) rt::Raise(13, "not a number: " + text);
  return value;
}

// A cell's colour, a whole number as the file keeps it.
bool IsSolverValue(const std::string& colour) {
  double value = 0;
  // The colour is read as a plain file number, not in the user's locale; a colour text that does
  // not parse counts as no solver value and raises nothing.
  return rt::ParseFileNumber(rt::Trim(colour), value) && value == kSolverColour;
}

// A cell: the value text and one blank, which keeps right-aligned numbers
// off the rule.
std::string Cell(const std::string& text) {
  return text + " ";
}

std::string Mark(int16_t flag) {
  // Only a flag of exactly 1 prints the mark; any other value leaves the cell blank.
  return flag == 1 ? "+" : "";
}

bool ConvertsToInch(const MechRecord& record, int16_t kind) {
  // Kind 4 never converts in any system; its unit label is fixed by PatternSpeedUnitLabel.
  return record.UnitSystem == 2 && kind != 4;
}

// Kind 10 in its own unit (degrees, degrees per minute) keeps its distances
// in that unit in every system, as its editor and the calculation do.
bool DistancesInInch(const MechRecord& record, int16_t kind) {
  const bool ownUnit = kind == 10 && (record.ParamUnit[8] == 1 || record.PosSpeedUnit == 4);
  return ConvertsToInch(record, kind) && !ownUnit;
}

// The frame picture box of the positioning page and of the speed page.
constexpr Frame kIchiForm{1095, 480};
constexpr Frame kSpeedForm{1080, 480};

}  // namespace

std::string InchPatternCell(const std::string& text, int16_t speedUnit) {
  // A blank cell is returned as it came, before NumberOf, so empty rows never raise.
  if (rt::Trim(text).empty()) return text;
  const double value = NumberOf(text);
  switch (speedUnit) {
    case 0:
    case 1:
      // For example "25.4" in unit 0 gives 25.4 / 25.4 = 1 and prints as "1.000".
      return rt::Format(QTNMAIN::Round3(value / 25.4), "#####0.000");
    case 2:
    case 3:
      // For example 1 in unit 2 gives 1 * 1000 / 25.4 / 12 = 3.28084, printed as "3.281".
      return rt::Format(QTNMAIN::Round3(value * 1000 / 25.4 / 12), "##0.000");
    default:
      // The text is parsed before the switch, so even a unit that is shown as stored raises on a
      // text that is no number.
      return text;
  }
}

// Used for graph points; the value keeps full precision, so 1 in unit 2 is 3.28084 here rather
// than 3.281.
double InchPatternValue(const std::string& text, int16_t speedUnit) {
  if (rt::Trim(text).empty()) return 0;
  const double value = NumberOf(text);
  switch (speedUnit) {
    case 0:
    case 1:
      return value / 25.4;
    case 2:
    case 3:
      return value * 1000 / 25.4 / 12;
    default:
      return value;
  }
}

std::string PatternSpeedUnitLabel(int16_t kind, int16_t unitSystem, int16_t speedUnit) {
  // Kind 4 is tested first, so it gets its label whatever its speed unit or unit system.
  if (kind == 4) return "[" + Message(1450) + "]";
  // A speed unit outside 0 to 4 gives no label in any system.
  if (speedUnit < 0 || speedUnit > 4) return {};
  switch (unitSystem) {
    case 0:
      // The label text follows the unit number; for example unit 2 takes message 1448.
      return "[" + Message(1446 + speedUnit) + "]";
    case 2:
      // The machine's own unit (4) is printed as stored, so it keeps its
      // metric name.
      return "[" + Message(speedUnit == 4 ? 1450 : 1466 + speedUnit) + "]";
    // Any other unit system gets no table unit label.
    default:
      return {};
  }
}

std::string GraphAxisUnit(int16_t kind, int16_t unitSystem, int16_t speedUnit) {
  // The graph window's speed item gives the text number as its first member; the result is always
  // bracketed, never empty.
  return "[" + Text(results::GraphWindow::MachineSpeedItem(kind, unitSystem, speedUnit).first) +
         "]";
}

bool HasWorkpieceColumn(int16_t kind) {
  // Kinds 3, 8 and 9 print no workpiece column; every other kind does.
  return kind != 3 && kind != 8 && kind != 9;
}

bool HasForceColumn(int16_t kind) {
  // Every kind listed here also has a workpiece column, so a force column never stands alone.
  return kind == 0 || kind == 1 || kind == 2 || kind == 6 || kind == 10 || kind == 11;
}

std::string PositioningFlagNote(int16_t kind) {
  // Kind 10 is tested first because it has both columns but its own heads. Otherwise both columns
  // take 1471, the workpiece column alone takes 1576, and neither takes 1577.
  if (kind == 10) return Text(1578);
  if (!HasWorkpieceColumn(kind)) return Text(1577);
  return Text(HasForceColumn(kind) ? 1471 : 1576);
}

std::string SpeedFlagNote(int16_t kind) {
  if (kind == 10) return Text(1479);
  // Kinds without a workpiece column have no force column either, so their table has no mark
  // column to explain.
  if (!HasWorkpieceColumn(kind)) return {};
  return Text(HasForceColumn(kind) ? 1477 : 1478);
}

void SpeedPatternGraphPoints(std::array<double, 20>& points) {
  // All 20 slots are cleared first, so points of an earlier pattern never remain past the ones
  // written here.
  points.fill(0);
  const SpdPatternWork& w = QTNMAIN::gSpdPattern;
  std::size_t next = 0;
  for (std::size_t k = 0; k < 10; ++k) {
    // The walk ends at the first segment with both texts empty, even if later segments hold
    // values.
    if (w.gSpdRiseText[k].empty() && w.gSpdFallText[k].empty()) break;
    const double start = w.gSpdStart[k];
    const double end = w.gSpdEnd[k];
    // A segment that changes direction passes through standstill.
    if ((start > 0 && end < 0) || (start < 0 && end > 0)) points[next++] = 0;
    // Only end speeds are points; no segment's start speed is stored.
    points[next++] = end;
  }
}

// ---- the shared layout -----------------------------------------------------

PatternPageBase::PatternPageBase(platform::PageCanvas& measure, platform::WindowRef owner)
    : page_(measure), owner_(owner) {}

void PatternPageBase::AddTableRules(const Table& t) {
  // For the positioning page, headBottom f.y + 1680 plus ten rows of 240 puts the bottom at f.y +
  // 4080.
  const double bottom = t.headBottom + 10 * t.rowStep;
  std::array<double, 12> heights{};
  heights[0] = t.top;
  // Slot 0 is the top rule; slots 1 to 11 run from the heading's bottom down one row step each,
  // the last one at `bottom`.
  for (std::size_t i = 1; i < heights.size(); ++i)
    heights[i] = t.headBottom + static_cast<double>(i - 1) * t.rowStep;
  const double markRight = t.markLeft + t.markWidth;
  const double forceRight = markRight + t.forceWidth;
  for (std::size_t i = 0; i < heights.size(); ++i) {
    // The full-width rule stops at t.right. The mark columns get their own pieces in Line5 and
    // Line6, so hiding one column leaves the value table's rules whole.
    page_.AddLine(t.left, heights[i], t.right, heights[i]);
    Line5[i] = &page_.AddLine(t.markLeft, heights[i], markRight, heights[i]);
    Line6[i] = &page_.AddLine(markRight, heights[i], forceRight, heights[i]);
  }
  // Each value-column rule runs from the top to the bottom row. The last vertical sits at markLeft
  // and forms the workpiece column's left edge.
  for (std::size_t i = 0; i < t.verticalCount; ++i)
    page_.AddLine(t.verticals[i], t.top, t.verticals[i], bottom);
  // Line7 keeps the right edges of the workpiece and force columns so each can be hidden with its
  // column.
  Line7[0] = &page_.AddLine(markRight, t.top, markRight, bottom);
  Line7[1] = &page_.AddLine(forceRight, t.top, forceRight, bottom);
}

void PatternPageBase::HideWorkpieceColumn(Label* heading) {
  // The workpiece column's right edge is Line7[0]; the force column's own rules stay untouched.
  for (PageLine* line : Line5) line->visible = false;
  Line7[0]->visible = false;
  for (Label* cell : lblMass) cell->visible = false;
  heading->visible = false;
}

void PatternPageBase::HideForceColumn(Label* heading) {
  // Hides the force column's pieces, its right edge Line7[1], its cells and its heading.
  for (PageLine* line : Line6) line->visible = false;
  Line7[1]->visible = false;
  for (Label* cell : lblRepu) cell->visible = false;
  heading->visible = false;
}

void PatternPageBase::DrawGraph(GraphPage which, int16_t patternKind) {
  // Both scale rows go to the graph module with the graph area, which fills them from the points
  // in gGraphSpeed.
  DrawPageGraph(which, PicGra, lblWScal, lblHscal, nullptr, patternKind);
}

void PatternPageBase::Load() {
  FillOrReport(owner_, [this] {
    // Shared graph state is reset before every fill, so slots a page does not write stay 0 for its
    // graph.
    QTNMAIN::gPatternTime = 0;
    QTNMAIN::gGraphSpeed.fill(0);
    LblHead->SetCaption("[" + Message(214) + "]");
    lbltitle->SetCaption(PageUser().PriTitle());
    // The page's own Fill runs last, after the heading and title are set. A fault inside it ends
    // the lambda and is reported by FillOrReport.
    Fill();
  });
}

void PatternPageBase::AddHeading(const Frame& f, double x1, double y1, double x2, double y2) {
  // The three labels made by StartFormPage become the heading, page number and title that Load and
  // Fill set.
  std::tie(LblHead, lblPageNo, lbltitle) =
      StartFormPage(page_, {x1, y1, x2, y2}, 1080, 855, f.At(30, 0, 9975, 255));
}

void PatternPageBase::AddScales(const Frame& f, double valueLeft, double valueWidth,
                                double valueTop, double timeTop) {
  for (std::size_t i = 0; i < lblHscal.size(); ++i) {
    // The five speed-scale labels stand 660 apart, from valueTop downwards.
    lblHscal[i] = &page_.AddLabel(
        f.At(valueLeft, valueTop + 660 * static_cast<double>(i), valueWidth, 225), Align::Right);
    lblHscal[i]->SetFont(8);
  }
  // Only this scale label gets a caption at build; the rest are captioned when DrawGraph hands
  // them to the graph module.
  lblHscal[3]->SetCaption(" ");
  // The six time-scale labels sit at fixed left positions on one line at timeTop.
  const double timeLefts[6] = {2040, 3120, 4200, 5280, 6360, 7320};
  for (std::size_t i = 0; i < lblWScal.size(); ++i) {
    lblWScal[i] = &page_.AddLabel(f.At(timeLefts[i], timeTop, 615, 225), Align::Right);
    lblWScal[i]->SetFont(8);
  }
}

// ---- positioning pattern ---------------------------------------------------

frmpriichi::frmpriichi(platform::PageCanvas& measure, platform::WindowRef owner)
    : PatternPageBase(measure, owner) {
  // Building in the constructor ensures every label exists before Load sets captions.
  Build();
}

void frmpriichi::Build() {
  const Frame& f = kIchiForm;
  AddHeading(f, 1065, 450, 11160, 9635);

  // The response, settle-time and their caption labels share the line at 480 above the table.
  lblResp = &page_.AddLabel(f.At(4710, 480, 1080, 225), Align::Center);
  lblIchi[0] = &page_.AddLabel(f.At(5790, 480, 1620, 225), Align::Center);
  lblts = &page_.AddLabel(f.At(7425, 480, 1080, 225), Align::Right);
  lblIchi[1] = &page_.AddLabel(f.At(8535, 480, 600, 225), Align::Center);

  Table t{};
  t.left = f.x + 960;
  t.right = f.x + 8040;
  t.top = f.y + 840;
  t.headBottom = f.y + 1680;
  t.rowStep = kRowStep;
  // Nine rules make eight value columns; the last, at 8040, is also markLeft.
  const double verticals[9] = {960, 1320, 1800, 3000, 3960, 5160, 6120, 7080, 8040};
  for (std::size_t i = 0; i < 9; ++i) t.verticals[i] = f.x + verticals[i];
  t.verticalCount = 9;
  t.markLeft = f.x + 8040;
  t.markWidth = 480;
  t.forceWidth = 600;
  AddTableRules(t);

  struct Column {
    std::size_t heading;
    double headX, headW, headH;
    // -2 marks the speed column, whose unit line goes to lblSpTab instead.
    int unit;  // lblIchi index of the unit line, -1 none
    double unitX, unitW;
    double cellX, cellW;
    Align align;
  };
  // Entry c describes cells[c]: same order of number, run-on, distance, positioning time, speed,
  // acceleration, deceleration, dwell, workpiece and force.
  const Column columns[10] = {
      {2, 1020, 255, 255, -1, 0, 0, 1020, 255, Align::Center},
      {3, 1335, 455, 450, -1, 0, 0, 1440, 255, Align::Center},
      {4, 1835, 1160, 255, 5, 1830, 1160, 1850, 1140, Align::Right},
      {6, 3070, 850, 405, 7, 3030, 920, 3060, 800, Align::Right},
      {8, 3990, 1160, 255, -2, 3990, 1160, 4020, 1100, Align::Right},
      {9, 5190, 920, 405, 10, 5190, 920, 5220, 850, Align::Right},
      {11, 6150, 920, 405, 12, 6150, 920, 6180, 850, Align::Right},
      {13, 7110, 920, 405, 14, 7110, 920, 7140, 850, Align::Right},
      {15, 8050, 458, 405, -1, 0, 0, 8175, 255, Align::Center},
      {16, 8540, 575, 405, -1, 0, 0, 8715, 255, Align::Center},
  };
  std::array<std::array<Label*, 10>*, 10> cells{&lblNo, &lblChang, &lblDstan, &lblPosi, &lblSend,
                                                &lblUp, &lblDown,  &lblDwell, &lblMass, &lblRepu};
  for (std::size_t c = 0; c < 10; ++c) {
    const Column& col = columns[c];
    Label& heading = page_.AddLabel(
        f.At(col.headX, col.headH > 255 ? 960 : 1080, col.headW, col.headH), Align::Center);
    // Headings narrower than 600 take font size 7, the others size 8.
    heading.SetFont(col.headW < 600 ? 7 : 8);
    lblIchi[col.heading] = &heading;
    if (col.unit >= 0 || col.unit == -2) {
      Label& unit = page_.AddLabel(f.At(col.unitX, 1440, col.unitW, 225), Align::Center);
      unit.SetFont(8);
      if (col.unit >= 0)
        lblIchi[static_cast<std::size_t>(col.unit)] = &unit;
      else
        lblSpTab = &unit;
    }
    // The first row starts at 1695, just under the heading's bottom at 1680, then steps one row
    // each.
    for (std::size_t r = 0; r < 10; ++r)
      (*cells[c])[r] = &page_.AddLabel(
          f.At(col.cellX, 1695 + kRowStep * static_cast<double>(r), col.cellW, 225), col.align);
  }

  Label** notes[5] = {&lblComent, &lblSmCmt, &lblStCmt, &lblPmCmt, &lblSndCmt};
  for (std::size_t i = 0; i < 5; ++i) {
    *notes[i] = &page_.AddLabel(f.At(960, 4200 + 240 * static_cast<double>(i), 8175, 210));
    (*notes[i])->SetFont(8);
  }

  PicGra = &page_.AddGraphArea(f.At(2520, 6000, 5385, 2625), 1, 1);
  // The box frames the graph area with a margin of 15 on each side.
  Shape1 = &page_.AddBox(f.At(2505, 5985, 5415, 2655));
  lblIchi[17] = &page_.AddLabel(f.At(1920, 5460, 2055, 225), Align::Center);
  lblSpGra = &page_.AddLabel(f.At(2460, 5670, 855, 225), Align::Center);
  AddScales(f, 1575, 850, 5880, 8760);
  lblIchi[18] = &page_.AddLabel(f.At(8040, 8520, 600, 225));
  lblIchi[19] = &page_.AddLabel(f.At(8760, 8520, 735, 225));
  for (std::size_t i : {17u, 18u, 19u}) lblIchi[i]->SetFont(8);
  lblSpGra->SetFont(8);
}

void frmpriichi::Fill() {
  lblSmCmt->SetCaption(PositioningFlagNote(QTNMAIN::gMechKind));
  // The editor's note on its cell colours would not describe the paper.
  lblStCmt->SetCaption(Text(1575));
  lblPmCmt->SetCaption(Text(1527));
  lblIchi[0]->SetCaption(Message(1232));
  lblIchi[1]->SetCaption(Message(1233));
  // The default headings come first; every override below must follow this loop, or the default
  // would replace it.
  for (std::size_t i = 2; i <= 16; ++i) lblIchi[i]->SetCaption(Message(1235 + static_cast<int>(i)));

  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord& record = PageRecord();
  // In the inch system the distance column's unit line (lblIchi[5]) takes its inch text.
  if (record.UnitSystem == 2) lblIchi[5]->SetCaption(Text(1465));
  if (kind == 10) {
    lblIchi[15]->SetCaption(Text(1455));
    lblIchi[16]->SetCaption(Text(1456));
    // Kind 10 in its own unit shows that unit on the distance line, matching DistancesInInch.
    if (record.ParamUnit[8] == 1) lblIchi[5]->SetCaption(Text(1267));
  }
  // The response text is offset by the record's level; for example level 2 shows message 1262.
  lblResp->SetCaption(Message(1260 + record.RespLevel));
  lblts->SetCaption(rt::Format(record.UserSettleTime, "0.000"));
  const std::string speedUnit = PatternSpeedUnitLabel(kind, record.UnitSystem, record.PosSpeedUnit);
  // Kind 4 is handled after the inch override, so its own distance unit text wins over the inch
  // one.
  if (kind == 4) {
    lblIchi[4]->SetCaption(Text(1290));
    lblIchi[5]->SetCaption(Text(1267));
    // This graph unit stays only while the pattern is not done; a done pattern rewrites lblSpGra
    // with the graph axis unit.
    lblSpGra->SetCaption(speedUnit);
  }
  lblSpTab->SetCaption(speedUnit);

  const bool inch = ConvertsToInch(record, kind);
  const bool inchDistances = DistancesInInch(record, kind);
  const bool workpiece = HasWorkpieceColumn(kind);
  const bool force = HasForceColumn(kind);
  bool negative = false;
  for (std::size_t r = 0; r < 10; ++r) {
    lblNo[r]->SetCaption(std::to_string(r + 1));
    // Any nonzero run-on flag fills the deceleration and dwell cells with asterisks, while the "+"
    // mark prints only for a flag of 1.
    const bool runOn = record.PosRunOn[r] != 0;
    lblChang[r]->SetCaption(Mark(record.PosRunOn[r]));
    // Each cell is converted by its own text: an empty cell stays empty.
    lblDstan[r]->SetCaption(
        Cell(inchDistances ? InchPatternCell(record.PosDist[r], 0) : record.PosDist[r]));
    lblPosi[r]->SetCaption(Cell(record.PosTime[r]));
    // A value the editor's solver computed prints in italics.
    lblPosi[r]->italic = IsSolverValue(record.PosTimeColor[r]);
    lblSend[r]->SetCaption(
        Cell(inch ? InchPatternCell(record.PosSpeed[r], record.PosSpeedUnit) : record.PosSpeed[r]));
    lblSend[r]->italic = IsSolverValue(record.PosSpeedColor[r]);
    lblUp[r]->SetCaption(Cell(record.PosAccTime[r]));
    lblUp[r]->italic = IsSolverValue(record.PosAccColor[r]);
    if (runOn) {
      // A run-on row has no deceleration or dwell of its own; its cells print asterisks and are
      // never italic.
      lblDown[r]->SetCaption("  *****");
      lblDwell[r]->SetCaption("  *****");
    } else {
      lblDown[r]->SetCaption(Cell(record.PosDecTime[r]));
      lblDown[r]->italic = IsSolverValue(record.PosDecColor[r]);
      lblDwell[r]->SetCaption(Cell(record.PosDwell[r]));
    }
    if (workpiece) lblMass[r]->SetCaption(Mark(record.PosMass[r]));
    if (force) lblRepu[r]->SetCaption(Mark(record.PosThrust[r]));
    // The sign is read from the stored text, so an unconverted speed that is no number raises
    // here.
    if (!rt::Trim(record.PosSpeed[r]).empty() && NumberOf(record.PosSpeed[r]) < 0) negative = true;
  }
  // Columns are hidden after the rows are written; their cells were left uncaptioned for kinds
  // that lack them.
  if (!workpiece) HideWorkpieceColumn(lblIchi[15]);
  if (!force) HideForceColumn(lblIchi[16]);
  // The note is set only when at least one speed is negative; otherwise the label stays empty.
  if (negative) lblSndCmt->SetCaption(Message(513));
  lblComent->SetCaption(Message(1424));

  // Only a pattern marked done draws its graph; otherwise the box around the graph area is hidden.
  if (record.PosPatternDone == 1) {
    lblIchi[17]->SetCaption(Message(1252));
    lblIchi[18]->SetCaption(Message(1253));
    lblIchi[19]->SetCaption(Message(1254));
    lblSpGra->SetCaption(GraphAxisUnit(kind, record.UnitSystem, record.PosSpeedUnit));
    for (std::size_t r = 0; r < 10; ++r) {
      const std::string& speed = record.PosSpeed[r];
      // Blank rows plot as 0; inch rows use the unrounded conversion, others the number as stored.
      QTNMAIN::gGraphSpeed[r] = rt::Trim(speed).empty() ? 0
                                : inch ? InchPatternValue(speed, record.PosSpeedUnit)
                                       : NumberOf(speed);
    }
    DrawGraph(GraphPage::PositioningPattern, 0);
  } else {
    Shape1->visible = false;
  }
  // Taking the page number last keeps a fill that faulted from using one up.
  TakePageNumber(*lblPageNo);
}

// ---- speed pattern ---------------------------------------------------------

frmprispeed::frmprispeed(platform::PageCanvas& measure, platform::WindowRef owner)
    : PatternPageBase(measure, owner) {
  Build();
}

void frmprispeed::Build() {
  const Frame& f = kSpeedForm;
  AddHeading(f, 1050, 465, 11160, 9170);

  Table t{};
  // The speed table spans 2040 to 6600 with its mark columns to the right of 6600.
  t.left = f.x + 2040;
  t.right = f.x + 6600;
  t.top = f.y + 840;
  t.headBottom = f.y + 1560;
  t.rowStep = kRowStep;
  // Five rules make four value columns: number, start speed, end speed and time.
  const double verticals[5] = {2040, 2520, 4020, 5520, 6600};
  for (std::size_t i = 0; i < 5; ++i) t.verticals[i] = f.x + verticals[i];
  t.verticalCount = 5;
  t.markLeft = f.x + 6600;
  t.markWidth = 720;
  t.forceWidth = 720;
  AddTableRules(t);

  struct Column {
    std::size_t heading;
    double headX, headW, headH;
    int unit;  // lblSpeed index of the unit line, -1 none
    double cellX, cellW;
    Align align;
  };
  // Headings fill lblSpeed 0, 1, 3, 5, 7 and 8; the unit lines below them take 2, 4 and 6.
  const Column columns[6] = {
      {0, 2070, 440, 225, -1, 2160, 255, Align::Right},
      {1, 2550, 1455, 225, 2, 2685, 1170, Align::Right},
      {3, 4050, 1450, 225, 4, 4185, 1170, Align::Right},
      {5, 5550, 1030, 225, 6, 5685, 750, Align::Right},
      {7, 6733, 458, 405, -1, 6840, 255, Align::Center},
      {8, 7388, 585, 405, -1, 7560, 255, Align::Center},
  };
  std::array<std::array<Label*, 10>*, 6> cells{&lblNo,   &lblIni,  &lblEnd,
                                               &lblTime, &lblMass, &lblRepu};
  for (std::size_t c = 0; c < 6; ++c) {
    const Column& col = columns[c];
    Label& heading = page_.AddLabel(f.At(col.headX, 960, col.headW, col.headH), Align::Center);
    heading.SetFont(col.headW < 600 ? 7 : 8);
    lblSpeed[col.heading] = &heading;
    if (col.unit >= 0) {
      // A unit line sits at 1260 under its heading, with the heading's left edge and width.
      Label& unit = page_.AddLabel(f.At(col.headX, 1260, col.headW, 225), Align::Center);
      unit.SetFont(8);
      lblSpeed[static_cast<std::size_t>(col.unit)] = &unit;
    }
    for (std::size_t r = 0; r < 10; ++r)
      (*cells[c])[r] = &page_.AddLabel(
          f.At(col.cellX, 1575 + kRowStep * static_cast<double>(r), col.cellW, 225), col.align);
  }

  // Three notes stand 210 apart from 4100.
  lblComent = &page_.AddLabel(f.At(960, 4100, 8175, 210));
  lblSmCmt = &page_.AddLabel(f.At(960, 4310, 8175, 210));
  lblPmCmt = &page_.AddLabel(f.At(960, 4520, 8175, 210));
  for (Label* note : {lblComent, lblSmCmt, lblPmCmt}) note->SetFont(8);

  // The graph sits higher than on the positioning page because the speed table has fewer note
  // lines.
  PicGra = &page_.AddGraphArea(f.At(2520, 5280, 5385, 2625), 1, 1);
  Shape1 = &page_.AddBox(f.At(2505, 5265, 5415, 2650));
  lblSpeed[10] = &page_.AddLabel(f.At(1995, 4680, 2055, 225), Align::Center);
  lblSpeed[11] = &page_.AddLabel(f.At(2475, 4920, 855, 225), Align::Center);
  AddScales(f, 1635, 800, 5160, 8040);
  lblSpeed[12] = &page_.AddLabel(f.At(8040, 7800, 645, 225), Align::Center);
  lblSpeed[13] = &page_.AddLabel(f.At(8760, 7800, 690, 225), Align::Center);
  for (std::size_t i = 10; i <= 13; ++i) lblSpeed[i]->SetFont(8);
}

void frmprispeed::Fill() {
  // The notes name only this table's columns; no segment runs on.
  lblComent->SetCaption(Message(1424));
  lblSmCmt->SetCaption(SpeedFlagNote(QTNMAIN::gMechKind));
  lblSpeed[0]->SetCaption(Message(1432));
  lblSpeed[1]->SetCaption(Message(1433));
  lblSpeed[3]->SetCaption(Message(1434));

  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord& record = PageRecord();
  // One unit text serves both the start and the end speed unit lines.
  const std::string speedUnit = PatternSpeedUnitLabel(kind, record.UnitSystem, record.SpdSpeedUnit);
  lblSpeed[2]->SetCaption(speedUnit);
  lblSpeed[4]->SetCaption(speedUnit);
  for (std::size_t j = 5; j <= 8; ++j) lblSpeed[j]->SetCaption(Message(1430 + static_cast<int>(j)));
  if (kind == 10) {
    lblSpeed[7]->SetCaption(Text(1455));
    lblSpeed[8]->SetCaption(Text(1456));
  }

  // The speed page converts only speeds, never distances, so DistancesInInch plays no part here.
  const bool inch = ConvertsToInch(record, kind);
  const bool workpiece = HasWorkpieceColumn(kind);
  const bool force = HasForceColumn(kind);
  for (std::size_t r = 0; r < 10; ++r) {
    lblNo[r]->SetCaption(std::to_string(r + 1));
    // Each speed is converted by its own text: an empty cell stays empty.
    lblIni[r]->SetCaption(
        Cell(inch ? InchPatternCell(record.SpdStart[r], record.SpdSpeedUnit) : record.SpdStart[r]));
    lblEnd[r]->SetCaption(
        Cell(inch ? InchPatternCell(record.SpdEnd[r], record.SpdSpeedUnit) : record.SpdEnd[r]));
    lblTime[r]->SetCaption(Cell(record.SpdTime[r]));
    if (workpiece) lblMass[r]->SetCaption(Mark(record.SpdMass[r]));
    if (force) lblRepu[r]->SetCaption(Mark(record.SpdThrust[r]));
  }
  if (!workpiece) HideWorkpieceColumn(lblSpeed[7]);
  if (!force) HideForceColumn(lblSpeed[8]);

  // As on the positioning page, only a pattern marked done draws its graph and captions its scale
  // labels.
  if (record.SpdPatternDone == 1) {
    lblSpeed[10]->SetCaption(Message(1252));
    lblSpeed[11]->SetCaption(GraphAxisUnit(kind, record.UnitSystem, record.SpdSpeedUnit));
    lblSpeed[12]->SetCaption(Message(1440));
    lblSpeed[13]->SetCaption(Message(1441));
    // The graph points replace all 20 slots of gGraphSpeed that Load zeroed.
    SpeedPatternGraphPoints(QTNMAIN::gGraphSpeed);
    DrawGraph(GraphPage::SpeedPattern, 1);
  } else {
    Shape1->visible = false;
  }
  // The page number is taken last, as on the positioning page.
  TakePageNumber(*lblPageNo);
}

}  // namespace printing
