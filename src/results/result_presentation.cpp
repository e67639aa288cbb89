// The result presentation: the motor and amplifier lines, the five result
// rows, the amplifier line's wrapping and the B/C pairing rule.
#include "results/result_presentation.h"

#include <array>
#include <utility>

#include "app/prj_manager.h"
#include "calc/linear/linear_steps.h"
#include "calc/pattern/peak_torque.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/catalog_globals.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "platform/message_box.h"
#include "runtime/codes.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/units_master.h"

namespace QTNMAIN {

int16_t gJudgeAny = 0;
int16_t gResultTextThreeLines = 0;
std::string gAmpNamePrefix;
std::string gShownMotorName;
std::string gShownAmpName;
std::string gPowerUnitSmall;
std::string gPowerUnitLarge;

void ResetResultPresentation() {
  gJudgeAny = 0;
  gResultTextThreeLines = 0;
  gAmpNamePrefix.clear();
  ClearShownNames();
}

void ClearShownNames() {
  gShownMotorName.clear();
  gShownAmpName.clear();
}

namespace {

using app::Text;
using rt::ReplaceAll;
using Row = std::array<std::string, 3>;

std::string StatusText(int16_t i) {
  return catalog::User() ? catalog::User()->ResultStatus(i) : std::string();
}

double R(int index) {
  return std::as_const(MSIZCAL::gCalcResults)[static_cast<std::size_t>(index)];
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

int16_t MotorSeriesId(const MechRecord& r) {
  return static_cast<int16_t>(rt::LowByte(r.MotorCode) - 1);
}

bool MultiAxisLine() {
  if (gMechKind < 0 || gMechKind > kMechDataUpper) return false;
  const auto k = static_cast<std::size_t>(gMechKind);
  return gMultiAxisV5M[k] == -1 || gMultiAxisV6W[k] == -1 || gMultiAxisV8W[k] == -1;
}

// Writes a caption of the panel and, where the panel keeps it, the record's
// copy of it.
void Put(int label, std::string* field, const std::string& caption) {
  if (app::MainWindowPort* w = app::MainWindow()) w->SetResultLabelCaption(label, caption);
  if (field) *field = caption;
}

// A value converted into the record's unit system: the value text into label
// `label`, its unit in brackets into the next one.
void PutValue(int label, Row& fields, double value, const char* code) {
  std::string text, unit;
  FormatResultValue(value, code, text, unit, "SEL", 0);
  Put(label, &fields[0], text);
  Put(label + 1, &fields[1], "[" + unit + "]");
}

std::string NotReachedText() {
  std::string text = GetMsgText(1227);
  RightAlign(10, text);
  return text;
}

// The result of label `label` as PutValue writes it. A failed run may stop
// within the stage that shows a value, before the value is computed: the
// panel then says "n/a" without a unit, as the pages do, and shows no 0 that
// was never computed.
void PutResult(int label, Row& fields, const char* code) {
  const int index = PanelResultIndex(label);
  if (!MSIZCAL::ResultNeverReached(index)) return PutValue(label, fields, R(index), code);
  Put(label, &fields[0], NotReachedText());
  Put(label + 1, &fields[1], "");
}

std::string Ratio(double value, const std::string& mark = "%") {
  return rt::Format(value, "###0.0") + mark;
}

// The brake mark, the gear head and the output of the chosen motor; the
// decorated name is kept for the result copy.
std::string MotorLine(const MechRecord& r) {
  std::string name = MSIZCAL::gSelMotorName;
  const int16_t series = MotorSeriesId(r);
  if (r.BrakeOpt != 0) {
    if (name.find("(J)") != std::string::npos) {
      name = ReplaceAll(name, "(J)", "B(J)");
    } else if (series == 47 || series == 48) {
      // The sealed motors end in "J"; their brake variant ends in "BJ".
      name = rt::LeftChars(name, rt::CharCount(name) == 0 ? 0 : rt::CharCount(name) - 1) + "BJ";
    } else {
      name += "B";
    }
  }
  const int16_t gearKind = rt::LowByte(r.GearCode);
  if (gearKind != 0) name += Text(134 + gearKind) + "(" + MSIZCAL::gGearText + ")";
  gShownMotorName = name;

  const double out = MSIZCAL::gSelOutput;
  std::string output;
  if (gMechKind == 11) {
    output = out >= 1000 ? " [" + rt::Format(out / 1000, "####.0##") + gPowerUnitLarge + "]"
                         : " [" + rt::NumberText(out) + gPowerUnitSmall + "]";
  } else if (gMotIndexRec.DDFlag == 0) {
    output = out >= 1 ? " [" + rt::Format(out, "0.0") + gPowerUnitLarge + "]"
                      : " [" + rt::NumberText(out * 1000) + gPowerUnitSmall + "]";
  } else if (gMotIndexRec.DDFlag == 1) {
    output = " [" + rt::NumberText(out) + gPowerUnitSmall + "]";
  }
  // The ratio stands after the output only when the gear head's entry in the
  // name does not show it already: the line names it once.
  if (gearKind != 0 && MSIZCAL::gGearText.find(MSIZCAL::gGearRatioText) == std::string::npos)
    output += " (" + MSIZCAL::gGearRatioText + ")";

  if (gMechKind != 11) return name + output;
  // The cooling word of a linear motor stands before the model, a blank
  // between them.
  std::string cooling = catalog::User() ? catalog::User()->SeriesStatus(7) : std::string();
  if (!cooling.empty() && cooling.back() != ' ') cooling += ' ';
  return cooling + name + output;
}

// The amplifier model with its variant, pairing rule, sub-name and
// regenerative device; kept for the result copy.
std::string AmplifierLine(const MechRecord& r) {
  std::string amp = MSIZCAL::gSelAmpName;
  if (MSIZCAL::gSelOutput > 7 && amp.rfind("QS-V5S", 0) == 0 && EndsWith(amp, "CP"))
    amp = rt::LeftChars(amp, rt::CharCount(amp) - 3);
  // Only a known prefix is put in parentheses: an empty pair would be a stray
  // "()" in the result, the record and the XML copy.
  if (rt::HighByte(r.AmpCode) != 1 && !gAmpNamePrefix.empty()) amp += "(" + gAmpNamePrefix + ")";
  ApplySeriesPairRule(amp);
  const std::string& subName = gAmpSeries.SubName[0];
  if (!subName.empty() && subName != "0") amp += subName;
  switch (MSIZCAL::gRegenOptionUsed) {
    case 1:
      amp += " " + MSIZCAL::gSelRegenOption;
      break;
    case 2:
      amp += " " + GetMsgText(118);
      break;
    default:
      if (!MultiAxisLine()) amp += " " + GetMsgText(105);
      break;
  }
  gShownAmpName = amp;
  return amp;
}

// A ratio judges the chosen motor. After a run that ended without one, the
// arrays hold the last candidate examined, a motor the panel names nowhere:
// its values stay as the load's demand, its ratios are left empty.
bool MotorNamed() {
  return MSIZCAL::gCalcError == 0;
}

std::string MotorRatio(double value, const std::string& mark = "%") {
  return MotorNamed() ? Ratio(value, mark) : std::string();
}

// The rows of a winding machine, whatever the stage.
void WindingRows(MechRecord& r) {
  PutResult(5, r.ResultInertia, "&H000C");
  Put(7, &r.ResultInertia[2], "-");
  std::string text, unit;
  FormatResultValue(R(PanelResultIndex(9)), "&H0006", text, unit, "SEL", 0);
  Put(9, &r.ResultPeak[0],
      MSIZCAL::ResultNeverReached(PanelResultIndex(9)) ? NotReachedText() : text);
  Put(10, &r.ResultPeak[1], GetMsgText(1470));
  Put(11, &r.ResultPeak[2], MotorRatio(R(PanelResultIndex(11))));
  PutResult(13, r.ResultRms, "&H0006");
  Put(15, &r.ResultRms[2], MotorRatio(R(PanelResultIndex(15))));
  if (gMechKind == 9) {
    PutResult(17, r.ResultRegen, "&H000C");
    Put(19, &r.ResultRegen[2], MotorRatio(R(PanelResultIndex(19))));
  } else {
    for (int i = 0; i < 3; ++i) Put(17 + i, &r.ResultRegen[static_cast<std::size_t>(i)], "");
  }
}

// The rows of the other kinds, each part from the stage that computes it.
void StagedRows(MechRecord& r) {
  const int16_t stage = MSIZCAL::gCalcStage;
  const bool linear = gMechKind == 11;
  if (stage >= 1) PutResult(5, r.ResultInertia, linear ? "&HF002" : "&H0017");
  if (stage >= 2) Put(7, &r.ResultInertia[2], MotorRatio(R(PanelResultIndex(7)), GetMsgText(106)));
  if (stage >= 3) {
    if (linear)
      PutValue(9, r.ResultPeak, MaxResult408(), "&HF005");
    else
      PutValue(9, r.ResultPeak, MaxResult32(), "&H0006");
  }
  if (stage >= 4) {
    PutResult(13, r.ResultRms, linear ? "&HF005" : "&H0006");
    Put(11, &r.ResultPeak[2], MotorRatio(R(PanelResultIndex(11))));
  }
  if (stage >= 5) Put(15, &r.ResultRms[2], MotorRatio(R(PanelResultIndex(15))));

  // With the rms-current row shown, the regenerative row moves down one row.
  const bool currentRow = MSIZCAL::gCurrentOver == -1;
  const int regenRow = currentRow ? 21 : 17;
  if (stage >= 6) {
    if (currentRow) {
      Put(17, &r.ResultCurrent[0], "");
      Put(18, &r.ResultCurrent[1], "");
      Put(19, &r.ResultCurrent[2], MotorRatio(R(PanelResultIndex(19))));
    }
    PutResult(regenRow, r.ResultRegen, MultiAxisLine() ? "&HF40F" : "&H000C");
  }
  if (stage >= 7)
    Put(regenRow + 2, &r.ResultRegen[2], MotorRatio(R(PanelResultIndex(regenRow + 2))));
}

void Clear() {
  gResultShown = 0;
  for (int i : {1, 3}) Put(i, nullptr, "");
  for (int i = 4; i <= 19; ++i) Put(i, nullptr, "");
  if (app::MainWindowPort* w = app::MainWindow()) w->SetResultCommentCaptions("", "");
  if (gPrjManager) {
    gPrjManager->UpdateResultValue(0);
    gPrjManager->EnabledCalcButton(false);
  }
}

}  // namespace

int PanelResultIndex(int label) {
  if (gMechKind == 8 || gMechKind == 9) {
    const bool regen = gMechKind == 9;
    switch (label) {
      case 5:
        return 282;
      case 9:
        return 293;
      case 11:
        return 297;
      case 13:
        return 294;
      case 15:
        return 298;
      case 17:
        return regen ? 295 : -1;
      case 19:
        return regen ? 296 : -1;
      default:
        return -1;
    }
  }
  const bool byTorques = gMechKind == 3 || gMechKind == 10;
  const bool linear = gMechKind == 11;
  const bool workpiece = MSIZCAL::gWorkpieceLoaded != 0;
  // With the rms-current row shown, the regenerative row moves down one row.
  const bool currentRow = MSIZCAL::gCurrentOver == -1;
  const int regenRow = currentRow ? 21 : 17;
  if (label == regenRow) return MultiAxisLine() ? 67 : 19;
  if (label == regenRow + 2) return 20;
  if (currentRow && label == 19) return 721;
  switch (label) {
    case 5:
      return byTorques ? 7 : linear ? 745 : workpiece ? 143 : 142;
    case 7:
      return byTorques ? 8 : linear ? 361 : workpiece ? 149 : 148;
    case 9:  // the larger of the peak torque and the largest load torque
      return linear ? 408 : 32;
    case 11:
      return linear ? 409 : 12;
    case 13:
      return linear ? 410 : 35;
    case 15:
      return linear ? 422 : 14;
    default:
      return -1;
  }
}

void ShowResults(const std::string& mode) {
  if (mode == "off") return Clear();

  MechRecord scratch;
  MechRecord* current = CurrentRecord();
  MechRecord& r = current ? *current : scratch;
  if (mode == "on" && MSIZCAL::gCalcError == 0) {
    Put(0, nullptr, StatusText(0));
    Put(1, &r.ResultMotor, MotorLine(r));
    const std::string amp = AmplifierLine(r);
    Put(2, nullptr, StatusText(2));
    Put(3, &r.ResultAmp, amp);
  }

  for (int i : {4, 8, 12, 16, 20}) Put(i, nullptr, StatusText(static_cast<int16_t>(i)));
  if (gMechKind == 8 || gMechKind == 9)
    WindingRows(r);
  else
    StagedRows(r);

  if (MSIZCAL::gJudgeNG != 0 || MSIZCAL::gJudgeWarn != 0) gJudgeAny = 1;
  if (gPrjManager) {
    gPrjManager->UpdateResultValue(-1);
    gPrjManager->EnabledCalcButton(true);
  }
}

void SplitResultText(const std::string& source, std::string& out) {
  gResultTextThreeLines = 0;
  const std::size_t blank = source.find(' ');
  if (blank == std::string::npos) {
    out = source;
    return;
  }
  // The blank ends the first line and starts the second one as well.
  const std::string head = source.substr(0, blank + 1);
  const std::string rest = source.substr(blank);
  const std::size_t orAt = rest.find("or");
  if (orAt == std::string::npos) {
    out = head + "\r\n" + rest;
    return;
  }
  out = head + "\r\n" + rest.substr(0, orAt + 2) + "\r\n" + rest.substr(orAt + 2);
  gResultTextThreeLines = -1;
}

void ApplySeriesPairRule(std::string& text) {
  const MechRecord* r = CurrentRecord();
  if (!r || rt::LowByte(r->AmpCode) - 1 != 20) return;
  const int16_t motor = MotorSeriesId(*r);
  if (motor != 32 && motor != 33) return;
  if (!text.empty()) {
    text = ReplaceAll(text, "/B/C", "");
    return;
  }
  platform::Ui().ShowPlainMessage(Text(3123), platform::MB_OK | platform::MB_ICONINFORMATION,
                                  Text(3037));
}

}  // namespace QTNMAIN
