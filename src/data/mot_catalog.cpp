// The catalog viewer's series-type list and its three grids: the rotary and
// the linear motor catalog of one series type, and the reduction-gear catalog
// of every geared model. Every call reads the data files again; nothing is
// kept between calls.
#include <algorithm>

#include "data/catalog_files.h"
#include "data/catalog_names.h"
#include "data/entry_text.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "platform/controls.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace {

// Every model cell starts with this, and HideEmptyRows treats a row holding only this as empty.
const char* const kNoValue = "---";

using app::Text;

bool EndsWith(const std::string& s, const std::string& tail) {
  return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

// Used to put each '/' of an amplifier list on its own line, and to spell out '*' in gear ratios.
std::string ReplaceChar(const std::string& s, char what, const std::string& with) {
  std::string out;
  for (char c : s) {
    if (c == what)
      out += with;
    else
      out += c;
  }
  return out;
}

// Writes one model cell of the grid; rows the viewer did not create are left
// alone.
class ModelColumn {
 public:
  ModelColumn(controls::GridControlPort& grid, int32_t col) : grid_(grid), col_(col) {}
  void Put(int32_t row, const std::string& text) const {
    // The viewer sets the row count, and a row past it is skipped.
    if (row < grid_.Rows()) grid_.SetTextMatrix(row, col_, text);
  }
  // A text row: the trimmed text, when there is one.
  void PutText(int32_t row, const std::string& text) const {
    const std::string t = rt::Trim(text);
    if (!t.empty()) Put(row, t);
  }
  void PutValue(int32_t row, double value, const char* pattern) const {
    Put(row, rt::Format(value, pattern));
  }
  // A value the catalog shows only when the model has one.
  void PutNonZero(int32_t row, double value, const char* pattern) const {
    // A zero leaves the cell at kNoValue, so the row can still be hidden.
    if (value != 0) PutValue(row, value, pattern);
  }

 private:
  controls::GridControlPort& grid_;
  int32_t col_;
};

// Hides every row below the title row in which no model has a value, and,
// when `needsTitle`, every row without a title.
void HideEmptyRows(controls::GridControlPort& grid, bool needsTitle) {
  for (int32_t r = 1; r < grid.Rows(); ++r) {
    // Row 0 holds the model names and is never hidden. Any other row is kept only when some model
    // cell differs from kNoValue.
    bool shown = !needsTitle || !grid.TextMatrix(r, 0).empty();
    if (shown) {
      shown = false;
      for (int32_t c = 1; c < grid.Cols() && !shown; ++c) shown = grid.TextMatrix(r, c) != kNoValue;
    }
    if (!shown) grid.SetRowHeight(r, 0);
  }
}

}  // namespace

int16_t CMotMaster::SetMoterCatalogList(controls::ListPort& list, const std::string& suffix) const {
  list.Clear();
  // The list is cleared first, so with no types it ends up empty and 0 is returned.
  if (mCatalogTypeCount <= 0) return 0;
  const auto at = [this](int16_t i) -> const CatalogTypeRecord& {
    return mCatalogTypes[static_cast<std::size_t>(i)];
  };
  for (int16_t i = 0; i < mCatalogTypeCount; ++i) {
    const CatalogTypeRecord& t = at(i);
    // Neighbouring types with the same SeriesPos are the speed entries of one series, and only
    // those get the speed in their name. Positions 3, 3, 4 give two entries with a speed and one
    // plain series name.
    const bool several = (i + 1 < mCatalogTypeCount && at(i + 1).SeriesPos == t.SeriesPos) ||
                         (i > 0 && at(i - 1).SeriesPos == t.SeriesPos);
    std::string item;
    if (!several) {
      item = t.SeriesName + " " + suffix;
    } else {
      // Torque-up is judged on the whole entry text, while the speed shown uses only its first six
      // characters.
      const bool torqueUp = !t.RpmText.empty() && t.RpmText.back() == 'U';
      // The entry's text as the catalog writes it, its torque-up "U" included
      // ("[3000Ur/min] UP"). A linear series' entries name their own unit
      // ("2 m/s").
      const std::string speed = rt::Trim(rt::LeftChars(t.RpmText, 6));
      // The shared unit text 1266 is added only when the entry does not name its own unit.
      const std::string unit = catalog::SpeedEntryNamesUnit(speed) ? std::string() : Text(1266);
      item = t.SeriesName + " [" + speed + unit + "] " + suffix;
      if (torqueUp) item += "UP";
    }
    // The item data is the type index that ReadCatalogType and the grid methods take.
    list.AddItem(item, i);
  }
  return mCatalogTypeCount;
}

int16_t CMotMaster::ReadCatalogType(int16_t typeIndex, std::vector<MotorRecord>& models,
                                    std::string& stem) const {
  if (typeIndex < 0 || typeIndex >= mCatalogTypeCount) return 0;
  const CatalogTypeRecord& t = mCatalogTypes[static_cast<std::size_t>(typeIndex)];
  // A type that points outside the index rows or the six speed entries yields 0 models, and
  // nothing is read.
  if (t.SeriesPos < 0 || t.SeriesPos >= IndexCount || t.RpmEntry < 0 || t.RpmEntry >= 6) return 0;
  const MotSeriesRecord& series = mIndexRows[static_cast<std::size_t>(t.SeriesPos)];
  std::string typeName;
  stem = MSIZCAL::GetMotListFileName(
      typeName, series, series.RpmEntries[static_cast<std::size_t>(t.RpmEntry)], std::string());
  if (stem.empty()) return 0;
  const int16_t n =
      FileCtrls::ReadMotDataFile(mDataFolder + stem + ".MDT", models, QTNMAIN::gMechKind);
  // Negative read codes become 0, so a failed read looks like a type with no models.
  return n > 0 ? n : int16_t{0};
}

const MotSeriesRecord& CMotMaster::CatalogTypeSeries(int16_t typeIndex) const {
  // There is no bounds check here. Callers use this only after OpenCatalogGrid returned models,
  // which means ReadCatalogType accepted the index.
  return mIndexRows[static_cast<std::size_t>(
      mCatalogTypes[static_cast<std::size_t>(typeIndex)].SeriesPos)];
}

int16_t CMotMaster::OpenCatalogGrid(int16_t typeIndex, controls::GridControlPort& grid,
                                    int32_t colWidth, std::vector<MotorRecord>& models,
                                    std::string& stem) const {
  // Cutting back to the title column first drops the previous type's model columns, which is all
  // that remains when nothing is read.
  grid.SetCols(1);
  const int16_t n = ReadCatalogType(typeIndex, models, stem);
  if (n <= 0) return 0;
  grid.SetCols(n + 1);
  // Every cell below the title starts as kNoValue, so the texts and values a model lacks stay
  // recognisable to HideEmptyRows.
  for (int32_t r = 1; r < grid.Rows(); ++r)
    for (int32_t c = 1; c <= n; ++c) grid.SetTextMatrix(r, c, kNoValue);
  for (int32_t c = 1; c <= n; ++c) {
    grid.SetMergeCol(c, false);
    grid.SetColWidth(c, colWidth);
    grid.SetColAlignment(c, controls::GridControlPort::Align::CenterCenter);
    grid.SetTextMatrix(0, c, models[static_cast<std::size_t>(c - 1)].ModelName);
  }
  return n;
}

int16_t CMotMaster::SetMotorCatalogGrid(int16_t typeIndex, controls::GridControlPort& grid,
                                        int32_t colWidth, const CatalogMarks& marks,
                                        const std::string& vrName) const {
  std::vector<MotorRecord> models;
  std::string stem;
  const int16_t n = OpenCatalogGrid(typeIndex, grid, colWidth, models, stem);
  if (n <= 0) return 0;
  const MotSeriesRecord& series = CatalogTypeSeries(typeIndex);
  // Stems of torque-up types end in 'UP', and that flag goes to OutputChangeForTorqueUpDDM for
  // each model's output.
  const int16_t torqueUp = EndsWith(stem, "UP") ? 1 : 0;
  for (int16_t i = 0; i < n; ++i) {
    const MotorRecord& m = models[static_cast<std::size_t>(i)];
    const ModelColumn col(grid, i + 1);
    for (int32_t k = 0; k < 6; ++k) col.PutText(k + 1, m.CatalogText[static_cast<std::size_t>(k)]);
    // Row 7 is written only when a name is given. Otherwise it stays kNoValue in every column and
    // is hidden.
    if (!vrName.empty()) col.PutText(7, m.CatalogText[6]);
    col.PutText(8, m.CatalogText[7]);
    col.PutText(9, m.CatalogText[8]);
    col.PutValue(10, m.CatalogValue1, "0.00##");
    col.PutNonZero(11, m.CatalogValue2, "0.00##");
    // The output is shown times 1000 with no decimals, so 0.75 becomes '750'.
    col.PutValue(12, OutputChangeForTorqueUpDDM(m.ModelName, m.RatedOutput, torqueUp) * 1000,
                 "####");
    col.PutValue(13, m.RatedTorque, "0.00##");
    col.PutValue(14, m.MaxTorque, "0.00");
    col.PutValue(15, m.RatedSpeed, "####");
    col.PutValue(16, m.MaxSpeed, "####");
    col.PutValue(17, m.CatalogValue3, "####");
    col.PutValue(18, m.MotorInertia, "0.00#");
    col.PutNonZero(19, m.CatalogValue4, "0.00##");
    col.PutValue(20, series.EncoderRes, "####");
    // Shows marks[1] where the model has a brake inertia and marks[2] where it has none.
    col.Put(21, m.BrakeInertia != 0 ? marks[1] : marks[2]);
    // A model counts as geared only when its gear kind text reads as a nonzero number and its
    // first gear ratio has an inertia.
    const bool geared = rt::Val(m.GearKindText) != 0 && m.GearRates[0].GearInertia != 0;
    col.Put(22, geared ? marks[1] : marks[2]);
    col.Put(23, rt::Format(m.AllowInertiaRatio, "##") + marks[0]);
    col.PutValue(24, m.BrakeAvail[0], "0.00");
    col.PutNonZero(25, m.BrakeAvail[1], "0.00");
  }
  HideEmptyRows(grid, true);
  return 0;
}

int16_t CMotMaster::SetMotorCatalogGrid_LM(int16_t typeIndex, controls::GridControlPort& grid,
                                           int32_t colWidth, const CatalogMarks& marks) const {
  std::vector<MotorRecord> models;
  std::string stem;
  const int16_t n = OpenCatalogGrid(typeIndex, grid, colWidth, models, stem);
  if (n <= 0) return 0;
  const MotSeriesRecord& series = CatalogTypeSeries(typeIndex);
  for (int16_t i = 0; i < n; ++i) {
    const MotorRecord& m = models[static_cast<std::size_t>(i)];
    const ModelColumn col(grid, i + 1);
    col.PutText(1, m.CatalogText[0]);
    col.PutText(2, m.CatalogText[1]);
    col.PutText(3, m.CatalogText[2]);
    // A list of amplifier models would not fit the column: one a line.
    std::string amps = rt::Trim(m.CatalogText[3]);
    // Only longer lists are split: 'ABCDEF/GHIJKL' has 13 characters and becomes two lines, while
    // 'AB/CD' stays as it is.
    if (rt::CharCount(amps) > 12 && amps.find('/') != std::string::npos)
      amps = ReplaceChar(amps, '/', "\r");
    col.PutText(4, amps);
    col.PutText(5, m.CatalogText[5]);
    col.PutText(6, m.CatalogText[7]);
    col.PutText(7, m.CatalogText[8]);
    col.PutValue(8, m.CatalogValue1, "0.00##");
    col.PutNonZero(9, m.CatalogValue2, "0.00##");
    // Only cooling numbers 0 and 1 index the series' two names; any other value leaves kNoValue.
    if (m.CoolingNo == 0 || m.CoolingNo == 1)
      col.PutText(10, series.CoolNames[static_cast<std::size_t>(m.CoolingNo)]);
    col.PutValue(11, m.RatedOutput, "0.00##");
    col.PutValue(12, m.MaxTorque, "0.00##");
    col.PutValue(13, m.MaxSpeed, "0.00##");
    col.PutValue(14, m.MotorInertia, "0.00##");
    col.PutValue(15, m.AttractTerm, "0.00##");
    col.Put(16, rt::Format(m.AllowInertiaRatio, "##") + marks[0]);
  }
  HideEmptyRows(grid, false);
  return 0;
}

// Returns the names of every series' gear kinds, each once, in first-seen order. A name's position
// in this list decides its column block in the gear grid.
std::vector<std::string> CMotMaster::GearKindNames() const {
  std::vector<std::string> names;
  for (int16_t s = 0; s < IndexCount; ++s)
    for (int16_t k = 0; k < 5; ++k) {
      const std::string& raw =
          mIndexRows[static_cast<std::size_t>(s)].GearNames[static_cast<std::size_t>(k)];
      // A series' kind list ends at its first empty or '0' name, after at most five names.
      if (raw.empty() || raw == "0") break;
      const std::string name = GetMotGearName(s, k);
      if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
  return names;
}

int16_t CMotMaster::SetGensokuCatalogGrid(controls::GridControlPort& grid) const {
  const std::string starWord = Text(1544);
  const std::vector<std::string> kindNames = GearKindNames();
  int32_t next = 1;
  std::vector<MotorRecord> models;
  for (int16_t s = 0; s < IndexCount; ++s) {
    const MotSeriesRecord& series = mIndexRows[static_cast<std::size_t>(s)];
    int kinds = 0;
    // Counts the series' named kinds with the same end rule as GearKindNames; a series with none
    // is skipped.
    while (kinds < 5 && !series.GearNames[static_cast<std::size_t>(kinds)].empty() &&
           series.GearNames[static_cast<std::size_t>(kinds)] != "0")
      ++kinds;
    if (kinds == 0) continue;
    for (std::size_t e = 0; e < 6; ++e) {
      std::string typeName;
      const std::string stem =
          MSIZCAL::GetMotListFileName(typeName, series, series.RpmEntries[e], std::string());
      if (stem.empty()) continue;
      const int16_t n =
          FileCtrls::ReadMotDataFile(mDataFolder + stem + ".MDT", models, QTNMAIN::gMechKind);
      for (int16_t i = 0; i < n; ++i) {
        const MotorRecord& m = models[static_cast<std::size_t>(i)];
        std::string kindText = m.GearKindText;
        // The parse works on a copy, so the model's GearKindText stays as read for the check
        // below.
        QTNMAIN::ParseGearKindFlags(kindText);
        if (rt::Val(m.GearKindText) == 0) continue;
        // The grid grows by one row for each geared model, starting below the title row.
        grid.SetRows(next + 1);
        grid.SetMergeRow(next, false);
        grid.SetMergeCol(0, false);
        grid.SetTextMatrix(next, 0, m.ModelName);
        std::size_t first = 0;
        for (int16_t k = 1; k <= QTNMAIN::GearKindFlagCount(); ++k) {
          // Each kind's ratios follow the previous kind's in GearRates. With counts 3 and 4, kind
          // 1 takes entries 0 to 2 and kind 2 takes entries 3 to 6; a negative count takes none.
          const auto count = static_cast<std::size_t>(
              std::max<int16_t>(QTNMAIN::gGearKindFlags[static_cast<std::size_t>(k)], 0));
          // The kind's columns are those of its name; a kind the series does
          // not name keeps its place.
          int32_t block = k;
          // A kind beyond the series' named kinds is looked up by an empty name and keeps block k
          // unless that name is listed.
          const auto named = std::find(kindNames.begin(), kindNames.end(),
                                       k <= kinds ? GetMotGearName(s, k - 1) : std::string());
          if (named != kindNames.end()) block = static_cast<int32_t>(named - kindNames.begin()) + 1;
          // Ten columns a kind: ratios beyond the tenth are not shown rather
          // than written over the next kind's.
          int32_t col = 10 * block - 9;
          // col starts at 10 x block - 9, so block 1 covers columns 1 to 10 and block 2 columns 11
          // to 20. end also stops at the grid's last column.
          const int32_t end = std::min(10 * block + 1, grid.Cols());
          for (std::size_t j = first; j < first + count && j < catalog::kGearRatesRead; ++j) {
            const GearRateEntry& g = m.GearRates[j];
            const std::string rate = ReplaceChar(g.RateText, '*', starWord);
            // Empty and '0' ratios take no column, so the shown ratios close up to the left of
            // their block.
            if (rate.empty() || rate == "0" || col >= end) continue;
            grid.SetMergeCol(col, false);
            grid.SetTextMatrix(next, col, rt::Trim(rate) + rt::Trim(g.Note));
            ++col;
          }
          first += count;
        }
        ++next;
      }
    }
  }
  // Returns the row after the last model: with three geared models, rows 1 to 3 are filled and 4
  // is returned.
  return static_cast<int16_t>(next);
}
