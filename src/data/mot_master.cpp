/*
 * Loads the motor catalog from a data folder and answers position and output queries on it.
 * loadIndex reads the series index and the migration table. BuildOutPowerTable then reads the data
 * file of every rated-speed variant of every series, lists each readable one as a catalog type,
 * and merges its models into the output-power table through MergeModel. ListIndex later selects
 * one series, and LoadSeriesData keeps that series' variant files in mVariants. Clear leaves each
 * table as one empty element with count 0, and the builders append an empty element after their
 * counted rows.
 */
#include "data/mot_master.h"
#include "data/catalog_index.h"

#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/motor_options.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace {

constexpr char kTab = '\t';

// Speed code of a variant in the output-power table: "10" for 10000 r/min,
// otherwise the first two characters (3000 gives "30", 750 gives "75").
std::string TableSpeedCode(const std::string& entryText) {
  // Entries are cut to two characters and trimmed, so "2 m/s" gives "2" once the blank after the
  // digit is trimmed.
  if (entryText.compare(0, 5, "10000") == 0) return "10";
  return rt::Trim(entryText.substr(0, 2));
}

// Each item is stored as name plus TAB after a leading TAB, so one TAB ends an item and opens the
// next. Adding "DEF30\t" to "\tABC30\t" looks for "\tDEF30\t" without regard to case and gives
// "\tABC30\tDEF30\t". A repeated item is not added.
void AddListItem(std::string& list, const std::string& itemWithTab) {
  if (rt::FindNoCase(list, std::string(1, kTab) + itemWithTab) == std::string::npos)
    list += itemWithTab;
}

}  // namespace

CMotMaster::CMotMaster() {
  ClearLastMotOption();
  Clear();
}

CMotMaster::~CMotMaster() {
  Clear();
}

// Resets the counts, the selection and the global gSelectable to one false entry. The data folder,
// amplifier filter, failure file and remembered options are kept.
void CMotMaster::Clear() {
  SelectedId = -1;
  mSelectedPos = -1;
  ClearSeriesData();
  IndexCount = 0;
  QTNMAIN::gSelectable.assign(1, false);
  mIndexRows.assign(1, MotSeriesRecord{});
  OutPowerCount = 0;
  mOutPowerRows.assign(1, MotOutPowerRecord{});
  mCatalogTypeCount = 0;
  mCatalogTypes.assign(1, CatalogTypeRecord{});
  mMigrationCount = 0;
  mMigrationRows.assign(1, MigrationRow{});
}

void CMotMaster::ClearSeriesData() {
  VariantCount = 0;
  mVariants.assign(1, MotorVariant{});
}

void CMotMaster::ClearLastMotOption() {
  LastOptions.fill(std::string());
}

std::string CMotMaster::LastMotOption(int16_t Index) const {
  if (Index < 0 || Index >= static_cast<int16_t>(LastOptions.size())) return std::string();
  if (Index != 0) return LastOptions[static_cast<std::size_t>(Index)];
  // The rated speed without its unit: "3000 r/min" gives "3000".
  std::string text = rt::Trim(LastOptions[0]);
  const std::size_t slash = text.find('/');
  // The two characters before the slash are cut along with it, that is the space and "r" of
  // "r/min". A slash at position 0 or 1 leaves an empty text.
  if (slash != std::string::npos) text = rt::Trim(text.substr(0, slash >= 2 ? slash - 2 : 0));
  return text;
}

void CMotMaster::LastMotOption(int16_t Index, const std::string& text) {
  if (Index < 0 || Index >= static_cast<int16_t>(LastOptions.size())) return;
  LastOptions[static_cast<std::size_t>(Index)] = text;
}

bool CMotMaster::loadIndex(const std::string& DataPath, int16_t DD_flg) {
  mDataFolder = DataPath;
  Clear();
  IndexCount = FileCtrls::ReadMotIndexFile(mDataFolder + QTNMAIN::gMotIndexFileName, mIndexRows);
  if (IndexCount < 0) IndexCount = 0;
  // The migration table is read even when the index failed. The index failure is checked first, so
  // mFailedFile then names the index file.
  mMigrationCount = FileCtrls::ReadMigrationTable(mDataFolder + "MOTMCOMP.MDT", mMigrationRows);
  QTNMAIN::gSelectable.assign(static_cast<std::size_t>(IndexCount) + 1, false);
  mFailedFile.clear();
  if (IndexCount <= 0) {
    mFailedFile = mDataFolder + QTNMAIN::gMotIndexFileName;
    return false;
  }
  if (mMigrationCount <= 0) {
    mFailedFile = mDataFolder + "MOTMCOMP.MDT";
    return false;
  }
  return BuildOutPowerTable(DD_flg);
}

bool CMotMaster::BuildOutPowerTable(int16_t ddFlag) {
  bool ok = true;
  // Each file's rows are looked at where the catalog keeps them, not copied.
  SharedRows<MotorRecord> work;
  // The tables are emptied completely, without their trailing element, which is appended again
  // after the loop.
  mOutPowerRows.clear();
  mCatalogTypes.clear();
  OutPowerCount = 0;
  mCatalogTypeCount = 0;
  for (int16_t s = 0; s < IndexCount; ++s) {
    const MotSeriesRecord& series = mIndexRows[static_cast<std::size_t>(s)];
    // A series has at most six rated-speed entries. The first empty entry ends them, and an entry
    // that yields no file stem is skipped.
    for (int16_t e = 0; e < 6; ++e) {
      const std::string& entry = series.RpmEntries[static_cast<std::size_t>(e)];
      if (entry.empty()) break;
      std::string typeName;
      const std::string stem = MSIZCAL::GetMotListFileName(typeName, series, entry, std::string());
      if (stem.empty()) continue;
      if (FileCtrls::ReadMotDataFile(mDataFolder + stem + ".MDT", work, QTNMAIN::gMechKind) <= 0) {
        // One unreadable variant fails the load, but the table is still built
        // from every other file.
        if (ok) mFailedFile = mDataFolder + stem + ".MDT";
        ok = false;
        continue;
      }
      // Every readable variant becomes a catalog type whatever its DDFlag; only series of the
      // requested table contribute models.
      mCatalogTypes.push_back(CatalogTypeRecord{s, e, series.SeriesName, entry});
      ++mCatalogTypeCount;
      if (series.DDFlag != ddFlag) continue;
      const std::string code = TableSpeedCode(entry);
      for (std::size_t m = 0; m + 1 < work.size(); ++m) MergeModel(series, code, work[m]);
    }
  }
  mOutPowerRows.emplace_back();
  mCatalogTypes.emplace_back();
  ClearSeriesData();
  return ok;
}

// Merges one model into the table. The ordinary table is ordered by output;
// the direct-drive table by the torque of each row's first model, so the same
// output can stand in two rows there.
void CMotMaster::MergeModel(const MotSeriesRecord& series, const std::string& speedCode,
                            const MotorRecord& model) {
  const double U = model.RatedOutput;
  const double W = model.RatedTorque;
  if (U <= 0) return;
  // The series key for a name " abc " at "3000 r/min" is "ABC30" followed by a TAB.
  const std::string key = rt::UpperAscii(rt::Trim(series.SeriesName) + speedCode) + kTab;
  const std::string modelKey = rt::UpperAscii(rt::Trim(model.ModelName)) + kTab;
  // Output2 keeps only the torque of the model that opened the row; models merged later do not
  // change it.
  MotOutPowerRecord fresh{U, std::string(1, kTab) + key, std::string(1, kTab) + modelKey, W};
  const std::size_t n = static_cast<std::size_t>(OutPowerCount);
  // A row with an equal output takes the series and the model. Otherwise the new row goes before
  // the first row with a greater output (ordinary table) or a greater torque (direct-drive table),
  // or else at the end. With outputs 100 and 400, a new 200 is inserted at position 1.
  for (std::size_t j = 0; j < n; ++j) {
    MotOutPowerRecord& row = mOutPowerRows[j];
    if (row.Output == U) {
      AddListItem(row.SeriesList, key);
      AddListItem(row.ModelList, modelKey);
      return;
    }
    if ((series.DDFlag == 0 && row.Output > U) || (series.DDFlag != 0 && row.Output2 > W)) {
      mOutPowerRows.insert(mOutPowerRows.begin() + static_cast<std::ptrdiff_t>(j),
                           std::move(fresh));
      ++OutPowerCount;
      return;
    }
  }
  mOutPowerRows.push_back(std::move(fresh));
  ++OutPowerCount;
}

double CMotMaster::MotOutPowers(int16_t Index) const {
  if (Index < 0 || Index >= OutPowerCount) return 0;
  return mOutPowerRows[static_cast<std::size_t>(Index)].Output;
}

std::string CMotMaster::MotSNames(int16_t Index) const {
  if (Index < 0 || Index >= IndexCount) return std::string();
  return catalog::SeriesNameAtDsp(mIndexRows, IndexCount, Index);
}

void CMotMaster::ListIndex(int16_t dsp) {
  // A filter in use is refreshed from the current amplifier series before the variant files are
  // named; an empty filter stays empty.
  if (!AmpFilter.empty() && !NoAmpFilter) AmpFilter = catalog::CurrentAmpSeriesText();
  // Success stores the Id found from the display position. Any failure clears the variants and the
  // selection.
  if (dsp >= 0 && dsp < IndexCount && LoadSeriesData(AmpFilter, dsp)) {
    SelectedId = GetMotDspToId(dsp);
    mSelectedPos = dsp;
    return;
  }
  ClearSeriesData();
  SelectedId = -1;
  mSelectedPos = -1;
}

bool CMotMaster::LoadSeriesData(std::string ampText, int16_t p) {
  ClearSeriesData();
  if (p < 0 || p >= IndexCount) return false;
  const MotSeriesRecord& series = mIndexRows[static_cast<std::size_t>(p)];
  // A series whose DatFil is empty or "0" has no data files.
  if (series.DatFil.empty() || series.DatFil == "0") return false;
  mVariants.assign(7, MotorVariant{});
  VariantCount = 0;
  for (int16_t i = 0; i < 6; ++i) {
    // Without an amplifier the torque-up choice alone asks for the "UP" files.
    if (ampText.empty() && catalog::CurrentTorqueUp() == 1) ampText = "UP";
    std::string typeName;
    const std::string stem = MSIZCAL::GetMotListFileName(
        typeName, series, series.RpmEntries[static_cast<std::size_t>(i)], ampText);
    if (stem.empty()) break;
    // An unreadable file does not raise VariantCount, so the next entry's file reuses its slot.
    MotorVariant& v = mVariants[static_cast<std::size_t>(VariantCount)];
    v.RpmEntry = i;
    if (FileCtrls::ReadMotDataFile(mDataFolder + stem + ".MDT", v.Models, QTNMAIN::gMechKind) > 0)
      ++VariantCount;
  }
  // The list is cut to the loaded variants plus one trailing variant. That variant gets a single
  // static empty row, shared by every catalog, the same shape as a file's rows, so loops that stop
  // before the last row find no model there.
  mVariants.resize(static_cast<std::size_t>(VariantCount) + 1);
  mVariants.back() = MotorVariant{};
  static const SharedRows<MotorRecord> oneEmptyRow(
      std::make_shared<const std::vector<MotorRecord>>(1, MotorRecord{}));
  mVariants.back().Models = oneEmptyRow;
  return VariantCount > 0;
}

const MotSeriesRecord* CMotMaster::SelectedRow() const {
  if (SelectedId < 0 || mSelectedPos < 0 || mSelectedPos >= IndexCount) return nullptr;
  return &mIndexRows[static_cast<std::size_t>(mSelectedPos)];
}

// Reads every variant file of each series on each call. A series stops at its first empty stem or
// unreadable file, and a file stops at its first model whose gear text is empty or "0". The result
// is the largest count that ParseGearKindFlags leaves.
int16_t CMotMaster::GetMotGearKindnum() const {
  int16_t most = 0;
  std::vector<MotorRecord> work;
  for (int16_t s = 0; s < IndexCount; ++s) {
    const MotSeriesRecord& series = mIndexRows[static_cast<std::size_t>(s)];
    for (std::size_t e = 0; e < 6; ++e) {
      std::string typeName;
      const std::string stem =
          MSIZCAL::GetMotListFileName(typeName, series, series.RpmEntries[e], std::string());
      if (stem.empty()) break;
      const int16_t n =
          FileCtrls::ReadMotDataFile(mDataFolder + stem + ".MDT", work, QTNMAIN::gMechKind);
      if (n <= 0) break;
      for (int16_t m = 0; m < n; ++m) {
        std::string text = work[static_cast<std::size_t>(m)].GearKindText;
        if (text.empty() || text == "0") break;
        QTNMAIN::ParseGearKindFlags(text);
        if (QTNMAIN::GearKindFlagCount() > most) most = QTNMAIN::GearKindFlagCount();
      }
    }
  }
  return most;
}

int16_t CMotMaster::GetMotOutPowerIndex(double output) const {
  if (output == 0 || OutPowerCount <= 0) return -1;
  for (int16_t j = 0; j < OutPowerCount; ++j)
    if (mOutPowerRows[static_cast<std::size_t>(j)].Output == output) return j;
  return -1;
}

void CMotMaster::GetMotIndxData(int16_t idx) const {
  // idx may equal count, which reaches the trailing row.
  if (idx < 0 || idx > IndexCount) return;  // callers pass translated positions
  QTNMAIN::SetMotIndexRec(mIndexRows[static_cast<std::size_t>(idx)]);
}

int16_t CMotMaster::IndexOfMotComp(int16_t oldIndex) const {
  return catalog::MapMigration(mMigrationRows, mMigrationCount, oldIndex);
}

int16_t CMotMaster::GetMotDtToDsp(int16_t idx) const {
  return catalog::RowToDsp(mIndexRows, IndexCount, idx);
}

int16_t CMotMaster::GetMotDspToId(int16_t idx) const {
  return catalog::DspToId(mIndexRows, IndexCount, idx);
}

int16_t CMotMaster::GetMotDtToId(int16_t idx) const {
  return catalog::RowToId(mIndexRows, IndexCount, idx);
}

int16_t CMotMaster::GetMotIdToDsp(int16_t idx) const {
  return catalog::IdToDsp(mIndexRows, IndexCount, idx);
}

bool CMotMaster::ChkMotIdIn(int16_t idx) const {
  return catalog::HasId(mIndexRows, IndexCount, idx);
}

double CMotMaster::OutputChangeForTorqueUpDDM(const std::string& MotorName, double Output,
                                              int16_t TrqUpFlg) {
  if (TrqUpFlg == 1 && MotorName.find("W004E30") != std::string::npos) return 0.188;
  return Output;
}
