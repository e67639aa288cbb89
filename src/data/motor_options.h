#pragma once
// The selection state that the motor catalog shares with the selection and
// option dialogs, and the main-module routines that read a model's gear-kind
// text and the current record's gear code.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

class CMotMaster;

namespace QTNMAIN {

// Speed code (one or two characters) of the current rated-speed variant.
extern std::string gSpeedCode;
// The chosen rated-speed entry index, and its copy as the rated-speed list
// left it.
extern int16_t gSelRpmIndex;
extern int16_t gSelRpmIndexSaved;
// Line of the rated-speed list -> rated-speed entry index.
extern std::vector<int16_t> gRpmItemMap;
// Line, counted from 1, of the series' default rated speed in that list.
extern int16_t gDefaultRpmPos;
// Gear-kind flags 1 to n of the model parsed last (element 0 is unused); each
// flag is the number of ratio entries of that gear kind, 0 = not offered.
// Empty when none were parsed.
extern std::vector<int16_t> gGearKindFlags;
// Code in parentheses of each ratio entry (0 to 29) of the last ratio list.
extern std::array<std::string, 31> gGearRateCodes;
// Note of the last ratio entry found by the ratio lookup.
extern std::string gGearNote;
// The option texts of the current record that the series status update hands
// to the selection dialogs: rated speed, gear kind, gear ratio, brake, cooling.
extern std::array<std::string, 5> gLastMotOptionSave;
// No speed code, rated speed, gear flags or saved option texts.
void ResetMotorOptions();

// Number of gear-kind flags parsed last.
int16_t GearKindFlagCount();

// Parses a gear-kind text (a row of two-digit numbers, flag k the k-th pair
// from the right) into gGearKindFlags. An odd-length text gets a leading "0",
// in the caller's text too. "" and "0" give no flags.
void ParseGearKindFlags(std::string& text);

// Position of the current record's gear kind's first ratio entry in the
// model's ratio list, from the flags parsed last; ratioNumber receives the
// record's ratio number (the high byte of its gear code).
int16_t GetGearRateOffset(int16_t& ratioNumber);

// The gear-kind number of the current record; without one, 1 when the motor
// series named by the first four characters of the text has a first gear
// name holding the precision word (message 1223), else 0.
int16_t GetGearDNo(const CMotMaster& mot, const std::string& text);
int16_t GetGearDNo(const std::string& text);  // the project manager's motor catalog

// Cooling classification of an output in the chosen rated-speed variant of a
// motor series: -1 no model has it, 0 only cooling-0 models, 1 only cooling-1
// models, 2 both (or another cooling number); 0 when the data file cannot be
// read.
int16_t FindMotDataKind(CMotMaster& mot, int16_t seriesPos, double output);
int16_t FindMotDataKind(int16_t seriesPos, double output);  // the project manager's catalog

}  // namespace QTNMAIN
