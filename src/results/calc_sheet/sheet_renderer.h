#pragma once
// The state of one rendering of the calculation sheet, shared by the line
// walk (calc_sheet.cpp) and the row families (row_families.cpp). Nothing of
// it outlives the call.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "data/mech_record.h"
#include "results/calc_sheet/calc_sheet.h"
#include "results/calc_sheet/calc_sheet_line.h"
#include "results/calc_sheet/sheet_sink.h"
#include "runtime/item_stream.h"

namespace calc_sheet {

inline std::string Blanks(int n) {
  return std::string(static_cast<std::size_t>(n > 0 ? n : 0), ' ');
}

// The families of the rms-current step that hold four parts per positioning
// row (current, speed limit, allowed and excess currents, time above).
inline bool IsCurrentPartFamily(int16_t formulaNo) {
  return formulaNo >= 420 && formulaNo <= 660 && formulaNo % 40 == 20;
}

// A fault of the layout or of an index it names; ends the rendering.
struct LayoutFault {
  std::string reason;
};
[[noreturn]] void Fail(const std::string& reason);

// Value and unit text of one result as the sheet shows them.
struct ValueText {
  std::string value;
  std::string unit;
};

class SheetRenderer {
 public:
  SheetRenderer(int16_t mode, SheetSink& sink, int16_t& lineCount, const MechRecord& record,
                int kind, const FormulaTexts& formulas)
      : mode_(mode),
        sink_(sink),
        lineCount_(lineCount),
        rec_(record),
        kind_(kind),
        formulas_(formulas) {}

  // Walks the layout; the outcome says how the walk ended. A layout fault
  // leaves as a LayoutFault.
  SheetOutcome Walk(rt::ItemReader& in);
  int Record() const { return record_; }

 private:
  bool List() const { return mode_ == 0; }

  // Reads the next record; false at the end of the file.
  bool ReadLine(CalcSheetLine& line);
  // Processes one line; false when the sheet ends with it.
  bool ProcessLine(CalcSheetLine& line, SheetOutcome& outcome);
  bool Dropped(int16_t formulaNo) const;
  // An item whose formula does not apply to this machine (an axis on the
  // level has no incline lines, nothing held has no holding torque, a kind-10
  // load case without its torque): left out whole, so that no caption stands
  // with nothing under it.
  bool LeftOut(const CalcSheetLine& line) const;
  bool CaptionOnly(const CalcSheetLine& line) const;
  void FormulaTextLine(CalcSheetLine& line);
  void SingleItem(const CalcSheetLine& line);
  void FilledInLines(const CalcSheetLine& line);
  // A filled-in text split at carriage returns: the first piece split off
  // (while `first` holds) opens with "= ", later ones with two blanks; a text
  // without a return always opens with "= ".
  void FilledInPieces(int column, const std::string& text, bool& first);
  void ResultLineOf(const CalcSheetLine& line);
  void EndOfLine(const CalcSheetLine& line);

  // Row families (row_families.cpp).
  void Family(CalcSheetLine& line);
  void MultiLineFormula(CalcSheetLine& line);
  void RowsSplitAtReturns(const CalcSheetLine& line);
  void SpeedSegments(const CalcSheetLine& line);
  void PositioningRows(const CalcSheetLine& line);
  void ClosingLine(const CalcSheetLine& line);
  bool RunsOnWithDrop(int k) const;
  bool FillsIn(int16_t formulaNo, int k) const;
  bool Defers(int16_t formulaNo) const;
  void RowLine(const std::string& text, const std::string& resultTail, const ValueText& v);

  // Output primitives.
  void Caption(const std::string& text);
  void Formula(const std::string& text);
  void Continuation(int column, const std::string& text);
  void ListLine(const std::string& text);
  void Printed(int16_t x, const std::string& text);
  void Separator();
  // Printer mode: hands the lines of the item that ends to the sink.
  void FlushItem();
  // Printer mode: the lines of the item from `from` on stay on one page.
  void KeepTogether(std::size_t from);

  // Values and texts.
  ValueText Value(int index, const std::string& code) const;
  static std::string ResultLine(const ValueText& v);
  const std::string& F(int index) const;
  double R(int index) const;
  std::string Text(int32_t n) const;     // first numbering
  std::string MsgText(int16_t n) const;  // second numbering
  std::string RowTag(int k) const;
  int16_t FindEqual(const std::string& text);

  int16_t mode_;
  SheetSink& sink_;
  int16_t& lineCount_;
  const MechRecord& rec_;
  int kind_;
  const FormulaTexts& formulas_;
  rt::ItemReader* in_ = nullptr;
  // Printer mode: the lines of the item in progress.
  std::vector<SheetSink::Line> item_;
  // Where the lines of the layout line in progress begin in item_ (after its
  // caption): its formula, or what stands in its place.
  std::size_t formulaAt_ = 0;
  int record_ = 0;

  int16_t lineNumber_ = 1;
  int16_t processed_ = 0;
  int16_t equals_ = 0;  // carries over from one line to the next
  ValueText value_;
  std::string secondValue_;
  struct Saved {
    int16_t equals = 0;
    ValueText text;
  } savedRms_;
  struct Stored {
    std::string formula;
    double value = 0;
  };
  std::array<Stored, 11> runOn_{};
  mutable std::map<int16_t, std::string> msgTexts_;
};

}  // namespace calc_sheet
