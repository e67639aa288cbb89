// The language files of the shipped data folder: one entry per text number,
// in numeric order, and the word replacement of the linear servo motor never
// doubles a word or leaves a text starting in lower case.
#include <gtest/gtest.h>

#include <cctype>
#include <map>
#include <string>
#include <vector>

#include "services/globals.h"
#include "services/lang_texts.h"

namespace {

// The trailing slash lets each file name be appended directly to the KALVE_SYSDATA folder.
const std::string kData = std::string(KALVE_SYSDATA) + "/";
// Only the four general language files go through the linear word replacement. The numbering test
// also reads the unit files.
const char* const kLanguageFiles[] = {"MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR", "MESGCHR.CHR"};

// A read that returns zero or less fails the current test but still returns the entries gathered,
// so the caller's loop may run zero times.
std::vector<LangEntry> Entries(const std::string& file) {
  std::vector<LangEntry> entries;
  EXPECT_GT(FileCtrls::ReadLangFile(kData + file, 0, entries), 0) << file;
  return entries;
}

// Words of a text: runs of letters, compared without regard to case.
std::vector<std::string> Words(const std::string& text) {
  std::vector<std::string> words;
  std::string word;
  // The appended space flushes a word that ends the text, so "Axis A" yields "axis" and "a".
  for (const char c : text + " ") {
    if (std::isalpha(static_cast<unsigned char>(c))) {
      word += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    } else if (!word.empty()) {
      words.push_back(word);
      word.clear();
    }
  }
  return words;
}

// previous starts at 0, so each text number must also be positive. A duplicate number fails both
// the uniqueness and the order check.
TEST(ShippedTexts, EveryTextNumberStandsOnceInNumericOrder) {
  for (const char* file : {"MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR", "MESGCHR.CHR",
                           "UNITCHR0.CHR", "UNITCHR1.CHR", "UNITCHR2.CHR", "UNITSUB.CHR"}) {
    SCOPED_TRACE(file);
    std::map<int32_t, std::string> seen;
    int32_t previous = 0;
    for (const LangEntry& e : Entries(file)) {
      // emplace keeps the first text on a duplicate, so it->second names the earlier text in the
      // message.
      const auto [it, fresh] = seen.emplace(e.Number, e.Text);
      EXPECT_TRUE(fresh) << e.Number << ": \"" << it->second << "\" and \"" << e.Text << "\"";
      EXPECT_GT(e.Number, previous) << "text " << e.Number << " stands after " << previous;
      previous = e.Number;
    }
  }
}

class LinearWords : public ::testing::Test {
 protected:
  void SetUp() override {
    // Both SetUp and TearDown empty the term list and drop the loaded flag. The terms therefore
    // come from kData here, and nothing carries over to other tests.
    QTNMAIN::gDataDir = kData;
    QTNMAIN::gLinearTerms.clear();
    QTNMAIN::gLinearTermsLoaded = false;
  }
  void TearDown() override {
    QTNMAIN::gDataDir.clear();
    QTNMAIN::gLinearTerms.clear();
    QTNMAIN::gLinearTermsLoaded = false;
  }
};

TEST_F(LinearWords, NoReplacedTextDoublesAWordOrLosesItsCapital) {
  int changed = 0;
  for (const char* file : kLanguageFiles) {
    for (const LangEntry& e : Entries(file)) {
      const std::string replaced = QTNMAIN::ApplyLinearTerms(e.Text);
      SCOPED_TRACE(std::string(file) + " " + std::to_string(e.Number) + ": " + replaced);
      if (replaced != e.Text) ++changed;
      const std::vector<std::string> words = Words(replaced);
      // Words are lower-cased, so "the The" counts as a doubled word.
      for (std::size_t i = 1; i < words.size(); ++i) EXPECT_NE(words[i], words[i - 1]);
      if (!e.Text.empty() && std::isupper(static_cast<unsigned char>(e.Text[0]))) {
        EXPECT_TRUE(std::isupper(static_cast<unsigned char>(replaced[0])));
      }
    }
  }
  // Checked after the loops: the flag shows the replacement calls loaded the terms. More than ten
  // changed texts shows the replacement did more than return its input.
  ASSERT_TRUE(QTNMAIN::gLinearTermsLoaded);
  EXPECT_GT(changed, 10);
}

}  // namespace
