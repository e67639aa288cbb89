#pragma once
// The rules of the linear-motor travel calculator: the primaries of the
// travel table with the secondary pieces that fit each, the counts of pieces
// typed for a track, and the travel they give (their total length minus the
// primary's). The chosen model and the counts are kept for the next opening
// (QTNMAIN::gDistancePrimaryIndex, gDistanceCounts). Messages go to the main
// window's status bar. The window mirrors the state kept here.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/message_box.h"

namespace tools {

struct LinearLengthEntry {
  std::string PrimaryName;
  std::string PrimaryLength;                   // mm, a whole number as text
  std::array<std::string, 4> SecondaryName{};  // empty: the slot is not used
  std::array<std::string, 4> SecondaryLength{};
};

// Reads the travel table: entries of ten items (primary name and length, then
// four secondary names and lengths). Returns the number of entries, -2 when
// the file is missing, -4 on a read error, a file that ends inside an entry,
// a length that is no number of millimetres from 0 a 32-bit number holds (the
// primary's, or a named secondary's) or a file without entries; after a
// failure the table is empty.
int ReadLinearLengthTable(const std::string& path, std::vector<LinearLengthEntry>& table);

struct DistanceRowView {
  std::string Name;    // Label5
  std::string Length;  // Label6
  std::string Count;   // Text1
  bool Enabled = false;
};

class DistanceCalc {
 public:
  // The load step: captions, the table, the kept model and counts, and the
  // travel they give (without a message). `window` owns the file messages.
  void Load(platform::WindowRef window);

  // A model chosen in the list (also by code): its rows, counts emptied.
  void SelectModel(int index);
  // The count text of a row as typed.
  void SetCount(int row, const std::string& text);
  // A key typed in a count box (before it changes the text): Enter validates
  // the box; any other key empties the travel. False when Enter found a bad
  // count (the box keeps the focus with its text selected).
  bool KeyPressed(int row, bool enter);
  // The box of a row is left for a control that validates: False when the
  // focus must come back (a bad count).
  bool Validate(int row);
  // The window closes: good counts are kept for the next opening.
  void Unload();

  // The check code of a count text: 1 empty, 2 not a whole number, 3 holds
  // the decimal separator, 4 below 0, 5 above 999, 0 good.
  int DataChk(int row, const std::string& text) const;
  // Works out the travel; False when the pieces are not longer than the
  // primary.
  bool Calculate();

  // What the window shows.
  bool HasModels() const { return !table_.empty(); }
  const std::vector<LinearLengthEntry>& Table() const { return table_; }
  int ModelIndex() const { return index_; }
  const std::string& PrimaryLength() const { return primaryLength_; }  // Label1(0)
  const std::array<DistanceRowView, 4>& Rows() const { return rows_; }
  const std::string& Travel() const { return travel_; }  // Label1(1)

 private:
  void Status(const std::string& text, bool error);

  platform::WindowRef window_ = nullptr;
  std::vector<LinearLengthEntry> table_;
  int index_ = -1;
  std::string primaryLength_, travel_;
  std::array<DistanceRowView, 4> rows_{};
};

}  // namespace tools
