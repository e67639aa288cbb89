#pragma once
// The rows of the servo catalog files. Arrays inside a record are one element
// longer than the items read for them, so a list scanned up to an empty or
// zero element always ends inside the array.
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// One amplifier series of the amplifier index.
struct AmpSeriesRecord {
  int16_t Dsp = 0;
  int16_t Id = 0;
  std::string SeriesName;
  std::string CatalogName;
  std::array<std::string, 3> SubName{};  // two read
  std::string DatFil;
  int16_t OutLast = 0;
  std::array<double, 51> Outputs{};  // 50 read; the list ends at the first 0
  std::array<int16_t, 4> Kp{};       // 3 read
  int16_t Spare1 = 0;
  int16_t Spare2 = 0;
  int16_t Spare3 = 0;
  std::array<std::string, 15> MotorSeries{};  // 14 read
  std::string Picture;
  std::array<std::string, 21> Preview{};  // 20 read
};

// One amplifier model (or drive unit) of a series data file or combination file.
struct CombRecord {
  int16_t Cooling = 0;
  int16_t PrimaryCode = 0;
  std::string Model;
  double Output = 0;
  double Spare1 = 0;
  int16_t Spare2 = 0;
  int16_t Spare3 = 0;
  int16_t BuiltinResistor = 0;
  double BuiltinPower = 0;
  double BuiltinPeak = 0;
  double TimeConst = 0;
  std::string OptionFile;
  int16_t OptionCount = 0;
  std::array<std::string, 10> Options{};  // 9 read
  double Capacitance = 0;
};

// One regenerative option of an option table.
struct RegenOptionRecord {
  std::string Name;
  double AllowedPower = 0;
  double PeakPower = 0;
  int16_t TimeConst = 0;
};

// One motor series of the motor index (rotary or linear layout).
struct MotSeriesRecord {
  int16_t Dsp = 0;
  int16_t Id = 0;
  std::string SeriesName;
  int16_t Spare1 = 0;                      // linear layout only
  std::array<std::string, 5> CoolNames{};  // linear layout only, 4 read
  int16_t Spare2 = 0;
  std::string DatFil;
  std::array<std::string, 7> RpmEntries{};  // 6 read
  std::array<int16_t, 7> RpmCode{};         // 6 read
  int16_t DefaultRpm = 0;
  std::array<std::string, 6> GearNames{};     // 5 read
  std::array<int16_t, 6> GearInertiaRatio{};  // 5 read
  int16_t BrakeOpt = 0;
  double EncoderRes = 0;
  int16_t AllowInertiaRatio = 0;
  std::string UpFlag;  // rotary layout only
  int16_t DDFlag = 0;  // rotary layout only
  std::string Picture;
  std::array<std::string, 21> Preview{};  // 20 read
};

// One reduction-gear ratio of a motor model.
struct GearRateEntry {
  std::string RateText;
  double GearInertia = 0;
  double AllowInertiaRatio = 0;
  double GearEfficiency = 0;
  int16_t MaxRpm = 0;
  std::string Note;
};

// One motor model of a motor data file.
struct MotorRecord {
  int16_t CoolingNo = 0;
  int16_t PrimaryCode = 0;
  std::string ModelName;
  double RatedOutput = 0;
  double RatedCurrent = 0;
  double Spare1 = 0;
  double CurrentConst = 0;      // absent while the linear motor kind is current
  double EffLoadLimit = 100.0;  // present in three named files only
  int16_t RatedSpeed = 0;
  int16_t MaxSpeed = 0;
  double RatedTorque = 0;
  double MaxTorque = 0;
  double Spare2 = 0;
  double TorqueAtMax = 0;
  int16_t KneeSpeed = 0;
  int16_t BreakSpeed1 = 0;
  double BreakTorque1 = 0;
  int16_t BreakSpeed2 = 0;
  double BreakTorque2 = 0;
  int16_t Spare3 = 0;
  int16_t Spare4 = 0;
  double Spare5 = 0;
  int16_t Spare6 = 0;
  double Spare7 = 0;
  // The speed-current limit line and the torque constant of the rms-current
  // check; absent while the linear motor kind is current.
  int32_t LimitSpeedAtMaxCurrent = 0;   // r/min at the largest line current
  int32_t LimitSpeedAtZeroCurrent = 0;  // r/min at zero current
  double ExcessCurrentGain = 0;         // extra current per ampere above the line
  double TorqueConst = 0;               // torque per ampere
  double Spare12 = 0;
  double MotorInertia = 0;
  int16_t AllowInertiaRatio = 0;
  int32_t AttractTerm = 0;
  double BrakeInertia = 0;
  std::string GearKindText;
  std::array<GearRateEntry, 31> GearRates{};  // 30 read
  double RegenPercent = 0;
  std::array<std::string, 9> CatalogText{};
  double CatalogValue1 = 0;
  double CatalogValue2 = 0;
  int16_t CatalogValue3 = 0;
  double CatalogValue4 = 0;
  std::array<double, 2> BrakeAvail{};
};

// One code migration of the tables for old user files.
struct MigrationRow {
  std::string Name;
  int16_t OldCode = 0;
  int16_t NewCode = 0;
};

namespace catalog {
inline constexpr int kAmpIndexItems = 99;
inline constexpr int kCombItems = 23;
inline constexpr int kRegenOptionItems = 4;
inline constexpr int kMotIndexItems = 54;
inline constexpr int kMotIndexItemsLinear = 57;
inline constexpr int kGearRatesRead = 30;
}  // namespace catalog

// The rows read from one data file, the last one empty, which are never
// changed once read: every holder of the same file's rows shares one copy, so
// that a series loaded again, as the automatic run does for each candidate,
// takes them without copying a record.
template <typename Row>
class SharedRows {
 public:
  SharedRows() : rows_(NoRows()) {}
  explicit SharedRows(std::shared_ptr<const std::vector<Row>> rows) : rows_(std::move(rows)) {}

  const std::vector<Row>& Rows() const { return *rows_; }
  operator const std::vector<Row>&() const { return *rows_; }
  const Row& operator[](std::size_t i) const { return (*rows_)[i]; }
  std::size_t size() const { return rows_->size(); }
  bool empty() const { return rows_->empty(); }
  typename std::vector<Row>::const_iterator begin() const { return rows_->begin(); }
  typename std::vector<Row>::const_iterator end() const { return rows_->end(); }

 private:
  static const std::shared_ptr<const std::vector<Row>>& NoRows() {
    static const auto none = std::make_shared<const std::vector<Row>>();
    return none;
  }

  std::shared_ptr<const std::vector<Row>> rows_;
};
