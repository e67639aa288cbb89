#pragma once
// The rules of the material density list: the materials of the density table
// with their density in both units, and the printed list. Nothing is chosen
// or handed back.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "data/tool_tables.h"
#include "platform/controls.h"
#include "platform/message_box.h"

namespace tools {

class DensityList {
 public:
  explicit DensityList(controls::ListViewPort& list);

  // The load step: texts, column headers and the rows of the table.
  void Load();
  // The first activation: `place` puts the window over its owner, then an
  // empty table is reported once, in a box owned by `window`. True when this
  // was the first activation.
  bool Activate(platform::WindowRef window, const std::function<void()>& place = {});
  // Enter in the list: the next row, the first after the last; True when
  // consumed.
  bool ListEnter();

  std::string Caption() const;
  std::vector<std::string> Headers() const;
  bool PrintEnabled() const { return RowCount > 0; }
  int16_t Rows() const { return RowCount; }
  const std::string& Longest(int column) const {
    return column == 1 ? LongestName : LongestDensity;
  }

  // Draws the list on the page of the running print job (platform::Printer());
  // the job ends the document. Columns are as wide as their longest text plus
  // five "W"; a list longer than the page goes on over new pages, each
  // beginning with the heading. False when there is no page or it failed.
  bool PrintList();

 private:
  controls::ListViewPort& lstCAL;
  bool FirstActivate = true;
  int16_t RowCount = 0;
  std::vector<DensityEntry> mRows;  // the rows shown, in file order
  std::string LongestName;
  std::string LongestDensity;
};

}  // namespace tools
