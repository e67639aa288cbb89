/*
 * Loads the amplifier series index and the migration table from one data folder, keeps the model
 * rows of the one selected series, and answers the catalog's position and Id lookups through the
 * shared catalog helpers. loadIndex stores the folder that LoadSeriesRows later reads from, so it
 * must run before any series is listed. Clear leaves each list with a single empty element. The
 * QTNMAIN selectable flags, which the selection dialog shares, are resized here to one flag per
 * series plus one.
 */
#include "data/amp_master.h"
#include "data/catalog_index.h"

#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"

CAmpMaster::CAmpMaster() {
  Clear();
}

CAmpMaster::~CAmpMaster() {
  Clear();
}

// Each list restarts at one empty element rather than none, so a read at position count, which
// GetAmpIndxData allows, still finds a row; mDataFolder is kept.
void CAmpMaster::Clear() {
  SelectedId = -1;
  ClearSeriesRows();
  IndexCount = 0;
  QTNMAIN::gSelectable.assign(1, false);
  mIndexRows.assign(1, AmpSeriesRecord{});
  mMigrationCount = 0;
  mMigrationRows.assign(1, MigrationRow{});
  ClearQSV5M();
}

void CAmpMaster::ClearQSV5M() {
  mQsSeriesPos = -1;
  mQsDrvUnitCount = 0;
  mQsDrvUnits.assign(1, CombRecord{});
  mQsMotorCount = 0;
  mQsMotors.assign(1, MultiAxisMotorEntry{});
}

void CAmpMaster::ClearSeriesRows() {
  SeriesRowCount = 0;
  mSeriesRows.assign(1, CombRecord{});
}

bool CAmpMaster::loadIndex(const std::string& folder) {
  mDataFolder = folder;
  // Clearing comes after the folder is stored and before the reads, so a failed read leaves no
  // rows from an earlier folder.
  Clear();
  IndexCount = FileCtrls::ReadAmpIndexFile(mDataFolder + QTNMAIN::gAmpIndexFileName, mIndexRows);
  // A negative error code from the reader counts as no rows, so the position checks and scans see
  // an empty index.
  if (IndexCount < 0) IndexCount = 0;
  mMigrationCount = FileCtrls::ReadMigrationTable(mDataFolder + "AMPMCOMP.ADT", mMigrationRows);
  // One false flag per series plus one (12 series give 13 flags); they stay false until
  // InitSelectAmp sets them.
  QTNMAIN::gSelectable.assign(static_cast<std::size_t>(IndexCount) + 1, false);
  mFailedFile.clear();
  // When both files fail, the index file is the one named.
  if (IndexCount <= 0)
    mFailedFile = mDataFolder + QTNMAIN::gAmpIndexFileName;
  else if (mMigrationCount <= 0)
    mFailedFile = mDataFolder + "AMPMCOMP.ADT";
  return mMigrationCount > 0 && IndexCount > 0;
}

std::string CAmpMaster::AmpSNames(int16_t dsp) const {
  if (dsp < 0 || dsp >= IndexCount) return std::string();
  return catalog::SeriesNameAtDsp(mIndexRows, IndexCount, dsp);
}

std::string CAmpMaster::AmpDatFil(int16_t dt) const {
  if (dt < 0 || dt >= IndexCount) return std::string();
  return mIndexRows[static_cast<std::size_t>(dt)].DatFil;
}

bool CAmpMaster::LoadSeriesRows(const std::string& stem) {
  ClearSeriesRows();
  // A stem of "0" marks a series without a data file.
  if (stem == "0" || stem.empty()) return false;
  SeriesRowCount = FileCtrls::ReadAmpDataFile(mDataFolder + stem + ".ADT", mSeriesRows);
  return SeriesRowCount > 0;
}

void CAmpMaster::ListIndex(int16_t dsp) {
  if (dsp >= 0 && dsp < IndexCount) {
    // The display position goes through the array translation, which for an
    // ordered index gives the same position back; the reader refuses an index
    // whose positions do not fit, and the position is checked here all the same.
    const int16_t p = GetAmpDtToDsp(dsp);
    if (p >= 0 && p <= IndexCount &&
        LoadSeriesRows(mIndexRows[static_cast<std::size_t>(p)].DatFil)) {
      // The selection keeps the series Id, not its position.
      SelectedId = GetAmpDspToId(dsp);
      return;
    }
  }
  ClearSeriesRows();
  SelectedId = -1;
}

int16_t CAmpMaster::IndexOfAmpComp(int16_t code) const {
  return catalog::MapMigration(mMigrationRows, mMigrationCount, code);
}

void CAmpMaster::GetAmpIndxData(int16_t dt) const {
  if (dt < 0 || dt > IndexCount) return;  // callers pass translated positions
  QTNMAIN::SetAmpIndexRec(mIndexRows[static_cast<std::size_t>(dt)]);
}

int16_t CAmpMaster::GetAmpDtToDsp(int16_t dt) const {
  return catalog::RowToDsp(mIndexRows, IndexCount, dt);
}

int16_t CAmpMaster::GetAmpDspToId(int16_t dsp) const {
  return catalog::DspToId(mIndexRows, IndexCount, dsp);
}

int16_t CAmpMaster::GetAmpDtToId(int16_t dt) const {
  return catalog::RowToId(mIndexRows, IndexCount, dt);
}

int16_t CAmpMaster::GetAmpIdToDsp(int16_t id) const {
  return catalog::IdToDsp(mIndexRows, IndexCount, id);
}

bool CAmpMaster::ChkAmpIdIn(int16_t id) const {
  return catalog::HasId(mIndexRows, IndexCount, id);
}

std::string CAmpMaster::GetVRSeriesName() const {
  // Returns the catalog name of the first row that matches.
  for (int16_t i = 0; i < IndexCount; ++i)
    if (mIndexRows[static_cast<std::size_t>(i)].SeriesName == "QS-VR-A")
      return mIndexRows[static_cast<std::size_t>(i)].CatalogName;
  return std::string();
}

std::string CAmpMaster::GetCATLDispName(const std::string& prefix, int16_t id) const {
  for (int16_t i = 0; i < IndexCount; ++i)
    if (mIndexRows[static_cast<std::size_t>(i)].Id == id)
      return prefix + mIndexRows[static_cast<std::size_t>(i)].CatalogName;
  return std::string();
}
