#pragma once
// The result presentation: the main window's result panel filled from the
// last run, every caption also kept in the current machine record so that a
// saved file shows it again, and the wrapping of the amplifier line.
#include <cstdint>
#include <string>

namespace QTNMAIN {

// 1 when the last presentation of a result found a judgement flag set.
extern int16_t gJudgeAny;
// -1 when the amplifier line of the result panel was split into three lines.
extern int16_t gResultTextThreeLines;
// The text put in parentheses after an amplifier of another variant.
extern std::string gAmpNamePrefix;
// The motor and amplifier names as the last shown run's two lines carry them
// (brake mark and gear head; variant, pairing rule, sub-name and regenerative
// device), without the output; the result copy takes them. The run's own
// names stay as the run chose them.
extern std::string gShownMotorName;
extern std::string gShownAmpName;
// Unit words appended to the entries of the output list; the main window sets
// them with its output list, the motor result shows the chosen output in them.
extern std::string gPowerUnitSmall;
extern std::string gPowerUnitLarge;
void ResetResultPresentation();
// Empties the two shown names (the main window's clearing of a calculation).
void ClearShownNames();

// Fills the result panel of the main window (app::MainWindow()) and the
// current record's result texts:
// - "off" empties the motor and amplifier lines and the rows (before an
//   automatic run);
// - "on" after a run: a successful run (gCalcError 0) first builds the motor
//   and amplifier lines from the run's results, which it leaves as they are,
//   and keeps their names in gShownMotorName and gShownAmpName; then the rows
//   of every stage the run reached (gCalcStage); after a run that ended
//   without a motor, the values only: their ratios would judge a candidate
//   the panel names nowhere. Showing a run again gives the same panel;
// - any other text ("Uchg") writes the headings and rows again in the
//   record's unit system and leaves the two lines alone; the unit-system
//   switch does not ask for it, it clears the results.
// Every call ends with the main window's refresh and the calculate button
// enabled ("off": the refresh of no result and the button disabled).
void ShowResults(const std::string& mode);

// The result (gCalcResults index) that label `label` of the result panel
// shows as a value or a ratio for the current kind, amplifier line and
// current row, or -1 for a label without a result of its own (headings,
// units, the emptied value of the current row, row 1's "-" of a winding
// machine). The panel and the printed result block judge by it what a run
// never reached (MSIZCAL::ResultNeverReached).
int PanelResultIndex(int label);

// The amplifier line as the result panel shows it: unchanged without a blank;
// otherwise broken (CR LF) before its first blank, the second line starting
// with that blank again, and broken once more after the first "or" of the
// second line. Sets gResultTextThreeLines (-1 three lines, else 0).
void SplitResultText(const std::string& source, std::string& out);

// The rule of the B/C amplifier series (Id 20) with the motor series Ids 32
// and 33: a given amplifier text loses every "/B/C"; an empty text asks for
// the note that the encoder type must be ordered. Nothing for other series.
void ApplySeriesPairRule(std::string& text);

}  // namespace QTNMAIN
