// Layout lines that stand for a family of pattern rows or speed segments, or
// for a formula that runs over many lines.
#include "calc/state/calc_context.h"
#include "results/calc_sheet/sheet_renderer.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

namespace calc_sheet {

namespace {

// A pattern text by its number; an empty text counts as 0.
double TextValue(const std::string& text) {
  const std::string t = rt::Trim(text);
  return t.empty() ? 0.0 : rt::ToNumber(t);
}

}  // namespace

std::string SheetRenderer::RowTag(int k) const {
  std::string t = rt::Format(k + 1, "#0");
  QTNMAIN::RightAlign(2, t);
  return t;
}

void SheetRenderer::Family(CalcSheetLine& line) {
  const int16_t n = line.FormulaNo;
  if ((kind_ != 11 && n == 26) || (kind_ == 11 && n == 371))
    MultiLineFormula(line);
  else if (kind_ != 11 && n == 700)
    RowsSplitAtReturns(line);
  else if (rec_.PatternKind == 1 && n == 2)
    SpeedSegments(line);
  else
    PositioningRows(line);
  ClosingLine(line);
}

// A. The filled-in formula over many lines; the vertical kinds pair their
// layout line with the next one, which carries the rest of the symbolic text.
void SheetRenderer::MultiLineFormula(CalcSheetLine& line) {
  const int16_t column = FindEqual(line.FormulaText);
  if (kind_ == 1 || kind_ == 6) {
    const int f0 = line.FormulaBase;
    if (!ReadLine(line)) Fail("the layout ends where the second line of a formula belongs");
    if (rt::Trim(line.Label) == "-") line.Label = Blanks(25);
    if (List())
      Formula(line.FormulaText);
    else
      Continuation(column, line.FormulaText);
    Continuation(column, "= " + F(f0));
    for (int k = 1; k <= 19; ++k)
      if (!F(f0 + k).empty()) Continuation(column, "  " + F(f0 + k));
  } else {
    Continuation(column, "= " + F(line.FormulaBase));
    for (int k = 1; k <= 24; ++k)
      if (!F(line.FormulaBase + k).empty()) Continuation(column, "  " + F(line.FormulaBase + k));
  }
  ResultLineOf(line);
  KeepTogether(formulaAt_);
}

// B. Row texts that hold several lines each, split at carriage returns.
void SheetRenderer::RowsSplitAtReturns(const CalcSheetLine& line) {
  const int16_t column = FindEqual(line.FormulaText);
  bool first = true;
  for (int k = 0; k <= 9; ++k) {
    const std::string& text = F(line.FormulaBase + k);
    if (!text.empty()) FilledInPieces(column, text, first);
  }
  ResultLineOf(line);
  KeepTogether(formulaAt_);
}

// A row line in the formula column and its result line below its "=".
void SheetRenderer::RowLine(const std::string& text, const std::string& resultTail,
                            const ValueText& v) {
  if (List()) {
    const std::string written = Blanks(4) + text;
    ListLine(written);
    FindEqual(written);
    ListLine(Blanks(equals_) + ResultLine(v) + resultTail);
  } else {
    const std::size_t start = item_.size();
    Printed(1400, text);
    FindEqual(text);
    Continuation(equals_, ResultLine(v) + resultTail);
    // A row's result stays under its filled-in line.
    KeepTogether(start);
  }
}

// C. Each speed-pattern segment: its start and its end.
void SheetRenderer::SpeedSegments(const CalcSheetLine& line) {
  const int16_t column = FindEqual(line.FormulaText);
  const std::string symbol = rt::LeftChars(line.FormulaText, column > 0 ? column - 1 : 0);
  const bool list = List();
  const std::string row = list ? Text(1378) : MsgText(1378);
  const std::string start = list ? Text(1433) : MsgText(1433);
  const std::string end = list ? Text(1434) : MsgText(1434);
  for (int k = 0; k <= 9; ++k) {
    if (rec_.SpdStart[static_cast<std::size_t>(k)].empty()) continue;
    const std::string tag = RowTag(k);
    RowLine(symbol + "_" + tag + "_1" + " = " + F(line.FormulaBase + k),
            Blanks(4) + "(" + row + tag + " " + start + ")",
            Value(line.ResultBase + k, line.QuantityCode));
    RowLine(symbol + "_" + tag + "_2" + " = " + F(line.FormulaBase + k + 130),
            Blanks(4) + "(" + row + tag + " " + end + ")",
            Value(line.ResultBase + k + 80, line.QuantityCode));
  }
}

bool SheetRenderer::RunsOnWithDrop(int k) const {
  if (rec_.PatternKind != 0) return false;
  const std::string& here = rt::At(rec_.PosSpeed, k);
  const std::string& next = rt::At(rec_.PosSpeed, k + 1);
  if (here.empty() || next.empty() || rt::At(rec_.PosRunOn, k) != 1) return false;
  return TextValue(next) < TextValue(here);
}

bool SheetRenderer::Defers(int16_t formulaNo) const {
  if (kind_ == 11) return formulaNo == 330 || formulaNo == 350 || formulaNo == 712;
  return formulaNo == 18 || formulaNo == 20 || formulaNo == 22 || formulaNo == 29 ||
         formulaNo == 32;
}

bool SheetRenderer::FillsIn(int16_t formulaNo, int k) const {
  const bool vertical = kind_ == 1 || kind_ == 6;
  if (kind_ == 11) return formulaNo == 340 || formulaNo == 360 || formulaNo == 396;
  switch (formulaNo) {
    case 19:
      return true;
    case 30:
      return vertical ? TextValue(rt::At(rec_.PosDist, k)) > 0 : true;
    case 21:
      return vertical && TextValue(rt::At(rec_.PosDist, k)) > 0;
    case 23:
    case 33:
      return vertical && TextValue(rt::At(rec_.PosDist, k)) < 0;
    default:
      return false;
  }
}

// D. One line per positioning row (four for the current families), with the
// rows that run on into a slower row shown where the slowing down happens.
void SheetRenderer::PositioningRows(const CalcSheetLine& line) {
  const int16_t n = line.FormulaNo;
  const int16_t column = FindEqual(line.FormulaText);
  const std::string symbol = rt::LeftChars(line.FormulaText, column > 0 ? column - 1 : 0);
  const bool sub = IsCurrentPartFamily(n) && rec_.PatternKind == 0;
  const std::string row = List() ? Text(1378) : MsgText(1378);
  auto tail = [&](int k) { return Blanks(4) + "(" + row + RowTag(k) + ")"; };
  const int fb = line.FormulaBase, rb = line.ResultBase;
  for (int k = 0; k <= 9; ++k) {
    const bool hasText = !rt::Trim(F(sub ? fb + 4 * k : fb + k)).empty();
    if (!hasText) {
      if (FillsIn(n, k) && RunsOnWithDrop(k)) {
        Stored& entry = runOn_[static_cast<std::size_t>(k + 1)];
        if (kind_ == 11 && n == 396) entry = {F(713 + k), R(735 + k)};
        ValueText v;
        QTNMAIN::FormatResultValue(entry.value, line.QuantityCode, v.value, v.unit, "SEL", 0);
        RowLine(symbol + "_" + RowTag(k + 1) + " = " +
                    (List() ? entry.formula : rt::Trim(entry.formula)),
                tail(k + 1), v);
      }
      continue;
    }
    if (Defers(n) && k >= 1) {
      Stored& entry = runOn_[static_cast<std::size_t>(k)];
      if (RunsOnWithDrop(k - 1)) {
        entry = {F(fb + k), R(rb + k)};
        continue;
      }
      entry = {};
    }
    if (sub) {
      for (int j = 0; j <= 3; ++j) {
        const int i = 4 * k + j;
        if (F(fb + i).empty()) continue;
        RowLine(symbol + "_" + RowTag(k) + "_" + " " + std::to_string(j) + " = " + F(fb + i),
                tail(k), Value(rb + i, line.QuantityCode));
      }
    } else if (kind_ == 11 && n == 315) {
      const ValueText v = Value(rb + k, line.QuantityCode);
      Formula(symbol + "_" + RowTag(k) + " = " + v.value + " [" + rt::Trim(v.unit) + "]" + tail(k));
    } else {
      RowLine(symbol + "_" + RowTag(k) + " = " + F(fb + k), tail(k),
              Value(rb + k, line.QuantityCode));
    }
  }
}

// E. The largest or the total value of the family.
void SheetRenderer::ClosingLine(const CalcSheetLine& line) {
  const int16_t n = line.FormulaNo;
  const bool max = n == 18 || n == 19;
  if (!max && !(n >= 29 && n <= 34)) return;
  int16_t column = 0;
  QTNMAIN::FindEqualSign(line.FormulaText, column);
  const std::string symbol = rt::LeftChars(line.FormulaText, column > 0 ? column - 1 : 0);
  Formula(symbol + "_" + (max ? "Max" : "Sum") + " = " + value_.value + " [" +
          rt::Trim(value_.unit) + "]" + Blanks(4) + "(" + MsgText(max ? 1374 : 1375) + ")");
}

}  // namespace calc_sheet
