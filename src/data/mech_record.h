#pragma once
// The machine record: every input of one mechanism kind. Values that users
// type or the calculation fills in are texts in the stored (metric) unit;
// codes, choices and flags are 16-bit integers.
#include <array>
#include <cstdint>
#include <string>

struct MechRecord {
  int16_t MechKind = -1;
  int16_t MotorCode = 0;   // low byte series Id + 1, high byte rated-speed entry + 1
  int16_t AmpCode = 0;     // low byte series Id + 1, bits 8-11 amplifier variant
  int16_t UnitSystem = 0;  // 0 SI, 1 gravitational, 2 inch
  std::string Title;
  int16_t GearCode = 0;  // low byte gear kind, high byte gear-ratio number
  int16_t BrakeOpt = 0;
  int16_t CoolingSel = 0;
  int16_t PrintNameNo = 0;
  int16_t TorqueUp = 0;
  // A file's rated-speed code that its motor series does not list, which the
  // record keeps while no entry is chosen, so that a save writes it back:
  // low byte series Id + 1, high byte the file's code + 1; 0 when none.
  int16_t KeptRpmCode = 0;
  std::array<std::string, 23> ParamText{};  // 0-21 used
  std::array<int16_t, 23> ParamUnit{};      // 0-21 used
  int16_t RespLevel = 0;
  float UserSettleTime = 0;
  std::array<int16_t, 2> SaveKind{1, 0};
  std::array<std::array<std::string, 7>, 9> InertiaMemo{};  // files keep 0-7 x 0-5
  std::string ResultMotor;
  std::string ResultAmp;
  std::array<std::string, 3> ResultInertia{};
  std::string ResultInertiaColor = "0";
  std::array<std::string, 3> ResultPeak{};
  std::string ResultPeakColor = "0";
  std::array<std::string, 3> ResultRms{};
  std::string ResultRmsColor = "0";
  std::array<std::string, 3> ResultCurrent{};
  std::string ResultCurrentColor = "0";
  std::string ResultCurrentOver;
  std::array<std::string, 3> ResultRegen{};
  std::string DataVersion;
  int16_t Transmission = 0;
  int16_t PatternKind = 0;  // 0 positioning, 1 speed pattern, 2 none
  int16_t OutPowerMode = 0;
  int16_t OutPowerIndex = -1;
  int16_t NoMotor = 0;
  int16_t PosAccuracyOn = 0;
  std::string PosAccuracy = "0";
  // The acceleration (metric, as element 155 of the calculation inputs holds
  // it) that the stored positioning pattern's ramps were solved with: 0 when
  // solved without the acceleration mode, -1 as the stored switch and value
  // say (a record read from a file). Kept while the program runs; files do
  // not hold it.
  double PosAccelSolved = -1;
  // Rows 0-9 are used; element 10 exists and never reaches a file.
  std::array<int16_t, 11> PosRunOn{};
  std::array<std::string, 11> PosDist{};
  std::array<std::string, 11> PosTime{};
  std::array<std::string, 11> PosTimeColor{};
  std::array<std::string, 11> PosSpeed{};
  std::array<std::string, 11> PosSpeedColor{};
  std::array<std::string, 11> PosAccTime{};
  std::array<std::string, 11> PosAccColor{};
  std::array<std::string, 11> PosDecTime{};
  std::array<std::string, 11> PosDecColor{};
  std::array<std::string, 11> PosDwell{};
  std::array<int16_t, 11> PosMass{};
  std::array<int16_t, 11> PosThrust{};
  int16_t PosSpeedUnit = 0;
  int16_t PosGraphUnit = 0;
  int16_t PosPatternDone = 0;
  std::array<std::string, 11> SpdStart{};
  std::array<std::string, 11> SpdEnd{};
  std::array<std::string, 11> SpdTime{};
  std::array<int16_t, 11> SpdMass{};
  std::array<int16_t, 11> SpdThrust{};
  int16_t SpdSpeedUnit = 0;
  int16_t SpdGraphUnit = 0;
  int16_t SpdPatternDone = 0;
  std::string FaxNo1;
  std::string Company1;
  std::string Depamnt1;
  std::string Name1;
  std::string TelNo2;
  std::string FaxNo2;
  std::string Company2;
  std::string Depamnt2;
  std::string Name2;
  std::string FaxTitle;
  std::array<std::string, 5> FaxComment{};  // 0-3 used
  std::string ContNo = "KTX-P52Q118";

  bool operator==(const MechRecord&) const = default;
};

namespace FileCtrls {
// A record with the defaults of a machine that holds no data yet.
MechRecord NewMechRecord();
}  // namespace FileCtrls

namespace QTNMAIN {
// One record per mechanism kind 0 to 11; element 12 exists and no kind uses it.
inline constexpr int kMechDataUpper = 12;
extern std::array<MechRecord, 13> gMechData;
// Every record back to an empty one.
void ResetMechData();
// The record of the current mechanism kind, or nullptr while none is current.
MechRecord* CurrentRecord();
// The acceleration the record's positioning pattern was solved with, rounded
// to the 0.001 that element 155 of the calculation inputs keeps; 0 when it
// was solved without the acceleration mode.
double SolvedAcceleration(const MechRecord& r);
// Fixes that acceleration in the record before its switch or its stored
// value changes, which it would otherwise be read from.
void KeepSolvedAcceleration(MechRecord& r);
// The record as a file keeps it. A file holds no acceleration a pattern was
// solved with: a record read from one counts its marked pattern as solved
// with the acceleration it stores. A positioning pattern marked solved with
// another acceleration than the one stored is therefore written unmarked,
// so that the record opens asking for the pattern to be solved with it
// instead of calculating on ramps that do not follow it. Its rows stay.
MechRecord AsFileKeepsIt(const MechRecord& r);
}  // namespace QTNMAIN
