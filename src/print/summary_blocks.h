#pragma once
// The blocks that the standard page and the inquiry sheet's first page share
// (machine settings, parameter list, motor and amplifier with the judged
// result rows) and the graph legend of the pages with a result graph, each
// filled from the current record, the result texts and the language texts.
#include <array>
#include <tuple>

#include "print/page_model.h"

namespace printing {

// How a form page starts: the print font; the frame, four lines of width 4
// from (x1, y1) to (x2, y2); the bold heading at (headLeft, 120), none when
// headLeft is 0; the page number at the top right, pageNoWidth wide; and the
// bordered bold title at `title`. Gives the heading, page number and title.
struct PageCorners {
  double x1, y1, x2, y2;
};
std::tuple<Label*, Label*, Label*> StartFormPage(Page& page, const PageCorners& frame,
                                                 double headLeft, double pageNoWidth,
                                                 const Rect& title);

// Settings: captions lblpri 0 to 8, values 9 to 18, laid out inside the
// block's picture box at `box`.
using SettingsLabels = std::array<Label*, 19>;
void BuildSettingsBlock(Page& page, const Frame& box, SettingsLabels& lblpri);
void FillSettingsBlock(const SettingsLabels& lblpri);

// The parameter list, one row per label of each column; rows beyond the list
// stay empty, and a list longer than the page's rows is cut to them. A row
// name without a blank before its symbol shows as an empty name with the
// whole text as the symbol.
using ParameterLabels = std::array<Label*, 16>;
// The parameter rows' columns inside their block: the name from x 30 ends a
// blank short of the symbol column at x 2370, so that a long name never runs
// into a wide symbol ("WK2O" of the inch system); a longer name is drawn
// smaller.
constexpr double kParamNameLeft = 30;
constexpr double kParamNameWidth = 2300;
void FillParameterBlock(const ParameterLabels& lblName, const ParameterLabels& lblKigou,
                        const ParameterLabels& lblData, const ParameterLabels& lblUnit);

// The motor line (lblResult 0), the amplifier lines (1 to 5) and the grid of
// judged results (lblMain 0-4, 10-14, 20-24, 30-34) with a frame around each
// ratio over its limit.
using ResultLabels = std::array<Label*, 6>;
using ResultGrid = std::array<Label*, 35>;
// Lays them out inside the block's picture box at `box`; gives the frame
// around the amplifier lines (Shape2).
PageBox* BuildResultBlock(Page& page, const Frame& box, ResultLabels& lblResult,
                          ResultGrid& lblMain);
void FillResultBlock(const ResultLabels& lblResult, const ResultGrid& lblMain);

// The warning triangle beside the cautions, drawn in `icon`.
void AddCautionIcon(Page& page, const Rect& icon);

// The axis titles and units of a result graph (lblGRA 0 to 9); writes the
// graph's speed unit code (QTNMAIN::gGraphSpeedUnit).
using LegendLabels = std::array<Label*, 10>;
void FillGraphLegend(const LegendLabels& lblGRA);

}  // namespace printing
