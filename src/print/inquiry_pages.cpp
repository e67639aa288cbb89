/*
 * Builds and fills the two printed pages of the inquiry sheet. Each page class lays out its
 * controls in Build(), called from the constructor, adding labels, pictures, boxes and lines to
 * its Page and keeping pointers to them. Page stores its elements in deques, so these pointers
 * stay valid as more elements are added. Load() later runs Fill() through FillOrReport with the
 * owner window, which dereferences every pointer and so depends on Build having run. Positions are
 * twips relative to the corner of kPriForm, except AddLine, which takes page coordinates and adds
 * the corner by hand.
 */
#include "print/inquiry_pages.h"

#include <string>
#include <tuple>

#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "platform/desktop.h"
#include "print/summary_blocks.h"
#include "services/globals.h"
#include "services/lang_texts.h"

#include "print/print_pages.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/text.h"

namespace printing {
namespace {

// Starting colour of Line5, the torque legend line of the graph page; the graph module can
// overwrite it through SetLegendColour when it draws.
constexpr rt::Colour kDarkGrey = 0x404040;

// The body picture box of both pages, in page coordinates.
constexpr Frame kPriForm{720, 480};

// Returns the message text of number n.
std::string Message(int16_t n) {
  return QTNMAIN::GetMsgText(n);
}

}  // namespace

// Lays out the page at once, so every control pointer is set before Load can run Fill; texts are
// measured on `measure`.
frmprifrm2::frmprifrm2(platform::PageCanvas& measure, platform::WindowRef owner)
    : page_(measure), owner_(owner) {
  Build();
}

void frmprifrm2::Build() {
  // StartFormPage returns the heading, page-number and title labels in that order; the title spans
  // the top row of the body box.
  std::tie(LblHead, lblPageNo, lblTitle) =
      StartFormPage(page_, {690, 450, 11280, 12075}, 720, 975, kPriForm.At(30, 0, 10455, 240));
  // Right-aligned, so the date text ends at the label's right edge whatever its length.
  lblDate = &page_.AddLabel(kPriForm.At(9360, 260, 1095, 255), Align::Right);

  // Addresses: the recipient's rows, then the sender's.
  struct Row {
    // Index into lblFax of the row's caption label.
    int caption;
    double captionX, top, captionWidth;
    // Member that receives the row's value label, or null for a caption-only row (rows 0 and 1,
    // the two bold headings).
    Label** value;
    double valueX, valueWidth;
  };
  // Creates captions 0, 1 and 5 to 13; lblFax[2] and lblFax[3] are never created and stay null,
  // and lblFax[4] is added below.
  const Row rows[] = {
      {0, 50, 260, 580, nullptr, 0, 0},
      {5, 645, 260, 1040, &lblFaxNo1, 1715, 2750},
      {6, 650, 500, 1040, &lblCompany1, 1715, 3650},
      {7, 650, 740, 1040, &lblDepamnt1, 1715, 3650},
      {8, 650, 980, 1040, &lblName1, 1715, 3935},
      {1, 4410, 1240, 780, nullptr, 0, 0},
      {9, 5210, 1240, 1080, &lblTelNo2, 6320, 2750},
      {10, 5210, 1480, 1080, &lblFaxNo2, 6320, 2750},
      {11, 5210, 1720, 1080, &lblCompany2, 6320, 3650},
      {12, 5210, 1960, 1080, &lblDepamnt2, 6320, 3650},
      {13, 5210, 2200, 1080, &lblName2, 6320, 3650},
  };
  // Each caption and its value share one top and a height of 225.
  for (const Row& row : rows) {
    lblFax[static_cast<std::size_t>(row.caption)] =
        &page_.AddLabel(kPriForm.At(row.captionX, row.top, row.captionWidth, 225));
    if (row.value)
      *row.value = &page_.AddLabel(kPriForm.At(row.valueX, row.top, row.valueWidth, 225));
  }
  // A size of 0 keeps the page font size and only turns on bold.
  lblFax[0]->SetFont(0, true);
  lblFax[1]->SetFont(0, true);
  // The second number's caption lies where the caution box covers it.
  lblFax[4] = &page_.AddLabel(kPriForm.At(6150, 10800, 1005, 225));
  // Hidden, so it is neither drawn nor counted in the page extent; it still has to exist because
  // Fill sets its caption with the other captions.
  lblFax[4]->visible = false;

  // Centred across nearly the full body width.
  lblFaxName = &page_.AddLabel(kPriForm.At(120, 2595, 10275, 225), Align::Center);
  lblFaxName->SetFont(0, true);
  // A 45-twip rule under the sheet title, in page coordinates.
  page_.AddLine(kPriForm.x + 105, kPriForm.y + 2835, kPriForm.x + 10440, kPriForm.y + 2835, 45);
  // Four comment rows about 240 twips apart.
  const double commentTops[4] = {2955, 3190, 3430, 3670};
  for (std::size_t i = 0; i < 4; ++i)
    lblComent[i] = &page_.AddLabel(kPriForm.At(400, commentTops[i], 9380, 225));

  // Settings, mechanism picture, parameters, results.
  page_.AddPicture(kPriForm.At(30, 3980, 5145, 2690)).border = true;
  // The settings labels are placed relative to the settings box's corner, which Inner gives.
  BuildSettingsBlock(page_, kPriForm.Inner(30, 3980), lblpri);
  // Mechanism picture box; its file path is set in Fill. It spans from the settings top down to
  // 7650, beside both the settings and the parameter boxes.
  PicForm = &page_.AddPicture(kPriForm.At(5190, 3980, 5295, 3670));
  PicForm->border = true;

  const Frame params = kPriForm.Inner(30, 6680);
  page_.AddPicture(kPriForm.At(30, 6680, 5145, 3850)).border = true;
  const double dataTops[16] = {5,    215,  405,  615,  810,  1005, 1215, 1410,
                               1605, 1815, 2010, 2205, 2415, 2610, 2805, 3015};
  for (std::size_t i = 0; i < 16; ++i) {
    // Name and symbol tops run 0, 215, 410, then 200 apart from 610; for i = 15 that is 610 + 200
    // × 12 = 3010, while the data and unit columns take their tops from dataTops (3015 for i =
    // 15).
    const double top = i == 0 ? 0 : i == 1 ? 215 : i == 2 ? 410 : 610 + 200 * (double(i) - 3);
    lblName[i] = &page_.AddLabel(params.At(kParamNameLeft, top, kParamNameWidth, 220));
    // Row 0 of the symbol column starts at 5 like the data column, not at 0 like the name column.
    lblKigou[i] = &page_.AddLabel(params.At(2370, i == 0 ? 5 : top, 615, 220), Align::Center);
    lblData[i] = &page_.AddLabel(params.At(3000, dataTops[i], 1140, 220), Align::Center);
    lblUnit[i] = &page_.AddLabel(params.At(4155, dataTops[i], 945, 220));
  }

  // Results box directly under the picture box: 3980 + 3670 + 10 = 7660.
  page_.AddPicture(kPriForm.At(5190, 7660, 5295, 2865)).border = true;
  Shape2 = BuildResultBlock(page_, kPriForm.Inner(5190, 7660), lblResult, lblMain);

  // Cautions with their warning triangle.
  const Frame cautions = kPriForm.Inner(30, 10545);
  // Cautions box 700 twips tall at 10545; the warning icon sits at its left and three caution
  // lines in 8 points sit to its right.
  page_.AddPicture(kPriForm.At(30, 10545, 10455, 700)).border = true;
  AddCautionIcon(page_, cautions.At(150, 30, 650, 600));
  const double careTops[3] = {5, 215, 425};
  for (std::size_t i = 0; i < 3; ++i) {
    lblCare[i] = &page_.AddLabel(cautions.At(915, careTops[i], 9255, 225));
    lblCare[i]->SetFont(8);
  }

  // Control-number caption and document number, below the cautions box, which ends at 10545 + 700
  // = 11245.
  lblCtrlno = &page_.AddLabel(kPriForm.At(6120, 11280, 1005, 225));
  lblContNo = &page_.AddLabel(kPriForm.At(7320, 11280, 2745, 225));
}

void frmprifrm2::Load() {
  FillOrReport(owner_, [this] { Fill(); });
}

void frmprifrm2::Fill() {
  TakePageNumber(*lblPageNo);
  // The heading text is wrapped in square brackets, for example "X" becomes "[X]".
  LblHead->SetCaption("[" + Message(212) + "]");
  lblTitle->SetCaption(PageUser().PriTitle());
  lblDate->SetCaption(platform::DesktopServices().ShortDate());

  lblFax[0]->SetCaption(Message(222));
  lblFax[1]->SetCaption(Message(223));
  // Captions 4 to 13 take message numbers 222 + i, so 226 to 235, each passed through
  // ToFileDecimal; the null entries 2 and 3 are skipped by starting at 4.
  for (std::size_t i = 4; i < lblFax.size(); ++i)
    lblFax[i]->SetCaption(FileCtrls::ToFileDecimal(Message(static_cast<int16_t>(222 + i))));

  const MechRecord& record = PageRecord();
  lblFaxNo1->SetCaption(record.FaxNo1);
  lblCompany1->SetCaption(record.Company1);
  lblDepamnt1->SetCaption(record.Depamnt1);
  // A blank name leaves lblName1 empty; otherwise the trimmed name gets Message(238) after a
  // blank.
  const std::string name = rt::Trim(record.Name1);
  if (!name.empty()) lblName1->SetCaption(name + " " + Message(238));
  lblTelNo2->SetCaption(record.TelNo2);
  lblFaxNo2->SetCaption(record.FaxNo2);
  lblCompany2->SetCaption(record.Company2);
  lblDepamnt2->SetCaption(record.Depamnt2);
  lblName2->SetCaption(record.Name2);
  lblFaxName->SetCaption(record.FaxTitle);
  // Reads FaxComment[0] to [3], one entry per comment row.
  for (std::size_t i = 0; i < lblComent.size(); ++i) lblComent[i]->SetCaption(record.FaxComment[i]);
  lblCtrlno->SetCaption(app::Text(1026));
  lblContNo->SetCaption(record.ContNo);

  // A missing picture leaves its box empty; the page goes on, as the
  // standard page does.
  const int16_t kind = QTNMAIN::gMechKind;
  // For example, kind 0 and Transmission 1 give "mchpic12p.bmp" under gDataDir.
  PicForm->path = rt::ResolvePath(QTNMAIN::gDataDir + "mchpic" + std::to_string(kind + 1) +
                                  std::to_string(record.Transmission + 1) + "p.bmp");
  FillSettingsBlock(lblpri);
  FillParameterBlock(lblName, lblKigou, lblData, lblUnit);
  for (std::size_t i = 0; i < lblCare.size(); ++i)
    lblCare[i]->SetCaption(Message(static_cast<int16_t>(1421 + i)));
  FillResultBlock(lblResult, lblMain);
}

// Lays out the graph page at once, as the cover page does.
frmprifrm3::frmprifrm3(platform::PageCanvas& measure, platform::WindowRef owner)
    : page_(measure), owner_(owner) {
  Build();
}

void frmprifrm3::Build() {
  // The graph page carries no heading.
  std::tie(std::ignore, lblPageNo, lbltitle) =
      StartFormPage(page_, {690, 450, 11280, 5800}, 0, 1455, kPriForm.At(30, 0, 10455, 255));

  // A graph area whose display list uses a 1 × 1 scale.
  PicGra = &page_.AddGraphArea(kPriForm.At(2280, 1080, 5385, 2625), 1, 1);
  // Outline box drawn just outside the graph area: it starts 20 twips left of it and 10 twips
  // above it, and is 35 twips wider and 25 twips taller.
  Shape1 = &page_.AddBox(kPriForm.At(2260, 1070, 5420, 2650));

  // A zero-size auto-size label: it takes the size of its text.
  lblGRA[0] = &page_.AddLabel(kPriForm.At(1560, 600, 0, 0));
  lblGRA[0]->SetAutoSize(true);
  lblGRA[1] = &page_.AddLabel(kPriForm.At(2400, 600, 1500, 255));
  lblGRA[2] = &page_.AddLabel(kPriForm.At(6280, 600, 1415, 255), Align::Right);
  lblGRA[3] = &page_.AddLabel(kPriForm.At(7800, 600, 900, 255), Align::Right);
  lblGRA[8] = &page_.AddLabel(kPriForm.At(8755, 600, 800, 270));
  lblGRA[9] = &page_.AddLabel(kPriForm.At(9555, 600, 900, 270));
  // Five value-scale rows 660 twips apart, in three columns: lblHSCAL 0–4 left of the graph, 5–9
  // and 10–14 to its right.
  const double scaleTops[5] = {960, 1620, 2280, 2940, 3600};
  for (std::size_t i = 0; i < 5; ++i) {
    lblHSCAL[i] = &page_.AddLabel(kPriForm.At(1560, scaleTops[i], 615, 240), Align::Right);
    lblHSCAL[5 + i] = &page_.AddLabel(kPriForm.At(7800, scaleTops[i], 615, 240), Align::Right);
    lblHSCAL[10 + i] = &page_.AddLabel(kPriForm.At(8715, scaleTops[i], 1095, 240), Align::Right);
  }
  // Six time-scale labels under the graph.
  const double timeLefts[6] = {1920, 2970, 4050, 5130, 6210, 7200};
  for (std::size_t i = 0; i < 6; ++i)
    lblWScal[i] = &page_.AddLabel(kPriForm.At(timeLefts[i], 3840, 495, 240), Align::Right);
  lblGRA[4] = &page_.AddLabel(kPriForm.At(7800, 4080, 600, 255));
  lblGRA[5] = &page_.AddLabel(kPriForm.At(8400, 4080, 1200, 255));
  // Line6 is a 15-twip black legend line; Line5 below it is the 30-twip torque legend line whose
  // colour the graph may set.
  Line6 = &page_.AddLine(kPriForm.x + 1680, kPriForm.y + 4650, kPriForm.x + 2280, kPriForm.y + 4650,
                         15, 0);
  lblGRA[6] = &page_.AddLabel(kPriForm.At(2355, 4560, 3000, 270));
  Line5 = &page_.AddLine(kPriForm.x + 1680, kPriForm.y + 4920, kPriForm.x + 2280, kPriForm.y + 4920,
                         30, kDarkGrey);
  lblGRA[7] = &page_.AddLabel(kPriForm.At(2355, 4830, 3000, 270));
  // All scale and legend labels are 8 points; the auto-size lblGRA[0] refits to the new size.
  for (Label* label : lblHSCAL) label->SetFont(8);
  for (Label* label : lblWScal) label->SetFont(8);
  for (Label* label : lblGRA) label->SetFont(8);

  lblname = &page_.AddLabel(kPriForm.At(6000, 4920, 1000, 225));
  lblContNo = &page_.AddLabel(kPriForm.At(7060, 4920, 2800, 225));
}

void frmprifrm3::Load() {
  FillOrReport(owner_, [this] { Fill(); });
}

void frmprifrm3::Fill() {
  // Set before DrawPageGraph runs, on every fill.
  QTNMAIN::gPatternTime = 0;
  QTNMAIN::gGraphDivCount = 5;
  TakePageNumber(*lblPageNo);
  lbltitle->SetCaption(PageUser().PriTitle());
  const MechRecord& record = PageRecord();
  FillGraphLegend(lblGRA);
  lblname->SetCaption(Message(226));
  lblContNo->SetCaption(record.ContNo);
  // Only pattern kinds 0 and 1 are drawn; for any other kind the graph area stays empty, while the
  // legend and document number set above remain.
  if (record.PatternKind != 0 && record.PatternKind != 1) return;
  // lblWScal supplies the time labels, lblHSCAL the value labels, and Line5 is the torque legend
  // line.
  DrawPageGraph(GraphPage::InquirySecond, PicGra, lblWScal, lblHSCAL, Line5, record.PatternKind);
}

}  // namespace printing
