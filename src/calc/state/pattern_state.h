#pragma once
// The working copies of the current record's positioning and speed patterns,
// in the display units of the record's unit system. The pattern editors fill
// them while the user edits; the loaders fill them before a calculation.
#include <array>
#include <cstdint>
#include <string>

struct PosPatternWork {
  int16_t gRespLevel = 0;
  double gSettleTime = 0;
  int16_t gPosSpeedUnit = 0;
  int16_t gPosGraphUnit = 0;
  int16_t gPosCalcDone = 0;
  // The acceleration the ramps were solved with (MechRecord::PosAccelSolved).
  double gPosAccelSolved = -1;
  std::array<int16_t, 11> gPosRowFlag{};
  std::array<int16_t, 11> gPosMassFlag{};
  std::array<int16_t, 11> gPosRepuFlag{};
  std::array<double, 11> gPosDist{};
  std::array<double, 11> gPosTime{};
  std::array<double, 11> gPosSpeed{};
  std::array<double, 11> gPosAccTime{};
  std::array<double, 11> gPosDecTime{};
  std::array<double, 11> gPosDwell{};
  std::array<int32_t, 11> gPosTimeColor{};
  std::array<int32_t, 11> gPosSpeedColor{};
  std::array<int32_t, 11> gPosAccColor{};
  std::array<int32_t, 11> gPosDecColor{};
};

struct SpdPatternWork {
  int16_t gSpdSpeedUnit = 0;
  int16_t gSpdGraphUnit = 0;
  int16_t gSpdCheckDone = 0;
  std::array<double, 11> gSpdStart{};
  std::array<double, 11> gSpdEnd{};
  std::array<double, 11> gSpdTime{};
  std::array<int16_t, 11> gSpdMassFlag{};
  std::array<int16_t, 11> gSpdRepuFlag{};
  // The split of each segment; empty where the segment has no such part.
  std::array<std::string, 11> gSpdRiseText;
  std::array<std::string, 11> gSpdFallText;
  std::array<std::string, 11> gSpdAccTimeText;
  std::array<std::string, 11> gSpdDecTimeText;
  std::array<std::string, 11> gSpdConstTimeText;
};

namespace QTNMAIN {
extern PosPatternWork gPosPattern;
extern SpdPatternWork gSpdPattern;
// The settling time in s that the settling-time dialog takes for response level 3.
extern double gUserSettleTime;
// The total time of the positioning pattern in s, the graph's time extent;
// the positioning solver sets it after a passed run.
extern double gPatternTime;
// Empty working patterns.
void ResetPatternState();
}  // namespace QTNMAIN
