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

class CAmpMaster;
namespace controls {
class GridControlPort;
class ListPort;
class PictureButtonPort;
class TextBoxPort;
}  // namespace controls

// One loaded rated-speed variant of the selected series.
struct MotorVariant {
  int16_t RpmEntry = 0;            // index into the series' RpmEntries
  SharedRows<MotorRecord> Models;  // rows of its data file, the last one empty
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

// The marks of the catalog grids: 0 written behind the allowable inertia
// ratio, 1 a feature the model has, 2 a feature it lacks.
using CatalogMarks = std::array<std::string, 3>;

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

  // The remembered option texts 0 to 5 of the motor option dialog. Text 0
  // (the rated speed) comes back without its unit.
  std::string LastMotOption(int16_t Index) const;
  void LastMotOption(int16_t Index, const std::string& text);
  void ClearLastMotOption();

  // Motor series selection. The amplifier catalog that the rules ask; the
  // project manager links the two.
  void LinkAmpCatalog(CAmpMaster* amp) { mAmpCatalog = amp; }
  // Does the output's row of the output-power table list the series with the
  // speed code gSpeedCode?
  bool IsSeriesMotOutSupport(const std::string& Motseries, double MotOutPower) const;
  // Fills gSelectable for every motor series; SelectAmpIndex is the amplifier
  // display position (negative = none). Returns count.
  int16_t InitSelectMotor(double MotOutPower, int16_t SelectAmpIndex, int16_t RpmDIndex);
  // Prepares one picture button and its description; False outside the index.
  bool SetSelectPreview(int16_t position, controls::PictureButtonPort& button,
                        controls::TextBoxPort& box) const;
  // Does one entry of an amplifier's motor list (upper case, remark cut) name
  // the series at SelectMotorIndex, and with RpmDIndex >= 0 that rated-speed
  // entry with the output?
  bool CheckAmpSelect(const std::string& AmpSeries, double MotOutPower, int16_t SelectMotorIndex,
                      const std::string& MotorSerise, int16_t RpmDIndex);

  // Option lists of the selected series.
  int16_t SetOutPowerList(controls::ListPort& OutPListBox, const std::string& WUnit,
                          const std::string& KWUnit, int16_t DD_flg) const;
  std::string GetMotSeriesNameRpmD(int16_t MotIndex, int16_t RpmDIndex,
                                   const std::string& UnitName);
  std::string GetMotSeriesGearD(int16_t MotIndex, int16_t RpmDIndex, int16_t GearNo);
  std::string GetMotSeriesGearRate(int16_t& GMaxRpm, int16_t MotIndex, int16_t RpmDIndex,
                                   int16_t GearDIndex, int16_t GearRateIndex, double MotOutPower,
                                   const std::string& Selgr, double& MGrInt);
  int16_t SetRpmDataList(double MotOutPower, int16_t AmpIndex, int16_t MotIndex,
                         controls::ListPort& RpmListBox, const std::string& UnitName);
  int16_t SetGearDataList(int16_t RpmIndex, controls::ListPort& GearDListBox) const;
  bool IsBrkOptStatus() const;
  int16_t SetGearRateList(double MotOutP, int16_t RpmIndex, int32_t GearIndex,
                          controls::ListPort& GearRateListBox) const;
  // Gear name without its rated-speed mask; "" outside the index.
  std::string GetMotGearName(int16_t MotIdx, int16_t GrIdx) const;
  // The largest number of gear kinds of any model of the catalog.
  int16_t GetMotGearKindnum() const;
  // The gear-head kinds of the catalog by their names (as GetMotGearName
  // gives them), each once, in the order of the series that first offers it:
  // the reduction-gear catalog names and places a kind as the option dialog
  // names it, whichever place it has in its own series.
  std::vector<std::string> GearKindNames() const;

  // Cooling variants and the models of one output.
  int16_t GetCoolDataNum() const;
  int16_t SetCoolDataList(std::array<std::string, 5>& Clst) const;
  std::string GetMotThrtName(int16_t MotIndex, int16_t& SelNo, int16_t ThrtPNum, int16_t Cspd,
                             int16_t& Ccool);
  int16_t SetMotThrtDataList(int16_t ThrtPNum, int16_t Cspd, int16_t Ccool,
                             std::vector<std::string>& Clst, std::vector<int16_t>& CNo) const;

  // The catalog viewer. The series-type list: one line per catalog type, its
  // item data the type's index. Returns the number of types.
  int16_t SetMoterCatalogList(controls::ListPort& list, const std::string& suffix) const;
  // One column per model of a catalog type under the row titles the viewer
  // wrote (26 rows rotary, 17 linear); a cell without a value reads "---", and
  // rows without any value are hidden. The rotary grid shows catalog text 6
  // only when the compact line exists (vrName not empty). An index out of
  // range or an unreadable file leaves the title column alone. Return 0.
  int16_t SetMotorCatalogGrid(int16_t typeIndex, controls::GridControlPort& grid, int32_t colWidth,
                              const CatalogMarks& marks, const std::string& vrName) const;
  int16_t SetMotorCatalogGrid_LM(int16_t typeIndex, controls::GridControlPort& grid,
                                 int32_t colWidth, const CatalogMarks& marks) const;
  // One row per geared model of every rated-speed file of every geared
  // series, below the kind headers the viewer wrote (ten columns a kind, in
  // the order of GearKindNames). Returns the row after the last one written.
  int16_t SetGensokuCatalogGrid(controls::GridControlPort& grid) const;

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
  // The first file that made the last loadIndex fail; empty after success.
  const std::string& FailedFile() const { return mFailedFile; }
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
  // The index row of the selected series; nullptr when none is selected.
  const MotSeriesRecord* SelectedRow() const;
  bool IsVariantPos(int16_t pos) const { return pos >= 0 && pos < VariantCount; }
  // The model of a variant with the output (the first model for output 0).
  const MotorRecord* FindVariantModel(int16_t variantPos, double output) const;
  std::string FindGearRateEntry(int16_t& GMaxRpm, int16_t RpmDIndex, int16_t GearDIndex,
                                int16_t GearRateIndex, double MotOutPower, const std::string& Selgr,
                                double& MGrInt) const;
  void ClearSeriesData();
  // The models of a catalog type and the stem of their file; 0 when the type
  // is out of range or its file gives no model.
  int16_t ReadCatalogType(int16_t typeIndex, std::vector<MotorRecord>& models,
                          std::string& stem) const;
  // Steps shared by both motor grids: the model columns with "---" in every
  // cell and the model names in the title row. Returns the model count.
  int16_t OpenCatalogGrid(int16_t typeIndex, controls::GridControlPort& grid, int32_t colWidth,
                          std::vector<MotorRecord>& models, std::string& stem) const;
  // The motor series a catalog type (in range) belongs to.
  const MotSeriesRecord& CatalogTypeSeries(int16_t typeIndex) const;
  bool BuildOutPowerTable(int16_t ddFlag);
  void MergeModel(const MotSeriesRecord& series, const std::string& speedCode,
                  const MotorRecord& model);

  std::string mDataFolder;
  CAmpMaster* mAmpCatalog = nullptr;
  int16_t IndexCount = 0;
  int16_t SelectedId = -1;
  int16_t mSelectedPos = -1;
  std::vector<MotSeriesRecord> mIndexRows;
  std::string AmpFilter;
  bool NoAmpFilter = false;
  int16_t mMigrationCount = 0;
  std::string mFailedFile;
  std::vector<MigrationRow> mMigrationRows;
  int16_t mCatalogTypeCount = 0;
  std::vector<CatalogTypeRecord> mCatalogTypes;
  int16_t VariantCount = 0;
  std::vector<MotorVariant> mVariants;
  int16_t OutPowerCount = 0;
  std::vector<MotOutPowerRecord> mOutPowerRows;
  std::array<std::string, 6> LastOptions{};
};
