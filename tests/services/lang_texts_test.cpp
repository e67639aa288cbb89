#include "services/lang_texts.h"

#include <gtest/gtest.h>

#include "app/prj_manager.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/main_window_port.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FakeSettings;
using testing_support::TempDir;

// A data folder with the four language files, where the same numbers appear
// in several files and twice in one, and where entries 0 and below exist.
class LangFolder : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    dir.Write("MAINFRM.CHR",
              "0,\"main zero\"\r\n-5,\"main negative\"\r\n1,\"Motor selection\"\r\n"
              "65,\"Peak torque :\"\r\n66,\"Inertia :\"\r\n150,\"Speed 1.5 r/min, v1.x.\"\r\n");
    dir.Write("SUBFRM.CHR",
              "29,\"sub first\"\r\n29,\"sub second\"\r\n487,\"Motor rated torque\"\r\n"
              "288,\"Motor speed\"\r\n");
    dir.Write("ERRMESG.CHR", "229,\"Motor torque too high\"\r\n12,\"No motor series\"\r\n");
    dir.Write("MESGCHR.CHR", "5,\"Done\"\r\n");
    dir.Write("CHGLNR.CHR",
              "\"1\", \"motor\" , \"linear motor\"\r\n\"2\",\"torque\",\"thrust\"\r\n"
              "\"3\",\"linear motor thrust\",\"LM force\"\r\n");
    QTNMAIN::gDataDir = dir.Path();
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gLinearTerms.clear();
    QTNMAIN::gLinearTermsLoaded = false;
  }
  std::unique_ptr<CPrjManager> Manager() {
    app::DataFolderProbe probe;
    probe.root = empty.Path();
    probe.current = dir.Path();
    auto m = std::make_unique<CPrjManager>(probe);
    m->LangList().loadLangFile(dir.Path() + "SUBFRM.CHR", 1000);
    m->LangList().loadLangFile(dir.Path() + "ERRMESG.CHR", 2000);
    m->LangList().loadLangFile(dir.Path() + "MESGCHR.CHR", 3000);
    return m;
  }
  FakeSettings settings;
  TempDir dir;
  TempDir empty;
};

TEST_F(LangFolder, BothNumberingsReachTheSameEntries) {
  auto m = Manager();
  struct {
    int text;
    int16_t message;
    const char* expected;
  } cases[] = {
      {1, 1, "Motor selection"},
      {1029, 229, "sub first"},  // first of a repeated number
      {1487, 1487, "Motor rated torque"},
      {2229, 1129, "Motor torque too high"},
      {3005, 405, "Done"},
      {2012, 912, "No motor series"},
  };
  for (auto c : cases) {
    EXPECT_EQ(m->Langs(c.text), c.expected) << "text " << c.text;
    EXPECT_EQ(QTNMAIN::GetMsgText(c.message), c.expected) << "message " << c.message;
  }
}

TEST_F(LangFolder, NumbersOfZeroOrLessReachOnlyTheMessages) {
  auto m = Manager();
  EXPECT_EQ(m->Langs(0), "");
  EXPECT_EQ(m->Langs(-5), "");
  EXPECT_EQ(QTNMAIN::GetMsgText(0), "main zero");
  EXPECT_EQ(QTNMAIN::GetMsgText(-5), "main negative");
  // No file covers these ranges.
  EXPECT_EQ(QTNMAIN::GetMsgText(600), "");
  EXPECT_EQ(QTNMAIN::GetMsgText(1500), "");
  EXPECT_EQ(QTNMAIN::GetMsgText(-100), "");
  EXPECT_EQ(m->Langs(9999), "");
}

TEST_F(LangFolder, MessagesTakeTheUsersDecimalSeparator) {
  rt::SetDecimalSeparator(',');
  EXPECT_EQ(QTNMAIN::GetMsgText(150), "Speed 1,5 r/min, v1.x.");
  rt::SetDecimalSeparator('.');
}

TEST_F(LangFolder, LinearMotorReplacesWordsExceptInExemptTexts) {
  auto m = Manager();
  QTNMAIN::gMechKind = 11;
  EXPECT_EQ(m->Langs(1), "linear motor selection");
  // Rows apply in order, each to the result of the rows before it.
  EXPECT_EQ(m->Langs(1288), "linear motor speed");
  EXPECT_EQ(m->Langs(2229), "Motor torque too high");
  EXPECT_EQ(m->Langs(1487), "Motor rated torque");
  EXPECT_EQ(QTNMAIN::GetMsgText(1129), "LM force too high");
  EXPECT_EQ(m->Langs(2012), "No linear motor series");
  QTNMAIN::gMechKind = 3;
  EXPECT_EQ(m->Langs(1), "Motor selection");
}

TEST_F(LangFolder, MissingReplacementFileIsLookedForAgain) {
  auto m = Manager();
  std::filesystem::remove(dir.Path() + "CHGLNR.CHR");
  QTNMAIN::gMechKind = 11;
  EXPECT_EQ(m->Langs(1), "Motor selection");
  EXPECT_FALSE(QTNMAIN::gLinearTermsLoaded);
  dir.Write("chglnr.chr", "\"1\",\"selection\",\"choice\"\r\n");
  EXPECT_EQ(m->Langs(1), "Motor choice");
  EXPECT_TRUE(QTNMAIN::gLinearTermsLoaded);
}

TEST_F(LangFolder, JapaneseLayoutPadsResultCaptionsToOneWidth) {
  settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Language", "JP");
  auto m = Manager();
  QTNMAIN::gMechKind = 11;
  testing_support::RecordingMainWindow window;
  app::InstallMainWindow(&window);
  // Without captions yet, each text keeps its own width.
  EXPECT_EQ(m->Langs(66), "Inertia  :");
  window.caption = "shown";
  // With captions, every text takes the width of text 65 as loaded.
  EXPECT_EQ(m->Langs(66), "Inertia     :");
  EXPECT_EQ(m->Langs(65), "Peak thrust :");
  EXPECT_EQ(rt::ByteLen(m->Langs(69)), 0);  // no such text: stays empty
}

TEST(ReadLangFile, ReportsEveryFailureAndKeepsEarlierEntries) {
  TempDir dir;
  std::vector<LangEntry> entries;
  EXPECT_EQ(FileCtrls::ReadLangFile("   ", 0, entries), -1);
  EXPECT_EQ(FileCtrls::ReadLangFile(dir.Path() + "none.chr", 0, entries), -2);
  EXPECT_EQ(FileCtrls::ReadLangFile(dir.Write("a.chr", "1,\"one\"\r\n2,\"two\"\r\n"), 100, entries),
            2);
  EXPECT_EQ(entries[1].Number, 102);
  // Truncated after a number, and a damaged number: read errors.
  EXPECT_EQ(FileCtrls::ReadLangFile(dir.Write("b.chr", "3,\"three\"\r\n4"), 0, entries), -4);
  EXPECT_EQ(FileCtrls::ReadLangFile(dir.Write("c.chr", "x1,\"bad\"\r\n"), 0, entries), -4);
  EXPECT_EQ(entries.size(), 2u);  // nothing of the damaged files stays
  EXPECT_EQ(FileCtrls::ReadLangFile(dir.Write("d.chr", ""), 0, entries), 2);

  CLangList list;
  EXPECT_FALSE(list.loadLangFile(dir.Path() + "b.chr", 0));
  EXPECT_FALSE(list.loadLangFile(dir.Path() + "d.chr", 0));  // empty list stays empty
  EXPECT_TRUE(list.loadLangFile(dir.Path() + "a.chr", 0));
  EXPECT_EQ(list.count(), 2);
  EXPECT_FALSE(list.loadLangFile(dir.Path() + "b.chr", 0));
  EXPECT_EQ(list.count(), 2);
  EXPECT_EQ(list.Strings(2), "two");
}

TEST(ReadLinearTerms, TruncatedFileLeavesNoRows) {
  TempDir dir;
  std::vector<LinearTerm> rows;
  EXPECT_EQ(FileCtrls::ReadLinearTerms(dir.Write("t.chr", "\"1\",\" a \",\" b \"\r\n"), rows), 1);
  EXPECT_EQ(rows[0].Find, "a");
  EXPECT_EQ(rows[0].Replace, "b");
  EXPECT_EQ(
      FileCtrls::ReadLinearTerms(dir.Write("u.chr", "\"1\",\"a\",\"b\"\r\n\"2\",\"c\""), rows), -4);
  EXPECT_TRUE(rows.empty());
}

TEST(DecimalTexts, FileAndLocalFormsConvert) {
  rt::SetDecimalSeparator(',');
  EXPECT_EQ(FileCtrls::ToLocalDecimal("1.5"), "1,5");
  EXPECT_EQ(FileCtrls::ToLocalDecimal("v1.x and 3."), "v1.x and 3.");
  rt::SetDecimalSeparator('.');
  EXPECT_EQ(FileCtrls::ToFileDecimal("1,5"), "1.5");
  EXPECT_EQ(FileCtrls::ToFileDecimal("1,,5"), "1.,5");
  EXPECT_EQ(FileCtrls::ToFileDecimal("1,"), "1.");
  EXPECT_EQ(FileCtrls::ToFileDecimal(","), ",");
}

// A number field of a record (a value kept as typed) goes to a file with "."
// and no separator that no digit follows, and comes back as a number on
// either desktop; a text that is no number converts as every text does.
TEST(DecimalTexts, ANumberFieldReadsBackAsTheNumberTyped) {
  struct Case {
    char desktop;
    const char* from;
    const char* to;
  };
  // From the record to the file.
  const Case written[] = {
      {',', "2,", "2"},
      {',', ",5", ".5"},
      {',', "1,5/4,5", "1.5/4.5"},
      {',', "2,/4", "2/4"},
      {',', "-2,5", "-2.5"},
      {',', " 12,5  ", " 12.5  "},
      {',', "2,e3", "2e3"},
      {'.', "2.", "2"},
      {'.', ".5", ".5"},
      {'.', "1.5/4.", "1.5/4"},
      {',', "v1,x and 3,", "v1.x and 3."},
      {',', "1.5", "1.5"},  // not the desktop's number: as ToFileDecimal writes it
      {',', "", ""},
      {',', "0       ", "0       "},
  };
  for (const Case& c : written) {
    SCOPED_TRACE(std::string(1, c.desktop) + " " + c.from);
    rt::SetDecimalSeparator(c.desktop);
    EXPECT_EQ(FileCtrls::ToFileNumber(c.from), c.to);
  }
  // From the file, one an older version wrote too, to the record.
  const Case read[] = {
      {',', "2.", "2"},
      {',', ".5", ",5"},
      {',', "1.5/4.5", "1,5/4,5"},
      {',', "2./4.", "2/4"},
      {',', "2.e3", "2e3"},
      {'.', "2.", "2"},
      {'.', "1.5/4.5", "1.5/4.5"},
      {',', "v1.x and 3.", "v1.x and 3."},  // no number: as ToLocalDecimal reads it
      {',', "&H10.", "&H10."},
      {',', "1/2/3.", "1/2/3."},
  };
  for (const Case& c : read) {
    SCOPED_TRACE(std::string(1, c.desktop) + " " + c.from);
    rt::SetDecimalSeparator(c.desktop);
    EXPECT_EQ(FileCtrls::ToLocalNumber(c.from), c.to);
  }
  rt::SetDecimalSeparator('.');
}

// Fault mended: a field read from a file as no number ("4," on a point
// desktop, a line end before "0,") was saved as a number ("4.", " 0."), which
// the next opening read as 4 or 0 and the next save wrote as "4" or " 0": the
// file changed with each save and a damaged value passed as a number. Read
// from a file (damaged or not), a field is written, read and written again
// as the same text, and what was no number stays none.
TEST(DecimalTexts, AFieldReadFromAFileSavesAgainAsTheSameTextAndNeverTurnsIntoANumber) {
  const char* items[] = {"4,",   "\n0,", "\r\n0,", " 0.",    "4.",     "1,5",    ",,",
                         "1,,5", "a,,b", "4.,",    "1.5.",   "1,5.",   "2,/4",   "1,5/2.5",
                         ".,5",  "x,5",  ",",      "5.e3",   "1.5e,3", "- ,5",   "\"4,\"",
                         "1.5",  "v1.x", "",       "0     ", "&H10.",  "1/2/3.", "12,5 x"};
  for (const char desktop : {'.', ','}) {
    rt::SetDecimalSeparator(desktop);
    for (const char* item : items) {
      SCOPED_TRACE(std::string(1, desktop) + " [" + item + "]");
      const std::string read = FileCtrls::ToLocalNumber(item);
      const std::string first = FileCtrls::ToFileNumber(read);
      const std::string again = FileCtrls::ToLocalNumber(first);
      EXPECT_EQ(FileCtrls::ToFileNumber(again), first);
      if (!FileCtrls::IsLocalNumberField(read)) {
        EXPECT_FALSE(FileCtrls::IsLocalNumberField(again));
      }
      // A line end is never left in a field: no save could write it.
      EXPECT_EQ(read.find_first_of("\r\n"), std::string::npos);
    }
  }
  rt::SetDecimalSeparator('.');
  EXPECT_EQ(FileCtrls::ToFileNumber("4,"), "4,");
  EXPECT_EQ(FileCtrls::ToFileNumber("a,,b"), "a..b");
  rt::SetDecimalSeparator(',');
  EXPECT_EQ(FileCtrls::ToFileNumber("4,"), "4");
  EXPECT_EQ(FileCtrls::ToLocalNumber("\n0,"), " 0,");
  EXPECT_EQ(FileCtrls::ToFileNumber("a,,b 1,5"), "a..b 1.5");
  rt::SetDecimalSeparator('.');
}

}  // namespace
