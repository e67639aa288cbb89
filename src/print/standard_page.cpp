/*
 * Lays out and fills the standard summary page. Build runs once from the constructor, adding every
 * label, picture, box and line in twips relative to kPriForm and keeping pointers to them in the
 * members. Load later fills them through FillOrReport with the owner window. Fill writes the page
 * number, heading, title and mechanism picture, then the shared settings, parameter and result
 * blocks and the cautions. FillPattern then copies the record's positioning pattern into the
 * shared work area and decides whether the legend and graph follow. When the mechanism kind is 8
 * or 9, or when no result is shown, the graph frame is hidden.
 */
#include "print/standard_page.h"

#include <string>
#include <tuple>

#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "print/summary_blocks.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/units_master.h"

#include "print/print_pages.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace printing {
namespace {

// Colour of Line3, the second legend line.
constexpr rt::Colour kDarkGrey = 0x404040;

// The frame picture box of the page, in page coordinates.
constexpr Frame kPriForm{720, 480};

std::string Message(int16_t n) {
  return QTNMAIN::GetMsgText(n);
}

// A pattern value of the record: an empty text is 0.
double PatternValue(const std::string& text) {
  // A blank-only text such as "  " trims to empty and becomes 0 instead of being passed to the
  // number conversion.
  const std::string t = rt::Trim(text);
  return t.empty() ? 0 : rt::ToNumber(t);
}

}  // namespace

frmprifrm1::frmprifrm1(platform::PageCanvas& measure, platform::WindowRef owner)
    : page_(measure), owner_(owner) {
  Build();
}

void frmprifrm1::Build() {
  // Frame corners, heading at x 750, page number 855 wide, and the title strip across the top of
  // kPriForm.
  std::tie(LblHead, lblPageNo, lbltitle) =
      StartFormPage(page_, {690, 450, 11280, 12240}, 750, 855, kPriForm.At(30, 0, 10455, 255));

  // Settings block.
  page_.AddPicture(kPriForm.At(30, 270, 5145, 2705)).border = true;
  // The block's labels are placed by the shared builder inside the bordered box just added.
  BuildSettingsBlock(page_, kPriForm.Inner(30, 270), lblpri);

  // Parameter block.
  const Frame params = kPriForm.Inner(30, 2990);
  page_.AddPicture(kPriForm.At(30, 2990, 5145, 3855)).border = true;
  // Sixteen row tops about 200 twips apart, each row 220 high, so the last ends at 3235.
  const double paramTops[16] = {5,    210,  405,  615,  810,  1005, 1215, 1410,
                                1605, 1815, 2010, 2205, 2415, 2610, 2805, 3015};
  for (std::size_t i = 0; i < 16; ++i) {
    const double top = paramTops[i];
    lblName[i] = &page_.AddLabel(params.At(kParamNameLeft, top, kParamNameWidth, 220));
    // Columns from left: name, symbol centred at 2370, value centred at 3000, unit at 4155.
    lblKigou[i] = &page_.AddLabel(params.At(2370, top, 615, 220), Align::Center);
    lblData[i] = &page_.AddLabel(params.At(3000, top, 1140, 220), Align::Center);
    lblUnit[i] = &page_.AddLabel(params.At(4155, top, 945, 220));
  }

  // Mechanism picture.
  PicForm = &page_.AddPicture(kPriForm.At(5190, 270, 5295, 3675));
  PicForm->border = true;

  // Result block.
  page_.AddPicture(kPriForm.At(5190, 3960, 5295, 2880)).border = true;
  // Shape2 receives the frame the builder draws around the amplifier lines.
  Shape2 = BuildResultBlock(page_, kPriForm.Inner(5190, 3960), lblResult, lblMain);

  // Cautions with their icon.
  const Frame cautions = kPriForm.Inner(30, 6855);
  page_.AddPicture(kPriForm.At(30, 6855, 10455, 700)).border = true;
  AddCautionIcon(page_, cautions.At(90, 110, 480, 480));
  for (std::size_t i = 0; i < 3; ++i) {
    // Caution lines sit 220 twips apart, at 20, 240 and 460 inside their box.
    lblCare[i] = &page_.AddLabel(cautions.At(690, 20 + 220 * static_cast<double>(i), 9700, 220));
    lblCare[i]->SetFont(8);
  }

  // Graph.
  PicGra = &page_.AddGraphArea({3000, 8610, 5385, 2625}, 1, 1);
  Shape1 = &page_.AddBox(kPriForm.At(2265, 8115, 5430, 2655));
  const double scaleTops[5] = {8010, 8670, 9330, 9990, 10650};
  for (std::size_t i = 0; i < 5; ++i) {
    // Index 0-4 is the right-aligned left scale; 5-9 and 10-14 are two right-hand columns, all on
    // five tops 660 apart.
    lblHSCAL[i] = &page_.AddLabel(kPriForm.At(1560, scaleTops[i], 660, 240), Align::Right);
    lblHSCAL[5 + i] = &page_.AddLabel(kPriForm.At(7800, scaleTops[i], 900, 240));
    lblHSCAL[10 + i] = &page_.AddLabel(kPriForm.At(8715, scaleTops[i], 900, 240), Align::Right);
  }
  lblHSCAL[0]->SetCaption(" ");
  const double timeLefts[6] = {1920, 2970, 4050, 5130, 6210, 7200};
  for (std::size_t i = 0; i < 6; ++i)
    lblWScal[i] = &page_.AddLabel(kPriForm.At(timeLefts[i], 10890, 720, 240), Align::Center);
  lblGRA[0] = &page_.AddLabel(kPriForm.At(1560, 7650, 0, 0));
  // Built with zero size, lblGRA[0] takes its size from its caption; FillGraphLegend then moves
  // lblGRA[1] to 100 twips past its right edge.
  lblGRA[0]->SetAutoSize(true);
  lblGRA[1] = &page_.AddLabel(kPriForm.At(2400, 7650, 1500, 240));
  lblGRA[2] = &page_.AddLabel(kPriForm.At(6280, 7650, 1500, 240), Align::Right);
  lblGRA[3] = &page_.AddLabel(kPriForm.At(7800, 7650, 900, 240), Align::Right);
  lblGRA[8] = &page_.AddLabel(kPriForm.At(8730, 7650, 825, 240));
  lblGRA[9] = &page_.AddLabel(kPriForm.At(9555, 7650, 900, 240));
  lblGRA[4] = &page_.AddLabel(kPriForm.At(7800, 11130, 600, 240));
  lblGRA[5] = &page_.AddLabel(kPriForm.At(8400, 11130, 1200, 240));
  lblGRA[6] = &page_.AddLabel(kPriForm.At(795, 11010, 3000, 240));
  lblGRA[7] = &page_.AddLabel(kPriForm.At(795, 11280, 3000, 240));
  for (Label* label : lblHSCAL) label->SetFont(8);
  for (Label* label : lblWScal) label->SetFont(8);
  for (Label* label : lblGRA) label->SetFont(8);
  // Two short legend lines, 15 and 30 wide; ShowGraphFrame shows or hides them together with
  // Shape1.
  Line2 = &page_.AddLine(kPriForm.x + 120, kPriForm.y + 11100, kPriForm.x + 720, kPriForm.y + 11100,
                         15, 0);
  Line3 = &page_.AddLine(kPriForm.x + 120, kPriForm.y + 11370, kPriForm.x + 720, kPriForm.y + 11370,
                         30, kDarkGrey);
}

void frmprifrm1::Load() {
  // Fill runs inside FillOrReport, which is given the owner window.
  FillOrReport(owner_, [this] { Fill(); });
}

void frmprifrm1::Fill() {
  // The page resets these shared graph values before anything reads them.
  QTNMAIN::gPatternTime = 0;
  QTNMAIN::gGraphDivCount = 5;
  TakePageNumber(*lblPageNo);
  LblHead->SetCaption("[" + Message(213) + "]");
  lbltitle->SetCaption(PageUser().PriTitle());

  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord* record = QTNMAIN::CurrentRecord();
  // Error 91 stops the page here, so that the later steps, FillPattern included, can use the
  // current record without a null check.
  if (!record) rt::Raise(91, "no current record");
  // A missing picture leaves its box empty; the page goes on.
  PicForm->path = rt::ResolvePath(QTNMAIN::gDataDir + "mchpic" + std::to_string(kind + 1) +
                                  std::to_string(record->Transmission + 1) + "p.bmp");

  FillSettingsBlock(lblpri);
  FillParameterBlock(lblName, lblKigou, lblData, lblUnit);
  for (std::size_t i = 0; i < 3; ++i)
    lblCare[i]->SetCaption(Message(static_cast<int16_t>(1421 + i)));
  FillResultBlock(lblResult, lblMain);
  // The legend and graph are drawn only when FillPattern reports a graph.
  if (!FillPattern()) return;
  FillGraphLegend(lblGRA);
  DrawPageGraph(GraphPage::Standard, PicGra, lblWScal, lblHSCAL, Line3, record->PatternKind);
}

void frmprifrm1::ShowGraphFrame(bool visible) {
  Shape1->visible = visible;
  Line2->visible = visible;
  Line3->visible = visible;
}

bool frmprifrm1::FillPattern() {
  const int16_t kind = QTNMAIN::gMechKind;
  // The same two kinds that FillSettingsBlock treats as winding have no pattern graph.
  if (kind == 8 || kind == 9) {
    ShowGraphFrame(false);
    return false;
  }
  ShowGraphFrame(true);
  const MechRecord& record = *QTNMAIN::CurrentRecord();
  PosPatternWork& w = QTNMAIN::gPosPattern;
  // For level 3 the user's own settle time is used. Any other level is first stored in the work
  // area, and then the settle time text is fetched and converted, with an empty text giving 0.
  if (record.RespLevel == 3) {
    w.gSettleTime = static_cast<double>(record.UserSettleTime);
  } else {
    w.gRespLevel = record.RespLevel;
    std::string text;
    QTNMAIN::GetSettleTimeText(text);
    w.gSettleTime = PatternValue(text);
  }
  // All ten pattern rows are copied; an empty entry becomes 0.
  for (std::size_t k = 0; k < 10; ++k) {
    w.gPosRowFlag[k] = record.PosRunOn[k];
    w.gPosDist[k] = PatternValue(record.PosDist[k]);
    w.gPosTime[k] = PatternValue(record.PosTime[k]);
    w.gPosSpeed[k] = PatternValue(record.PosSpeed[k]);
    w.gPosAccTime[k] = PatternValue(record.PosAccTime[k]);
    w.gPosDecTime[k] = PatternValue(record.PosDecTime[k]);
    w.gPosDwell[k] = PatternValue(record.PosDwell[k]);
  }
  // The pattern is copied even when no result is shown; only the graph frame is then hidden.
  if (QTNMAIN::gResultShown != 1) {
    ShowGraphFrame(false);
    return false;
  }
  return true;
}

}  // namespace printing
