/*
 * Holds the numbers, texts, error, stage, advice messages and judgement flags of one sizing run,
 * and resets them at two depths: ClearCalcResults at the start of each run, ResetCalcContext back
 * to program start. Errors go through FailRun into ShowErrMsg, which writes the status bar and
 * keeps the text. ShowErrDetail then picks advice lines by error number, the stage reached or the
 * failed check, fills gCalcMessages and shows the lines in a box.
 */
#include "calc/state/calc_context.h"

#include <utility>

#include "data/setup_state.h"
#include "platform/message_box.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/project.h"

namespace MSIZCAL {

CalcResultArray gCalcResults;
std::array<double, kResultCount> gCalcRaw{};
std::array<double, kInputCount> gCalcInputs{};
std::array<std::string, kFormulaCount> gCalcFormulas{};
int16_t gFormulaStep = 0;
int16_t gCalcError = 0;
int16_t gCalcStage = 0;
std::array<std::string, 7> gCalcMessages{};
FailedCheck gFailedCheck = FailedCheck::None;
int16_t gJudgeInertia = 0;
int16_t gJudgeNG = 0;
int16_t gJudgeWarn = 0;
int16_t gJudgePeakWarn = 0;
int16_t gJudgeCurrentNG = 0;
int16_t gJudgePower = 0;
int16_t gHoldFactorLow = 0;
std::string gTravelFormula;
std::string gGearRatioText;
std::string gRatioText;
double gMaxLoadTorque = 0;

// Leaves gCalcError, gCalcStage, gHoldFactorLow, gRatioText and gMaxLoadTorque as they are;
// ResetCalcContext clears them.
void ClearCalcResults() {
  gCurrentOver = 0;
  gCalcInputs.fill(0);
  gCalcResults.fill(0);
  gCalcRaw.fill(0);
  for (auto& f : gCalcFormulas) f.clear();
  for (auto& m : gCalcMessages) m.clear();
  gFailedCheck = FailedCheck::None;
  gFormulaStep = 0;
  // Set after the fill, which would leave it 0; written through the noting access, so while a run
  // records, R[59] counts as reached.
  gCalcResults[59] = 9.8;
  gJudgeInertia = gJudgeNG = gJudgeWarn = gJudgePeakWarn = gJudgeCurrentNG = gJudgePower = 0;
  if (auto* window = app::MainWindow())
    for (int label : {6, 10, 14}) window->SetResultLabelForeColor(label, rt::QBColor(0));
  gTravelFormula.clear();
  gGearRatioText.clear();
  gCalcDone = 0;
}

bool ResultsFellShort() {
  return gCalcError != 0 || gCalcDone == 0;
}

bool ResultNeverReached(int index) {
  if (index < 0 || index >= kResultCount || !ResultsFellShort()) return false;
  const auto i = static_cast<std::size_t>(index);
  // std::as_const reads through the const access; the writing access would, while recording, mark
  // the result as reached.
  return std::as_const(gCalcResults)[i] == 0 && !gCalcResults.WorkedWith(i);
}

void ResetCalcContext() {
  gCalcResults.fill(0);
  // Also stops the note, which ClearCalcResults leaves on or off as it was.
  gCalcResults.Record(false);
  gCalcRaw.fill(0);
  gCalcInputs.fill(0);
  for (auto& f : gCalcFormulas) f.clear();
  gFormulaStep = 0;
  gCalcError = 0;
  gCalcStage = 0;
  for (auto& m : gCalcMessages) m.clear();
  gFailedCheck = FailedCheck::None;
  gJudgeInertia = gJudgeNG = gJudgeWarn = gJudgePeakWarn = gJudgeCurrentNG = gJudgePower = 0;
  gHoldFactorLow = 0;
  gTravelFormula.clear();
  gGearRatioText.clear();
  gRatioText.clear();
  gMaxLoadTorque = 0;
}

void FailRun(int16_t n) {
  // Must precede ShowErrMsg, which keeps the text in gCalcMessages[0] only when gCalcError is 1.
  gCalcError = 1;
  QTNMAIN::ShowErrMsg(n);
}

void ParseRatioText(std::string& text, double& value, double& rounded) {
  text = rt::Trim(text);
  double numerator = 0, denominator = 0;
  const auto slash = text.find('/');
  if (slash != std::string::npos) {
    numerator = rt::ToNumber(text.substr(0, slash));
    denominator = rt::ToNumber(text.substr(slash + 1));
  }
  // A text without a slash, or with both parts 0, is read whole: "12" gives 12. "1/3" gives 0.3333
  // and rounded 0.333.
  if (numerator == 0 && denominator == 0)
    value = rt::ToNumber(text);
  else
    value = rt::Div(numerator, denominator);
  rounded = QTNMAIN::Round3(value);
}

}  // namespace MSIZCAL

namespace QTNMAIN {

void StoreCalcResult(int16_t index, double value) {
  rt::At(MSIZCAL::gCalcResults, index) = Round3(value);
}

void ShowErrMsg(int16_t n) {
  platform::Ui().SetBusyCursor(false);
  // Error n has message 900 + n: error 12 shows message 912.
  const std::string text = GetMsgText(static_cast<int16_t>(900 + n));
  app::SetStatusBar(text, rt::QBColor(12));
  if (MSIZCAL::gCalcError == 1) MSIZCAL::gCalcMessages[0] = text;
  // Errors 7, 197, 237 and 238 reach ShowErrDetail, but AdviceLines selects no lines for them, so
  // no box appears.
  switch (n) {
    case 6:
    case 7:
    case 8:
    case 9:
    case 10:
    case 24:
    case 25:
    case 87:
    case 197:
    case 198:
    case 237:
    case 238:
      ShowErrDetail(n);
      break;
    default:
      break;
  }
}

namespace {

// The three advice lines of a holding torque above its limit, by the
// amplifier: the multi-axis line, the reduced factor, any other.
int16_t HoldingAdvice() {
  // The range test comes first, so a kind outside 0..12 never indexes gMultiAxisV5M.
  const bool v5m =
      gMechKind >= 0 && gMechKind <= 12 && gMultiAxisV5M[static_cast<std::size_t>(gMechKind)] == -1;
  if (v5m) return 997;
  return MSIZCAL::gHoldFactorLow == -1 ? 993 : 963;
}

// The advice lines of error n by the stage reached; the run's own check
// goes first when it kept one.
std::vector<int16_t> AdviceLines(int16_t n, bool& stageNote) {
  using MSIZCAL::gCalcStage;
  stageNote = false;
  // A kept failed check takes precedence over the stage, and stageNote stays false for it.
  if (n == 10 && MSIZCAL::gFailedCheck != MSIZCAL::FailedCheck::None)
    return FailedCheckAdvice(MSIZCAL::gFailedCheck);
  int first = 0, count = 0;
  switch (n) {
    case 6:
      first = 30;
      count = 5;
      break;
    case 8:
      first = 35;
      count = 4;
      break;
    case 9:
      first = 39;
      count = 3;
      break;
    case 10:
      switch (gCalcStage) {
        case 1:
          first = 42;
          count = 4;
          break;
        case 2:
          first = 46;
          count = 4;
          break;
        case 3:
          first = 50;
          count = 4;
          break;
        case 4:
          first = 54;
          count = 3;
          break;
        case 5:
          // Stage 5 has advice only when R[34] is nonzero; otherwise there are no lines and no
          // box.
          if (MSIZCAL::gCalcResults[34] != 0) first = 57, count = 3;
          break;
        case 8:
          first = 237;
          count = 1;
          break;
        default:
          break;
      }
      break;
    case 24:
      first = HoldingAdvice() - 900;
      count = 3;
      break;
    case 25:
      first = 75;
      count = 4;
      break;
    case 87:
      first = 88;
      count = 4;
      break;
    case 198:
      first = 167;
      count = 4;
      break;
    default:
      break;
  }
  std::vector<int16_t> lines;
  for (int i = 0; i < count; ++i) lines.push_back(static_cast<int16_t>(900 + first + i));
  // Any error with lines gets the stage-8 note, not only error 10: error 6 at stage 8 gets it too.
  stageNote = count != 0 && gCalcStage == 8;
  return lines;
}

}  // namespace

std::vector<int16_t> FailedCheckAdvice(MSIZCAL::FailedCheck check) {
  using MSIZCAL::FailedCheck;
  switch (check) {
    case FailedCheck::None:
      return {};
    case FailedCheck::NoCandidate:
      return {1174, 1175};
    case FailedCheck::LoadTorque:
      return {942, 943, 944, 945};
    case FailedCheck::InertiaRatio:
      return {946, 947, 948, 949};
    case FailedCheck::PeakTorque:
      return {950, 951, 952, 953};
    case FailedCheck::EffectiveTorque:
      return {954, 955, 956};
    case FailedCheck::HoldingTorque: {
      const int16_t a = HoldingAdvice();
      return {1176, a, static_cast<int16_t>(a + 1), static_cast<int16_t>(a + 2)};
    }
    case FailedCheck::RmsCurrent:
      return {1177, 1142, 1144, 1145};
    case FailedCheck::MeanPower:
      return {1137, 973, 974};
    case FailedCheck::BrakeFamily:
      return {1121, 1178};
    case FailedCheck::NoAmplifier:
      return {1179, 1180};
  }
  return {};
}

std::string FailedCheckCause() {
  const std::vector<int16_t> lines = FailedCheckAdvice(MSIZCAL::gFailedCheck);
  return lines.empty() ? std::string() : GetMsgText(lines.front());
}

void ShowErrDetail(int16_t n) {
  bool stageNote = false;
  const std::vector<int16_t> lines = AdviceLines(n, stageNote);
  if (lines.empty()) return;
  std::string box;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string line = GetMsgText(lines[i]);
    box += line + "\n";
    MSIZCAL::gCalcMessages[i + 1] = line;
  }
  if (stageNote) {
    const std::string a = GetMsgText(973), b = GetMsgText(974);
    box += a;
    // The note texts take slots 2 and 3 whatever the advice put there: error 10 at stage 8 leaves
    // 1137 in slot 1 and the note in slots 2 and 3.
    MSIZCAL::gCalcMessages[2] = a;
    box += "\n";
    box += b;
    MSIZCAL::gCalcMessages[3] = b;
  }
  platform::Ui().ShowPlainMessage(box, platform::MB_OK | platform::MB_ICONEXCLAMATION,
                                  GetMsgText(434));
}

}  // namespace QTNMAIN
