#pragma once
// The operation-pattern pages: the positioning pattern (frmpriichi) and the
// speed pattern (frmprispeed) of the current record, each a ruled table of
// its ten rows, notes and, once the pattern is calculated or checked, its
// speed graph drawn by the graph module.
#include <array>
#include <cstdint>
#include <string>

#include "print/page_graph.h"
#include "print/page_model.h"
#include "print/print_pages.h"

namespace printing {

// A speed or distance text of a pattern in the inch system: mm (and mm/min,
// mm/s: unit 0, 1) become inches, m/min and m/s (unit 2, 3) feet, rounded to
// three decimals; any other unit is shown as stored. An empty text stays
// empty; a text that is not a number raises a type mismatch.
std::string InchPatternCell(const std::string& text, int16_t speedUnit);
// The same conversion as a number, not rounded (an empty text is 0).
double InchPatternValue(const std::string& text, int16_t speedUnit);

// The speed unit of a pattern table: "[" + unit text + "]" for kind 4 and the
// SI and inch systems; empty for the gravitational system.
std::string PatternSpeedUnitLabel(int16_t kind, int16_t unitSystem, int16_t speedUnit);

// The unit of a pattern graph's speed axis, named as the graph window names
// it, in every unit system (the gravitational system in its metric units).
std::string GraphAxisUnit(int16_t kind, int16_t unitSystem, int16_t speedUnit);

// Which mark columns a kind prints.
bool HasWorkpieceColumn(int16_t kind);
bool HasForceColumn(int16_t kind);

// The note under a pattern table that explains its mark columns: only the
// columns the kind shows, by the heads they carry (kind 10: "Load" and
// "Ext. T"); the speed pattern has no run-on column. Empty for a table
// without a mark column. The positioning editor shows the same note.
std::string PositioningFlagNote(int16_t kind);
std::string SpeedFlagNote(int16_t kind);

// The points of the speed-pattern graph from the speed working record: the
// end speed of each segment, with a 0 before it where the segment passes
// through standstill; the walk stops at the first segment without rise and
// fall texts. At most 20 points; the rest of `points` is 0.
void SpeedPatternGraphPoints(std::array<double, 20>& points);

// The ruled table, notes and graph that both pattern pages share.
class PatternPageBase : public PrintPage {
 public:
  // Fills the page; a fault stops the fill and is reported (the page
  // prints with what it holds, without a page number).
  void Load() override;
  const Page& Sheet() const override { return page_; }

  Label* LblHead = nullptr;
  Label* lblPageNo = nullptr;
  Label* lbltitle = nullptr;
  std::array<Label*, 10> lblNo{};
  std::array<Label*, 10> lblMass{};
  std::array<Label*, 10> lblRepu{};
  std::array<PageLine*, 12> Line5{};
  std::array<PageLine*, 12> Line6{};
  std::array<PageLine*, 2> Line7{};
  GraphArea* PicGra = nullptr;
  PageBox* Shape1 = nullptr;
  std::array<Label*, 5> lblHscal{};
  std::array<Label*, 6> lblWScal{};

 protected:
  PatternPageBase(platform::PageCanvas& measure, platform::WindowRef owner);

  struct Table {
    double left, right, top, headBottom, rowStep;
    std::array<double, 10> verticals;  // x of the rules of the value columns
    std::size_t verticalCount;
    double markLeft;  // workpiece column; force from markLeft + markWidth
    double markWidth, forceWidth;
  };
  // Rules of the table and the two mark columns.
  void AddTableRules(const Table& t);
  // The print font, page frame, heading, page number and title of the frame
  // box `f`.
  void AddHeading(const Frame& f, double x1, double y1, double x2, double y2);
  // The speed scale (five labels 660 apart) and the time scale.
  void AddScales(const Frame& f, double valueLeft, double valueWidth, double valueTop,
                 double timeTop);
  // The page's own part of the fill.
  virtual void Fill() = 0;
  // Hides a mark column with its rules, cells and heading.
  void HideWorkpieceColumn(Label* heading);
  void HideForceColumn(Label* heading);
  // Hands the graph area and its scale labels to the graph module.
  void DrawGraph(GraphPage which, int16_t patternKind);

  Page page_;
  platform::WindowRef owner_;
};

class frmpriichi final : public PatternPageBase {
 public:
  frmpriichi(platform::PageCanvas& measure, platform::WindowRef owner);
  Label* lblResp = nullptr;
  Label* lblts = nullptr;
  std::array<Label*, 20> lblIchi{};
  Label* lblSpTab = nullptr;
  Label* lblSpGra = nullptr;
  Label* lblComent = nullptr;
  Label* lblSmCmt = nullptr;
  Label* lblStCmt = nullptr;
  Label* lblPmCmt = nullptr;
  Label* lblSndCmt = nullptr;
  std::array<Label*, 10> lblChang{};
  std::array<Label*, 10> lblDstan{};
  std::array<Label*, 10> lblPosi{};
  std::array<Label*, 10> lblSend{};
  std::array<Label*, 10> lblUp{};
  std::array<Label*, 10> lblDown{};
  std::array<Label*, 10> lblDwell{};

 private:
  void Build();
  void Fill() override;
};

class frmprispeed final : public PatternPageBase {
 public:
  frmprispeed(platform::PageCanvas& measure, platform::WindowRef owner);
  std::array<Label*, 14> lblSpeed{};  // 0 to 8 and 10 to 13
  // The notes: the paper's own (what the table shows), the mark columns and
  // the run-on mark, which no segment of a speed pattern carries (empty).
  Label* lblComent = nullptr;
  Label* lblSmCmt = nullptr;
  Label* lblPmCmt = nullptr;
  std::array<Label*, 10> lblIni{};
  std::array<Label*, 10> lblEnd{};
  std::array<Label*, 10> lblTime{};

 private:
  void Build();
  void Fill() override;
};

}  // namespace printing
