#pragma once
// The seven motor options as both selection dialogs keep them in their
// result variables (resultMotRpmNo ... resultMotTorqueUp), copied to and from
// a SeriesSelection.
#include "services/series_exchange.h"

namespace uiselect {

template <typename Form>
void OptionsFrom(const SeriesSelection& s, Form& f) {
  f.resultMotRpmNo = s.RpmNo;
  f.resultMotGearDNo = s.GearDNo;
  f.resultMotGearRateNo = s.GearRateNo;
  f.resultMotBrkOpt = s.BrkOpt;
  f.resultMotCoolSel = s.CoolSel;
  f.resultMotPriName = s.PriName;
  f.resultMotTorqueUp = s.TorqueUp;
}

template <typename Form>
void OptionsTo(const Form& f, SeriesSelection& s) {
  s.RpmNo = f.resultMotRpmNo;
  s.GearDNo = f.resultMotGearDNo;
  s.GearRateNo = f.resultMotGearRateNo;
  s.BrkOpt = f.resultMotBrkOpt;
  s.CoolSel = f.resultMotCoolSel;
  s.PriName = f.resultMotPriName;
  s.TorqueUp = f.resultMotTorqueUp;
}

// Does any of the seven options of the selection differ from the form's?
template <typename Form>
bool OptionsDiffer(const Form& f, const SeriesSelection& s) {
  SeriesSelection mine = s;
  OptionsTo(f, mine);
  return mine.RpmNo != s.RpmNo || mine.GearDNo != s.GearDNo || mine.GearRateNo != s.GearRateNo ||
         mine.BrkOpt != s.BrkOpt || mine.CoolSel != s.CoolSel || mine.PriName != s.PriName ||
         mine.TorqueUp != s.TorqueUp;
}

}  // namespace uiselect
