#pragma once
// The advice notes after a successful run: each tests the chosen motor series
// and the machine and shows at most one box (title: text 3037).

namespace QTNMAIN {

// The sealed motors (series Ids 47, 48): their output falls with the ambient
// temperature; shown after an automatic run, or when the effective load of a
// checked output is over its limit.
void ShowOutputPowerNote();
// A vertical or inclined axis (kinds 1 and 6; kind 7 with a direction-
// dependent load) without a motor brake.
void ShowMechKindNote();
// A motor line of the "RN-YU" family.
void ShowMotorFamilyNote();
// Torque-up data of the series Ids 51 and 52.
void ShowMotorCodeNote();

// The notes in the calculate command's order, the note of the B/C amplifier
// pairing among them: output power, machine kind, motor family, pairing,
// motor code.
void ShowAdviceNotes();

}  // namespace QTNMAIN
