/*
 * Checks the compatibility queries of CAmpMaster and CMotMaster against a small catalog that SetUp
 * writes into a temporary data folder. The catalog has eight amplifier index rows, seven motor
 * index rows and motor model files such as RWZL3.MDT. The two masters are linked to each other
 * before their indexes load, as their queries consult both catalogs. Several queries read or write
 * shared globals: gSelectable flags, gSpeedCode, gMechKind and an installed current-record source.
 * Each test therefore sets those it depends on before calling.
 */
#include <gtest/gtest.h>

#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/select_fixture.h"
#include "services/globals.h"
#include "support/fake_controls.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

using namespace select_fixture;
using testing_support::FakeButton;
using testing_support::FakeTextBox;
using testing_support::TempDir;

namespace {

// Amplifier positions of the fixture.
constexpr int16_t kV8 = 0, kV5M = 1, kVRA = 2, kV6W = 3, kNoName = 4, kX = 5, kY = 6, kV400 = 7;
// The number of amplifier rows; as a position it is one past the last, and the cases use it as out
// of range.
constexpr int16_t kAmps = 8;
// Motor positions.
constexpr int16_t kZL = 0, kZM = 1, kZT4 = 2, kZH = 3, kZN = 4, kZQ = 5;

class SeriesCompat : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // Points the data folder at the temporary directory, so the loaders read only the files
    // written below.
    QTNMAIN::gDataDir = dir_.Path();
    QTNMAIN::gMechKind = 0;
    QTNMAIN::gSpeedCode.clear();

    std::string amps;
    // QS-V8 lists "rw-zl3 [remark]", "RW-ZM*", "0" and "RW-ZH10". Several queries below show
    // "RW-ZH10" out of reach behind the "0" entry.
    amps += AmpIndexRow({0,
                         3,
                         "QS-V8",
                         {0.1, 0.2, 0.4, 0.75, 1.0},
                         {"rw-zl3 [remark]", "RW-ZM*", "0", "RW-ZH10"},
                         {"Line A", "Line B", "", "Line D"}});
    amps += AmpIndexRow({1, 7, "QS-V5M", {0.1}, {"RW-ZN3"}});
    amps += AmpIndexRow({2, 1, "QS-VR-A", {0.1, 0.2}, {"RW-ZL*"}});
    amps += AmpIndexRow({3, 2, "QS-V6W-B", {0.75, 1.0, 0.2}, {"RW-ZL*"}});
    // The unnamed row's outputs are 0.1, 0.2, 0 and 0.4; its output list ends at the 0, so 0.4 is
    // not served.
    amps += AmpIndexRow({4, 4, "", {0.1, 0.2, 0, 0.4}, {}, {"P1", "P2"}});
    amps += AmpIndexRow({5, 8, "QS-X", {0.4}, {"0", "RW-ZL1"}});
    amps += AmpIndexRow({6, 9, "QS-Y", {0.4}, {"RW-ZT3"}});
    amps += AmpIndexRow({7, 6, "QS-V8 (400V)", {0.4}, {"RW-ZT34", "RW-ZN3"}});
    dir_.Write("AMPINDX.ADT", amps);
    dir_.Write("AMPMCOMP.ADT", "\"x\",5,9\r\n");

    std::string mots;
    mots +=
        MotIndexRow({0, 0, "RW-ZL", "RWZL", {"3000", "2000", "1000"}, 1, {}, 0, {"A", "B", ""}});
    mots += MotIndexRow({1, 1, "RW-ZM", "RWZM", {"2000", "1500"}});
    mots += MotIndexRow({2, 2, "RW-ZT4", "RWZT4", {"3000"}});
    mots += MotIndexRow({3, 3, "RW-ZH", "RWZH", {"10000"}});
    mots += MotIndexRow({4, 4, "RW-ZN", "RWZN", {"3000"}});
    mots += MotIndexRow({5, 5, "RW-ZQ", "RWZQ", {"0", "3000"}});
    mots += MotIndexRow({6, 9, "", "RWZE", {"3000"}, 1, {}, 0, {"A"}});
    dir_.Write("MOTINDX.MDT", mots);
    dir_.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
    dir_.Write("RWZL3.MDT", MotorFile({{"RW-ZL013", 0.1}, {"RW-ZL023", 0.2}, {"RW-ZL043", 0.4}}));
    dir_.Write("RWZL2.MDT", MotorFile({{"RW-ZL042", 0.4}, {"RW-ZL072", 0.75}}));
    dir_.Write("RWZL1.MDT", MotorFile({{"RW-ZL101", 1.0}}));
    dir_.Write("RWZL3T.MDT", MotorFile({{"RW-ZL013T", 0.1}}));
    dir_.Write("RWZM2.MDT", MotorFile({{"RW-ZM042", 0.4}, {"RW-ZM102", 1.0}}));
    dir_.Write("RWZM1M.MDT", MotorFile({{"RW-ZM071M", 0.75}}));
    dir_.Write("RWZT34.MDT", MotorFile({{"RW-ZT0434", 0.4}}));
    dir_.Write("RWZH10.MDT", MotorFile({{"RW-ZH0210", 0.2}}));
    dir_.Write("RWZN3.MDT", MotorFile({{"RW-ZN013", 0.1}}));
    dir_.Write("RWZQ3.MDT", MotorFile({{"RW-ZQ013", 0.1}}));
    dir_.Write("RWZE3.MDT", MotorFile({{"RW-ZE013", 0.1}}));

    // Linked before the indexes load, so each master can reach the other while loading and
    // querying.
    amp.LinkMotorCatalog(&mot);
    mot.LinkAmpCatalog(&amp);
    ASSERT_TRUE(amp.loadIndex(dir_.Path()));
    ASSERT_TRUE(mot.loadIndex(dir_.Path(), 0));
  }

  // Reads QTNMAIN::IsSelectable for positions 0 to n-1, so a whole flag set can be compared with
  // one vector.
  std::vector<bool> Flags(int16_t n) {
    std::vector<bool> f;
    for (int16_t i = 0; i < n; ++i) f.push_back(QTNMAIN::IsSelectable(i));
    return f;
  }

  TempDir dir_;
  CAmpMaster amp;
  CMotMaster mot;
};

TEST_F(SeriesCompat, AmplifierOutputSupport) {
  struct Case {
    int16_t id;
    double output;
    bool expected;
  } cases[] = {
      {99, 0, true},    // no output passes even for an unknown series
      {4, 0.2, true},   // the series at display position 4
      {4, 0.4, false},  // its list ends at the 0 before 0.4
      {3, 0.75, true}, {3, 0.3, false}, {-1, 0.1, false},
  };
  // An output of 0 passes whatever the id, as the first case shows with id 99.
  for (const Case& c : cases)
    EXPECT_EQ(amp.IsSeriesAmpOutSupport(c.id, c.output), c.expected) << c.id << " " << c.output;
}

TEST_F(SeriesCompat, CheckMotSelectMatchesEntries) {
  struct Case {
    int16_t ampPos;
    std::string motor;
    double output;
    bool expected;
  } cases[] = {
      {kVRA, "RW-ZL3", 0, true},  // "*" is any one character
      {kVRA, "RW-ZLX", 0, true},
      {kVRA, "RW-ZL", 0, false},
      {kVRA, "RW-ZL10", 0, false},
      {kV8, "RW-ZL3", 0, true},   // entry in lower case with a remark
      {kV8, "rw-zl3", 0, false},  // the motor text is not converted
      {kV8, "RW-ZL3", 0.4, true},
      {kV8, "RW-ZL3", 0.3, false},  // listed, but the output is not
                                    // served
      {kV8, "RW-ZH10", 0, false},   // behind the "0" entry
      {kX, "RW-ZL1", 0, false},     // behind a "0" first entry
      {kX, "", 0, false},
      {kAmps, "RW-ZL3", 0, false},
      {-1, "RW-ZL3", 0, false},
  };
  // Both the motor entry and the output must match: kV8 lists RW-ZL3, yet fails at 0.3 and passes
  // at 0.4.
  for (const Case& c : cases)
    EXPECT_EQ(amp.CheckMotSelect("", c.output, c.ampPos, c.motor, -1), c.expected)
        << c.ampPos << " " << c.motor << " " << c.output;
}

TEST_F(SeriesCompat, CompareAmpSeriesRpmReadsTheSpeedCode) {
  struct Case {
    int16_t ampPos;
    std::string motor;
    std::string speed;
    double output;
    bool expected;
  } cases[] = {
      {-1, "ANYTHING", "3000", 0.4, true},
      {-1, "", "3000", 0, true},
      {kAmps, "RW-ZL", "3000", 0, false},
      {kV8, "RW-ZH", "10000", 0, true},  // two characters after the name are "10"
      {kV8, "RW-ZH", "10", 0, true},
      {kV8, "RW-ZH", "1", 0, false},
      {kV8, "RW-ZH", "6000", 0, false},
      {kX, "RW-ZL", "1000", 0, true},  // "RW-ZL1" behind the "0" still counts here
      {kX, "RW-ZL", "1M", 0, true},    // one character compared
      {kX, "RW-ZL", "2000", 0, false},
      {kVRA, "RW-ZL", "3000", 0, true},  // "*" matches any code
      {kVRA, "RW-ZL", "10000", 0, true},
      {kVRA, "RW-ZL", "3000", 0.2, true},
      {kVRA, "RW-ZL", "3000", 0.4, false},
      {kV400, "RW-ZT4", "3000", 0, true},  // "RW-ZT34"
      {kV400, "RW-ZT", "3000", 0, true},
      {kV400, "RW-ZT4", "2000", 0, false},
      {kY, "RW-ZT4", "3000", 0, false},  // "RW-ZT3" has no "4"
      {kY, "RW-ZT", "3000", 0, true},
  };
  // Traced for kX and RW-ZL: the entry "RW-ZL1" leaves the one character "1" after the name, so
  // "1000" and "1M" pass while "2000" fails. Position -1 accepts any motor; kAmps refuses.
  for (const Case& c : cases)
    EXPECT_EQ(amp.CompareAmpSeriesRpm(c.ampPos, c.output, c.motor, c.speed), c.expected)
        << c.ampPos << " " << c.motor << " " << c.speed << " " << c.output;
}

TEST_F(SeriesCompat, MotSerchAmpSkipsTheSecondGenerationMultiAxisLine) {
  // The answer is the catalog text (name plus " catalog") of a matching amplifier. RW-ZN3 is
  // listed by both QS-V5M and QS-V8 (400V), and the latter is returned.
  EXPECT_EQ(amp.MotSerchAmp("RW-ZN3"), "QS-V8 (400V) catalog");  // not QS-V5M's
  EXPECT_EQ(amp.MotSerchAmp("RW-ZT4"), "QS-V8 (400V) catalog");  // "RW-ZT34", not "RW-ZT3"
  EXPECT_EQ(amp.MotSerchAmp("RW-ZT3"), "QS-Y catalog");
  EXPECT_EQ(amp.MotSerchAmp("RW-ZL1"), "");  // behind a "0" entry
  EXPECT_EQ(amp.MotSerchAmp("RW-ZL3"), "QS-V8 catalog");
  EXPECT_EQ(amp.MotSerchAmp("RW-ZQ3"), "");
  // Linear entries are compared without their last character.
  QTNMAIN::gMechKind = 11;
  EXPECT_EQ(amp.MotSerchAmp("RW-ZL"), "QS-V8 catalog");
  EXPECT_EQ(amp.MotSerchAmp("RW-ZL3"), "");
}

TEST_F(SeriesCompat, InitSelectAmpFillsTheFlags) {
  // With output 0 and no motor, every flag is set and the amplifier count is returned.
  QTNMAIN::gSelectable.assign(static_cast<std::size_t>(amp.count()), false);
  EXPECT_EQ(amp.InitSelectAmp(0, -1, -1), kAmps);
  EXPECT_EQ(Flags(kAmps), std::vector<bool>(kAmps, true));

  struct Case {
    double output;
    int16_t motPos;
    int16_t rpm;
    std::vector<bool> expected;  // by amplifier position
  } cases[] = {
      // An empty list keeps the output verdict; a "0" first entry ends the walk.
      {0.4, kZL, -1, {true, false, false, false, false, true, false, false}},
      {0, kZL, 1, {false, false, true, true, true, true, false, false}},
      {0.75, kZL, 1, {false, false, false, true, false, false, false, false}},
      {0.2, kZL, 1, {false, false, false, false, true, false, false, false}},
      {0.4, kZT4, 0, {false, false, false, false, false, true, false, true}},
      {0, kZM, 1, {true, false, false, false, true, true, false, false}},
  };
  // Trace for {0.75, kZL, 1}: only QS-V6W-B both serves 0.75 and lists "RW-ZL*"; QS-VR-A lists
  // "RW-ZL*" too but lacks 0.75.
  for (const Case& c : cases) {
    amp.InitSelectAmp(c.output, c.motPos, c.rpm);
    EXPECT_EQ(Flags(kAmps), c.expected) << c.output << " " << c.motPos << " " << c.rpm;
  }
}

// The preview text is the name followed by the preview lines, joined by CRLF. For QS-V8 it stops
// before the empty third line, so "Line D" is not shown. The disabled image is the picture plus
// "D", and the button's enabled state follows the gSelectable flag. The unnamed row shows only its
// preview lines.
TEST_F(SeriesCompat, AmplifierPreview) {
  QTNMAIN::gSelectable.assign(kAmps, true);
  QTNMAIN::gSelectable[kV8] = false;
  FakeButton button;
  FakeTextBox box;
  ASSERT_TRUE(amp.SetSelectPreview(kV8, button, box, -1, 0, ""));
  EXPECT_EQ(box.text, "QS-V8\r\nLine A\r\nLine B");
  EXPECT_EQ(box.selStart, 0);
  EXPECT_EQ(button.caption, "QS-V8");
  EXPECT_EQ(button.upImage, "PIC");
  EXPECT_EQ(button.disabledImage, "PICD");
  EXPECT_FALSE(button.enabled);
  ASSERT_TRUE(amp.SetSelectPreview(kNoName, button, box, -1, 0, ""));
  EXPECT_EQ(box.text, "P1\r\nP2");
  EXPECT_TRUE(button.enabled);

  FakeButton untouched;
  FakeTextBox untouchedBox;
  // Positions out of range return false and leave both controls at the "untouched" texts the fakes
  // start with.
  EXPECT_FALSE(amp.SetSelectPreview(kAmps, untouched, untouchedBox, -1, 0, ""));
  EXPECT_FALSE(amp.SetSelectPreview(-1, untouched, untouchedBox, -1, 0, ""));
  EXPECT_EQ(untouched.caption, "untouched");
  EXPECT_EQ(untouchedBox.text, "untouched");
}

TEST_F(SeriesCompat, CompactAndMultiAxisButtons) {
  QTNMAIN::gSelectable.assign(kAmps, true);
  int16_t torqueUp = 1;
  int16_t outRow = mot.GetMotOutPowerIndex(0.75);
  catalog::CurrentRecordSource source = catalog::RecordSource();
  // The lambdas capture torqueUp and outRow by reference, so each case changes what the installed
  // source reports without reinstalling it.
  source.torqueUp = [&] { return torqueUp; };
  source.outPowerIndex = [&] { return outRow; };
  catalog::InstallCurrentRecordSource(source);

  struct Case {
    int16_t pos;
    int16_t motIndex;
    int16_t gearNo;
    std::string gearText;
    int16_t torqueUp;
    double output;
    bool enabled;
  } cases[] = {
      {kVRA, kZL, 0, "Gear head 03", 0, 0.75, false},  // compact line without gear kind
      {kVRA, kZL, 1, "Gear head 03", 0, 0.75, true},
      {kVRA, kZL, 0, "", 0, 0.75, true},
      {kVRA, -1, 0, "Gear head 03", 0, 0.75, true},
      {kV6W, kZL, 0, "", 1, 0.75, false},  // multi-axis line, torque-up, 750 W
      {kV6W, kZL, 0, "", 1, 1.0, false},
      {kV6W, kZL, 0, "", 1, 0.2, true},
      {kV6W, kZL, 0, "", 0, 0.75, true},
      {kV6W, -1, 0, "", 1, 0.75, true},
      {kV8, kZL, 0, "", 1, 0.75, true},  // no "W" in the name
  };
  for (const Case& c : cases) {
    torqueUp = c.torqueUp;
    // The output row is derived from the case's output, so the source reports the row for 0.75,
    // 1.0 or 0.2 as each case needs.
    outRow = mot.GetMotOutPowerIndex(c.output);
    ASSERT_GE(outRow, 0);
    FakeButton button;
    FakeTextBox box;
    ASSERT_TRUE(amp.SetSelectPreview(c.pos, button, box, c.motIndex, c.gearNo, c.gearText));
    EXPECT_EQ(button.enabled, c.enabled) << c.pos << " " << c.motIndex << " " << c.output;
  }
}

TEST_F(SeriesCompat, MotorOutputSupportReadsTheSpeedCode) {
  CMotMaster empty;
  // With no catalog loaded, only an output of 0 passes.
  EXPECT_TRUE(empty.IsSeriesMotOutSupport("RW-ZL", 0));
  EXPECT_FALSE(empty.IsSeriesMotOutSupport("RW-ZL", 0.4));
  struct Case {
    std::string series;
    std::string speedCode;
    double output;
    bool expected;
  } cases[] = {
      {"RW-ZL", "30", 0.4, true}, {"rw-zl ", "20", 0.4, true}, {"RW-ZL", "10", 0.4, false},
      {"RW-ZL", "10", 1.0, true}, {"RW-ZH", "10", 0.2, true},  {"RW-ZL", "30", 0.3, false},
      {"RW-ZL", "3", 0.4, false}, {"RW-ZM", "15", 0.75, true},
  };
  // The model file follows the global speed code. "30" reaches RWZL3.MDT, which has 0.4, and "10"
  // reaches only RWZL1.MDT, with 1.0. The one-character code "3" finds nothing. The series text
  // matches regardless of case and a trailing blank.
  for (const Case& c : cases) {
    QTNMAIN::gSpeedCode = c.speedCode;
    EXPECT_EQ(mot.IsSeriesMotOutSupport(c.series, c.output), c.expected)
        << c.series << " " << c.speedCode << " " << c.output;
  }
}

TEST_F(SeriesCompat, CheckAmpSelectCases) {
  struct Case {
    std::string entry;
    int16_t motPos;
    int16_t rpm;
    double output;
    bool expected;
    std::string speedCode;  // "" = not changed
  } cases[] = {
      {"RW-ZL*", kZL, -1, 0, true, ""},
      {"RW-ZL*", kZL, 2, 0, true, ""},  // only the third entry answers
      {"RW-ZM*", kZM, 2, 0, false, ""},
      {"RW-ZL*", kZL, 1, 0.75, true, "20"},
      {"RW-ZL*", kZL, 1, 0.1, false, "20"},
      {"RW-ZL*", kZL, 2, 1.0, true, "10"},
      {"RW-ZM1M", kZM, 1, 0.75, true, "15"},
      {"RW-ZM1M", kZM, 0, 0.75, false, ""},
      {"RW-ZL2", kZL, -1, 0, true, ""},
      {"RW-ZL4", kZL, -1, 0, false, ""},
      {"RW-ZT34", kZT4, 0, 0.4, true, "30"},
      {"RW-ZH10", kZH, 0, 0.2, true, "10"},
      {"RW-ZQ3", kZQ, -1, 0, true, ""},  // the "0" entry is passed over
      {"RW-ZQ3", kZQ, 1, 0, true, ""},
      {"RW-ZL*", 7, -1, 0, false, ""},
      {"RW-ZL*", -1, -1, 0, false, ""},
  };
  for (const Case& c : cases) {
    // "--" marks an untouched speed code. Cases with an empty speedCode expect it to remain, the
    // others expect the code the call wrote.
    QTNMAIN::gSpeedCode = "--";
    // rpm indexes the motor's speed entries. For RW-ZL ("3000", "2000", "1000"), rpm 1 writes "20"
    // and rpm 2 writes "10", as the expected speed codes show.
    EXPECT_EQ(mot.CheckAmpSelect("", c.output, c.motPos, c.entry, c.rpm), c.expected)
        << c.entry << " " << c.motPos << " " << c.rpm << " " << c.output;
    EXPECT_EQ(QTNMAIN::gSpeedCode, c.speedCode.empty() ? "--" : c.speedCode) << c.entry;
  }
}

TEST_F(SeriesCompat, InitSelectMotorWithoutFilterLoadsNothing) {
  QTNMAIN::gSelectable.assign(7, false);
  // With output 0 and no amplifier, every one of the seven motor flags is set, and no variant list
  // is loaded: ListIndex stays -1 and SubCount 0.
  EXPECT_EQ(mot.InitSelectMotor(0, -1, -1), 7);
  EXPECT_EQ(Flags(7), std::vector<bool>(7, true));
  EXPECT_EQ(mot.ListIndex(), -1);
  EXPECT_EQ(mot.SubCount(), 0);

  CMotMaster empty;
  QTNMAIN::gSelectable.assign(3, true);
  // An empty master reports 0 motors and leaves the existing flags as they were.
  EXPECT_EQ(empty.InitSelectMotor(0.4, -1, -1), 0);
  EXPECT_EQ(QTNMAIN::gSelectable, std::vector<bool>(3, true));
}

TEST_F(SeriesCompat, InitSelectMotorFillsTheFlags) {
  std::string recordAmp;
  catalog::CurrentRecordSource source = catalog::RecordSource();
  // Captures recordAmp by reference; the loop sets it for each case before the call.
  source.ampSeriesText = [&] { return recordAmp; };
  catalog::InstallCurrentRecordSource(source);
  struct Case {
    double output;
    int16_t ampPos;
    int16_t rpm;
    std::string recordAmp;
    std::vector<bool> expected;  // ZL ZM ZT4 ZH ZN ZQ (unnamed)
  } cases[] = {
      // RW-ZQ's first entry "0" ends its variant loading: no model, no output.
      {0.4, -1, -1, "", {true, true, true, false, false, false, false}},
      {0.1, -1, -1, "", {true, false, false, false, true, false, true}},
      {0.4, kV8, -1, "", {true, true, false, false, false, false, false}},
      // RW-ZH10 stands behind the "0"; RW-ZQ keeps its flag as its first
      // entry "0" ends the walk; the rated-speed entry filters nothing here.
      {0, kV8, -1, "", {true, true, false, false, false, true, false}},
      {0, kV8, 1, "", {true, true, false, false, false, true, false}},
      {0.75, kX, -1, "", {false, false, false, false, false, false, false}},
      {0.4, kV400, 0, "", {false, false, true, false, false, false, false}},
      // The variant files are named with the record's DC 24 V amplifier: only
      // RW-ZL has such a file.
      {0.1, kV8, -1, "QS-V6W (DC24V)", {true, false, false, false, false, false, false}},
      {0.1, kV5M, -1, "QS-V6W (DC24V)", {false, false, false, false, false, false, false}},
      {0.1, kV5M, -1, "", {false, false, false, false, true, false, false}},
  };
  for (const Case& c : cases) {
    recordAmp = c.recordAmp;
    QTNMAIN::gSelectable.assign(7, false);
    // Each call reports all seven motor rows, whatever the filter leaves selectable.
    EXPECT_EQ(mot.InitSelectMotor(c.output, c.ampPos, c.rpm), 7);
    EXPECT_EQ(Flags(7), c.expected) << c.output << " " << c.ampPos << " " << c.recordAmp;
  }
}

TEST_F(SeriesCompat, MotorPreview) {
  QTNMAIN::gSelectable.assign(7, true);
  QTNMAIN::gSelectable[kZL] = false;
  FakeButton button;
  FakeTextBox box;
  // The same layout as the amplifier preview: the name, then the preview lines up to the first
  // empty one, with the button disabled by the flag.
  ASSERT_TRUE(mot.SetSelectPreview(kZL, button, box));
  EXPECT_EQ(box.text, "RW-ZL\r\nA\r\nB");
  EXPECT_EQ(box.selStart, 0);
  EXPECT_EQ(button.caption, "RW-ZL");
  EXPECT_EQ(button.disabledImage, "PICD");
  EXPECT_FALSE(button.enabled);
  ASSERT_TRUE(mot.SetSelectPreview(6, button, box));
  EXPECT_EQ(box.text, "A");
  EXPECT_TRUE(button.enabled);
  FakeButton untouched;
  // Position 7 equals the motor count, so the call fails and leaves the button's caption as it
  // was.
  EXPECT_FALSE(mot.SetSelectPreview(7, untouched, box));
  EXPECT_EQ(untouched.caption, "untouched");
}

}  // namespace
