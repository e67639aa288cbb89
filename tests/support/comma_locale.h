#pragma once
// The C library's numbers in a locale that writes a decimal comma, as on most
// desktops outside the English-speaking countries, for the time of a test.
// The build makes one such locale in a folder of its own (KALVE_COMMA_LOCALE_DIR)
// where the machine can; a machine that has one installed serves as well.
#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <string>

namespace testing_support {

class CommaLocale {
 public:
  CommaLocale() {
    const char* before = std::setlocale(LC_ALL, nullptr);
    previous_ = before ? before : "C";
#ifdef KALVE_COMMA_LOCALE_DIR
    // glibc looks here first, at each setlocale.
    setenv("LOCPATH", KALVE_COMMA_LOCALE_DIR, 1);
#endif
    for (const char* name : {"de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8",
                             "it_IT.UTF-8", "es_ES.UTF-8", "pt_BR.UTF-8", "ru_RU.UTF-8"}) {
      if (std::setlocale(LC_ALL, name) && std::localeconv()->decimal_point == std::string(",")) {
        name_ = name;
        return;
      }
    }
    std::setlocale(LC_ALL, previous_.c_str());
  }
  ~CommaLocale() {
    std::setlocale(LC_ALL, previous_.c_str());
  }
  CommaLocale(const CommaLocale&) = delete;
  CommaLocale& operator=(const CommaLocale&) = delete;

  bool Active() const {
    return !name_.empty();
  }
  const std::string& Name() const {
    return name_;
  }

 private:
  std::string previous_;
  std::string name_;
};

}  // namespace testing_support

// Ends the test when no comma locale can be had: skipped on a machine that
// cannot make one, a failure where the build made one (CI).
#ifdef KALVE_COMMA_LOCALE_DIR
#define KALVE_REQUIRE_COMMA_LOCALE(locale) \
  ASSERT_TRUE((locale).Active()) << "no comma locale in " KALVE_COMMA_LOCALE_DIR
#else
#define KALVE_REQUIRE_COMMA_LOCALE(locale)                            \
  if (!(locale).Active())                                             \
  GTEST_SKIP() << "no locale with a decimal comma on this machine "   \
                  "(the build makes one when localedef and Debian's " \
                  "locales are installed)"
#endif
