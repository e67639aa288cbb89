#pragma once
// The chosen motor for the pattern editors and the guide line: when an editor
// opens it loads the motor's catalog row into gCurMotor, and it shows in the
// status bar the feed speed that the motor reaches at its rated speed. Both
// editors share these; they differ in the points that the form names.
#include <string>

namespace editors {

enum class EditorForm { Ichi, Speed };  // positioning editor, speed-pattern editor

// The guide line on blue; the status bar is left alone while the motor has
// no rated speed.
void GuideMesSet(EditorForm form);

// Loads the motor data file of the record's motor series and rated speed:
// gCurMotor becomes the file's last row (automatic output), or the first row
// with the output gSelMotPower, else the last row (output chosen by hand).
// The motor row is cleared first, so a load that finds no file or no series
// leaves no rated speed behind. A run-time fault ends the load and is
// described in readError, shown by the editor on its first activation.
void FileReadAuto(EditorForm form, std::string& readError);
void FileReadVolu(EditorForm form, std::string& readError);

// The text of the guide line for the current record and motor; empty while
// the motor has no rated speed.
std::string GuideLineText(EditorForm form);

}  // namespace editors
