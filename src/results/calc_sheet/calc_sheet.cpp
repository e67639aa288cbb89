/*
 * Renders the calculation sheet. RenderCalcSheet opens the layout file named by the current
 * mechanism kind and unit system, and SheetRenderer::Walk reads its eight-item records one by one.
 * Each record passes the drop, step cut-off and leave-out rules of ProcessLine, then becomes a
 * caption, a formula text, its filled-in lines and a result line. In list mode each line goes
 * straight to the sink. In print mode the lines gather in item_ with their x positions and
 * keep-with-next flags, and reach the sink's PrintItem as one item when the next captioned record
 * starts or the walk ends. A fault thrown through Fail, or a runtime fault, ends the walk and
 * comes back as a Failed result naming the record reached.
 */
#include "results/calc_sheet/calc_sheet.h"

#include <limits>

#include "calc/state/calc_context.h"
#include "data/catalog_globals.h"
#include "data/code_tables.h"
#include "data/setup_state.h"
#include "results/calc_sheet/sheet_renderer.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

namespace calc_sheet {

namespace {

// The list form's separator is a row of this many dashes; the printed form pushes a separator line
// instead.
constexpr int kRuleWidth = 168;
// The printed x positions of a caption and a formula text; the formula column equals the 1400 base
// to which CalcSheetTextBase adds 100 per character.
constexpr int16_t kCaptionX = 1100;
constexpr int16_t kFormulaX = 1400;
// The printed x of a continuation when CalcSheetTextBase leaves the 16-bit range.
constexpr int16_t kContinuationDefault = 1900;
// The energy the capacitors of the amplifier absorb (Ec).
constexpr int kCapacitorEnergy = 64;

// The 1-based character position of the first (or, with `nth` 2, the second)
// occurrence of c; 0 when there is none.
std::size_t CharPosition(const std::string& text, char c, int nth) {
  // Counts characters, not bytes, so a multibyte character moves pos by one and never matches; for
  // "(a)+(b)" and ')' with nth 2 the result is 7.
  std::size_t pos = 0;
  int seen = 0;
  for (const auto ch : rt::Characters(text)) {
    ++pos;
    if (ch.size() == 1 && ch[0] == c && ++seen == nth) return pos;
  }
  return 0;
}

// The 1-based character position of the last single-byte c, or 0 when there is none; "a+b+c" with
// '+' gives 4.
std::size_t LastCharPosition(const std::string& text, char c) {
  std::size_t pos = 0, last = 0;
  for (const auto ch : rt::Characters(text)) {
    ++pos;
    if (ch.size() == 1 && ch[0] == c) last = pos;
  }
  return last;
}

std::string RemoveAll(std::string text, const std::string& what) {
  // Every occurrence goes, left to right; the search resumes where the last one was cut out.
  for (auto p = text.find(what); p != std::string::npos; p = text.find(what, p))
    text.erase(p, what.size());
  return text;
}

int16_t Grow(int16_t value) {
  // Stops the rendering with a LayoutFault at 32767 instead of letting the 16-bit counter wrap to
  // a negative number.
  if (value == std::numeric_limits<int16_t>::max()) Fail("a counter of the sheet overflows");
  return static_cast<int16_t>(value + 1);
}

bool AmpSeriesFlagged() {
  // The series counts as flagged only when the gAmpCompTable row of the current amplifier series
  // has Flag exactly 1.
  const int16_t row = QTNMAIN::FindAmpCompRow(QTNMAIN::gAmpSeries.Id);
  return rt::At(QTNMAIN::gAmpCompTable, row).Flag == 1;
}

}  // namespace

void Fail(const std::string& reason) {
  // Every layout fault leaves through here; RenderCalcSheet catches LayoutFault and turns its
  // reason into a Failed result.
  throw LayoutFault{reason};
}

// ---- Output primitives -------------------------------------------------

void SheetRenderer::ListLine(const std::string& text) {
  sink_.AddItem(text);
}

void SheetRenderer::Printed(int16_t x, const std::string& text) {
  // Print mode only buffers here; the line reaches the sink with the rest of its item in
  // FlushItem.
  item_.push_back({false, x, text});
}

void SheetRenderer::FlushItem() {
  if (item_.empty()) return;
  // The buffer is moved out and then cleared, so item_ is surely empty again before the next line
  // arrives; lineCount_ goes to the sink's page control with the item.
  const std::vector<SheetSink::Line> lines = std::move(item_);
  item_.clear();
  sink_.PrintItem(lineCount_, lines);
}

void SheetRenderer::KeepTogether(std::size_t from) {
  for (std::size_t i = from; i + 1 < item_.size(); ++i) item_[i].keepWithNext = true;
}

void SheetRenderer::Caption(const std::string& text) {
  if (List())
    ListLine(text);
  else
    Printed(kCaptionX, text);
}

void SheetRenderer::Formula(const std::string& text) {
  if (List())
    ListLine(Blanks(4) + text);
  else
    Printed(kFormulaX, text);
}

void SheetRenderer::Continuation(int column, const std::string& text) {
  // List mode indents by the '=' column plus the formula's four blanks; print places the line at
  // 1400 + 100 per column, so column 12 lands at 2600.
  if (List())
    ListLine(Blanks(column + 4) + text);
  else
    Printed(QTNMAIN::CalcSheetTextBase(static_cast<int16_t>(column), kContinuationDefault), text);
}

void SheetRenderer::Separator() {
  if (List()) {
    ListLine(std::string(kRuleWidth, '-'));
  } else {
    // In print the separator is a line with its first flag set, x 0 and no text, and it joins the
    // item being built.
    item_.push_back({true, 0, {}});
  }
}

// ---- Values and texts ----------------------------------------------------

const std::string& SheetRenderer::F(int index) const {
  // An index outside the formula array ends the rendering with a LayoutFault instead of being
  // read.
  if (index < 0 || index >= MSIZCAL::kFormulaCount)
    Fail("formula index " + std::to_string(index) + " is outside 0 to 760");
  return formulas_[static_cast<std::size_t>(index)];
}

double SheetRenderer::R(int index) const {
  if (index < 0 || index >= MSIZCAL::kResultCount)
    Fail("result index " + std::to_string(index) + " is outside 0 to 756");
  return MSIZCAL::gCalcResults[static_cast<std::size_t>(index)];
}

ValueText SheetRenderer::Value(int index, const std::string& code) const {
  ValueText v;
  // A record without a result (9999) gets ten blanks for both value and unit, and gCalcResults is
  // not read.
  if (index == kNoResult) {
    v.value = v.unit = Blanks(10);
    return v;
  }
  QTNMAIN::FormatResultValue(R(index), code, v.value, v.unit, "SEL", 0);
  return v;
}

std::string SheetRenderer::ResultLine(const ValueText& v) {
  return "= " + v.value + " [" + rt::Trim(v.unit) + "]";
}

std::string SheetRenderer::Text(int32_t n) const {
  return app::Text(n);
}

std::string SheetRenderer::MsgText(int16_t n) const {
  // The language file is read once per text and rendering, not once per line.
  auto found = msgTexts_.find(n);
  if (found == msgTexts_.end()) found = msgTexts_.emplace(n, QTNMAIN::GetMsgText(n)).first;
  return found->second;
}

int16_t SheetRenderer::FindEqual(const std::string& text) {
  // equals_ is 16-bit, so a text longer than 32767 characters is refused before FindEqualSign
  // stores a position in it.
  if (rt::CharCount(text) > static_cast<std::size_t>(std::numeric_limits<int16_t>::max()))
    Fail("a formula text is too long for the sheet");
  QTNMAIN::FindEqualSign(text, equals_);
  return equals_;
}

// ---- The walk ----------------------------------------------------------

bool SheetRenderer::ReadLine(CalcSheetLine& line) {
  if (in_->AtEnd()) return false;
  // The record number grows before the items are read, so a failure reports the 1-based number of
  // the record that failed.
  ++record_;
  CalcSheetLine l;
  if (!in_->ReadString(l.Label) || !in_->ReadString(l.FormulaText) ||
      !in_->ReadI16(l.ResultIndex) || !in_->ReadString(l.QuantityCode) ||
      !in_->ReadI16(l.FormulaNo) || !in_->ReadI16(l.Step) || !in_->ReadI16(l.ResultBase) ||
      !in_->ReadI16(l.FormulaBase))
    Fail("the record has fewer than eight items or a number item that is not a 16-bit number");
  // Formula texts from the layout are converted to the local decimal format as they are read.
  l.FormulaText = FileCtrls::ToLocalDecimal(l.FormulaText);
  line = std::move(l);
  return true;
}

SheetOutcome SheetRenderer::Walk(rt::ItemReader& in) {
  in_ = &in;
  CalcSheetLine line;
  SheetOutcome outcome = SheetOutcome::Complete;
  try {
    // ProcessLine returns false at the step cut-off or at an unclosed QS-V5M skip; `outcome` tells
    // these two apart.
    while (ReadLine(line))
      if (!ProcessLine(line, outcome)) break;
  } catch (...) {
    // The lines written before a fault stay.
    FlushItem();
    throw;
  }
  // No later record is left to flush the last item, so it is flushed here.
  FlushItem();
  return outcome;
}

bool SheetRenderer::Dropped(int16_t formulaNo) const {
  // Formula 407 needs a flagged amplifier series; 710 also needs gCurrentOver at -1; the
  // current-part family, 700 and 711 also need gIrmsCheck at -1. The drop test runs before the
  // step cut-off, so a dropped record never ends the walk.
  if (formulaNo == 407) return !AmpSeriesFlagged();
  if (formulaNo == 710) return !(AmpSeriesFlagged() && MSIZCAL::gCurrentOver == -1);
  if (IsCurrentPartFamily(formulaNo) || formulaNo == 700 || formulaNo == 711)
    return !(AmpSeriesFlagged() && QTNMAIN::gIrmsCheck == -1 && MSIZCAL::gCurrentOver == -1);
  return false;
}

bool SheetRenderer::LeftOut(const CalcSheetLine& line) const {
  // Only single items are left out; a record with a row-family or formula base is always kept.
  if (line.ResultBase != 0 || line.FormulaBase != 0) return false;
  const int16_t n = line.FormulaNo;
  const auto& I = MSIZCAL::gCalcInputs;
  // A positioning row holds the external force only when it pushes against
  // it; the run then writes the holding torque's formula.
  if ((kind_ == 0 || kind_ == 2) && rec_.PatternKind == 0 && n == 278) return F(278).empty();
  // Kind 10 leaves out formulas 164 and 165 when input 41 is 0 and input 153 is not, and formulas
  // 256 to 259 in the reverse case.
  if (kind_ == 10 && I[41] == 0 && I[153] != 0 && (n == 164 || n == 165)) return true;
  if (kind_ == 10 && I[41] != 0 && I[153] == 0 && n >= 256 && n <= 259) return true;
  if (kind_ == 7 && ((n >= 164 && n <= 167) || n == 196)) return !(I[100] > 0);
  if (kind_ == 7 && (n == 194 || n == 195)) return I[100] != 0;
  return false;
}

bool SheetRenderer::CaptionOnly(const CalcSheetLine& line) const {
  const int16_t n = line.FormulaNo;
  // These records keep their caption but write no formula text and no working; they still count
  // for the line number and the separator.
  if (rec_.PatternKind == 1 && n == 25) return true;
  if ((kind_ == 0 || kind_ == 2) && rec_.PatternKind == 0 && n == kCaptionOnly) return true;
  if (kind_ == 11 && rec_.PatternKind == 0 && n == kCaptionOnly) return true;
  return false;
}

bool SheetRenderer::ProcessLine(CalcSheetLine& line, SheetOutcome& outcome) {
  if (Dropped(line.FormulaNo)) return true;

  // gMultiAxisV5M is indexed by the mechanism kind, which RenderCalcSheet has checked to lie from
  // 0 to 12.
  const bool v5m = QTNMAIN::gMultiAxisV5M[static_cast<std::size_t>(kind_)] == -1;
  if (v5m && line.Step == 14) {
    // The lines of the rms current and the mean power do not apply to the
    // QS-V5M line; the first line of step 16 is shown whatever the cut-off.
    do {
      if (!ReadLine(line)) {
        // The skip ran out of records without reaching step 16, so the sheet stops there and
        // reports SkipReachedEnd.
        outcome = SheetOutcome::SkipReachedEnd;
        return false;
      }
    } while (line.Step != 16);
  } else if (line.Step > MSIZCAL::gFormulaStep) {
    // The first record past the step the last run reached ends the whole walk, so records after it
    // are never read even if their step is lower.
    return false;
  }
  if (LeftOut(line)) return true;

  const std::string label = rt::Trim(line.Label);
  // An item goes to the page with the continuation items ("-") that follow
  // it, which carry no separator and no caption of their own.
  if (label != "-") FlushItem();
  // No separator comes before the first processed record; processed_ counts the records that got
  // this far.
  if (label != "-" && processed_ != 0) Separator();
  std::string number = rt::Format(lineNumber_, "#0");
  QTNMAIN::RightAlign(2, number);
  number += ".";
  if (label == "-") {
    line.Label = Blanks(25);
    number = Blanks(3);
  }
  value_ = Value(line.ResultIndex, line.QuantityCode);
  secondValue_.clear();
  // Results 287, 289, 291, 293 and 297 come with the next result, for example R(288) with R(287).
  // That value goes to secondValue_ for the two-value result lines, and its unit replaces the
  // first one's.
  switch (line.ResultIndex) {
    case 287:
    case 289:
    case 291:
    case 293:
    case 297: {
      const ValueText second = Value(line.ResultIndex + 1, line.QuantityCode);
      secondValue_ = second.value;
      value_.unit = second.unit;
      break;
    }
    default:
      break;
  }
  if (!rt::Trim(line.Label).empty()) Caption(number + line.Label);

  // formulaAt_ is where the formula text lands in item_; in list mode item_ stays empty, so
  // nothing gets marked.
  formulaAt_ = item_.size();
  if (!CaptionOnly(line)) {
    if (rec_.PatternKind == 1 && line.FormulaNo == 4) {
      // A speed pattern has no settling time.
      if (List())
        ListLine(Blanks(equals_ + 1) + MsgText(497));
      else
        Printed(kFormulaX, MsgText(497));
    } else {
      FormulaTextLine(line);
      if (line.ResultBase != 0 || line.FormulaBase != 0)
        Family(line);
      else
        SingleItem(line);
    }
    // A formula does not end a page that its working goes on from.
    if (item_.size() > formulaAt_ + 1) item_[formulaAt_].keepWithNext = true;
  }
  EndOfLine(line);
  return true;
}

void SheetRenderer::FormulaTextLine(CalcSheetLine& line) {
  const int16_t n = line.FormulaNo;
  const double incline = MSIZCAL::gCalcInputs[100];
  bool write = true;
  // For kind 7 the incline, input 100, picks the formulas written: 164 to 167 and 196 for an
  // incline above 0, and 194 and 195 for none.
  if (kind_ == 7) {
    if ((n >= 164 && n <= 167) || n == 196) write = incline > 0;
    if (n == 194 || n == 195) write = incline == 0;
  }
  if (kind_ == 11 && (n == 315 || n == 406 || n == 722 || n == 734)) write = false;
  if ((kind_ == 0 || kind_ == 2 || kind_ == 11) && rec_.PatternKind == 0 && (n == 26 || n == 371)) {
    // Without a holding part the last term of the sum goes.
    const std::size_t p = LastCharPosition(line.FormulaText, '+');
    const std::size_t q = CharPosition(line.FormulaText, ')', kind_ == 11 ? 2 : 1);
    // p is the last '+' and q the first ')' (the second for kind 11). The cut keeps the text
    // before the blank ahead of the '+' and the text from the ')' on. For "T = (a + b + c)", p is
    // 12 and q is 15, giving "T = (a + b)"; nothing changes unless the ')' follows the '+'.
    if (q > p && p >= 2)
      line.FormulaText = rt::LeftChars(line.FormulaText, p - 2) + rt::MidChars(line.FormulaText, q);
  }
  // For kind 10 with parameter unit 8 set to 1, formula 1 loses its "* 1000" factor.
  if (kind_ == 10 && rec_.ParamUnit[8] == 1 && n == 1)
    line.FormulaText = RemoveAll(line.FormulaText, "* 1000");
  if (write) Formula(line.FormulaText);
}

void SheetRenderer::SingleItem(const CalcSheetLine& line) {
  FindEqual(line.FormulaText);
  // The text of result 35 (410 for kind 11) and its '=' column are kept for formula 26, whose
  // result line shows this saved value; if 26 comes first, it shows whatever was saved before.
  if (line.ResultIndex == (kind_ == 11 ? 410 : 35)) savedRms_ = {equals_, value_};
  // No-formula and caption-only records get no working and no result line.
  if (line.FormulaNo == kNoFormula || line.FormulaNo == kCaptionOnly) return;
  // An empty formula entry gives no filled-in lines, but the record still gets its result line.
  if (!F(line.FormulaNo).empty()) FilledInLines(line);
  ResultLineOf(line);
  // The formula, its filled-in lines and its result are read as one.
  KeepTogether(formulaAt_);
}

void SheetRenderer::FilledInLines(const CalcSheetLine& line) {
  const int16_t n = line.FormulaNo;
  const double incline = MSIZCAL::gCalcInputs[100];
  const bool vertical = kind_ == 1 || kind_ == 6;
  switch (n) {
    case 15:
      if (List()) {
        ListLine(Blanks(4) + F(15));
        ListLine(Blanks(equals_) + "TLd = " + F(16));
      } else {
        Printed(kFormulaX, F(15));
        Printed(kFormulaX, "TLd = " + F(16));
      }
      return;
    case 17:
      if (List()) {
        // In list mode formula 17 shows the sink's inertia fraction "a/b" instead of its formula
        // entry; in print it takes the standard route below.
        Continuation(equals_, "= " + sink_.UnitCnv());
        return;
      }
      break;
    case 26:
      if (!List()) {
        // In print, formula 26 shows its entry and, for the vertical kinds 1 and 6, three more
        // lines from formulas 27, 38 and 39; list mode takes the standard route.
        Continuation(equals_, "= " + F(26));
        if (vertical)
          for (int i : {27, 38, 39}) Continuation(equals_, "  " + F(i));
        return;
      }
      break;
    case 190:
    case 192:
    case 274:
    case 276:
      // Here equals_ turns from a character count into the byte length of the text before it, so
      // the blanks and positions below follow bytes.
      equals_ = static_cast<int16_t>(rt::ByteLen(rt::LeftChars(line.FormulaText, equals_)));
      Continuation(equals_, "= " + F(n));
      // Only vertical kinds add the TLd line of formula n + 1; in print it sits four columns left
      // of the continuation.
      if (vertical) {
        if (List())
          ListLine(Blanks(equals_) + "TLd = " + F(n + 1));
        else
          Printed(QTNMAIN::CalcSheetTextBase(static_cast<int16_t>(equals_ - 4), kFormulaX),
                  "TLd = " + F(n + 1));
      }
      return;
    case 406:
    case 722:
    case 734:
      // For kind 11, the formula text, its result and the note of text 1375 share one line, and
      // ResultLineOf then writes no result line.
      if (kind_ == 11)
        Formula(line.FormulaText + value_.value + " [" + rt::Trim(value_.unit) + "]" + Blanks(4) +
                "(" + MsgText(1375) + ")");
      return;
    default:
      break;
  }
  if (kind_ == 7 && ((n >= 164 && n <= 167) || n == 196)) {
    if (incline > 0) {
      // In list mode formula 196 sits four columns further right.
      if (List() && n == 196) equals_ = static_cast<int16_t>(equals_ + 4);
      Continuation(equals_, "= " + F(n));
    }
    return;
  }
  if (kind_ == 7 && (n == 194 || n == 195)) {
    if (incline == 0) Continuation(equals_, "= " + F(n));
    return;
  }
  // Standard: one line per piece between carriage returns.
  bool first = true;
  FilledInPieces(equals_, F(n), first);
}

void SheetRenderer::FilledInPieces(int column, const std::string& text, bool& first) {
  if (text.find('\r') == std::string::npos) {
    Continuation(column, "= " + text);
    return;
  }
  std::size_t start = 0;
  // Each piece up to a carriage return becomes a line, the first with "= " and the others with two
  // blanks. The rest after the last return is trimmed and skipped when empty, so "a\rb\r" gives "=
  // a" and "  b".
  for (std::size_t cr = text.find('\r'); cr != std::string::npos; cr = text.find('\r', start)) {
    Continuation(column, (first ? "= " : "  ") + text.substr(start, cr - start));
    first = false;
    start = cr + 1;
  }
  const std::string rest = rt::Trim(text.substr(start));
  if (!rest.empty()) Continuation(column, "  " + rest);
}

void SheetRenderer::ResultLineOf(const CalcSheetLine& line) {
  const int16_t n = line.FormulaNo;
  const std::string plain = ResultLine(value_);
  switch (n) {
    case 26: {
      // Formula 26 shows the result that SingleItem saved from result 35 or 410, not its own; in
      // list mode it is indented by the saved '=' column.
      const std::string saved = ResultLine(savedRms_.text);
      if (List())
        ListLine(Blanks(savedRms_.equals + 4) + saved);
      else
        Continuation(equals_, saved);
      return;
    }
    // Formula 240 shows its value without a unit, 247 and 248 show two values without a unit, 249,
    // 250 and 253 add the second's unit, and 252 shows an arrow.
    case 240:
      Continuation(equals_, "= " + value_.value);
      return;
    case 247:
    case 248:
      Continuation(equals_, "= " + value_.value + MsgText(1470) + secondValue_);
      return;
    case 249:
    case 250:
    case 253:
      Continuation(equals_, "= " + value_.value + MsgText(1470) + secondValue_ + " [" +
                                rt::Trim(value_.unit) + "]");
      return;
    case 252:
      Continuation(equals_, "--> " + value_.value);
      return;
    case 254: {
      const double limit = MSIZCAL::gCalcInputs[175];
      // The result is compared with input 175: 1.2 against a limit of 1.5 gives " <= 1.500" after
      // the result, and an equal value also counts as within.
      Continuation(equals_, plain + (R(line.ResultIndex) > limit ? " > " : " <= ") +
                                rt::Format(limit, "####0.000"));
      return;
    }
    case 256:
      // Formula 256 gets no result line.
      return;
    case 35:
    case 36: {
      // Where the energy the amplifier absorbs (Ec) outweighs the
      // regenerated share, the difference is below 0 and the power counts
      // as 0: the note says so.
      const bool clamped = R(line.ResultIndex) == 0 && R(kCapacitorEnergy) > 0;
      Continuation(equals_, plain + Blanks(4) + "(" + Text(clamped ? 1579 : 1528) + ")");
      return;
    }
    default:
      break;
  }
  const double incline = MSIZCAL::gCalcInputs[100];
  // These follow the write rules of FormulaTextLine, so a formula whose text is hidden gets no
  // result line either.
  if (kind_ == 7 && ((n >= 164 && n <= 167) || n == 196) && !(incline > 0)) return;
  if (kind_ == 7 && (n == 194 || n == 195) && incline != 0) return;
  if (kind_ == 11 && (n == 406 || n == 722 || n == 734)) return;
  Continuation(equals_, plain);
}

void SheetRenderer::EndOfLine(const CalcSheetLine& line) {
  // Only records with a caption move the number on; continuation items were blanked above and so
  // do not. Every processed record counts for the separator.
  if (!rt::Trim(line.Label).empty()) lineNumber_ = Grow(lineNumber_);
  processed_ = Grow(processed_);
}

// ---- Public entries ------------------------------------------------------

std::string LayoutFileName(int kind, int unitSystem) {
  // Kinds are 0-based and file numbers 1-based: kind 12 with unit system 2 gives "PRICAL13i.PDT".
  std::string name = "PRICAL" + std::to_string(kind + 1);
  switch (unitSystem) {
    case 0:
      return name + ".PDT";
    case 1:
      return name + "M.PDT";
    case 2:
      return name + "i.PDT";
    default:
      return name;
  }
}

std::string IncompleteFileText(int32_t lead, const std::string& file, int position, int32_t at) {
  const auto text = app::Text;
  std::string m = text(lead) + " " + file;
  if (position == 0)
    m += " " + text(1540);
  else
    m += " " + text(at) + " " + std::to_string(position) + ".";
  return m;
}

std::string SheetResult::Message() const {
  // Only a Failed outcome has a message; SkipReachedEnd gives an empty text.
  if (outcome != SheetOutcome::Failed) return {};
  return IncompleteFileText(1538, file, record, 1539);
}

std::string ListSheet::UnitCnv() {
  return InertiaFractionText();
}

FormulaTexts LocalDecimalFormulas(const FormulaTexts& formulas) {
  FormulaTexts shown = formulas;
  for (std::size_t i = 0; i <= 320; ++i)
    if (!rt::Trim(shown[i]).empty()) shown[i] = FileCtrls::ToLocalDecimal(shown[i]);
  return shown;
}

std::string InertiaFractionText() {
  // Unit system 1 multiplies both results by 4 and system 2 by 23.730232 / 10000; without a
  // current record, system 0 is used and the values stay as they are.
  double a = MSIZCAL::gCalcResults[7], b = MSIZCAL::gCalcResults[27];
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  const int system = rec ? rec->UnitSystem : 0;
  if (system == 1) a *= 4, b *= 4;
  if (system == 2) a = a * 23.730232 / 10000, b = b * 23.730232 / 10000;
  auto shown = [](double v, bool upper) {
    std::string t = rt::Format(v, "###0.0##");
    double read = 0;
    // A value that the fixed format rounds to zero, such as 0.0001 shown as "0.0", is written in
    // exponent form instead; the second value uses a lower-case 'e'.
    if (rt::ParseLocaleNumber(t, read) && read == 0) {
      t = rt::Format(v, "0.#E-#");
      if (!upper)
        for (char& c : t)
          if (c == 'E') c = 'e';
    }
    return t;
  };
  return shown(a, true) + "/" + shown(b, false);
}

}  // namespace calc_sheet

namespace QTNMAIN {

int16_t CalcSheetTextBase(int16_t n, int16_t defaultValue) {
  // The product is checked first, then the sum: n 12 gives 2600, while n 320 gives 33400 and so
  // the default, as does any n below -327.
  const int product = 100 * static_cast<int>(n);
  if (product < std::numeric_limits<int16_t>::min() ||
      product > std::numeric_limits<int16_t>::max())
    return defaultValue;
  const int sum = 1400 + product;
  if (sum < std::numeric_limits<int16_t>::min() || sum > std::numeric_limits<int16_t>::max())
    return defaultValue;
  return static_cast<int16_t>(sum);
}

calc_sheet::SheetResult RenderCalcSheet(int16_t Mode, calc_sheet::SheetSink& Form,
                                        int16_t& LineCount,
                                        const calc_sheet::FormulaTexts* formulas) {
  using namespace calc_sheet;
  SheetResult result;
  const int kind = gMechKind;
  // gMechKind must lie from 0 to 12; otherwise no file is named and record stays 0.
  if (kind < 0 || kind > 12) {
    result.outcome = SheetOutcome::Failed;
    result.reason = "no mechanism kind is current";
    return result;
  }
  const MechRecord& rec = gMechData[static_cast<std::size_t>(kind)];
  result.file = LayoutFileName(kind, rec.UnitSystem);
  rt::ItemReader in;
  // A file that cannot be opened leaves record at 0, and Message then reports it with text 1540.
  if (rt::OpenItemFile(rt::ResolvePath(gDataDir + result.file), in) != 0) {
    result.outcome = SheetOutcome::Failed;
    result.reason = "the layout file is missing or cannot be opened";
    return result;
  }
  SheetRenderer renderer(Mode, Form, LineCount, rec, kind,
                         formulas ? *formulas : MSIZCAL::gCalcFormulas);
  try {
    result.outcome = renderer.Walk(in);
  } catch (const LayoutFault& fault) {
    result.outcome = SheetOutcome::Failed;
    result.reason = fault.reason;
  } catch (const rt::RuntimeFault& fault) {
    result.outcome = SheetOutcome::Failed;
    result.reason = fault.what();
  }
  // record is reported only for a failure, as the number of the record read last.
  result.record = result.outcome == SheetOutcome::Failed ? renderer.Record() : 0;
  return result;
}

}  // namespace QTNMAIN
