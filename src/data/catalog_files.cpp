#include "data/catalog_files.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

#include "data/catalogs.h"
#include "runtime/files.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"

namespace FileCtrls {
namespace {

// The rows of the data files read while a project's catalogs are installed,
// with the bytes they were read from. The automatic run asks for the same
// series files for every candidate and every run; a file whose bytes are the
// ones read before gives back the rows parsed then, shared and not copied, and
// a changed file is read anew.
template <typename Row>
struct ParsedFile {
  std::shared_ptr<const std::string> content;
  std::shared_ptr<const std::vector<Row>> rows;
};

template <typename Row>
std::map<std::pair<std::string, int>, ParsedFile<Row>>& ParsedFiles() {
  static std::map<std::pair<std::string, int>, ParsedFile<Row>> files;
  static unsigned generation = 0;
  if (generation != catalog::MastersGeneration()) {
    files.clear();
    generation = catalog::MastersGeneration();
  }
  return files;
}

// Reads whole records until the end of the file. Any item that fails, also a
// file that ends inside a record, discards everything read. `variant` tells
// apart the ways one file can be read (the linear motor's layout). The rows
// go to the caller's own array (`own`) or are shared with the store
// (`shared`); after a failure either holds one empty row.
template <typename Row, typename ReadRow>
int16_t ReadRecords(const std::string& path, std::vector<Row>* own,
                    std::shared_ptr<const std::vector<Row>>* shared, ReadRow readRow, int variant) {
  const auto give = [own, shared](std::shared_ptr<const std::vector<Row>> rows) {
    if (own) *own = *rows;
    if (shared) *shared = std::move(rows);
  };
  const auto fail = [&give](int16_t code) {
    static const auto none = std::make_shared<const std::vector<Row>>(1);
    give(none);
    return code;
  };
  if (rt::Trim(path).empty()) return fail(-1);
  // Without catalogs nothing is kept, and the bytes are the reader's own.
  const bool keep = catalog::MotIndex() != nullptr;
  std::shared_ptr<const std::string> content;
  std::string bytes;
  int opened = keep ? rt::ReadWholeFile(path, content) : rt::ReadWholeFile(path, bytes);
  if (opened == -2) return fail(-2);
  if (opened != 0) return fail(-3);
  const std::pair<std::string, int> key(path, variant);
  if (keep) {
    auto& files = ParsedFiles<Row>();
    const auto it = files.find(key);
    // The very bytes kept from an earlier run need no comparing.
    if (it != files.end() && (it->second.content == content || *it->second.content == *content)) {
      it->second.content = content;
      give(it->second.rows);
      return static_cast<int16_t>(it->second.rows->size() - 1);
    }
  }
  rt::ItemReader in(keep ? *content : std::move(bytes));
  // The array grows geometrically, so that reading stays linear in the size
  // of the file.
  std::vector<Row> read;
  while (!in.AtEnd()) {
    read.emplace_back();
    if (!readRow(in, read.back()) || read.size() > 32766) return fail(-4);
  }
  read.emplace_back();
  const auto count = static_cast<int16_t>(read.size() - 1);
  if (!keep && own) {
    *own = std::move(read);
    return count;
  }
  auto rows = std::make_shared<const std::vector<Row>>(std::move(read));
  if (keep) {
    auto& files = ParsedFiles<Row>();
    // The catalog has a few dozen data files; a bound keeps a long session of
    // other folders from growing the store without end.
    if (files.size() >= 256) files.clear();
    files[key] = ParsedFile<Row>{std::move(content), rows};
  }
  give(std::move(rows));
  return count;
}

template <typename Row, typename ReadRow>
int16_t ReadRecords(const std::string& path, std::vector<Row>& rows, ReadRow readRow) {
  return ReadRecords<Row>(path, &rows, nullptr, readRow, 0);
}

template <std::size_t N>
bool ReadStrings(rt::ItemReader& in, std::array<std::string, N>& a, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!in.ReadString(a[i])) return false;
  return true;
}

template <std::size_t N>
bool ReadDoubles(rt::ItemReader& in, std::array<double, N>& a, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!in.ReadDouble(a[i])) return false;
  return true;
}

template <std::size_t N>
bool ReadI16s(rt::ItemReader& in, std::array<int16_t, N>& a, std::size_t n) {
  for (std::size_t i = 0; i < n; ++i)
    if (!in.ReadI16(a[i])) return false;
  return true;
}

// Every lookup takes the display position a row carries as a position in the
// array, so a position outside 0 to count (the empty last element) is a
// damaged index.
template <typename Row>
bool DisplayPositionsFit(const std::vector<Row>& rows, int16_t count) {
  return std::all_of(rows.begin(), rows.begin() + count,
                     [count](const Row& r) { return r.Dsp >= 0 && r.Dsp <= count; });
}

// Orders an index by display position: position p takes the first row whose
// Dsp is p, up to the first number that no row carries; the positions after
// it keep the rows as read.
template <typename Row>
void OrderByDisplay(std::vector<Row>& rows, int16_t count) {
  std::vector<int> firstRow(static_cast<std::size_t>(count), -1);
  for (int i = count - 1; i >= 0; --i) {
    const int16_t dsp = rows[static_cast<std::size_t>(i)].Dsp;
    if (dsp >= 0 && dsp < count) firstRow[static_cast<std::size_t>(dsp)] = i;
  }
  std::vector<Row> ordered = rows;
  for (std::size_t p = 0; p < firstRow.size() && firstRow[p] >= 0; ++p)
    ordered[p] = rows[static_cast<std::size_t>(firstRow[p])];
  rows = std::move(ordered);
}

bool ReadRegenOption(rt::ItemReader& in, RegenOptionRecord& r) {
  return in.ReadString(r.Name) && in.ReadDouble(r.AllowedPower) && in.ReadDouble(r.PeakPower) &&
         in.ReadI16(r.TimeConst);
}

// Reads an index and orders it; -4 when a display position does not fit.
template <typename Row, typename ReadRow>
int16_t ReadIndex(const std::string& path, std::vector<Row>& rows, ReadRow readRow) {
  const int16_t n = ReadRecords(path, rows, readRow);
  if (n <= 0) return n;
  if (!DisplayPositionsFit(rows, n)) {
    rows.assign(1, Row{});
    return -4;
  }
  OrderByDisplay(rows, n);
  return n;
}

// A catalog field that names a file of the data folder ("" or "0" for none)
// must be a plain name there: one that climbs out of the folder or into
// another is a damaged entry, never a file opened elsewhere.
bool IsFileField(const std::string& name) {
  const std::string t = rt::Trim(name);
  return t.empty() || rt::IsPlainFileName(t);
}

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

int16_t ReadAmpIndexFile(const std::string& path, std::vector<AmpSeriesRecord>& rows) {
  return ReadIndex(path, rows, [](rt::ItemReader& in, AmpSeriesRecord& r) {
    return in.ReadI16(r.Dsp) && in.ReadI16(r.Id) && in.ReadString(r.SeriesName) &&
           in.ReadString(r.CatalogName) && ReadStrings(in, r.SubName, 2) &&
           in.ReadString(r.DatFil) && in.ReadI16(r.OutLast) && ReadDoubles(in, r.Outputs, 50) &&
           ReadI16s(in, r.Kp, 3) && in.ReadI16(r.Spare1) && in.ReadI16(r.Spare2) &&
           in.ReadI16(r.Spare3) && ReadStrings(in, r.MotorSeries, 14) && in.ReadString(r.Picture) &&
           ReadStrings(in, r.Preview, 20) && IsFileField(r.DatFil) && IsFileField(r.Picture);
  });
}

int16_t ReadAmpDataFile(const std::string& path, std::vector<CombRecord>& rows) {
  return ReadRecords(path, rows, [](rt::ItemReader& in, CombRecord& r) {
    return in.ReadI16(r.Cooling) && in.ReadI16(r.PrimaryCode) && in.ReadString(r.Model) &&
           in.ReadDouble(r.Output) && in.ReadDouble(r.Spare1) && in.ReadI16(r.Spare2) &&
           in.ReadI16(r.Spare3) && in.ReadI16(r.BuiltinResistor) && in.ReadDouble(r.BuiltinPower) &&
           in.ReadDouble(r.BuiltinPeak) && in.ReadDouble(r.TimeConst) &&
           in.ReadString(r.OptionFile) && in.ReadI16(r.OptionCount) &&
           ReadStrings(in, r.Options, 9) && in.ReadDouble(r.Capacitance) &&
           IsFileField(r.OptionFile);
  });
}

int16_t ReadRegenOptionFile(const std::string& path, std::vector<RegenOptionRecord>& rows) {
  return ReadRecords(path, rows, ReadRegenOption);
}

int16_t FindRegenOption(const std::string& path, const std::string& name,
                        RegenOptionRecord& found) {
  found = RegenOptionRecord{};
  if (rt::Trim(path).empty()) return -1;
  std::string content;
  const int opened = rt::ReadWholeFile(path, content);
  if (opened == -2) return -2;
  if (opened != 0) return -3;
  std::size_t pos = 0;
  while (pos < content.size()) {
    const std::size_t eol = content.find('\n', pos);
    const std::size_t end = eol == std::string::npos ? content.size() : eol;
    rt::ItemReader in(content.substr(pos, end - pos));
    pos = end + 1;
    if (in.AtEnd()) continue;  // a blank line
    RegenOptionRecord r;
    if (!ReadRegenOption(in, r) || !in.AtEnd()) return -4;
    if (r.Name == name) {
      found = r;
      return 1;
    }
  }
  return 0;
}

int16_t ReadMotIndexFile(const std::string& path, std::vector<MotSeriesRecord>& rows) {
  // The layout is told by the exact ending of the name, letter case included.
  const bool linear = EndsWith(path, "LM.MDT");
  return ReadIndex(path, rows, [linear](rt::ItemReader& in, MotSeriesRecord& r) {
    if (!in.ReadI16(r.Dsp) || !in.ReadI16(r.Id) || !in.ReadString(r.SeriesName)) return false;
    if (linear && (!in.ReadI16(r.Spare1) || !ReadStrings(in, r.CoolNames, 4))) return false;
    if (!in.ReadI16(r.Spare2) || !in.ReadString(r.DatFil) || !ReadStrings(in, r.RpmEntries, 6) ||
        !ReadI16s(in, r.RpmCode, 6) || !in.ReadI16(r.DefaultRpm))
      return false;
    for (int g = 0; g < 5; ++g)
      if (!in.ReadString(r.GearNames[g]) || !in.ReadI16(r.GearInertiaRatio[g])) return false;
    if (!in.ReadI16(r.BrakeOpt) || !in.ReadDouble(r.EncoderRes) || !in.ReadI16(r.AllowInertiaRatio))
      return false;
    if (!linear && (!in.ReadString(r.UpFlag) || !in.ReadI16(r.DDFlag))) return false;
    return in.ReadString(r.Picture) && ReadStrings(in, r.Preview, 20) && IsFileField(r.DatFil) &&
           IsFileField(r.Picture);
  });
}

bool MotDataFileHasEffLoadLimit(const std::string& path) {
  std::size_t cut = path.find_last_of("/\\");
  std::string name = rt::UpperAscii(cut == std::string::npos ? path : path.substr(cut + 1));
  return name == "RMZWV6.MDT" || name == "RMZWV5.MDT" || name == "RMPWV6.MDT";
}

namespace {

// The reader of one row of a motor data file in the layout of the mechanism
// kind and of the file.
auto MotorRowReader(const std::string& path, int16_t mechKind) {
  const bool linear = mechKind == 11;
  const bool effLimit = MotDataFileHasEffLoadLimit(path);
  return [linear, effLimit](rt::ItemReader& in, MotorRecord& r) {
    if (!in.ReadI16(r.CoolingNo) || !in.ReadI16(r.PrimaryCode) || !in.ReadString(r.ModelName) ||
        !in.ReadDouble(r.RatedOutput) || !in.ReadDouble(r.RatedCurrent) || !in.ReadDouble(r.Spare1))
      return false;
    if (!linear && !in.ReadDouble(r.CurrentConst)) return false;
    r.EffLoadLimit = 100.0;
    if (effLimit && !in.ReadDouble(r.EffLoadLimit)) return false;
    if (!in.ReadI16(r.RatedSpeed) || !in.ReadI16(r.MaxSpeed) || !in.ReadDouble(r.RatedTorque) ||
        !in.ReadDouble(r.MaxTorque) || !in.ReadDouble(r.Spare2) || !in.ReadDouble(r.TorqueAtMax) ||
        !in.ReadI16(r.KneeSpeed) || !in.ReadI16(r.BreakSpeed1) || !in.ReadDouble(r.BreakTorque1) ||
        !in.ReadI16(r.BreakSpeed2) || !in.ReadDouble(r.BreakTorque2) || !in.ReadI16(r.Spare3) ||
        !in.ReadI16(r.Spare4) || !in.ReadDouble(r.Spare5) || !in.ReadI16(r.Spare6) ||
        !in.ReadDouble(r.Spare7))
      return false;
    if (!linear &&
        (!in.ReadI32(r.LimitSpeedAtMaxCurrent) || !in.ReadI32(r.LimitSpeedAtZeroCurrent) ||
         !in.ReadDouble(r.ExcessCurrentGain) || !in.ReadDouble(r.TorqueConst)))
      return false;
    if (!in.ReadDouble(r.Spare12) || !in.ReadDouble(r.MotorInertia) ||
        !in.ReadI16(r.AllowInertiaRatio) || !in.ReadI32(r.AttractTerm) ||
        !in.ReadDouble(r.BrakeInertia) || !in.ReadString(r.GearKindText))
      return false;
    for (int g = 0; g < catalog::kGearRatesRead; ++g) {
      GearRateEntry& e = r.GearRates[static_cast<std::size_t>(g)];
      if (!in.ReadString(e.RateText) || !in.ReadDouble(e.GearInertia) ||
          !in.ReadDouble(e.AllowInertiaRatio) || !in.ReadDouble(e.GearEfficiency) ||
          !in.ReadI16(e.MaxRpm) || !in.ReadString(e.Note))
        return false;
    }
    return in.ReadDouble(r.RegenPercent) && ReadStrings(in, r.CatalogText, 9) &&
           in.ReadDouble(r.CatalogValue1) && in.ReadDouble(r.CatalogValue2) &&
           in.ReadI16(r.CatalogValue3) && in.ReadDouble(r.CatalogValue4) &&
           ReadDoubles(in, r.BrakeAvail, 2);
  };
}

}  // namespace

int16_t ReadMotDataFile(const std::string& path, std::vector<MotorRecord>& rows, int16_t mechKind) {
  return ReadRecords<MotorRecord>(path, &rows, nullptr, MotorRowReader(path, mechKind),
                                  mechKind == 11 ? 1 : 0);
}

int16_t ReadMotDataFile(const std::string& path, SharedRows<MotorRecord>& rows, int16_t mechKind) {
  std::shared_ptr<const std::vector<MotorRecord>> shared;
  const int16_t count = ReadRecords<MotorRecord>(
      path, nullptr, &shared, MotorRowReader(path, mechKind), mechKind == 11 ? 1 : 0);
  rows = SharedRows<MotorRecord>(std::move(shared));
  return count;
}

int16_t ReadMigrationTable(const std::string& path, std::vector<MigrationRow>& rows) {
  return ReadRecords(path, rows, [](rt::ItemReader& in, MigrationRow& r) {
    return in.ReadString(r.Name) && in.ReadI16(r.OldCode) && in.ReadI16(r.NewCode);
  });
}

}  // namespace FileCtrls

namespace catalog {

int16_t MapMigration(const std::vector<MigrationRow>& rows, int16_t count, int16_t code) {
  const auto bits = static_cast<uint16_t>(code);
  const auto old = static_cast<int16_t>(bits & 0xFF);
  for (int16_t i = 0; i < count && i < static_cast<int16_t>(rows.size()); ++i) {
    const MigrationRow& row = rows[static_cast<std::size_t>(i)];
    if (row.OldCode == old)
      return static_cast<int16_t>((bits & 0xFF00) | (static_cast<uint16_t>(row.NewCode) & 0xFF));
  }
  return static_cast<int16_t>(bits & 0xFF00);
}

}  // namespace catalog
