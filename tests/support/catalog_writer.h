#pragma once
// Writes catalog rows in the item layouts that the catalog readers read, so a
// test can lay a catalog of a few changed rows over a copy of the data folder:
// a motor row with a lowered rated current, an amplifier row with a smaller
// resistor, an option file in a chosen order.
#include <string>
#include <vector>

#include "data/catalog_files.h"
#include "data/catalog_records.h"
#include "runtime/item_stream.h"

namespace testing_support {

inline bool WriteMotorFile(const std::string& path, const std::vector<MotorRecord>& rows) {
  const bool effLimit = FileCtrls::MotDataFileHasEffLoadLimit(path);
  rt::ItemWriter w;
  for (const MotorRecord& r : rows) {
    w.Int(r.CoolingNo).Int(r.PrimaryCode).String(r.ModelName).Number(r.RatedOutput);
    w.Number(r.RatedCurrent).Number(r.Spare1).Number(r.CurrentConst);
    if (effLimit) w.Number(r.EffLoadLimit);
    w.Int(r.RatedSpeed).Int(r.MaxSpeed).Number(r.RatedTorque).Number(r.MaxTorque);
    w.Number(r.Spare2).Number(r.TorqueAtMax).Int(r.KneeSpeed).Int(r.BreakSpeed1);
    w.Number(r.BreakTorque1).Int(r.BreakSpeed2).Number(r.BreakTorque2).Int(r.Spare3);
    w.Int(r.Spare4).Number(r.Spare5).Int(r.Spare6).Number(r.Spare7);
    w.Int(r.LimitSpeedAtMaxCurrent).Int(r.LimitSpeedAtZeroCurrent);
    w.Number(r.ExcessCurrentGain).Number(r.TorqueConst).Number(r.Spare12);
    w.Number(r.MotorInertia).Int(r.AllowInertiaRatio).Int(r.AttractTerm);
    w.Number(r.BrakeInertia).String(r.GearKindText).EndLine();
    for (int g = 0; g < catalog::kGearRatesRead; ++g) {
      const GearRateEntry& e = r.GearRates[static_cast<std::size_t>(g)];
      w.String(e.RateText).Number(e.GearInertia).Number(e.AllowInertiaRatio);
      w.Number(e.GearEfficiency).Int(e.MaxRpm).String(e.Note);
    }
    w.EndLine().Number(r.RegenPercent);
    for (const std::string& t : r.CatalogText) w.String(t);
    w.Number(r.CatalogValue1).Number(r.CatalogValue2).Int(r.CatalogValue3);
    w.Number(r.CatalogValue4).Number(r.BrakeAvail[0]).Number(r.BrakeAvail[1]).EndLine();
  }
  return rt::WriteWholeFile(path, w.Text());
}

inline bool WriteCombFile(const std::string& path, const std::vector<CombRecord>& rows) {
  rt::ItemWriter w;
  for (const CombRecord& r : rows) {
    w.Int(r.Cooling).Int(r.PrimaryCode).String(r.Model).Number(r.Output).Number(r.Spare1);
    w.Int(r.Spare2).Int(r.Spare3).Int(r.BuiltinResistor).Number(r.BuiltinPower);
    w.Number(r.BuiltinPeak).Number(r.TimeConst).String(r.OptionFile).Int(r.OptionCount);
    for (int o = 0; o < 9; ++o) w.String(r.Options[static_cast<std::size_t>(o)]);
    w.Number(r.Capacitance).EndLine();
  }
  return rt::WriteWholeFile(path, w.Text());
}

inline bool WriteOptionFile(const std::string& path, const std::vector<RegenOptionRecord>& rows) {
  rt::ItemWriter w;
  for (const RegenOptionRecord& r : rows)
    w.String(r.Name).Number(r.AllowedPower).Number(r.PeakPower).Int(r.TimeConst).EndLine();
  return rt::WriteWholeFile(path, w.Text());
}

}  // namespace testing_support
