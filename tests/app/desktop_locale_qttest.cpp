// The window tests' runs on a desktop locale are what they claim: the
// application handed the desktop's locale to the C library, as on an
// engineer's desktop, the program takes its decimal separator from the
// desktop as at start, and its numbers still read and write a point in files.
#include <gtest/gtest.h>

#include <QLocale>
#include <clocale>
#include <cstdlib>
#include <string>

#include "platform/qt/qt_desktop.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"

namespace {

struct DesktopCase {
  const char* locale;
  const char* desktops;  // Qt's decimal separator of the desktop (UTF-8)
  const char* clib;      // the C library's
  char program;          // the one the program takes
};

// The desktops the build makes for the runs: a comma desktop, and one whose
// separator (U+066B) is neither a point nor a comma.
constexpr DesktopCase kDesktops[] = {
    {"de_DE.UTF-8", ",", ",", ','},
    {"ar_EG.UTF-8", "\xd9\xab", ".", '.'},
};

TEST(DesktopLocale, TheRunOnADesktopLocaleHasItInTheCLibrary) {
  const char* wanted = std::getenv("KALVE_DESKTOP_LOCALE");
  if (wanted == nullptr) GTEST_SKIP() << "a run on the machine's own locale";
  const DesktopCase* desktop = nullptr;
  for (const DesktopCase& c : kDesktops)
    if (std::string(c.locale) == wanted) desktop = &c;
  ASSERT_NE(desktop, nullptr) << wanted << " is not one of the desktops the build makes";
  EXPECT_EQ(std::string(std::setlocale(LC_NUMERIC, nullptr)), wanted);
  EXPECT_EQ(std::string(std::localeconv()->decimal_point), desktop->clib);
  EXPECT_EQ(QLocale::system().decimalPoint().toStdString(), desktop->desktops);
  platform::TakeDesktopDecimalSeparator();
  EXPECT_EQ(rt::DecimalSeparator(), desktop->program);
  rt::ResetNumberText();
  EXPECT_EQ(rt::RoundAt(1500.5, 3), 1500.5);
  rt::ItemWriter w;
  w.Number(0.25).EndLine();
  EXPECT_EQ(w.Text(), "0.25\r\n");
}

}  // namespace
