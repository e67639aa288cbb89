// A text dropped on an entry box or a cell of a pattern editor: the entry it
// makes, or none.
#include "app/dropped_entry.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace {

TEST(CellDrop, ADroppedTextReplacesTheCellsTextOrIsRefusedWhole) {
  struct Case {
    const char* name;
    std::string text;
    int limit;
    std::optional<std::string> entry;
  };
  const Case cases[] = {
      {"a number", "12.5", 7, "12.5"},
      {"blanks and a line end around it", "  12.5\r\n", 7, "12.5"},
      {"as long as the cell takes", "123.456", 7, "123.456"},
      {"a wide character counts once",
       "\xc2\xb5"
       "12345",
       6,
       "\xc2\xb5"
       "12345"},
      {"one character more than the cell takes", "1234.567", 7, std::nullopt},
      {"two lines", "12\n13", 11, std::nullopt},
      {"a tab between", "12\t13", 11, std::nullopt},
      {"nothing but blanks", " \r\n", 7, std::nullopt},
      {"empty", "", 7, std::nullopt},
      {"a cell that takes nothing", "1", -1, std::nullopt},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::DroppedEntry(c.text, c.limit), c.entry);
  }
}

}  // namespace
