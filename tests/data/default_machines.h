#pragma once
// The example machines of the default data files INIDT0.KDF to INIDT11.KDF.
// The shipped files are these records as the user data file writer writes
// them; default_machines_test.cpp checks that and rewrites the files when
// KALVE_WRITE_DEFAULTS is set.
#include <array>
#include <initializer_list>
#include <string>
#include <utility>

#include "data/mech_record.h"

namespace testing_support {

inline constexpr const char* kEntered = "16777215";
inline constexpr const char* kComputed = "16776960";
inline constexpr const char* kNotUsed = "13158600";

// Amplifier "QS-V8" (Id 0) in its normal variant (1) with motor "RW-ZL" (Id 0)
// at its first rated speed (3000 r/min), chosen automatically.
inline MechRecord Machine(int16_t kind, const std::string& title,
                          std::initializer_list<std::pair<const char*, int16_t>> params) {
  MechRecord r = FileCtrls::NewMechRecord();
  r.MechKind = kind;
  r.AmpCode = (1 << 8) + 0 + 1;
  r.MotorCode = (1 << 8) + 0 + 1;
  r.Title = title;
  r.OutPowerMode = 1;
  r.OutPowerIndex = 4;  // 0.4 kW, the default output of the output list
  r.PrintNameNo = -1;
  r.RespLevel = 3;
  r.UserSettleTime = 0.05f;
  r.SaveKind = {1, 0};
  r.ResultCurrentOver = "0";
  r.DataVersion = "D6";
  int k = 0;
  for (const auto& [text, unit] : params) {
    r.ParamText[static_cast<std::size_t>(k)] = text;
    r.ParamUnit[static_cast<std::size_t>(k)] = unit;
    ++k;
  }
  return r;
}

// A positioning row: distance, feed speed (in the record's speed unit), the
// acceleration and deceleration time, the positioning time that includes the
// settling time of 0.05 s, and the dwell.
inline void PosRow(MechRecord& r, int k, const char* dist, const char* speed, const char* ramp,
                   const char* time, const char* dwell) {
  const auto i = static_cast<std::size_t>(k);
  r.PosDist[i] = dist;
  r.PosSpeed[i] = speed;
  r.PosAccTime[i] = ramp;
  r.PosDecTime[i] = ramp;
  r.PosTime[i] = time;
  r.PosDwell[i] = dwell;
  r.PosTimeColor[i] = kComputed;
  r.PosSpeedColor[i] = kEntered;
  r.PosAccColor[i] = kEntered;
  r.PosDecColor[i] = kEntered;
  r.PosMass[i] = 1;
  r.PosThrust[i] = 1;
}

// Out and back, each way with a dwell.
inline void OutAndBack(MechRecord& r, const char* dist, const char* back, const char* speed,
                       int16_t speedUnit, const char* ramp, const char* time) {
  r.PatternKind = 0;
  r.PosSpeedUnit = speedUnit;
  r.PosGraphUnit = speedUnit;
  PosRow(r, 0, dist, speed, ramp, time, "0.500");
  PosRow(r, 1, back, speed, ramp, time, "0.500");
  r.PosPatternDone = 1;
}

// A speed pattern: segments of start speed, end speed and time in the speed
// unit given, each carrying the workpiece and the external force.
inline void SpeedSegments(MechRecord& r, int16_t speedUnit,
                          std::initializer_list<std::array<const char*, 3>> segments) {
  r.PatternKind = 1;
  r.SpdSpeedUnit = speedUnit;
  r.SpdGraphUnit = speedUnit;
  std::size_t k = 0;
  for (const auto& [start, end, time] : segments) {
    r.SpdStart[k] = start;
    r.SpdEnd[k] = end;
    r.SpdTime[k] = time;
    r.SpdMass[k] = 1;
    r.SpdThrust[k] = 1;
    ++k;
  }
  r.SpdPatternDone = 1;
}

inline std::array<MechRecord, 12> DefaultMachines() {
  std::array<MechRecord, 12> m{};
  // 0: a table of 50 kg on a ball screw of 10 mm lead.
  m[0] = Machine(0, "Ball screw table 50 kg",
                 {{"50.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.100", 0},
                  {"0.900", 0},
                  {"10.000", 0},
                  {"20.000", 0},
                  {"500.000", 0},
                  {"1", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  // 400 mm/s is 2400 r/min with the 10 mm lead.
  OutAndBack(m[0], "200.000", "-200.000", "400.000", 1, "0.100", "0.650");

  // 1: a vertical axis of 30 kg on a ball screw.
  m[1] = Machine(1, "Vertical screw 30 kg",
                 {{"30.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.100", 0},
                  {"0.900", 0},
                  {"10.000", 0},
                  {"20.000", 0},
                  {"400.000", 0},
                  {"1", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  OutAndBack(m[1], "150.000", "-150.000", "300.000", 1, "0.100", "0.650");
  // A vertical axis drops when the servo is off: it comes with the brake
  // that holds it.
  m[1].BrakeOpt = 1;

  // 2: a carriage of 20 kg on a rack, pinion of 40 mm behind a 1/5 reduction.
  m[2] = Machine(2, "Rack carriage 20 kg",
                 {{"20.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.100", 0},
                  {"0.900", 0},
                  {"40.000", 0},
                  {"20.000", 0},
                  {"1/5", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  OutAndBack(m[2], "500.000", "-500.000", "500.000", 1, "0.200", "1.250");

  // 3: a roll feed pulling the material with 100 N.
  m[3] = Machine(3, "Roll feed 100 N",
                 {{"100.000", 0},
                  {"50.000", 0},
                  {"5.000", 0},
                  {"0.000", 0},
                  {"20.000", 0},
                  {"0.050", 0},
                  {"0.900", 0},
                  {"1/5", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  m[3].PatternKind = 0;
  m[3].PosSpeedUnit = 1;
  m[3].PosGraphUnit = 1;
  PosRow(m[3], 0, "300.000", "500.000", "0.100", "0.750", "0.500");
  m[3].PosPatternDone = 1;

  // 4: a rotary table of 10 kg, 200 mm across, behind a 1/20 reduction.
  m[4] = Machine(4, "Rotary table 10 kg",
                 {{"10.000", 0},
                  {"0.000", 0},
                  {"200.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"20.000", 0},
                  {"20.000", 0},
                  {"100.000", 0},
                  {"0.050", 0},
                  {"0.900", 0},
                  {"1/20", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  // 90 degrees at 10800 deg/min (180 deg/s): 600 r/min at the motor.
  m[4].PatternKind = 0;
  PosRow(m[4], 0, "90.000", "10800.000", "0.100", "0.650", "0.500");
  m[4].PosPatternDone = 1;

  // 5: a conveyor carrying 20 kg on two pulleys, with a speed pattern.
  m[5] = Machine(5, "Conveyor 20 kg",
                 {{"20.000", 0},
                  {"0.000", 0},
                  {"50.000", 0},
                  {"1.000", 0},
                  {"2", 0},
                  {"0.050", 0},
                  {"0.900", 0},
                  {"1/5", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  m[5].PatternKind = 1;
  m[5].SpdSpeedUnit = 2;  // m/min
  m[5].SpdGraphUnit = 2;
  const char* seg[4][3] = {{"0.000", "30.000", "0.500"},
                           {"30.000", "30.000", "2.000"},
                           {"30.000", "0.000", "0.500"},
                           {"0.000", "0.000", "1.000"}};
  for (std::size_t k = 0; k < 4; ++k) {
    m[5].SpdStart[k] = seg[k][0];
    m[5].SpdEnd[k] = seg[k][1];
    m[5].SpdTime[k] = seg[k][2];
    m[5].SpdMass[k] = 1;
    m[5].SpdThrust[k] = 1;
  }
  m[5].SpdPatternDone = 1;

  // 6: a vertical belt axis of 8 kg: the motor that carries it holds the load
  // at standstill with less than 60 % of its rated torque.
  m[6] = Machine(6, "Vertical belt axis 8 kg",
                 {{"8.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"2.000", 0},
                  {"0.100", 0},
                  {"0.900", 0},
                  {"40.000", 0},
                  {"20.000", 0},
                  {"2", 0},
                  {"1/5", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  OutAndBack(m[6], "300.000", "-300.000", "400.000", 1, "0.150", "0.950");
  // A vertical axis drops when the servo is off: it comes with the brake
  // that holds it.
  m[6].BrakeOpt = 1;

  // 7: a carriage of 20 kg on a 30 degree incline.
  m[7] = Machine(7, "Inclined carriage 20 kg",
                 {{"20.000", 0},
                  {"0.000", 0},
                  {"30.000", 0},
                  {"0.100", 0},
                  {"0.900", 0},
                  {"40.000", 0},
                  {"0.500", 0},
                  {"1", 0},
                  {"1/5", 0},
                  {"0.000", 0},
                  {"0.000", 0},
                  {"0.000", 0}});
  OutAndBack(m[7], "400.000", "-400.000", "400.000", 1, "0.150", "1.200");
  // On the incline too the load runs down when the servo is off.
  m[7].BrakeOpt = 1;

  // 8 and 9: winding machines. Diameters in metres, line speeds in m/min
  // (unit choice 1), no operation pattern.
  auto winding = [](int16_t kind, const std::string& title) {
    MechRecord r = Machine(kind, title,
                           {{"0.200", 1},
                            {"0.100", 1},
                            {"100.000", 1},
                            {"20.000", 1},
                            {"40.000", 0},
                            {"20.000", 0},
                            {"10.000", 0},
                            {"5.000", 0},
                            {"20.000", 0},
                            {"0.020", 0},
                            {"0.025", 0},
                            {"0.900", 0},
                            {"100", 0}});
    r.PatternKind = 2;
    r.RespLevel = 0;
    r.UserSettleTime = 0;
    return r;
  };
  m[8] = winding(8, "Take-up roll 40 N");
  m[9] = winding(9, "Let-off roll 40 N");

  // 10: a drive given by its torques, 10 mm travel per revolution.
  // The load inertia is given at the motor shaft: 10 kg·cm² is within the
  // allowable ratio of the series' larger motors.
  m[10] = Machine(10, "Torque-given axis",
                  {{"1.000", 0},
                   {"0.000", 0},
                   {"0.000", 0},
                   {"10.000", 0},
                   {"0.900", 0},
                   {"1", 0},
                   {"0.000", 0},
                   {"0.000", 0},
                   {"10.000", 0},
                   {"0.000", 0}});
  OutAndBack(m[10], "100.000", "-100.000", "200.000", 1, "0.100", "0.650");

  // 11: a linear servo axis of 5 kg on the linear catalog: amplifier "QS-VL"
  // (Id 30) with motor "LM-RG" (Id 40) at "2 m/s", natural cooling; the
  // smallest thrust class carries it. Kind 11 has no output code table, so the
  // output index reads back as 0.
  m[11] =
      Machine(11, "Linear axis 5 kg",
              {{"5.000", 0}, {"0.000", 0}, {"0.000", 0}, {"0.000", 0}, {"0.100", 0}, {"0.900", 0}});
  m[11].AmpCode = (1 << 8) + 30 + 1;
  m[11].MotorCode = (1 << 8) + 40 + 1;
  m[11].OutPowerIndex = 0;
  OutAndBack(m[11], "300.000", "-300.000", "1000.000", 1, "0.050", "0.400");
  return m;
}

inline MechRecord DefaultRecord(int kind) {
  return DefaultMachines()[static_cast<std::size_t>(kind)];
}

}  // namespace testing_support
