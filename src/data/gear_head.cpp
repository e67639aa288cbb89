/*
 * Looks up reduction-gear data of a motor model from the gear-kind flags of its gear list.
 * FindGearHeadData calls ParseGearKindFlags to fill gGearKindFlags and takes the first entry of
 * the kind from GetGearRateOffset. The kind's flag value gives how many entries follow.
 * GetCheckedItemValue reads the same flags, so it depends on the last model parsed.
 */
#include "data/gear_head.h"

#include "data/catalog_globals.h"
#include "data/entry_text.h"
#include "data/mech_record.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace MSIZCAL {

namespace {

// The gear code of the current record (0 without one).
int16_t CurrentGearCodeOf() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  return r ? r->GearCode : int16_t{0};
}

}  // namespace

void FindGearHeadData(MotorRecord& motor, double& inertia, double& efficiency,
                      std::string& entryText, const std::string& wanted, int16_t& position) {
  inertia = 0;
  entryText.clear();
  int16_t a = 0;
  // Without a gear list, or without a flag for the record's kind, the scan runs from entry 0 to
  // entry 29, the last of the 30 read.
  int last = 29;
  if (!motor.GearKindText.empty()) {
    QTNMAIN::ParseGearKindFlags(motor.GearKindText);
    int16_t ratioNo = 0;
    a = QTNMAIN::GetGearRateOffset(ratioNo);
    // The same ratio is offered by several gear kinds; an entry of another
    // kind would bring that gear head's inertia and efficiency into the sizing.
    const auto kind = static_cast<std::size_t>(static_cast<uint16_t>(CurrentGearCodeOf()) & 0xFF);
    const auto& flags = QTNMAIN::gGearKindFlags;
    // Example: offset 4 and flag 3 give entries 4 to 6.
    if (kind != 0 && kind < flags.size() && flags[kind] != 0) last = a + flags[kind] - 1;
  }
  position = 0;
  const std::string note = app::Text(1544);
  // The i <= 29 bound keeps the scan inside the entries read when offset plus flag runs past them;
  // position counts from the offset.
  for (int i = a; i >= 0 && i <= last && i <= 29; ++i) {
    GearRateEntry& e = motor.GearRates[static_cast<std::size_t>(i)];
    if (e.RateText.empty()) break;
    e.RateText = rt::ReplaceAll(e.RateText, "*", note);
    const auto open = e.RateText.find('(');
    const auto close = e.RateText.find(')');
    if (open == std::string::npos || close == std::string::npos || close < open)
      rt::Raise(rt::kSubscriptOutOfRange, "The gear-ratio entry \"" + e.RateText + "\" of motor " +
                                              motor.ModelName + " has no code in parentheses.");
    const std::string compared = catalog::WithoutEveryCode(e.RateText);
    if (compared == wanted) {
      position = static_cast<int16_t>(i - a);
      inertia = e.GearInertia;
      efficiency = e.GearEfficiency;
      entryText = compared;
      return;
    }
  }
  entryText.clear();
  inertia = 0;
  efficiency = 0;
}

int16_t GetCheckedItemValue(int16_t g) {
  if (g == 0) return 0;
  const auto& flags = QTNMAIN::gGearKindFlags;
  int count = 0;
  for (std::size_t i = 1; i < flags.size(); ++i) {
    if (flags[i] == 0) continue;
    ++count;
    if (static_cast<int>(i) == g) break;
  }
  if (count == 0)
    rt::Raise(rt::kSubscriptOutOfRange, "The motor offers no reduction gear, so gear kind " +
                                            std::to_string(g) + " has no allowable inertia ratio.");
  // Example: flags set at kinds 1 and 3 with g = 3 give count 2, so the series' second
  // GearInertiaRatio value.
  return rt::At(QTNMAIN::gMotSeries.GearInertiaRatio, count - 1);
}

}  // namespace MSIZCAL
