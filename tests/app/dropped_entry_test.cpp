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

// A pasted text is taken as a dropped one, whatever the box holds: the
// number a spreadsheet cell was copied with, or nothing for a text of more
// than one value. Blanks alone make an empty entry, which pastes nothing.
TEST(CellPaste, APastedTextIsTheNumberWithoutTheBlanksAndLineEndsAroundIt) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> entry;
  };
  const Case cases[] = {
      {"a spreadsheet cell", "12.5\r\n", "12.5"},
      {"a cell of a desktop of line feeds", "12.5\n", "12.5"},
      {"blanks and tabs around it", " \t12.5 \t", "12.5"},
      {"a number alone", "1234.5678", "1234.5678"},
      {"two cells of a row", "1\t2\r\n", std::nullopt},
      {"two cells of a column", "1\r\n2\r\n", std::nullopt},
      {"an empty cell", "\r\n", ""},
      {"empty", "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(app::PastedEntry(c.text), c.entry);
  }
}

}  // namespace
