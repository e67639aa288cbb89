#pragma once
// The amplifier catalog: the amplifier series index, the migration table of
// old series codes and the model rows of the one selected series.
//
// A series has three numbers: Dt, its position in the index array; Dsp, its
// display position (the index is ordered by it, so for a well-formed index the
// two agree); and Id, the stable identifier that machine records keep.
#include <cstdint>
#include <string>
#include <vector>

#include "data/catalog_records.h"

class CMotMaster;
namespace controls {
class ListPort;
class PictureButtonPort;
class TextBoxPort;
}  // namespace controls

// One motor model that a multi-axis amplifier line can drive.
struct MultiAxisMotorEntry {
  int16_t SeriesEntry = 0;  // position of the motor-series text in the line's list
  int16_t ModelPos = 0;     // row of the model in its motor data file
  std::string SeriesText;
  MotorRecord Motor;
};

// The linear drive units of the third generation were once spelt without the
// hyphen after the series ("QSV6W-L-11", now "QS-V6W-L-11"), and option files
// saved then name them so. Wherever a stored unit name meets the catalog's,
// both spellings name one unit.
std::string CurrentDrvUnitSpelling(const std::string& name);
bool SameDrvUnit(const std::string& a, const std::string& b);
// Does `text` (a stored name, or a sizing result's amplifier text) hold the
// unit name `entry` in either spelling?
bool HoldsDrvUnit(const std::string& text, const std::string& entry);

class CAmpMaster {
 public:
  CAmpMaster();
  ~CAmpMaster();
  CAmpMaster(const CAmpMaster&) = delete;
  CAmpMaster& operator=(const CAmpMaster&) = delete;

  int16_t count() const { return IndexCount; }
  // Series name at a display position; "" outside the index.
  std::string AmpSNames(int16_t dsp) const;
  // Data file stem at an array position; "" outside the index.
  std::string AmpDatFil(int16_t dt) const;
  // Selects the series at a display position and loads its model rows; a
  // series without rows leaves nothing selected.
  void ListIndex(int16_t dsp);
  // Id of the selected series, -1 when none.
  int16_t ListIndex() const { return SelectedId; }
  int16_t SubCount() const { return SeriesRowCount; }

  // Maps a series code of an old user file through the migration table: the
  // high byte is kept, the low byte becomes the new code's (0 when no row).
  int16_t IndexOfAmpComp(int16_t code) const;
  // Loads the index (gAmpIndexFileName) and "AMPMCOMP.ADT" from the folder;
  // True only when both have rows.
  bool loadIndex(const std::string& folder);
  // The file that made the last loadIndex fail; empty after success.
  const std::string& FailedFile() const { return mFailedFile; }
  void Clear();
  // Empties the drive-unit and motor lists of the multi-axis option calculator.
  void ClearQSV5M();

  // Copies the index row at an array position (0 to count) into gAmpIndexRec.
  void GetAmpIndxData(int16_t dt) const;
  int16_t GetAmpDtToDsp(int16_t dt) const;
  int16_t GetAmpDspToId(int16_t dsp) const;
  int16_t GetAmpDtToId(int16_t dt) const;
  int16_t GetAmpIdToDsp(int16_t id) const;
  // The scans include the empty last element, so Id 0 is always found.
  bool ChkAmpIdIn(int16_t id) const;
  // Catalog name of the compact "QS-VR-A" series; "" when none.
  std::string GetVRSeriesName() const;
  // prefix + the catalog name of the series with that Id; "" when none.
  std::string GetCATLDispName(const std::string& prefix, int16_t id) const;

  // Series compatibility. Outputs are kW, 0 = no output given (passes every
  // output test); output tests compare exactly.
  //
  // The motor catalog that the rules ask the reverse questions; the project
  // manager links the two.
  void LinkMotorCatalog(CMotMaster* mot) { mMotCatalog = mot; }
  // Does the series with this Id serve the output?
  bool IsSeriesAmpOutSupport(int16_t id, double output) const;
  // Fills gSelectable for every amplifier series; motPos is the motor display
  // position (negative = none). Returns count.
  int16_t InitSelectAmp(double output, int16_t motPos, int16_t rpmEntry);
  // Catalog name of the first series (except "QS-V5M") whose motor list names
  // the motor; "" when none.
  std::string MotSerchAmp(const std::string& motText) const;
  // Prepares one picture button and its description for the series at array
  // position dt; False outside the index.
  bool SetSelectPreview(int16_t dt, controls::PictureButtonPort& button, controls::TextBoxPort& box,
                        int16_t motIndex, int16_t gearKindNo,
                        const std::string& gearKindText) const;
  // Does an entry of the list of the series at ampPos name the motor type
  // (upper case), and serve the output?
  bool CheckMotSelect(const std::string& name, double output, int16_t ampPos,
                      const std::string& motText, int16_t rpmEntry) const;
  // Does the series at ampPos (negative = no amplifier: True) list the motor
  // series with the speed code, and serve the output?
  bool CompareAmpSeriesRpm(int16_t ampPos, double output, const std::string& motName,
                           const std::string& speedCode) const;

  // Read access for the compatibility rules, the runs and the dialogs.
  const std::vector<AmpSeriesRecord>& IndexRows() const { return mIndexRows; }
  const std::vector<CombRecord>& SeriesRows() const { return mSeriesRows; }
  const std::string& DataFolder() const { return mDataFolder; }
  int16_t MigrationCount() const { return mMigrationCount; }

  // The multi-axis line of the option calculator: its drive units and the
  // motor models it drives. A loader replaces the data of the last line; the
  // loaders show no message. The second-generation line "QS-V5M" of the
  // loaded index: True when it has motor entries; a motor series whose file
  // is missing is passed over.
  bool InitQSV5M();
  // The third (gOptionToolMode 0) or fourth (2) generation line from
  // "AMPINDX.ADT", its DC model while gOptionToolIndex is 1, with the linear
  // part of the AC lines from "AMPINDX_LM.ADT". The axis count ("2", "3")
  // names the fourth generation's series and files; voltage flag 1 chooses the
  // DC 48 V files, any other value 24 V. A missing motor file fails the load.
  // gMechKind is the caller's again when it returns.
  bool InitMultiAxisAmp(const std::string& axisCount, int16_t voltFlag);
  // Adds the model names of the motor entries to the box (a linear motor only
  // when a drive unit of its primary code and output exists), each with its
  // motor entry index as item data. Returns the number of motor entries.
  int16_t SetQSV5MMotorList(controls::ListPort& box) const;
  // Adds each drive-unit name once, in file order; returns how many.
  int16_t SetQSV5MDrvUnitList(controls::ListPort& box) const;
  // May the named drive unit drive the motor of that entry?
  bool IsQSV5MMotDrvUnit(int16_t motorEntry, const std::string& unitName) const;

  int16_t QsSeriesPos() const { return mQsSeriesPos; }
  int16_t QsDrvUnitCount() const { return mQsDrvUnitCount; }
  int16_t QsMotorCount() const { return mQsMotorCount; }
  // The lists, each with one spare empty element behind the last entry.
  const std::vector<CombRecord>& QsDrvUnits() const { return mQsDrvUnits; }
  const std::vector<MultiAxisMotorEntry>& QsMotors() const { return mQsMotors; }

 private:
  void AppendDrvUnits(const std::vector<CombRecord>& rows, int16_t count);
  // Appends the models of the line's motor series whose output the line
  // serves, output by output in the line's order. False when fileRequired and
  // a motor file gives no model.
  bool GatherLineMotors(const AmpSeriesRecord& line, const std::string& suffix, bool fileRequired,
                        int16_t mechKind);
  bool LoadSeriesRows(const std::string& stem);
  void ClearSeriesRows();

  std::string mDataFolder;
  CMotMaster* mMotCatalog = nullptr;
  int16_t IndexCount = 0;
  int16_t SelectedId = -1;
  std::vector<AmpSeriesRecord> mIndexRows;
  int16_t mMigrationCount = 0;
  std::string mFailedFile;
  std::vector<MigrationRow> mMigrationRows;
  int16_t SeriesRowCount = 0;
  std::vector<CombRecord> mSeriesRows;

  int16_t mQsSeriesPos = -1;
  int16_t mQsDrvUnitCount = 0;
  std::vector<CombRecord> mQsDrvUnits;
  int16_t mQsMotorCount = 0;
  std::vector<MultiAxisMotorEntry> mQsMotors;
};
