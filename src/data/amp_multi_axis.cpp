// The drive units and motors of one multi-axis amplifier line, for the
// regenerative option calculator: loading a line, the two lists and the test
// whether a drive unit may drive a motor.
#include <algorithm>

#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/qso_file.h"
#include "platform/controls.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace {

// The motor data file of an entry of a line's motor-series list: "RW-ZL3"
// is "RWZL3" (the dash dropped), a remark in brackets cut off, and the DC
// models' voltage letter behind.
std::string MotorFileOfEntry(const std::string& entry, const std::string& suffix) {
  const std::string e = rt::TrimRight(entry.substr(0, entry.find('[')));
  return rt::LeftChars(e, 2) + rt::MidChars(e, 4) + suffix + ".MDT";
}

// First row of an index with the series name; -1 when none has it.
int16_t FindSeries(const std::vector<AmpSeriesRecord>& rows, int16_t count,
                   const std::string& name) {
  for (int16_t i = 0; i < count; ++i)
    if (rows[static_cast<std::size_t>(i)].SeriesName == name) return i;
  return -1;
}

// The series, files and motor-file suffix of a third- or fourth-generation
// line; an empty series name for any other line.
struct LineFiles {
  std::string series;
  std::string units;
  std::string linearUnits;  // "" for the DC models, which drive rotary motors only
  std::string motorSuffix;
};

LineFiles ChooseLine(const std::string& axisCount, int16_t voltFlag) {
  const bool dc = QTNMAIN::gOptionToolIndex == 1;
  const std::string volt = voltFlag == 1 ? "F" : "T";
  const std::string dcName = voltFlag == 1 ? "(DC48V)" : "(DC24V)";
  if (QTNMAIN::gOptionToolMode == 0) {
    if (dc) return {"QS-V6W-0202KR4" + dcName, "QSV6W" + volt + ".ADT", "", volt};
    return {"QS-V6W-B", "QSV6W.ADT", "QSV6WLM.ADT", ""};
  }
  if (QTNMAIN::gOptionToolMode == 2) {
    if (dc) return {"QS-V8W2-0202K4" + dcName, "QSV8W2" + volt + ".ADT", "", volt};
    return {"QS-V8W" + axisCount + "-B", "QSV8W" + axisCount + ".ADT",
            "QSV8W" + axisCount + "LM.ADT", ""};
  }
  return {};
}

}  // namespace

std::string CurrentDrvUnitSpelling(const std::string& name) {
  static const std::string kOld = "QSV6W-L-", kNew = "QS-V6W-L-";
  std::string out = name;
  for (std::size_t at = out.find(kOld); at != std::string::npos;
       at = out.find(kOld, at + kNew.size()))
    out.replace(at, kOld.size(), kNew);
  return out;
}

bool SameDrvUnit(const std::string& a, const std::string& b) {
  return a == b || CurrentDrvUnitSpelling(a) == CurrentDrvUnitSpelling(b);
}

bool HoldsDrvUnit(const std::string& text, const std::string& entry) {
  if (entry.empty()) return false;
  return text.find(entry) != std::string::npos ||
         CurrentDrvUnitSpelling(text).find(CurrentDrvUnitSpelling(entry)) != std::string::npos;
}

void CAmpMaster::AppendDrvUnits(const std::vector<CombRecord>& rows, int16_t count) {
  for (int16_t i = 0; i < count; ++i) {
    mQsDrvUnits.back() = rows[static_cast<std::size_t>(i)];
    mQsDrvUnits.emplace_back();
    ++mQsDrvUnitCount;
  }
}

bool CAmpMaster::GatherLineMotors(const AmpSeriesRecord& line, const std::string& suffix,
                                  bool fileRequired, int16_t mechKind) {
  std::vector<MotorRecord> models;
  for (int16_t k = 0; k < 14; ++k) {
    const std::string& entry = line.MotorSeries[static_cast<std::size_t>(k)];
    if (entry.empty() || entry == "0") continue;
    const int16_t n =
        FileCtrls::ReadMotDataFile(mDataFolder + MotorFileOfEntry(entry, suffix), models, mechKind);
    if (n <= 0) {
      if (fileRequired) return false;
      continue;
    }
    const int last = std::min<int>(line.OutLast, 49);
    for (int l = 0; l <= last; ++l)
      for (int16_t m = 0; m < n; ++m) {
        const MotorRecord& model = models[static_cast<std::size_t>(m)];
        if (model.RatedOutput != line.Outputs[static_cast<std::size_t>(l)]) continue;
        mQsMotors.back() = MultiAxisMotorEntry{k, m, entry, model};
        mQsMotors.emplace_back();
        ++mQsMotorCount;
      }
  }
  return true;
}

bool CAmpMaster::InitQSV5M() {
  ClearQSV5M();
  if (IndexCount <= 0) return false;
  mQsSeriesPos = FindSeries(mIndexRows, IndexCount, "QS-V5M");
  if (mQsSeriesPos < 0) return false;
  std::vector<CombRecord> units;
  const int16_t n = FileCtrls::ReadAmpDataFile(mDataFolder + "QSV5M.ADT", units);
  if (n <= 0) return false;
  AppendDrvUnits(units, n);
  // A motor series whose file is missing contributes nothing; the others
  // still make up the line.
  GatherLineMotors(mIndexRows[static_cast<std::size_t>(mQsSeriesPos)], "", false,
                   QTNMAIN::gMechKind);
  return mQsMotorCount > 0;
}

bool CAmpMaster::InitMultiAxisAmp(const std::string& axisCount, int16_t voltFlag) {
  const LineFiles line = ChooseLine(axisCount, voltFlag);
  ClearQSV5M();
  if (line.series.empty() || IndexCount <= 0) return false;

  std::vector<AmpSeriesRecord> index;
  const int16_t rows = FileCtrls::ReadAmpIndexFile(mDataFolder + "AMPINDX.ADT", index);
  if (rows <= 0) return false;
  mQsSeriesPos = FindSeries(index, rows, line.series);
  if (mQsSeriesPos < 0) return false;
  std::vector<CombRecord> units;
  // A line's motor files are read in the layout they are written in: the
  // rotary motors first, then the linear ones.
  {
    const int16_t n = FileCtrls::ReadAmpDataFile(mDataFolder + line.units, units);
    if (n <= 0) return false;
    AppendDrvUnits(units, n);
    if (!GatherLineMotors(index[static_cast<std::size_t>(mQsSeriesPos)], line.motorSuffix, true, 0))
      return false;
  }

  if (!line.linearUnits.empty()) {
    const int16_t lmRows = FileCtrls::ReadAmpIndexFile(mDataFolder + "AMPINDX_LM.ADT", index);
    if (lmRows <= 0) return false;
    const int16_t lmPos = FindSeries(index, lmRows, line.series);
    if (lmPos < 0) return false;
    mQsSeriesPos = lmPos;
    const int16_t n = FileCtrls::ReadAmpDataFile(mDataFolder + line.linearUnits, units);
    if (n <= 0) return false;
    AppendDrvUnits(units, n);
    if (!GatherLineMotors(index[static_cast<std::size_t>(lmPos)], "", true, 11)) return false;
  }
  return mQsMotorCount > 0;
}

int16_t CAmpMaster::SetQSV5MMotorList(controls::ListPort& box) const {
  if (mQsSeriesPos < 0 || mQsMotorCount <= 0) return 0;
  for (int16_t i = 0; i < mQsMotorCount; ++i) {
    const MotorRecord& motor = mQsMotors[static_cast<std::size_t>(i)].Motor;
    bool served = motor.PrimaryCode == 0;
    for (int16_t u = 0; u < mQsDrvUnitCount && !served; ++u) {
      const CombRecord& unit = mQsDrvUnits[static_cast<std::size_t>(u)];
      served = unit.PrimaryCode == motor.PrimaryCode && unit.Output == motor.RatedOutput;
    }
    // The item carries its motor entry: a linear motor that no drive unit
    // serves is left out, so list positions and entries part ways.
    if (served) box.AddItem(motor.ModelName, i);
  }
  return mQsMotorCount;
}

int16_t CAmpMaster::SetQSV5MDrvUnitList(controls::ListPort& box) const {
  if (mQsSeriesPos < 0 || mQsDrvUnitCount <= 0) return 0;
  std::vector<std::string> added;
  for (int16_t u = 0; u < mQsDrvUnitCount; ++u) {
    const std::string& name = mQsDrvUnits[static_cast<std::size_t>(u)].Model;
    if (std::find(added.begin(), added.end(), name) != added.end()) continue;
    added.push_back(name);
    box.AddItem(name, static_cast<int32_t>(added.size() - 1));
  }
  return static_cast<int16_t>(added.size());
}

bool CAmpMaster::IsQSV5MMotDrvUnit(int16_t motorEntry, const std::string& unitName) const {
  if (unitName.empty() || mQsSeriesPos < 0 || motorEntry < 0 || motorEntry >= mQsMotorCount ||
      mQsDrvUnitCount <= 0)
    return false;
  const MotorRecord& motor = mQsMotors[static_cast<std::size_t>(motorEntry)].Motor;
  for (int16_t u = 0; u < mQsDrvUnitCount; ++u) {
    const CombRecord& unit = mQsDrvUnits[static_cast<std::size_t>(u)];
    if (!SameDrvUnit(unit.Model, unitName)) continue;
    if (unit.Output == motor.RatedOutput) {
      if (unit.Model.find("QSV6W") != std::string::npos ||
          unit.Model.find("QS-V6W-L-") != std::string::npos) {
        // The third generation's linear units serve the motors whose catalog
        // text names their capacity; they are known by either spelling, the
        // hyphen of every other amplifier name or the older one without.
        const std::size_t first = unitName.find('-');
        const std::size_t second =
            first == std::string::npos ? std::string::npos : unitName.find('-', first + 1);
        const std::string capacity =
            second == std::string::npos ? unitName : unitName.substr(second + 1);
        if (motor.CatalogText[5].find(capacity) == std::string::npos &&
            motor.ModelName.find("RW-ZT") == std::string::npos)
          return false;
      }
      if (motor.PrimaryCode == 0 || motor.PrimaryCode == unit.PrimaryCode) return true;
    } else if (motor.RatedOutput == 0.05 && unit.Output == 0.1) {
      return true;
    }
  }
  return false;
}
