#pragma once
// The motor catalog: the motor series index, the migration table of old
// series codes, the output-power table of every motor output the catalog
// offers, the series types for the catalog viewer, and the model rows of every
// rated-speed variant of the one selected series.
//
// Series are numbered as in the amplifier catalog (Dt array position, Dsp
// display position, Id stable identifier).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_records.h"

// One loaded rated-speed variant of the selected series.
struct MotorVariant {
  int16_t RpmEntry = 0;             // index into the series' RpmEntries
  std::vector<MotorRecord> Models;  // rows of its data file, the last one empty
};

// One row of the output-power table. The lists hold upper-case items, each
// enclosed in TAB characters.
struct MotOutPowerRecord {
  double Output = 0;
  std::string SeriesList;  // series name + speed code of every series with this output
  std::string ModelList;   // model names with this output
  double Output2 = 0;      // rated torque of the model that created the row
};

// One series type (a variant whose data file was read) for the catalog viewer.
struct CatalogTypeRecord {
  int16_t SeriesPos = 0;
  int16_t RpmEntry = 0;
  std::string SeriesName;
  std::string RpmText;
};

class CMotMaster {
 public:
  CMotMaster();
  ~CMotMaster();
  CMotMaster(const CMotMaster&) = delete;
  CMotMaster& operator=(const CMotMaster&) = delete;

  int16_t MotOutCount() const { return OutPowerCount; }
  // Output of a row of the output-power table; 0 outside the table.
  double MotOutPowers(int16_t Index) const;
  int16_t count() const { return IndexCount; }
  // Series name at a display position; "" outside the index.
  std::string MotSNames(int16_t Index) const;
  // Selects the series at a display position and loads the data files of its
  // rated-speed variants, named through the amplifier filter.
  void ListIndex(int16_t dsp);
  // Id of the selected series, -1 when none.
  int16_t ListIndex() const { return SelectedId; }
  int16_t SubCount() const { return VariantCount; }

  // The remembered option texts 0 to 5 of the motor option dialog.
  std::string LastMotOption(int16_t Index) const;
  void LastMotOption(int16_t Index, const std::string& text);
  void ClearLastMotOption();

  // Row of the output-power table whose output equals the given one exactly;
  // -1 for output 0, an empty table or no match.
  int16_t GetMotOutPowerIndex(double output) const;
  // Copies the index row at an array position (0 to count) into gMotIndexRec.
  void GetMotIndxData(int16_t idx) const;
  int16_t IndexOfMotComp(int16_t oldIndex) const;
  // Loads the index (gMotIndexFileName), "MOTMCOMP.MDT" and the output-power
  // table (ordinary, or the direct-drive one when DD_flg is 1). False when the
  // index or the migration table has no rows or a variant data file gives none.
  bool loadIndex(const std::string& DataPath, int16_t DD_flg);
  void Clear();

  int16_t GetMotDtToDsp(int16_t idx) const;
  int16_t GetMotDspToId(int16_t idx) const;
  int16_t GetMotDtToId(int16_t idx) const;
  int16_t GetMotIdToDsp(int16_t idx) const;
  // The scans include the empty last element, so Id 0 is always found.
  bool ChkMotIdIn(int16_t idx) const;
  // The torque-up variant of the direct-drive model "W004E30" has an output of
  // its own.
  static double OutputChangeForTorqueUpDDM(const std::string& MotorName, double Output,
                                           int16_t TrqUpFlg);

  // The amplifier series text with which variant files are named; the series
  // selection rules set it.
  void SetAmpFilter(const std::string& ampText, bool noAmpFilter) {
    AmpFilter = ampText;
    NoAmpFilter = noAmpFilter;
  }
  const std::string& GetAmpFilter() const { return AmpFilter; }

  // Read access for the option lists, the selection rules and the viewer.
  const std::vector<MotSeriesRecord>& IndexRows() const { return mIndexRows; }
  const std::vector<MotorVariant>& Variants() const { return mVariants; }
  const std::vector<MotOutPowerRecord>& OutPowerRows() const { return mOutPowerRows; }
  const std::vector<CatalogTypeRecord>& CatalogTypes() const { return mCatalogTypes; }
  int16_t CatalogTypeCount() const { return mCatalogTypeCount; }
  const std::string& DataFolder() const { return mDataFolder; }
  int16_t MigrationCount() const { return mMigrationCount; }

 private:
  bool LoadSeriesData(std::string ampText, int16_t p);
  void ClearSeriesData();
  bool BuildOutPowerTable(int16_t ddFlag);
  void MergeModel(const MotSeriesRecord& series, const std::string& speedCode,
                  const MotorRecord& model);

  std::string mDataFolder;
  int16_t IndexCount = 0;
  int16_t SelectedId = -1;
  std::vector<MotSeriesRecord> mIndexRows;
  std::string AmpFilter;
  bool NoAmpFilter = false;
  int16_t mMigrationCount = 0;
  std::vector<MigrationRow> mMigrationRows;
  int16_t mCatalogTypeCount = 0;
  std::vector<CatalogTypeRecord> mCatalogTypes;
  int16_t VariantCount = 0;
  std::vector<MotorVariant> mVariants;
  int16_t OutPowerCount = 0;
  std::vector<MotOutPowerRecord> mOutPowerRows;
  std::array<std::string, 6> LastOptions{};
};
