/*
 * Checks an output that the user fixed by hand against the catalog data of the motor series chosen
 * in a machine record and, for torque-up, against the amplifier's combination file.
 * ReadChosenMotorData loads the series' index record into gMotSeries. It then reads the rows of
 * the rated-speed variant named in the user's series status text. The file stem also depends on
 * gAmpSeries, so the amplifier series the caller set decides which file is read. The checks answer
 * in different ways: 0 or 1 for the motor and torque-up checks, -1 or 0 for the linear check. Data
 * that cannot be read lets the choice stand.
 */
#include "ui/main/manual_output_check.h"

#include <vector>

#include "app/prj_manager.h"
#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_names.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/user_master.h"
#include "runtime/files.h"
#include "runtime/number_text.h"
#include "services/globals.h"

namespace uimain {

namespace {

// The rows of the chosen rated-speed variant of motor series `motId`, with the
// file's stem; no rows when there is no chosen motor text or no such file.
struct MotorData {
  // The rated-speed text cut from the series status text, e.g. "3000".
  std::string speedText;
  // File name without folder or extension; the ".MDT" and ".ADT" names are built on it.
  std::string stem;
  std::vector<MotorRecord> rows;
};

// Returns empty rows in four cases: no series status text, motId not in the motor index, no stem,
// or a file that reads no rows. gMotSeries is overwritten as soon as motId passes the index check.
MotorData ReadChosenMotorData(CPrjManager& manager, int16_t motId) {
  MotorData data;
  const std::string status = manager.User().SeriesStatus(3);
  if (status.empty()) return data;
  CMotMaster& mot = manager.MotIndex();
  if (!mot.ChkMotIdIn(motId)) return data;
  mot.GetMotIndxData(mot.GetMotIdToDsp(motId));
  QTNMAIN::gMotSeries = QTNMAIN::gMotIndexRec;
  data.speedText = RatedSpeedOfSeriesText(status);
  std::string typeName;
  data.stem = MSIZCAL::GetMotListFileName(typeName, QTNMAIN::gMotSeries, data.speedText,
                                          QTNMAIN::gAmpSeries.SeriesName);
  if (data.stem.empty()) return data;
  // A read that returns zero or a negative count clears any rows it left, so the checks see
  // nothing and let the choice stand.
  if (FileCtrls::ReadMotDataFile(QTNMAIN::gDataDir + data.stem + ".MDT", data.rows,
                                 QTNMAIN::gMechKind) <= 0)
    data.rows.clear();
  return data;
}

// A kind past the end of gGearKindFlags counts as not offered. The flags are the ones
// ParseGearKindFlags filled last.
bool GearKindOffered(int16_t kind) {
  return kind < static_cast<int16_t>(QTNMAIN::gGearKindFlags.size()) &&
         QTNMAIN::gGearKindFlags[static_cast<std::size_t>(kind)] != 0;
}

}  // namespace

// E.g. "ABC   3000 rpm": the first blank is at 3, the text starts at 6 and runs up to the blank at
// 10, giving "3000". "AB  " gives "" because 2 + 3 ≥ 4.
std::string RatedSpeedOfSeriesText(const std::string& seriesText) {
  const std::size_t blank = seriesText.find(' ');
  if (blank == std::string::npos || blank + 3 >= seriesText.size()) return {};
  const std::size_t from = blank + 3;
  const std::size_t end = seriesText.find(' ', from);
  return seriesText.substr(from, end == std::string::npos ? std::string::npos : end - from);
}

int16_t ChkMotDataOutPower(CPrjManager& manager, const MechRecord& record, int16_t motId,
                           double output) {
  const MotorData data = ReadChosenMotorData(manager, motId);
  if (data.rows.empty()) return 0;
  // The low byte of GearCode is the gear kind; 0 skips the gear test below.
  const int16_t gearKind = static_cast<int16_t>(record.GearCode & 0xFF);
  bool found = false;
  // Outputs are compared exactly. The first matching row that fails decides with 1, even when a
  // later row with the same output would fit.
  for (const MotorRecord& row : data.rows) {
    if (row.RatedOutput != output) continue;
    found = true;
    if (row.BrakeAvail[1] == 0 && record.BrakeOpt != 0) return 1;
    std::string kinds = row.GearKindText;
    // A gear kind text that reads as 0 lists no kinds, so that row skips the gear test.
    if (rt::Val(kinds) != 0) {
      QTNMAIN::ParseGearKindFlags(kinds);
      if (gearKind != 0 && !GearKindOffered(gearKind)) return 1;
    }
  }
  return found ? 0 : 1;
}

int16_t ChkLinearMotOutPower(CMotMaster& mot, const MechRecord& record, int16_t seriesPos,
                             double output) {
  const int16_t f = QTNMAIN::FindMotDataKind(mot, seriesPos, output);
  // Cooling choice 0 takes data kinds 0 or 2, and choice 1 takes kinds 1 or 2; any other choice
  // never fits. E.g. choice 1 with kind 0 returns 0.
  bool fits = false;
  if (record.CoolingSel == 0)
    fits = f == 0 || f == 2;
  else if (record.CoolingSel == 1)
    fits = f == 1 || f == 2;
  return fits ? -1 : 0;
}

int16_t ChkAmpMotDataOutPower(CPrjManager& manager, const MechRecord& record, int16_t motId,
                              double output, int16_t ampPos) {
  const MotorData data = ReadChosenMotorData(manager, motId);
  if (data.rows.empty()) return 0;
  const MotSeriesRecord& series = QTNMAIN::gMotSeries;
  std::size_t entry = 0;
  // The rated-speed entry stays 0 when no RpmEntries text contains the speed text.
  for (std::size_t i = 0; i < series.RpmEntries.size(); ++i) {
    if (series.RpmEntries[i].find(data.speedText) != std::string::npos) {
      entry = i;
      break;
    }
  }
  bool found = false;
  for (const MotorRecord& row : data.rows) {
    if (row.RatedOutput != output) continue;
    found = true;
    // E.g. UpFlag "101" with the speed text found in entry 1: that entry's flag is '0', so any row
    // with the output returns 1.
    if (series.UpFlag == "0" && record.TorqueUp != 0) return 1;
    if (entry < series.UpFlag.size() && series.UpFlag[entry] == '0') return 1;
  }
  const int16_t motorResult = found ? 0 : 1;
  // Only a torque-up record with an amplifier position goes on to the combination file; otherwise
  // the motor result stands.
  if (ampPos < 0 || record.TorqueUp != 1) return motorResult;

  CAmpMaster& amp = manager.AmpIndex();
  if (ampPos > amp.count()) return motorResult;
  amp.GetAmpIndxData(ampPos);
  // The name is the amplifier's DatFil prefix plus the motor file's stem. A name that
  // IsPlainFileName rejects, or a file that cannot be read, keeps the motor result.
  const std::string name = QTNMAIN::gAmpIndexRec.DatFil + data.stem + ".ADT";
  if (!rt::IsPlainFileName(name)) return motorResult;
  std::vector<CombRecord> rows;
  if (FileCtrls::ReadAmpDataFile(QTNMAIN::gDataDir + name, rows) <= 0) return motorResult;
  // A combination row with the output returns 0 even where no motor row had it; only a missing row
  // returns 1.
  for (const CombRecord& row : rows)
    if (row.Output == output) return 0;
  return 1;
}

}  // namespace uimain
