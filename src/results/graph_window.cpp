/*
 * Drives the graph window. Load fills the captions and the speed-axis list and loads the record's
 * pattern. The first Activate after it builds the graph data and draws the whole pattern, and the
 * axis list, the time-per-division box and the scroll bar redraw it through Draw. The speeds in
 * gGraphSpeed are converted in place between the machine's unit and motor r/min, so each
 * conversion must match a change of axis choice. Every handler runs inside Trapped, and the window
 * shares its time-axis and speed state with the graph module through the QTNMAIN globals.
 */
#include "results/graph_window.h"

#include <cmath>

#include "calc/load/calc_inputs.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/mech_record.h"
#include "results/graph_state.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"

namespace results {

namespace {

using QTNMAIN::gGraphSpeed;

// The gGraphSpeedUnit code for motor r/min; the codes below it are the machine's speed units.
constexpr int16_t kMotorRpmUnit = 5;
// No more divisions than the scroll bar counts.
constexpr double kMaxDivisions = 32767;

// Raises kObjectNotSet when no record is current, so every caller can rely on the reference it
// gets.
const MechRecord& Record() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  if (!r) rt::Raise(rt::kObjectNotSet, "no current record");
  return *r;
}

void SetStatus(const std::string& text, rt::Colour colour) {
  app::SetStatusBar(text, colour);
}

}  // namespace

// Returns the text of the axis list's machine-speed item and the speed kind that the r/min
// conversions use. Mechanism kind 4 always takes kind 4, whatever the unit. Speed units 1 to 3
// pick their inch texts only in unit system 2, and any unit outside 1 to 4 falls back to kind 0.
std::pair<int32_t, int16_t> GraphWindow::MachineSpeedItem(int16_t mechKind, int16_t unitSystem,
                                                          int16_t speedUnit) {
  // The gravitational system keeps metric lengths: only the inch system
  // names inch units.
  const bool inch = unitSystem == 2;
  if (mechKind == 4) return {1268, 4};
  switch (speedUnit) {
    case 1:
      return {inch ? 1467 : 1265, 1};
    case 2:
      return {inch ? 1468 : 1269, 2};
    case 3:
      return {inch ? 1469 : 1270, 3};
    case 4:
      return {1268, 4};
    default:
      return {inch ? 1466 : 1264, 0};
  }
}

// Keeps the table's steps that split the pattern into at most kMaxDivisions divisions. With a 100
// s pattern, a step of 0.001 would need 100000 divisions and is left out. The list may come out
// empty.
std::vector<double> GraphWindow::OfferedSteps(double patternTime) {
  std::vector<double> steps;
  for (double v : kDivTable)
    if (patternTime / v <= kMaxDivisions) steps.push_back(v);
  return steps;
}

// The divisions needed to cover the pattern, never fewer than the five in view: 2.0 s at 0.3 s is
// 6.67 and so 7, while 1.2 s at 0.3 s is 4 and is raised to 5.
int16_t GraphWindow::DivisionCount(double patternTime, double step) {
  if (step <= 0) return 5;
  const double q = patternTime / step;
  // The times are kept to milliseconds: a quotient a rounding error above a
  // whole number is that number.
  const double n = std::ceil(q - q * 1e-9);
  if (n < 5) return 5;
  return n > kMaxDivisions ? static_cast<int16_t>(kMaxDivisions) : static_cast<int16_t>(n);
}

// Kinds 1 and 3 carry a factor of 60, and kinds 2 and 3 a factor of bigUnit, over the travel per
// revolution. FromMotorRpm undoes each case: with kind 0 and travel 10, a speed of 500 becomes 50
// and then 500 again.
double GraphWindow::ToMotorRpm(double v, int16_t speedKind, double travel, double bigUnit) {
  switch (speedKind) {
    case 1:
      return rt::Div(v * 60, travel);
    case 2:
      return rt::Div(bigUnit * v, travel);
    case 3:
      return rt::Div(bigUnit * v * 60, travel);
    default:
      return rt::Div(v, travel);
  }
}

double GraphWindow::FromMotorRpm(double n, int16_t speedKind, double travel, double bigUnit) {
  switch (speedKind) {
    case 1:
      return n / 60 * travel;
    case 2:
      return n / bigUnit * travel;
    case 3:
      return n / bigUnit / 60 * travel;
    default:
      return n * travel;
  }
}

// Only rt::RuntimeFault is caught: the status bar is cleared, the busy cursor released and a
// message shown. Other exceptions pass through.
template <typename F>
void GraphWindow::Trapped(F&& body) {
  try {
    body();
  } catch (const rt::RuntimeFault&) {
    SetStatus("", rt::kSysButtonFace);
    platform::Ui().SetBusyCursor(false);
    ComDialogs::ShowMessage(self_, QTNMAIN::GetMsgText(452), platform::MB_ICONINFORMATION,
                            QTNMAIN::GetMsgText(435));
  }
}

void GraphWindow::Load() {
  const MechRecord& rec = Record();
  const int16_t kind = QTNMAIN::gMechKind;
  // Length per big unit for the conversions of speed kinds 2 and 3: 12 in unit system 2, else
  // 1000.
  mLengthPerBigUnit = rec.UnitSystem == 2 ? 12 : 1000;
  // Any nonzero value lets the next Activate build and draw the graph, once.
  mFirstActivate = -1;

  port_.SetCaption(app::Text(1311));
  std::string axisTitle = app::Text(1439);
  // For the linear mechanism the axis title keeps only the text before its '/'.
  if (kind == 11 && axisTitle.find('/') != std::string::npos)
    axisTitle = rt::Trim(axisTitle.substr(0, axisTitle.find('/')));
  port_.SetLabel(0, axisTitle);

  port_.ClearAxisItems();
  // Makes the cmbTRGRA_Click call below only record the axis index: the speeds are not built yet,
  // so nothing may be converted or drawn.
  mSkipUnitClick = 1;
  const int16_t speedUnit = rec.PatternKind == 0 ? rec.PosSpeedUnit : rec.SpdSpeedUnit;
  const auto [itemText, speedKind] = MachineSpeedItem(kind, rec.UnitSystem, speedUnit);
  port_.AddAxisItem(app::Text(itemText));
  mMachineSpeedKind = speedKind;
  QTNMAIN::gGraphSpeedUnit = mMachineSpeedKind;
  int items = 1;
  // Motor r/min is offered for every mechanism kind except 11.
  if (kind != 11) {
    port_.AddAxisItem(app::Text(1266));
    ++items;
  }
  // A choice of motor r/min made for another kind cannot stand on the linear
  // motor's one-item list.
  const int choice = QTNMAIN::gGraphAxisChoice >= 0 && QTNMAIN::gGraphAxisChoice < items
                         ? QTNMAIN::gGraphAxisChoice
                         : 0;
  port_.SetAxisIndex(choice);
  cmbTRGRA_Click();

  port_.SetLabel(2, app::Text(1316));
  port_.SetLabel(3, QTNMAIN::TorqueAxisCaption(rec.UnitSystem));
  static constexpr std::array<std::pair<int, int32_t>, 7> kLabels = {
      {{4, 1318}, {5, 1319}, {6, 1312}, {7, 1316}, {8, 1321}, {9, 1322}, {10, 1323}}};
  for (const auto& [index, text] : kLabels) port_.SetLabel(index, app::Text(text));

  LoadPatternData();

  std::vector<std::string> steps;
  for (double v : kDivTable) steps.push_back(GRAPH::PlainNumber(v));
  port_.SetStepItems(steps);
}

// A pattern kind other than 0 or 1 loads nothing.
void GraphWindow::LoadPatternData() {
  const MechRecord& rec = Record();
  if (rec.PatternKind == 0) QTNMAIN::LoadPosPattern();
  if (rec.PatternKind == 1) QTNMAIN::LoadSpeedPattern();
}

// Rebuilds the graph data from a zero pattern time and five divisions. The speeds come back in the
// machine's unit, so a motor r/min choice converts every nonzero one again.
void GraphWindow::Activate() {
  if (mFirstActivate == 0) return;
  mFirstActivate = 0;
  Trapped([this] {
    GRAPH::ClearGraph(port_);
    gGraphSpeed.fill(0);
    QTNMAIN::gPatternTime = 0;
    QTNMAIN::gGraphDivCount = 5;
    mPointCount = GRAPH::BuildWindowGraphData();
    if (QTNMAIN::gPatternTime != 0) {
      std::vector<std::string> items;
      for (double v : OfferedSteps(QTNMAIN::gPatternTime)) items.push_back(GRAPH::PlainNumber(v));
      port_.SetStepItems(items);
    }
    if (QTNMAIN::gGraphAxisChoice == 1) {
      ConvertSpeeds(true, true);
      QTNMAIN::gGraphSpeedUnit = kMotorRpmUnit;
    }
    // A time per division kept from an earlier choice sets the scroll range for the new pattern
    // time.
    if (QTNMAIN::gGraphUserStep != 0) SetScrollRange();
    port_.CentreOverOwner();
    Draw(0, 0);
  });
}

void GraphWindow::cmbTRGRA_Click() {
  Trapped([this] {
    const int index = port_.AxisIndex();
    if (mSkipUnitClick != 0) {
      mSkipUnitClick = 0;
    } else {
      // Converts only on a real change of index: the conversion works on gGraphSpeed in place, and
      // a second one in the same direction would apply the factor twice. A positioning pattern
      // converts the rows with a speed text, a speed pattern every nonzero speed.
      if (index != mPrevAxisIndex) {
        const bool toMotor = index == 1;
        ConvertSpeeds(toMotor, Record().PatternKind == 1);
        QTNMAIN::gGraphSpeedUnit = toMotor ? kMotorRpmUnit : mMachineSpeedKind;
      }
      Draw(0, 0);
    }
    mPrevAxisIndex = index;
    QTNMAIN::gGraphAxisChoice = static_cast<int16_t>(index);
  });
}

void GraphWindow::CmbXDiv_Commit() {
  Trapped([this] {
    const std::string text = rt::Trim(port_.StepText());
    double typed = 0;
    if (!rt::ParseLocaleNumber(text, typed)) {
      QTNMAIN::ShowErrMsg(2);
      return;
    }
    // The typed time is rounded to milliseconds before it is checked.
    const double step = QTNMAIN::Round3(typed);

    const std::vector<std::string> items = port_.StepItems();
    // The smallest allowed step is the first offered item, or the pattern time over kMaxDivisions
    // when there are no items. An item that does not parse raises a type mismatch, which Trapped
    // reports.
    double smallest = QTNMAIN::gPatternTime / kMaxDivisions;
    if (!items.empty() && !rt::ParseLocaleNumber(rt::Trim(items.front()), smallest))
      rt::Raise(rt::kTypeMismatch, items.front());
    if (step < smallest || step > kMaxUserStep) {
      // A refused value changes nothing: the graph stays, the box shows the
      // time per division it is drawn with again, and the scroll bar goes on
      // scrolling that scale.
      SetStatus(app::Text(2155) + " " + rt::Format(smallest, "#####0.000") + app::Text(2269),
                rt::RGB(255, 0, 0));
      port_.SetStepText(GRAPH::PlainNumber(GRAPH::gGraphStep));
      return;
    }
    QTNMAIN::gGraphUserStep = step;
    // The accepted step goes back into the box before Draw(1, 0), because a screen redraw takes
    // its time per division from the box's text.
    port_.SetStepText(GRAPH::PlainNumber(step));
    // A new scale starts at the beginning of the pattern.
    port_.SetScrollValue(0);
    SetScrollRange();
    GRAPH::ClearGraph(port_);
    port_.CentreOverOwner();
    Draw(1, 0);
    SetStatus("", rt::kSysButtonFace);
  });
}

void GraphWindow::HScroll1_Change() {
  Trapped([this] {
    const double step = QTNMAIN::gGraphUserStep;
    // Without a time per division of the user's the whole pattern is in view.
    if (step == 0) return;
    const double t0 = port_.ScrollValue() * step;
    // A start beyond the last full view of five divisions is not drawn.
    if (t0 <= (QTNMAIN::gGraphDivCount - 5) * step) Draw(1, t0);
  });
}

// Five divisions are in view, so the bar's maximum is the division count less five. A 6 s pattern
// at 0.5 s has 12 divisions, a maximum of 7, and views starting at up to 3.5 s.
void GraphWindow::SetScrollRange() {
  QTNMAIN::gGraphDivCount = DivisionCount(QTNMAIN::gPatternTime, QTNMAIN::gGraphUserStep);
  port_.SetScrollMax(QTNMAIN::gGraphDivCount - 5);
}

// Every redraw clears first, so a pattern kind other than 0 or 1 leaves the graph empty. The speed
// pattern's torque is drawn for parts 0 to mPointCount - 1, as the build reported.
void GraphWindow::Draw(int16_t redraw, double startTime) {
  GRAPH::ClearGraph(port_);
  const MechRecord& rec = Record();
  if (rec.PatternKind == 0)
    GRAPH::DrawPositioningGraph(port_, GRAPH::Mode::Screen, redraw, startTime);
  if (rec.PatternKind == 1)
    GRAPH::DrawSpeedPatternGraph(port_, GRAPH::Mode::Screen, redraw, startTime,
                                 static_cast<int16_t>(mPointCount - 1));
}

// Travel per revolution from the first calculation result. Speed kind 4 takes it as it is; the
// other kinds divide it by 25.4 in unit system 2.
double GraphWindow::Travel(int16_t speedKind) const {
  const double perRev = MSIZCAL::gCalcResults[0];
  if (speedKind == 4) return perRev;
  return Record().UnitSystem == 2 ? perRev / 25.4 : perRev;
}

void GraphWindow::ConvertSpeeds(bool toMotor, bool everyNonZero) {
  const double travel = Travel(mMachineSpeedKind);
  const MechRecord& rec = Record();
  // With everyNonZero the speeds are picked by value. Otherwise index p is converted only when the
  // record has a non-empty speed text at p, so indexes beyond PosSpeed are left alone.
  for (std::size_t p = 0; p < gGraphSpeed.size(); ++p) {
    const bool convert =
        everyNonZero ? gGraphSpeed[p] != 0 : p < rec.PosSpeed.size() && !rec.PosSpeed[p].empty();
    if (!convert) continue;
    gGraphSpeed[p] =
        toMotor ? ToMotorRpm(gGraphSpeed[p], mMachineSpeedKind, travel, mLengthPerBigUnit)
                : FromMotorRpm(gGraphSpeed[p], mMachineSpeedKind, travel, mLengthPerBigUnit);
  }
}

}  // namespace results
