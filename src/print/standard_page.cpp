#include "print/standard_page.h"

#include <exception>
#include <string>

#include "app/file_ctrls.h"
#include "app/globals.h"
#include "app/lang_texts.h"
#include "app/main_window_port.h"
#include "app/prj_manager.h"
#include "app/units_master.h"
#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "print/printer_module.h"
#include "results/graph_state.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "runtime/text.h"

namespace printing {
namespace {

using app::Text;

constexpr rt::Colour kRed = rt::RGB(255, 0, 0);
constexpr rt::Colour kDarkGrey = 0x404040;

// The frame picture box of the page, in page coordinates.
constexpr Frame kPriForm{720, 480};

std::string Message(int16_t n) {
  return QTNMAIN::GetMsgText(n);
}

CUserMaster& User() {
  if (!QTNMAIN::gPrjManager) rt::Raise(91, "no project manager");
  return QTNMAIN::gPrjManager->User();
}

// A colour text of the record as its number.
rt::Colour ColourOf(const std::string& text) {
  return static_cast<rt::Colour>(rt::Val(rt::Trim(text)));
}

// A pattern value of the record: an empty text is 0.
double PatternValue(const std::string& text) {
  const std::string t = rt::Trim(text);
  return t.empty() ? 0 : rt::ToNumber(t);
}

}  // namespace

frmprifrm1::frmprifrm1(platform::PageCanvas& measure, platform::WindowRef owner)
    : page_(measure), owner_(owner) {
  Build();
}

void frmprifrm1::Build() {
  // Print look: the program's normal font on white.
  const platform::PageFont font = PrintFont(false);
  page_.SetFont(font.name, font.points);

  // Page frame, four lines of width 4.
  const Rect frame{690, 450, 11280 - 690, 12240 - 450};
  const double right = frame.x + frame.width, bottom = frame.y + frame.height, width = 4 * 15;
  page_.AddLine(frame.x, frame.y, right, frame.y, width);
  page_.AddLine(right, frame.y, right, bottom, width);
  page_.AddLine(right, bottom, frame.x, bottom, width);
  page_.AddLine(frame.x, bottom, frame.x, frame.y, width);

  LblHead = &page_.AddLabel({750, 120, 4005, 300});
  LblHead->SetFont(11, true);
  lblPageNo = &page_.AddLabel({10660, 120, 855, 300});

  lbltitle = &page_.AddLabel(kPriForm.At(30, 0, 10455, 255));
  lbltitle->border = true;
  lbltitle->SetFont(10, true);

  // Settings block.
  const Frame settings = kPriForm.Inner(30, 270);
  page_.AddPicture(kPriForm.At(30, 270, 5145, 2705)).border = true;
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
          &page_.AddLabel(settings.At(120, row.top, 2355, row.height));
    lblpri[static_cast<std::size_t>(row.value)] =
        &page_.AddLabel(settings.At(2520, row.top, 2415, 225));
  }

  // Parameter block.
  const Frame params = kPriForm.Inner(30, 2990);
  page_.AddPicture(kPriForm.At(30, 2990, 5145, 3855)).border = true;
  const double paramTops[16] = {5,    210,  405,  615,  810,  1005, 1215, 1410,
                                1605, 1815, 2010, 2205, 2415, 2610, 2805, 3015};
  for (std::size_t i = 0; i < 16; ++i) {
    const double top = paramTops[i];
    lblName[i] = &page_.AddLabel(params.At(30, top, 2445, 220));
    lblKigou[i] = &page_.AddLabel(params.At(2370, top, 615, 220), Align::Center);
    lblData[i] = &page_.AddLabel(params.At(3000, top, 1140, 220), Align::Center);
    lblUnit[i] = &page_.AddLabel(params.At(4155, top, 945, 220));
  }

  // Mechanism picture.
  PicForm = &page_.AddPicture(kPriForm.At(5190, 270, 5295, 3675));
  PicForm->border = true;

  // Result block.
  const Frame result = kPriForm.Inner(5190, 3960);
  page_.AddPicture(kPriForm.At(5190, 3960, 5295, 2880)).border = true;
  lblResult[0] = &page_.AddLabel(result.At(30, 45, 5220, 570));
  lblResult[0]->border = true;
  Shape2 = &page_.AddBox(result.At(30, 630, 5220, 1080));
  lblResult[1] = &page_.AddLabel(result.At(45, 630, 0, 0));
  lblResult[2] = &page_.AddLabel(result.At(45, 825, 0, 0));
  lblResult[3] = &page_.AddLabel(result.At(45, 630, 0, 0));
  lblResult[4] = &page_.AddLabel(result.At(45, 825, 0, 0));
  for (int i = 1; i <= 4; ++i) lblResult[static_cast<std::size_t>(i)]->SetAutoSize(true);
  lblResult[5] = &page_.AddLabel(result.At(45, 1280, 5100, 420));
  lblResult[5]->SetFont(8);
  const double gridTops[5] = {1770, 1980, 2190, 2400, 2610};
  for (std::size_t r = 0; r < 5; ++r) {
    const double top = gridTops[r];
    lblMain[r] = &page_.AddLabel(result.At(90, top, 1635, 210));
    lblMain[10 + r] = &page_.AddLabel(result.At(1740, top, 1155, 210), Align::Right);
    lblMain[20 + r] = &page_.AddLabel(result.At(2910, top, 870, 210));
    lblMain[30 + r] = &page_.AddLabel(result.At(3800, top, 1380, 210), Align::Right);
    for (std::size_t c = 0; c < 4; ++c) lblMain[10 * c + r]->SetFont(8);
  }

  // Cautions with their icon.
  const Frame cautions = kPriForm.Inner(30, 6855);
  page_.AddPicture(kPriForm.At(30, 6855, 10455, 700)).border = true;
  const Rect icon = cautions.At(90, 110, 480, 480);
  page_.AddLine(icon.x + icon.width / 2, icon.y, icon.x, icon.y + icon.height, 30);
  page_.AddLine(icon.x, icon.y + icon.height, icon.x + icon.width, icon.y + icon.height, 30);
  page_.AddLine(icon.x + icon.width, icon.y + icon.height, icon.x + icon.width / 2, icon.y, 30);
  page_.AddLine(icon.x + icon.width / 2, icon.y + 150, icon.x + icon.width / 2, icon.y + 330, 45);
  page_.AddLine(icon.x + icon.width / 2, icon.y + 385, icon.x + icon.width / 2, icon.y + 430, 45);
  for (std::size_t i = 0; i < 3; ++i) {
    lblCare[i] = &page_.AddLabel(cautions.At(690, 20 + 220 * static_cast<double>(i), 9700, 220));
    lblCare[i]->SetFont(8);
  }

  // Graph.
  PicGra = &page_.AddGraphArea({3000, 8610, 5385, 2625}, 1, 1);
  Shape1 = &page_.AddBox(kPriForm.At(2265, 8115, 5430, 2655));
  const double scaleTops[5] = {8010, 8670, 9330, 9990, 10650};
  for (std::size_t i = 0; i < 5; ++i) {
    lblHSCAL[i] = &page_.AddLabel(kPriForm.At(1560, scaleTops[i], 660, 240), Align::Right);
    lblHSCAL[5 + i] = &page_.AddLabel(kPriForm.At(7800, scaleTops[i], 900, 240));
    lblHSCAL[10 + i] = &page_.AddLabel(kPriForm.At(8715, scaleTops[i], 900, 240), Align::Right);
  }
  lblHSCAL[0]->SetCaption(" ");
  const double timeLefts[6] = {1920, 2970, 4050, 5130, 6210, 7200};
  for (std::size_t i = 0; i < 6; ++i)
    lblWScal[i] = &page_.AddLabel(kPriForm.At(timeLefts[i], 10890, 720, 240), Align::Center);
  lblGRA[0] = &page_.AddLabel(kPriForm.At(1560, 7650, 0, 0));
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
  Line2 = &page_.AddLine(kPriForm.x + 120, kPriForm.y + 11100, kPriForm.x + 720, kPriForm.y + 11100,
                         15, 0);
  Line3 = &page_.AddLine(kPriForm.x + 120, kPriForm.y + 11370, kPriForm.x + 720, kPriForm.y + 11370,
                         30, kDarkGrey);
}

void frmprifrm1::Load() {
  try {
    Fill();
  } catch (const std::exception&) {
    ReportFillFault(owner_);
  }
}

void frmprifrm1::Fill() {
  QTNMAIN::gPatternTime = 0;
  QTNMAIN::gGraphDivCount = 5;
  TakePageNumber(*lblPageNo);
  LblHead->SetCaption("[" + Message(213) + "]");
  lbltitle->SetCaption(User().PriTitle());

  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord* record = QTNMAIN::CurrentRecord();
  if (!record) rt::Raise(91, "no current record");
  // A missing picture leaves its box empty; the page goes on.
  PicForm->path = rt::ResolvePath(QTNMAIN::gDataDir + "mchpic" + std::to_string(kind + 1) +
                                  std::to_string(record->Transmission + 1) + "p.bmp");

  FillSettings();
  FillParameters();
  for (std::size_t i = 0; i < 3; ++i)
    lblCare[i]->SetCaption(Message(static_cast<int16_t>(1421 + i)));
  FillResults();
  if (!FillPattern()) return;
  FillLegend();
  if (Graph().draw) {
    PageGraph graph;
    graph.page = GraphPage::Standard;
    graph.area = PicGra;
    for (std::size_t i = 0; i < lblWScal.size(); ++i) graph.timeLabels[i] = lblWScal[i];
    for (std::size_t i = 0; i < lblHSCAL.size(); ++i) graph.valueLabels[i] = lblHSCAL[i];
    graph.torqueLegend = Line3;
    Graph().draw(graph, record->PatternKind);
  }
}

void frmprifrm1::FillSettings() {
  CUserMaster& user = User();
  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord& record = *QTNMAIN::CurrentRecord();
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

void frmprifrm1::FillParameters() {
  CUserMaster& user = User();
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

void frmprifrm1::FillResults() {
  CUserMaster& user = User();
  const MechRecord& record = *QTNMAIN::CurrentRecord();
  lblResult[0]->SetCaption(user.ResultStatus(0) + user.ResultStatus(1) + "\r\n" +
                           QTNMAIN::gPrjManager->ResultMotComent(1));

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
  // A judged ratio over its limit gets a frame, which shows on a sheet
  // printed without colours.
  lblMain[30]->border = ColourOf(record.ResultInertiaColor) == kRed;
  lblMain[31]->border = ColourOf(record.ResultPeakColor) == kRed;
  lblMain[32]->border = ColourOf(record.ResultRmsColor) == kRed;
  if (currentShown) lblMain[33]->border = ColourOf(record.ResultCurrentColor) == kRed;
}

void frmprifrm1::ShowGraphFrame(bool visible) {
  Shape1->visible = visible;
  Line2->visible = visible;
  Line3->visible = visible;
}

bool frmprifrm1::FillPattern() {
  const int16_t kind = QTNMAIN::gMechKind;
  if (kind == 8 || kind == 9) {
    ShowGraphFrame(false);
    return false;
  }
  ShowGraphFrame(true);
  const MechRecord& record = *QTNMAIN::CurrentRecord();
  PosPatternWork& w = QTNMAIN::gPosPattern;
  if (record.RespLevel == 3) {
    w.gSettleTime = static_cast<double>(record.UserSettleTime);
  } else {
    w.gRespLevel = record.RespLevel;
    std::string text;
    QTNMAIN::GetSettleTimeText(text);
    w.gSettleTime = PatternValue(text);
  }
  for (std::size_t k = 0; k < 10; ++k) {
    w.gPosRowFlag[k] = record.PosRunOn[k];
    w.gPosDist[k] = PatternValue(record.PosDist[k]);
    w.gPosTime[k] = PatternValue(record.PosTime[k]);
    w.gPosSpeed[k] = PatternValue(record.PosSpeed[k]);
    w.gPosAccTime[k] = PatternValue(record.PosAccTime[k]);
    w.gPosDecTime[k] = PatternValue(record.PosDecTime[k]);
    w.gPosDwell[k] = PatternValue(record.PosDwell[k]);
  }
  if (QTNMAIN::gResultShown != 1) {
    ShowGraphFrame(false);
    return false;
  }
  return true;
}

void frmprifrm1::FillLegend() {
  const int16_t kind = QTNMAIN::gMechKind;
  const MechRecord& record = *QTNMAIN::CurrentRecord();
  const int16_t axis = QTNMAIN::gGraphAxisChoice;
  lblGRA[0]->SetCaption(axis == 1 ? Text(1327) : Text(1312));
  lblGRA[1]->MoveLeft(lblGRA[0]->Left() + lblGRA[0]->Width() + 100);
  const int16_t code =
      kind == 4 ? 4 : (record.PatternKind == 0 ? record.PosGraphUnit : record.SpdGraphUnit);
  QTNMAIN::gGraphSpeedUnit = code;
  std::string unit;
  if (code >= 0 && code <= 3) {
    static const int kMetric[4] = {1313, 1314, 1324, 1325};
    unit = record.UnitSystem != 0 ? "[" + Text(1466 + code) + "]" : Text(kMetric[code]);
  } else if (code == 4) {
    unit = Text(1315);
  } else if (code == 5) {
    unit = Text(1326);
  }
  if (axis == 1) unit = Text(1326);
  lblGRA[1]->SetCaption(unit);
  lblGRA[2]->SetCaption(Text(1316));
  if (kind == 11) {
    std::string value;
    std::string force;
    QTNMAIN::FormatResultValue(1, "&HF005", value, force, "SEL", 0);
    lblGRA[3]->SetCaption("[" + force + "]");
  } else {
    lblGRA[3]->SetCaption(record.UnitSystem != 0 ? Text(1328) : Text(1317));
  }
  lblGRA[4]->SetCaption(Text(1318));
  lblGRA[5]->SetCaption(Text(1319));
  lblGRA[6]->SetCaption(Text(1312));
  lblGRA[7]->SetCaption(Text(1316));
  lblGRA[8]->SetCaption(Text(1321));
  lblGRA[9]->SetCaption(Text(1322));
}

}  // namespace printing
