/*
 * Loads the current record's motor from the catalog into gCurMotor and builds the guide line from
 * that motor's rated speed. LoadMotor splits MotorCode into a series id and a rated-speed entry.
 * It walks the motor index until the series matches, then reads that series' .MDT rows and keeps
 * one of them. GuideLineText turns the rated speed into a feed value with its unit, and
 * GuideMesSet posts that line in blue. FileReadAuto and FileReadVolu differ only in which row
 * LoadMotor keeps.
 */
#include "ui/pattern/motor_guide.h"

#include <cstdint>
#include <vector>

#include "calc/load/travel_speed.h"
#include "calc/runs/series_check.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_names.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/setup_state.h"
#include "runtime/colour.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "ui/pattern/editor_messages.h"

namespace editors {

namespace {

using app::Text;

// With lastRow true the last row read wins; with it false the loop stops at the first row whose
// RatedOutput equals gSelMotPower. A runtime fault anywhere ends the load, and its text is kept in
// readError.
void LoadMotor(EditorForm form, bool lastRow, std::string& readError) {
  try {
    const MechRecord* rec = QTNMAIN::CurrentRecord();
    if (!rec) return;
    // Whatever the load finds, no motor of an earlier load may stay behind.
    QTNMAIN::gCurMotor = MotorRecord{};
    const auto code = static_cast<uint16_t>(rec->MotorCode);
    // Example: code 0x0203 gives s = 2 and e = 2, which is entry index 1 of RpmEntries. A low byte
    // of 0 gives s = -1, which only the speed form reports.
    const int s = (code & 0xFF) - 1;
    if (s < 0) {
      if (form == EditorForm::Speed) ShowEditorError(12);
      return;
    }
    // The high byte is read as signed, so bytes 0x80 and above are negative and, like 0, give
    // error 13.
    const int e = static_cast<int8_t>((code >> 8) & 0xFF);
    if (e < 1) {
      ShowEditorError(13);
      return;
    }
    if (!catalog::MotIndex()) return;
    CMotMaster& index = *catalog::MotIndex();
    bool found = false;
    // Each index row is copied into gMotSeries as it is read, so after a miss gMotSeries holds the
    // last row read.
    for (int16_t n = 0; n < index.count() && !found; ++n) {
      index.GetMotIndxData(n);
      QTNMAIN::gMotSeries = QTNMAIN::gMotIndexRec;
      found = QTNMAIN::gMotSeries.Id == s;
    }
    // This is set before the found check, so it happens even when no series matches.
    if (lastRow) MSIZCAL::gCombFileStem = QTNMAIN::gAmpSeries.DatFil;
    // An unknown series has no motor; another series' motor would give a
    // wrong guide line and search bound.
    if (!found) return;
    std::string typeName;
    const std::string stem = MSIZCAL::GetMotListFileName(
        typeName, QTNMAIN::gMotSeries, rt::At(QTNMAIN::gMotSeries.RpmEntries, e - 1),
        QTNMAIN::gAmpSeries.SeriesName);
    if (stem.empty()) return;
    std::vector<MotorRecord> rows;
    const int16_t count =
        FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + stem + ".MDT", rows, QTNMAIN::gMechKind);
    if (count < 1) return;
    // Each row is copied into gCurMotor in turn, so without a break the last row is the one left.
    for (int16_t k = 0; k < count; ++k) {
      QTNMAIN::gCurMotor = rows[static_cast<std::size_t>(k)];
      if (!lastRow && QTNMAIN::gCurMotor.RatedOutput == QTNMAIN::gSelMotPower) break;
    }
  } catch (const rt::RuntimeFault& fault) {
    readError = fault.what();
  }
}

}  // namespace

std::string GuideLineText(EditorForm form) {
  const MotorRecord& motor = QTNMAIN::gCurMotor;
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  // An empty text makes GuideMesSet leave the status bar as it is.
  if (motor.RatedSpeed == 0 || !rec) return {};
  const int16_t kind = QTNMAIN::gMechKind;
  double value = motor.RatedSpeed * MSIZCAL::GuideTravelPerRevCur();
  std::string unit = Text(3104);
  // The rotary table, and kind 10 in its own unit, travel in degrees in
  // every unit system.
  if (kind == 4 || (kind == 10 && rec->ParamUnit[8] == 1)) {
    unit = Text(3122);
  } else if (rec->UnitSystem == 2) {
    // Example: a value of 254.000 becomes 10.000 and takes text 3109.
    value /= 25.4;
    unit = Text(3109);
  }
  std::string lead = Text(3103);
  // Only kinds 1 and 6 get a prefix, and which one depends on the form.
  if (kind == 1 || kind == 6) lead = Text(form == EditorForm::Ichi ? 3105 : 3093) + lead;
  return lead + rt::Format(value, "#####0.000") + unit;
}

void GuideMesSet(EditorForm form) {
  const std::string line = GuideLineText(form);
  if (line.empty()) return;
  app::SetStatusBar(line, rt::RGB(0, 0, 255));
}

void FileReadAuto(EditorForm form, std::string& readError) {
  LoadMotor(form, true, readError);
}

void FileReadVolu(EditorForm form, std::string& readError) {
  LoadMotor(form, false, readError);
}

}  // namespace editors
