/*
 * Reads the linear-motor travel table and keeps the calculator's state: the chosen model's four
 * secondary rows, the typed counts, their checks and the travel. Load reads the table, selects the
 * first model, then the kept index clamped to the table, restores the kept counts and calculates.
 * SelectModel empties the counts and the travel, so Load restores the counts only after it.
 * Validate checks one count with DataChk and recalculates on a good or empty one. Unload saves the
 * index and counts only when every count checks 0 or 1.
 */
#include "tools/distance_calc.h"

#include <algorithm>

#include "runtime/colour.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "tools/tool_services.h"
#include "tools/tool_state.h"

namespace tools {
namespace {

// This is the largest count DataChk accepts; the out-of-range status text names the same 999.
constexpr int kMaxCount = 999;

// A length or a count as a whole number (halves to the even one); a text that
// is not a number counts nothing.
int64_t Whole(const std::string& text) {
  double v = 0;
  // The locale's number form is tried first, then the file's.
  if (!rt::ParseLocaleNumber(rt::Trim(text), v) && !rt::ParseFileNumber(rt::Trim(text), v))
    return 0;
  return rt::CLng(v);
}

// A length of the table: a number of millimetres from 0 that a whole 32-bit
// number holds, so that the travel's arithmetic cannot overflow.
bool IsLength(const std::string& text) {
  if (text.empty()) return false;
  double v = 0;
  if (!rt::ParseLocaleNumber(text, v) && !rt::ParseFileNumber(text, v)) return false;
  int32_t whole = 0;
  // rt::ToInt32 refuses a value past the 32-bit range, so 3e9 is no length, while 0 is one.
  return v >= 0 && rt::ToInt32(v, whole);
}

}  // namespace

int ReadLinearLengthTable(const std::string& path, std::vector<LinearLengthEntry>& table) {
  table.clear();
  rt::ItemReader in;
  const int rc = rt::OpenItemFile(path, in);
  // Both -1 and -2 from the opener count as a missing file; any other failure is a read error.
  if (rc == -2 || rc == -1) return -2;
  if (rc != 0) return -4;
  std::vector<LinearLengthEntry> read;
  while (!in.AtEnd()) {
    LinearLengthEntry e;
    // The chain stops at the first item the file lacks, so an entry cut short gives -4 and drops
    // the entries already read.
    bool ok = in.Next(e.PrimaryName) && in.Next(e.PrimaryLength);
    for (std::size_t s = 0; ok && s < 4; ++s)
      ok = in.Next(e.SecondaryName[s]) && in.Next(e.SecondaryLength[s]);
    if (!ok) return -4;
    e.PrimaryName = rt::Trim(e.PrimaryName);
    e.PrimaryLength = rt::Trim(e.PrimaryLength);
    for (std::size_t s = 0; s < 4; ++s) {
      e.SecondaryName[s] = rt::Trim(e.SecondaryName[s]);
      e.SecondaryLength[s] = rt::Trim(e.SecondaryLength[s]);
    }
    // A length the travel cannot be worked out from is a damaged table.
    if (!IsLength(e.PrimaryLength)) return -4;
    for (std::size_t s = 0; s < 4; ++s)
      if (!e.SecondaryName[s].empty() && !IsLength(e.SecondaryLength[s])) return -4;
    read.push_back(std::move(e));
  }
  // An empty file counts as damaged, so a successful read always holds at least one entry and
  // Load's n - 1 is never negative.
  if (read.empty()) return -4;
  // The table is filled only after the whole file has been checked, so any failure leaves it as
  // cleared above.
  table = std::move(read);
  return static_cast<int>(table.size());
}

void DistanceCalc::Status(const std::string& text, bool error) {
  app::SetStatusBar(text, error ? rt::kLightRed : rt::kSysButtonFace);
}

void DistanceCalc::Load(platform::WindowRef window) {
  window_ = window;
  index_ = -1;
  primaryLength_.clear();
  travel_.clear();
  rows_ = {};
  const int n = ReadLinearLengthTable(DataPath() + "LENGTH_LM.MDT", table_);
  if (n < 0) {
    app::ErrorFileMessage(window_, static_cast<int16_t>(n), DataPath() + "LENGTH_LM.MDT");
    return;  // no models: the window only closes
  }
  // SelectModel(0) fills the rows even when the kept index is 0, which the test below would skip.
  SelectModel(0);
  // A position kept from a longer table stays on the list.
  const int kept = std::clamp<int>(QTNMAIN::gDistancePrimaryIndex, 0, n - 1);
  // With five entries, a kept index of 7 becomes 4 and a negative one becomes 0.
  if (kept != index_) SelectModel(kept);
  for (std::size_t i = 0; i < 4; ++i)
    if (rows_[i].Enabled) rows_[i].Count = QTNMAIN::gDistanceCounts[i];
  Calculate();
}

void DistanceCalc::SelectModel(int index) {
  if (index < 0 || index >= static_cast<int>(table_.size())) return;
  index_ = index;
  const LinearLengthEntry& e = table_[static_cast<std::size_t>(index)];
  primaryLength_ = e.PrimaryLength;
  for (std::size_t i = 0; i < 4; ++i) {
    rows_[i].Name = e.SecondaryName[i];
    rows_[i].Length = e.SecondaryLength[i];
    rows_[i].Count.clear();
    // SetCount ignores text for a disabled slot.
    rows_[i].Enabled = !e.SecondaryName[i].empty();
  }
  travel_.clear();
  Status("", false);
}

void DistanceCalc::SetCount(int row, const std::string& text) {
  if (row < 0 || row > 3 || !rows_[static_cast<std::size_t>(row)].Enabled) return;
  rows_[static_cast<std::size_t>(row)].Count = text;
}

int DistanceCalc::DataChk(int, const std::string& text) const {
  if (text.empty()) return 1;
  // The separator first: "12.5" is a count with a fraction, not a text.
  if (text.find(rt::DecimalSeparator()) != std::string::npos) return 3;
  // Besides IsNumeric, only digits and minus are allowed, so "+5" or " 5" gives code 2.
  if (!rt::IsNumeric(text) || text.find_first_not_of("0123456789-") != std::string::npos) return 2;
  double v = 0;
  rt::ParseLocaleNumber(text, v);
  // A negative count is code 4 whatever its size, so -1000 gives 4, not 5.
  if (v < 0) return 4;
  if (v > kMaxCount) return 5;
  return 0;
}

bool DistanceCalc::Calculate() {
  travel_.clear();
  int64_t sum = 0;
  for (const DistanceRowView& r : rows_)
    if (!r.Count.empty()) sum += Whole(r.Count) * Whole(r.Length);
  if (sum == 0) return true;
  const int64_t primary = Whole(primaryLength_);
  // With a primary of 200 and two pieces of 150, the sum is 300 and the travel 100. With one
  // piece, 150 is not above 200 and the travel stays empty.
  if (primary >= sum) return false;
  travel_ = std::to_string(sum - primary);
  return true;
}

bool DistanceCalc::Validate(int row) {
  if (row < 0 || row > 3) return true;
  const int code = DataChk(row, rows_[static_cast<std::size_t>(row)].Count);
  switch (code) {
    case 0:
    case 1:
      Status("", false);
      // An empty count recalculates like a good one; a track too short brings message 2235 but
      // still lets the focus go.
      if (!Calculate()) app::ErrorMessage(window_, 2235, "");
      return true;
    case 2:
    case 3:
      app::ErrorMessage(window_, code == 2 ? 2002 : 2236, "");
      return false;
    default:
      // Codes 4 and 5 go to the status bar in the error colour instead of a box, and the focus
      // still comes back.
      Status(Text(2022) + (code == 4 ? " ( 0 > )" : " ( > 999 )"), true);
      return false;
  }
}

bool DistanceCalc::KeyPressed(int row, bool enter) {
  if (enter) return Validate(row);
  // Any key but Enter is about to change a count, so the travel shown would be stale.
  travel_.clear();
  return true;
}

void DistanceCalc::Unload() {
  if (table_.empty()) return;  // nothing was shown, so nothing is kept
  for (std::size_t i = 0; i < 4; ++i)
    if (DataChk(static_cast<int>(i), rows_[i].Count) >= 2) return;
  QTNMAIN::gDistancePrimaryIndex = static_cast<int16_t>(index_);
  // Disabled rows save their empty counts.
  for (std::size_t i = 0; i < 4; ++i) QTNMAIN::gDistanceCounts[i] = rows_[i].Count;
}

}  // namespace tools
