// The window tests' run on a comma desktop is one: the application handed the
// desktop's locale to the C library, as on an engineer's desktop, and the
// program's numbers still read and write a point.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

#include "runtime/item_stream.h"
#include "runtime/number_text.h"

namespace {

TEST(DesktopLocale, TheRunOnADesktopLocaleHasItInTheCLibrary) {
  const char* wanted = std::getenv("KALVE_DESKTOP_LOCALE");
  if (wanted == nullptr) GTEST_SKIP() << "a run on the machine's own locale";
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), wanted);
  EXPECT_EQ(std::string(std::localeconv()->decimal_point), ",");
  EXPECT_EQ(rt::RoundAt(1500.5, 3), 1500.5);
  rt::ItemWriter w;
  w.Number(0.25).EndLine();
  EXPECT_EQ(w.Text(), "0.25\r\n");
}

}  // namespace
