#pragma once
// The three numberings of a catalog index, shared by the amplifier and the
// motor index: the row in the file (dt), the display position (Dsp) and the
// series Id. Rows 0 to `count` are searched: the index keeps an empty row
// after its last one, as the selection lists expect. A row the vector does
// not hold counts as absent.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace catalog {

template <typename Row>
int16_t RowToDsp(const std::vector<Row>& rows, int16_t count, int16_t dt) {
  if (dt < 0) return dt;
  if (dt > count || static_cast<std::size_t>(dt) >= rows.size()) return 0;
  return rows[static_cast<std::size_t>(dt)].Dsp;
}

template <typename Row>
int16_t RowToId(const std::vector<Row>& rows, int16_t count, int16_t dt) {
  if (dt < 0) return dt;
  if (dt > count || static_cast<std::size_t>(dt) >= rows.size()) return 0;
  return rows[static_cast<std::size_t>(dt)].Id;
}

// The first row with the display position (`byDsp`) or the Id; -1 when none.
template <typename Row>
int16_t FindRow(const std::vector<Row>& rows, int16_t count, int16_t key, bool byDsp) {
  for (int16_t i = 0; i <= count && static_cast<std::size_t>(i) < rows.size(); ++i) {
    const Row& row = rows[static_cast<std::size_t>(i)];
    if ((byDsp ? row.Dsp : row.Id) == key) return i;
  }
  return -1;
}

template <typename Row>
int16_t DspToId(const std::vector<Row>& rows, int16_t count, int16_t dsp) {
  if (dsp < 0) return dsp;
  const int16_t i = FindRow(rows, count, dsp, true);
  return i < 0 ? int16_t{0} : rows[static_cast<std::size_t>(i)].Id;
}

template <typename Row>
int16_t IdToDsp(const std::vector<Row>& rows, int16_t count, int16_t id) {
  if (id < 0) return id;
  const int16_t i = FindRow(rows, count, id, false);
  return i < 0 ? int16_t{0} : rows[static_cast<std::size_t>(i)].Dsp;
}

// The series name of the row whose Id is that of display position `dsp`.
template <typename Row>
std::string SeriesNameAtDsp(const std::vector<Row>& rows, int16_t count, int16_t dsp) {
  const int16_t i = FindRow(rows, count, DspToId(rows, count, dsp), false);
  return i < 0 ? std::string() : rows[static_cast<std::size_t>(i)].SeriesName;
}

template <typename Row>
bool HasId(const std::vector<Row>& rows, int16_t count, int16_t id) {
  return FindRow(rows, count, id, false) >= 0;
}

}  // namespace catalog
