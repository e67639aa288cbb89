// The advice notes after a result.
#include "results/advice_notes.h"

#include <cstdint>
#include <string>
#include <vector>

#include "calc/state/calc_context.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "platform/message_box.h"
#include "results/result_presentation.h"
#include "runtime/codes.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace QTNMAIN {

namespace {

using app::Text;

// Joins the texts with line breaks between them only, so {3124, 3125} gives Text(3124), "\r\n",
// Text(3125). The box has an OK button, the given icon and the caption Text(3037).
void Note(std::initializer_list<int32_t> lines, int32_t icon) {
  std::string text;
  for (int32_t n : lines) text += (text.empty() ? "" : "\r\n") + Text(n);
  platform::Ui().ShowPlainMessage(text, platform::MB_OK | icon, Text(3037));
}

int16_t MotorSeriesId(const MechRecord& r) {
  // The series id is the motor code's low byte minus one: a low byte of 48 gives series 47.
  return static_cast<int16_t>(rt::LowByte(r.MotorCode) - 1);
}

bool OutputChosenAutomatically() {
  // False when no user catalog is loaded.
  return catalog::User() && catalog::User()->MachOutPowerAuto();
}

}  // namespace

void ShowOutputPowerNote() {
  const MechRecord* r = CurrentRecord();
  if (!r) return;
  const int16_t series = MotorSeriesId(*r);
  // Only series 47 and 48 get this note. Automatic output ends it with 3132 and 3133; otherwise it
  // appears only on a judge warning, ending with 3134 and 3135.
  if (series != 47 && series != 48) return;
  if (OutputChosenAutomatically())
    Note({3129, 3130, 3131, 3132, 3133}, platform::MB_ICONEXCLAMATION);
  else if (MSIZCAL::gJudgeWarn != 0)
    Note({3129, 3130, 3131, 3134, 3135}, platform::MB_ICONEXCLAMATION);
}

void ShowMechKindNote() {
  const MechRecord* r = CurrentRecord();
  // No mechanism note is shown when BrakeOpt is nonzero.
  if (!r || r->BrakeOpt != 0) return;
  if (gMechKind == 1 || gMechKind == 6)
    Note({3124, 3125}, platform::MB_ICONINFORMATION);
  else if (gMechKind == 7 && MSIZCAL::gCalcInputs[100] > 0)
    Note({3124, 3126}, platform::MB_ICONINFORMATION);
}

void ShowMotorFamilyNote() {
  const MechRecord* r = CurrentRecord();
  // Any motor name containing "RN-YU" anywhere triggers the note.
  if (r && r->ResultMotor.find("RN-YU") != std::string::npos)
    Note({3119, 3127}, platform::MB_ICONINFORMATION);
}

void ShowMotorCodeNote() {
  const MechRecord* r = CurrentRecord();
  if (!r || r->TorqueUp != 1) return;
  const int16_t series = MotorSeriesId(*r);
  if (series == 51 || series == 52) Note({3136}, platform::MB_ICONEXCLAMATION);
}

// Each note is a modal box, so they appear one after another in this order; the series pair rule
// runs between the motor family and motor code notes with an empty text.
void ShowAdviceNotes() {
  ShowOutputPowerNote();
  ShowMechKindNote();
  ShowMotorFamilyNote();
  std::string none;
  ApplySeriesPairRule(none);
  ShowMotorCodeNote();
}

}  // namespace QTNMAIN
