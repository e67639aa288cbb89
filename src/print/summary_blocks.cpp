#include "print/summary_blocks.h"

#include <algorithm>
#include <string>

#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "print/print_pages.h"
#include "print/printer_module.h"
#include "results/graph_state.h"
#include "results/graph_window.h"
#include "results/result_comments.h"
#include "results/result_presentation.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/file_ctrls.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/units_master.h"

namespace printing {
namespace {

using app::Text;

constexpr rt::Colour kRed = rt::RGB(255, 0, 0);
// The size group of the result grid's captions.
constexpr int kResultCaptionSize = 1;
// The graph's speed unit code of the motor speed in r/min.
constexpr int16_t kMotorSpeedUnit = 5;

std::string Message(int16_t n) {
  return QTNMAIN::GetMsgText(n);
}

// A colour text of the record as its number.
rt::Colour ColourOf(const std::string& text) {
  return static_cast<rt::Colour>(rt::Val(rt::Trim(text)));
}

}  // namespace

std::tuple<Label*, Label*, Label*> StartFormPage(Page& page, const PageCorners& frame,
                                                 double headLeft, double pageNoWidth,
                                                 const Rect& title) {
  const platform::PageFont font = PrintFont(false);
  page.SetFont(font.name, font.points);

  const double width = 4 * 15;
  page.AddLine(frame.x1, frame.y1, frame.x2, frame.y1, width);
  page.AddLine(frame.x2, frame.y1, frame.x2, frame.y2, width);
  page.AddLine(frame.x2, frame.y2, frame.x1, frame.y2, width);
  page.AddLine(frame.x1, frame.y2, frame.x1, frame.y1, width);

  Label* head = nullptr;
  if (headLeft != 0) {
    head = &page.AddLabel({headLeft, 120, 4005, 300});
    head->SetFont(11, true);
  }
  Label* pageNo = &page.AddLabel({10660, 120, pageNoWidth, 300});
  Label* titleLabel = &page.AddLabel(title);
  titleLabel->border = true;
  titleLabel->SetFont(10, true);
  return {head, pageNo, titleLabel};
}

void BuildSettingsBlock(Page& page, const Frame& box, SettingsLabels& lblpri) {
  struct Row {
    double top;
    int caption;  // -1: none
    int value;
    double height;
  };
  const Row rows[] = {{30, 0, 10, 225},   {270, 1, 11, 225},   {510, 2, 12, 225},
                      {750, 3, 13, 225},  {990, 4, 14, 225},   {1230, 5, 15, 225},
                      {1470, 6, 16, 225}, {1710, -1, 18, 225}, {1940, 7, 17, 465},
                      {2390, 8, 9, 225}};
  for (const Row& row : rows) {
    if (row.caption >= 0)
      lblpri[static_cast<std::size_t>(row.caption)] =
          &page.AddLabel(box.At(120, row.top, 2355, row.height));
    lblpri[static_cast<std::size_t>(row.value)] = &page.AddLabel(box.At(2520, row.top, 2415, 225));
  }
}

PageBox* BuildResultBlock(Page& page, const Frame& box, ResultLabels& lblResult,
                          ResultGrid& lblMain) {
  lblResult[0] = &page.AddLabel(box.At(30, 45, 5220, 570));
  lblResult[0]->border = true;
  PageBox* shape = &page.AddBox(box.At(30, 630, 5220, 1080));
  lblResult[1] = &page.AddLabel(box.At(45, 630, 0, 0));
  lblResult[2] = &page.AddLabel(box.At(45, 825, 0, 0));
  lblResult[3] = &page.AddLabel(box.At(45, 630, 0, 0));
  lblResult[4] = &page.AddLabel(box.At(45, 825, 0, 0));
  for (std::size_t i = 1; i <= 4; ++i) lblResult[i]->SetAutoSize(true);
  lblResult[5] = &page.AddLabel(box.At(45, 1280, 5100, 420));
  lblResult[5]->SetFont(8);
  const double gridTops[5] = {1770, 1980, 2190, 2400, 2610};
  for (std::size_t r = 0; r < 5; ++r) {
    const double top = gridTops[r];
    lblMain[r] = &page.AddLabel(box.At(90, top, 1635, 210));
    lblMain[10 + r] = &page.AddLabel(box.At(1740, top, 1155, 210), Align::Right);
    lblMain[20 + r] = &page.AddLabel(box.At(2910, top, 870, 210));
    lblMain[30 + r] = &page.AddLabel(box.At(3800, top, 1380, 210), Align::Right);
    for (std::size_t c = 0; c < 4; ++c) lblMain[10 * c + r]->SetFont(8);
    // The captions of the judged results read as one column: one size for
    // all, the one the longest fits in.
    lblMain[r]->sizeGroup = kResultCaptionSize;
  }
  return shape;
}

void AddCautionIcon(Page& page, const Rect& icon) {
  const double middle = icon.x + icon.width / 2, bottom = icon.y + icon.height;
  page.AddLine(middle, icon.y, icon.x, bottom, 30);
  page.AddLine(icon.x, bottom, icon.x + icon.width, bottom, 30);
  page.AddLine(icon.x + icon.width, bottom, middle, icon.y, 30);
  // The exclamation mark, in 480ths of the icon's height.
  const double unit = icon.height / 480;
  page.AddLine(middle, icon.y + 150 * unit, middle, icon.y + 330 * unit, 45);
  page.AddLine(middle, icon.y + 385 * unit, middle, icon.y + 430 * unit, 45);
}

void FillSettingsBlock(const SettingsLabels& lblpri) {
  CUserMaster& user = PageUser();
  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord& record = PageRecord();
  const bool winding = kind == 8 || kind == 9;
  const app::MainWindowPort* main = app::MainWindow();

  lblpri[0]->SetCaption(Message(1331));
  lblpri[10]->SetCaption(user.MachSetStatus(1));
  if (!winding) {
    lblpri[1]->SetCaption(Message(1332));
    lblpri[11]->SetCaption(user.MachSetStatus(3));
    lblpri[2]->SetCaption(Message(1333));
    lblpri[12]->SetCaption(user.MachSetStatus(5));
  }
  lblpri[3]->SetCaption(Message(1334));
  lblpri[13]->SetCaption(user.MachSetStatus(7));
  if (!user.MachOutPowerAuto()) {
    lblpri[4]->SetCaption(main && main->DirectDriveTicked() ? Text(1530) : Text(1335));
    lblpri[14]->SetCaption(user.MachSetStatus(8));
  }
  lblpri[5]->SetCaption(Message(1336));
  lblpri[15]->SetCaption(user.SeriesStatus(1));
  lblpri[6]->SetCaption(Message(1337));
  lblpri[16]->SetCaption(user.SeriesStatus(3));
  int16_t gearCaption = 1338;
  switch (record.GearCode & 0xFF) {
    case 1:
      gearCaption = 1339;
      break;
    case 2:
      gearCaption = 1340;
      break;
    case 3:
      gearCaption = 1356;
      break;
    case 4:
      gearCaption = 1357;
      break;
    default:
      break;
  }
  // The gear head by the name the option dialog and the main window give it.
  const std::string gearName = rt::Trim(user.SeriesStatus(4));
  if ((record.GearCode & 0xFF) != 0 && !gearName.empty())
    lblpri[7]->SetCaption(gearName + Text(1580));
  else
    lblpri[7]->SetCaption(Message(gearCaption));
  lblpri[17]->SetCaption(user.SeriesStatus(5));
  lblpri[8]->SetCaption(Message(static_cast<int16_t>(1341 + record.BrakeOpt)));
  if (kind == 11) {
    lblpri[1]->SetCaption("");
    lblpri[11]->SetCaption("");
    lblpri[7]->SetCaption("");
    lblpri[8]->SetCaption("");
    lblpri[17]->SetCaption(user.SeriesStatus(7));
  }
  if (record.TorqueUp == 1) lblpri[9]->SetCaption(Text(1228));
  lblpri[18]->SetCaption(main ? main->SeriesLabelCaption(8) : std::string());
}

void FillParameterBlock(const ParameterLabels& lblName, const ParameterLabels& lblKigou,
                        const ParameterLabels& lblData, const ParameterLabels& lblUnit) {
  CUserMaster& user = PageUser();
  // The page has room for 16 rows; no kind has more.
  const int16_t count = std::min<int16_t>(user.MechListCount(), 16);
  for (int16_t r = 0; r < count; ++r) {
    const std::size_t i = static_cast<std::size_t>(r);
    const std::string name = rt::Trim(user.MechListStatus(0, r));
    const std::size_t blank = name.rfind(' ');
    const std::string head = blank == std::string::npos ? std::string() : name.substr(0, blank);
    const std::string symbol = blank == std::string::npos ? name : name.substr(blank + 1);
    lblName[i]->SetCaption(rt::Trim(head));
    lblKigou[i]->SetCaption(rt::Trim(FileCtrls::CutAt(symbol, ":")));
    lblData[i]->SetCaption(user.MechListStatus(1, r));
    lblUnit[i]->SetCaption(user.MechListStatus(2, r));
  }
}

void FillResultBlock(const ResultLabels& lblResult, const ResultGrid& lblMain) {
  CUserMaster& user = PageUser();
  const MechRecord& record = PageRecord();
  lblResult[0]->SetCaption(user.ResultStatus(0) + user.ResultStatus(1) + "\r\n" +
                           QTNMAIN::ResultMotComent(1));

  const bool currentShown = MSIZCAL::gCurrentOver == -1;
  int16_t comment = 0;
  if (ColourOf(record.ResultPeakColor) == 0 && ColourOf(record.ResultRmsColor) == 0) comment = 1;
  if (comment == 1 && currentShown && ColourOf(record.ResultCurrentColor) == kRed) comment = 0;
  Print::ResultLabels amp{};
  for (std::size_t i = 1; i <= 5; ++i) amp[i] = lblResult[i];
  Print::SetResultLabels(user.ResultStatus(3), amp, comment);

  for (std::size_t r = 0; r < 4; ++r)
    for (std::size_t c = 0; c < 4; ++c)
      lblMain[10 * c + r]->SetCaption(user.ResultStatus(static_cast<int16_t>(4 + 4 * r + c)));
  for (std::size_t c = 0; c < 4; ++c)
    lblMain[10 * c + 4]->SetCaption(currentShown ? user.ResultStatus(static_cast<int16_t>(20 + c))
                                                 : std::string());
  // The page prints what the panel shows. Where the panel shows nothing for
  // a result that the run never reached (a stage it did not get to), the
  // page says "n/a", by the rule of the panel and the report's symbol list;
  // a value the run reached stays as the panel shows it, also a ratio it
  // leaves out after a failed run.
  for (std::size_t r = 0; r < 5; ++r) {
    if (rt::Trim(lblMain[r]->Caption()).empty()) continue;
    for (std::size_t c : {1u, 3u}) {
      Label& cell = *lblMain[10 * c + r];
      const int label = static_cast<int>(4 + 4 * r + c);
      if (rt::Trim(cell.Caption()).empty() &&
          MSIZCAL::ResultNeverReached(QTNMAIN::PanelResultIndex(label)))
        cell.SetCaption(Message(1227));
    }
  }
  // A judged ratio over its limit gets a frame, which shows on a sheet
  // printed without colours.
  lblMain[30]->border = ColourOf(record.ResultInertiaColor) == kRed;
  lblMain[31]->border = ColourOf(record.ResultPeakColor) == kRed;
  lblMain[32]->border = ColourOf(record.ResultRmsColor) == kRed;
  if (currentShown) lblMain[33]->border = ColourOf(record.ResultCurrentColor) == kRed;
}

void FillGraphLegend(const LegendLabels& lblGRA) {
  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord& record = PageRecord();
  const int16_t axis = QTNMAIN::gGraphAxisChoice;
  lblGRA[0]->SetCaption(axis == 1 ? Text(1327) : Text(1312));
  lblGRA[1]->MoveLeft(lblGRA[0]->Left() + lblGRA[0]->Width() + 100);
  // The speed axis is named as the graph window names it: the pattern's own
  // speed unit, in which the printed curve is drawn (kind 4 and kind 10 in
  // their own unit in deg/min), or the motor speed.
  const int16_t speedUnit = record.PatternKind == 0 ? record.PosSpeedUnit : record.SpdSpeedUnit;
  const auto [item, speedKind] =
      results::GraphWindow::MachineSpeedItem(kind, record.UnitSystem, speedUnit);
  QTNMAIN::gGraphSpeedUnit = axis == 1 ? kMotorSpeedUnit : speedKind;
  const std::string unit = axis == 1 ? Text(1326) : "[" + Text(item) + "]";
  lblGRA[1]->SetCaption(unit);
  lblGRA[2]->SetCaption(Text(1316));
  lblGRA[3]->SetCaption(QTNMAIN::TorqueAxisCaption(record.UnitSystem));
  lblGRA[4]->SetCaption(Text(1318));
  lblGRA[5]->SetCaption(Text(1319));
  lblGRA[6]->SetCaption(Text(1312));
  lblGRA[7]->SetCaption(Text(1316));
  lblGRA[8]->SetCaption(Text(1321));
  lblGRA[9]->SetCaption(Text(1322));
}

}  // namespace printing
