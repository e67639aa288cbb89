/*
 * Tests the option lookups of CMotMaster and the gear helpers in QTNMAIN against a small rotary
 * catalog written to a temporary directory. SetUp writes language, amplifier and motor index files
 * and the model files. It then builds a CPrjManager over that directory, installs it as
 * gPrjManager and loads both indexes. Last, it installs a record source whose gear code, result
 * motor and auto-output flag read fixture fields at call time. Each case therefore sets those
 * fields, the selected series and gSelRpmIndex before calling. The cases cover remembered option
 * texts, gear kind flags and offsets, rated speed lists, gear kind and ratio lists, the chosen
 * ratio and output list formatting.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/prj_manager.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/mech_record.h"
#include "data/motor_options.h"
#include "data/select_fixture.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_controls.h"
#include "support/fake_settings.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

using namespace select_fixture;
using testing_support::FakeList;
using testing_support::TempDir;

namespace {

// Positions of the four series, in the order SetUp writes them into MOTINDX.MDT.
constexpr int16_t kZL = 0, kPX = 1, kYU = 2, kZD = 3;

class MotorOptions : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = dir_.Path();
    QTNMAIN::gMechKind = 0;
    dir_.Write("MAINFRM.CHR", "1,\"Sizing\"\r\n");
    // Entry 544's text replaces the "<*>" mark in ratio lines. GetGearDNo stops treating a series
    // as precision once entry 223 is gone.
    dir_.Write("SUBFRM.CHR", "223,\"Precision\"\r\n544,\"made to order\"\r\n");
    dir_.Write("AMPINDX.ADT",
               AmpIndexRow({0, 0, "QS-X", {0.1, 0.4, 1.0}, {"RW-ZT3", "0", "RW-ZL1"}}));
    dir_.Write("AMPMCOMP.ADT", "\"x\",5,9\r\n");
    std::string mots;
    mots += MotIndexRow({0, 0, "RW-ZL", "RWZL", {"3000", "2000", "1000"}, 2});
    mots += MotIndexRow({1,
                         1,
                         "RG-PX",
                         "RGPX",
                         {"3000", "2000", "1000"},
                         1,
                         {"Precision gear A", "Standard gear 03", "Hollow gear 04"},
                         1});
    mots += MotIndexRow({2, 2, "RN-YU", "RNYU", {"3000", "3000U"}});
    mots += MotIndexRow({3, 3, "RW-ZD", "RWZD", {"2000   A", "2000   B"}, 2});
    dir_.Write("MOTINDX.MDT", mots);
    dir_.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
    dir_.Write("RWZL3.MDT", MotorFile({{"RW-ZL013", 0.1}, {"RW-ZL043", 0.4}}));
    dir_.Write("RWZL2.MDT", MotorFile({{"RW-ZL042", 0.4}}));
    dir_.Write("RWZL1.MDT", MotorFile({{"RW-ZL101", 1.0}}));
    // Each ratio entry is a text with its code in parentheses, a maximum speed and an inertia,
    // which GetMotSeriesGearRate hands back. The flag text "0203" gives gear kind 1 three entries
    // and gear kind 2 two.
    dir_.Write("RGPX3.MDT", MotorFile({{"RG-PX01",
                                        0.1,
                                        0,
                                        0,
                                        "0203",
                                        {{"1/5(S05)", 4500, 5},
                                         {"1/9(S09)", 4000, 6},
                                         {"1/20(S20)", 3000, 7},
                                         {"1/5(P05)<*>", 4500, 8, "*"},
                                         {"1/9(P09)", 4000, 9}}},
                                       {"RG-PX02",
                                        0.2,
                                        0,
                                        0,
                                        "0202",
                                        {{"1/5(X)"}, {"1/5(Y)"}, {"0"}, {"1/5(Y)"}, {"1/9(Z)"}}}}));
    dir_.Write(
        "RGPX2.MDT",
        MotorFile(
            {{"RG-PX22",
              0.4,
              0,
              0,
              "10203",
              {{"1/5(A1)"}, {"1/9(A2)"}, {"1/20(A3)"}, {"1/5(B1)"}, {"1/9(B2)"}, {"1/5(C1)"}}}}));
    dir_.Write("RGPX1.MDT",
               MotorFile({{"RG-PX11", 0.75}, {"RG-PX12", 1.5, 0, 0, "1020304", {{"1/5(Q)"}}}}));
    dir_.Write("RNYU3.MDT", MotorFile({{"RN-YU016", 0.1}}));
    dir_.Write("RWZD2.MDT", MotorFile({{"RW-ZD012", 0.1}}));

    app::DataFolderProbe probe;
    probe.root = dir_.Path() + "none";
    probe.current = dir_.Path();
    manager_ = std::make_unique<CPrjManager>(probe);
    ASSERT_TRUE(manager_->LangList().loadLangFile(dir_.Path() + "SUBFRM.CHR", 1000));
    QTNMAIN::gPrjManager = manager_.get();
    ASSERT_TRUE(manager_->AmpIndex().loadIndex(dir_.Path()));
    ASSERT_TRUE(manager_->MotIndex().loadIndex(dir_.Path(), 0));

    // The lambdas capture this, so they return whatever the fields hold when the catalog calls
    // them.
    catalog::CurrentRecordSource source = catalog::RecordSource();
    source.gearCode = [this] { return gearCode_; };
    source.resultMotor = [this] { return resultMotor_; };
    source.outPowerAuto = [this] { return auto_; };
    catalog::InstallCurrentRecordSource(source);
  }

  CMotMaster& Mot() { return manager_->MotIndex(); }

  // Returns gGearKindFlags[1] through gGearKindFlags[count]; slot 0 is never included.
  static std::vector<int16_t> Flags() {
    std::vector<int16_t> f;
    for (int16_t k = 1; k <= QTNMAIN::GearKindFlagCount(); ++k)
      f.push_back(QTNMAIN::gGearKindFlags[static_cast<std::size_t>(k)]);
    return f;
  }

  TempDir dir_;
  testing_support::FakeSettings settings_;
  std::unique_ptr<CPrjManager> manager_;
  int16_t gearCode_ = 0;
  std::string resultMotor_;
  bool auto_ = false;
};

// Option 0 keeps only the leading number after trimming, so "3000 r/min" becomes "3000". Option 3
// is stored exactly as given. Indexes outside 0 to 5 are ignored when set and read back as empty.
TEST_F(MotorOptions, RememberedOptionTexts) {
  CMotMaster& mot = Mot();
  mot.LastMotOption(0, " 3000 r/min ");
  EXPECT_EQ(mot.LastMotOption(0), "3000");
  mot.LastMotOption(0, "2.0 m/s");
  EXPECT_EQ(mot.LastMotOption(0), "2.0");
  mot.LastMotOption(0, "1500");
  EXPECT_EQ(mot.LastMotOption(0), "1500");
  mot.LastMotOption(3, " kept as given ");
  EXPECT_EQ(mot.LastMotOption(3), " kept as given ");
  mot.LastMotOption(6, "ignored");
  EXPECT_EQ(mot.LastMotOption(6), "");
  EXPECT_EQ(mot.LastMotOption(-1), "");
  // The texts survive reloading the index; only clearing empties them.
  ASSERT_TRUE(mot.loadIndex(dir_.Path(), 0));
  EXPECT_EQ(mot.LastMotOption(3), " kept as given ");
  mot.ClearLastMotOption();
  for (int16_t i = 0; i < 6; ++i) EXPECT_EQ(mot.LastMotOption(i), "") << i;
}

TEST_F(MotorOptions, GearKindFlagsAndOffsets) {
  struct Parse {
    std::string text;
    std::vector<int16_t> flags;
    std::string after;
  } parses[] = {
      {"10203", {3, 2, 1}, "010203"},
      {"0203", {3, 2}, "0203"},
      {"", {}, ""},
      {"0", {}, "0"},
      {"5", {5}, "05"},
      {"060004", {4, 0, 6}, "060004"},
  };
  // An odd-length text gets a leading zero and is read as two-digit pairs from the right. For
  // example "10203" becomes "010203", whose pairs 01, 02 and 03 give the flags 3, 2, 1. A lone "0"
  // gives no flags and stays as it is.
  for (Parse p : parses) {
    QTNMAIN::ParseGearKindFlags(p.text);
    EXPECT_EQ(Flags(), p.flags) << p.after;
    EXPECT_EQ(p.text, p.after);
  }

  struct Offset {
    std::string flags;
    int16_t gearCode;
    int16_t offset;
    int16_t ratio;
  } offsets[] = {
      {"060004", 3, 4, 0},        // flags 4, 0, 6: kind 3 starts after kind 1's four
      {"060004", 0x0502, 10, 5},  // kind 2 is not offered: every flag counts
      {"060004", 0x0700, 0, 7},   // no kind
      {"060004", 1, 0, 0},
      {"060004", 9, 10, 0},  // beyond the flags
      {"", 2, 0, 0},         // no flags
  };
  // The low byte of the gear code is the kind and the high byte the ratio, so 0x0502 means kind 2,
  // ratio 5. With flags 4, 0, 6, kind 3 starts at 4 + 0 = 4. Kinds 0 and 1 give 0, while a kind
  // whose flag is 0, or one past the flags, gives the total 10.
  for (Offset o : offsets) {
    QTNMAIN::ParseGearKindFlags(o.flags);
    gearCode_ = o.gearCode;
    int16_t ratio = -1;
    EXPECT_EQ(QTNMAIN::GetGearRateOffset(ratio), o.offset) << o.flags << " " << o.gearCode;
    EXPECT_EQ(ratio, o.ratio);
  }
}

TEST_F(MotorOptions, RatedSpeedList) {
  CMotMaster& mot = Mot();
  struct Case {
    int16_t series;
    double output;
    int16_t amp;
    bool automatic;
    std::string last;
    std::vector<std::string> lines;
    std::vector<int32_t> data;
    int16_t selected;
    std::vector<int16_t> map;
  } cases[] = {
      // Automatic output without a remembered speed takes the default entry.
      {kZL, 0, -1, true, "", {"3000 r/min", "2000 r/min", "1000 r/min"}, {0, 1, 2}, 1, {0, 1, 2}},
      {kZL, 0, -1, false, "", {"3000 r/min", "2000 r/min", "1000 r/min"}, {0, 1, 2}, 0, {0, 1, 2}},
      {kZL,
       0,
       -1,
       true,
       "1000 r/min",
       {"3000 r/min", "2000 r/min", "1000 r/min"},
       {0, 1, 2},
       2,
       {0, 1, 2}},
      {kZL, 0.4, -1, false, "", {"3000 r/min", "2000 r/min"}, {0, 1}, 0, {0, 1, 0}},
      {kZL, 0.3, -1, false, "", {}, {}, 9, {0, 0, 0}},
      // "RW-ZL1" behind the amplifier's "0" entry still admits 1000 r/min.
      {kZL, 0, 0, false, "", {"1000 r/min"}, {2}, 2, {2, 0, 0}},
      {kZL, 0.4, 0, false, "", {}, {}, 9, {0, 0, 0}},
      // The last entry that begins with the remembered speed.
      {kYU, 0, -1, false, "3000 r/min", {"3000 r/min", "3000U r/min"}, {0, 1}, 1, {0, 1}},
      // Equal texts give one line; the second variant still takes the next slot.
      {kZD, 0, -1, false, "", {"2000 r/min"}, {0}, 0, {0, 1}},
  };
  for (const Case& c : cases) {
    mot.ListIndex(c.series);
    mot.LastMotOption(0, c.last);
    auto_ = c.automatic;
    // gSelRpmIndex is preset to 9, so cases that list nothing show it untouched. list.data holds
    // each line's index entry, and gRpmItemMap has one slot per speed entry of the series.
    QTNMAIN::gSelRpmIndex = 9;
    FakeList list;
    EXPECT_EQ(mot.SetRpmDataList(c.output, c.amp, c.series, list, "r/min"),
              static_cast<int16_t>(c.lines.size()));
    EXPECT_EQ(list.lines, c.lines) << c.series << " " << c.output << " " << c.amp;
    EXPECT_EQ(list.data, c.data) << c.series << " " << c.output;
    EXPECT_EQ(QTNMAIN::gSelRpmIndex, c.selected) << c.series << " " << c.output << " " << c.last;
    EXPECT_EQ(QTNMAIN::gRpmItemMap, c.map) << c.series << " " << c.output << " " << c.amp;
  }
  // The default rated speed (entry 2 of RW-ZL) is the second line.
  mot.ListIndex(kZL);
  FakeList list;
  mot.SetRpmDataList(0, -1, kZL, list, "r/min");
  EXPECT_EQ(QTNMAIN::gDefaultRpmPos, 2);
  // The saved index must equal the selection this call made.
  EXPECT_EQ(QTNMAIN::gSelRpmIndexSaved, QTNMAIN::gSelRpmIndex);

  // Index 9 selects no series, so nothing is listed.
  mot.ListIndex(9);  // nothing selected
  FakeList none;
  EXPECT_EQ(mot.SetRpmDataList(0, -1, kZL, none, "r/min"), 0);
  EXPECT_TRUE(none.lines.empty());
}

TEST_F(MotorOptions, SeriesTextWithRatedSpeed) {
  CMotMaster& mot = Mot();
  // The name is followed by three blanks and the speed text. The bare speed is stored as option 0
  // and also sets gSpeedCode.
  EXPECT_EQ(mot.GetMotSeriesNameRpmD(kZL, 1, "r/min"), "RW-ZL   2000 r/min");
  EXPECT_EQ(mot.LastMotOption(0), "2000");
  EXPECT_EQ(QTNMAIN::gSpeedCode, "20");
  // An empty or out-of-range entry gives just the series name, and an unknown series gives an
  // empty string.
  EXPECT_EQ(mot.GetMotSeriesNameRpmD(kZL, 3, "r/min"), "RW-ZL");  // empty entry
  EXPECT_EQ(mot.LastMotOption(0), "");
  EXPECT_EQ(mot.GetMotSeriesNameRpmD(kZL, 6, "r/min"), "RW-ZL");
  EXPECT_EQ(mot.GetMotSeriesNameRpmD(kZD, 0, "r/min"), "RW-ZD   2000 r/min");
  EXPECT_EQ(mot.GetMotSeriesNameRpmD(4, 0, "r/min"), "");
}

TEST_F(MotorOptions, GearKindListFollowsTheSpeedMask) {
  CMotMaster& mot = Mot();
  mot.ListIndex(kPX);
  struct Case {
    int16_t variant;
    std::vector<std::string> lines;
    std::vector<int32_t> data;
  } cases[] = {
      {0, {"Precision gear", "Standard gear"}, {1, 2}},  // "A" and "03"
      {1, {"Precision gear", "Standard gear"}, {1, 2}},
      {2, {"Precision gear", "Hollow gear"}, {1, 3}},  // "04" is entry 2 only
      {3, {}, {}},
  };
  // Names lose their last word, so "Standard gear 03" is shown as "Standard gear". The data is the
  // 1-based gear number.
  for (const Case& c : cases) {
    FakeList list;
    EXPECT_EQ(mot.SetGearDataList(c.variant, list), static_cast<int16_t>(c.lines.size()));
    EXPECT_EQ(list.lines, c.lines) << c.variant;
    EXPECT_EQ(list.data, c.data) << c.variant;
  }
  EXPECT_TRUE(mot.IsBrkOptStatus());
  EXPECT_EQ(mot.GetMotGearName(kPX, 2), "Hollow gear");
  EXPECT_EQ(mot.GetMotGearName(kPX, 5), "");

  mot.ListIndex(kZL);
  EXPECT_FALSE(mot.IsBrkOptStatus());
  FakeList list;
  EXPECT_EQ(mot.SetGearDataList(0, list), 0);
  mot.ListIndex(9);
  EXPECT_FALSE(mot.IsBrkOptStatus());
  EXPECT_EQ(mot.SetGearDataList(0, list), 0);
}

TEST_F(MotorOptions, GearKindNameOfAGearNumber) {
  CMotMaster& mot = Mot();
  struct Case {
    int16_t series;
    int16_t variant;
    int16_t gear;
    std::string name;
  } cases[] = {
      {kPX, 0, 1, "Precision gear"},
      {kPX, 0, 2, "Standard gear"},
      {kPX, 0, 3, ""},
      {kPX, 0, 5, ""},
      {kPX, 0, 0, ""},
      {kPX, 1, 2, "Standard gear"},
      {kPX, 1, 3, ""},  // the third name does not fit 2000 r/min, so the walk ends
      {kPX, 3, 1, ""},
      {kZL, 0, 1, ""},
      {4, 0, 1, ""},
  };
  // In every case option 1 ends up holding the returned name, and an empty string on failure.
  for (const Case& c : cases) {
    mot.LastMotOption(1, "before");
    EXPECT_EQ(mot.GetMotSeriesGearD(c.series, c.variant, c.gear), c.name)
        << c.series << " " << c.variant << " " << c.gear;
    EXPECT_EQ(mot.LastMotOption(1), c.name);
  }
}

TEST_F(MotorOptions, GearRatioList) {
  CMotMaster& mot = Mot();
  mot.ListIndex(kPX);
  struct Case {
    double output;
    int16_t variant;
    int32_t group;
    std::vector<std::string> lines;
    std::vector<std::string> codes;  // entries 0 to 4
  } cases[] = {
      {0.1, 0, 1, {"1/5", "1/9", "1/20"}, {"S05", "S09", "S20", "P05", ""}},
      {0.1, 0, 2, {"1/5<made to order>", "1/9"}, {"S05", "S09", "S20", "P05", "P09"}},
      {0, 0, 2, {"1/5<made to order>", "1/9"}, {"S05", "S09", "S20", "P05", "P09"}},
      // Same ratio with another code stays in the group; the same text again
      // starts the next one; "0" is no entry.
      {0.2, 0, 1, {"1/5", "1/5"}, {"X", "Y", "", "Y", ""}},
      {0.2, 0, 2, {"1/5", "1/9"}, {"X", "Y", "", "Y", "Z"}},
      {0.4, 1, 3, {"1/5"}, {"A1", "B1"}},
      {0.3, 0, 1, {}, {"", "", "", "", ""}},
      {0.1, 0, -1, {}, {"", "", "", "", ""}},
      {0.1, 4, 1, {}, {"", "", "", "", ""}},
  };
  // Codes of case 6 beyond entry 4 are checked apart.
  for (const Case& c : cases) {
    // The stale item and the stale codes must both be gone, so each call clears the list and
    // rewrites gGearRateCodes. List data is the line position.
    FakeList list;
    list.AddItem("stale", 7);
    QTNMAIN::gGearRateCodes.fill("stale");
    EXPECT_EQ(mot.SetGearRateList(c.output, c.variant, c.group, list),
              static_cast<int16_t>(c.lines.size()));
    EXPECT_EQ(list.lines, c.lines) << c.output << " " << c.group;
    for (std::size_t i = 0; i < list.data.size(); ++i)
      EXPECT_EQ(list.data[i], static_cast<int32_t>(i));
    if (c.codes.size() == 5) {
      for (std::size_t i = 0; i < 5; ++i)
        EXPECT_EQ(QTNMAIN::gGearRateCodes[i], c.codes[i]) << c.output << " " << c.group << " " << i;
    } else {
      // For RG-PX22, entry 5 is "1/5(C1)", so its code lands at position 5.
      EXPECT_EQ(QTNMAIN::gGearRateCodes[5], "C1");
    }
    EXPECT_EQ(QTNMAIN::gGearRateCodes[29], "");
  }
  EXPECT_EQ(Flags(), (std::vector<int16_t>{3, 2, 1}));  // of the model of the last list
}

TEST_F(MotorOptions, ChosenGearRatio) {
  CMotMaster& mot = Mot();
  struct Case {
    int16_t gearCode;
    std::string resultMotor;
    int16_t gearD;
    int16_t rateIndex;
    double output;
    std::string selgr;
    std::string entry;
    std::string option;
    int16_t maxRpm;
    double inertia;
  } cases[] = {
      {0, "", 1, 1, 0.1, "", "1/9(S09)", "1/9", 4000, 6},
      {0, "RG-PX01(1/20)", 1, 99, 0.1, "", "1/20(S20)", "1/20", 3000, 7},
      {0, "", 1, 99, 0.1, "1/20", "1/20(S20)", "1/20", 3000, 7},
      {0, "", 1, 99, 0, "1/20", "", "", -1, -1},  // without an output the typed ratio is unused
      {0, "RG-PX01(1)", 1, 99, 0.1, "1/20", "1/20(S20)", "1/20", 3000, 7},  // ")" too early
      {0, "", 1, 3, 0.1, "", "", "", -1, -1},                               // beyond group 1
      {0, "", 2, 3, 0.1, "", "1/5(P05)<made to order>", "1/5<made to order>", 4500, 8},
      // The record's gear kind 2 starts the walk at its first ratio.
      {0x0102, "", 1, 0, 0.1, "", "1/5(P05)<made to order>", "1/5<made to order>", 4500, 8},
      {0x0102, "", 1, 1, 0.1, "", "1/9(P09)", "1/9", 4000, 9},
  };
  // The result motor's ratio in parentheses wins first, then the typed selgr (only with a nonzero
  // output), then the position rateIndex. Option 2 gets the ratio text without its code, and
  // maxRpm and inertia come from the chosen entry. When nothing is found they stay at -1 and
  // option 2 is empty.
  for (const Case& c : cases) {
    gearCode_ = c.gearCode;
    resultMotor_ = c.resultMotor;
    int16_t maxRpm = -1;
    double inertia = -1;
    mot.LastMotOption(2, "before");
    EXPECT_EQ(
        mot.GetMotSeriesGearRate(maxRpm, kPX, 0, c.gearD, c.rateIndex, c.output, c.selgr, inertia),
        c.entry)
        << c.gearCode << " " << c.resultMotor << " " << c.gearD << " " << c.rateIndex;
    EXPECT_EQ(mot.LastMotOption(2), c.option) << c.entry;
    EXPECT_EQ(maxRpm, c.maxRpm) << c.entry;
    EXPECT_EQ(inertia, c.inertia) << c.entry;
  }
  gearCode_ = 0;
  int16_t maxRpm = 0;
  double inertia = 0;
  // Choosing the entry written with note "*" leaves that note in gGearNote.
  mot.GetMotSeriesGearRate(maxRpm, kPX, 0, 2, 3, 0.1, "", inertia);
  EXPECT_EQ(QTNMAIN::gGearNote, "*");
  EXPECT_EQ(mot.GetMotSeriesGearRate(maxRpm, 7, 0, 1, 0, 0.1, "", inertia), "");
  EXPECT_EQ(mot.GetMotSeriesGearRate(maxRpm, kPX, 5, 1, 0, 0.1, "", inertia), "");
}

TEST_F(MotorOptions, GearKindNumberOfTheResult) {
  // A gear code with a kind in its low byte is returned at once, without an index search.
  // Otherwise a series counts as kind 1 when its first gear name holds entry 223's word.
  gearCode_ = 0x0302;
  QTNMAIN::gMotIndexRec.SeriesName = "untouched";
  EXPECT_EQ(QTNMAIN::GetGearDNo("RW-ZL013"), 2);
  EXPECT_EQ(QTNMAIN::gMotIndexRec.SeriesName, "untouched");  // no search
  gearCode_ = 0;
  EXPECT_EQ(QTNMAIN::GetGearDNo("RG-PX01"), 1);  // its first gear name holds "Precision"
  EXPECT_EQ(QTNMAIN::GetGearDNo("RW-ZL013"), 0);
  EXPECT_EQ(QTNMAIN::GetGearDNo("QQ-Q"), 0);
  // Without the word no series counts as precision.
  dir_.Write("SUBFRM.CHR", "544,\"made to order\"\r\n");
  EXPECT_EQ(QTNMAIN::GetGearDNo("RG-PX01"), 0);
  // With no source installed the current machine record is read.
  catalog::InstallCurrentRecordSource(catalog::RecordSource());
  QTNMAIN::gMechData[0].GearCode = 0x0103;
  EXPECT_EQ(QTNMAIN::GetGearDNo("RG-PX01"), 3);
  QTNMAIN::gMechData[0].GearCode = 0;
}

TEST_F(MotorOptions, LargestNumberOfGearKinds) {
  // RG-PX at 2000 r/min has three kinds; at 1000 r/min a model without gears
  // comes first and ends the look at that file.
  EXPECT_EQ(Mot().GetMotGearKindnum(), 3);
}

TEST(MotorOutputList, LinesByRange) {
  // Fixes the separator so the expected texts below use a decimal point.
  rt::SetDecimalSeparator('.');
  TempDir dir;
  QTNMAIN::gDataDir = dir.Path();
  QTNMAIN::gMechKind = 0;
  dir.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
  dir.Write("MOTINDX.MDT",
            MotIndexRow({0, 0, "RW-ZL", "RWZL", {"3000"}}) +
                MotIndexRow({1, 1, "DQ-NG", "DQNG", {"300"}, 1, {}, 0, {}, {}, "PIC", 1}));
  dir.Write(
      "RWZL3.MDT",
      MotorFile({{"A", 15}, {"B", 0.1}, {"C", 3.5}, {"D", 1}, {"E", 0.75}, {"F", 11}, {"G", 7}}));
  dir.Write("DQNG3.MDT",
            MotorFile({{"H", 0.188, 0, 0, "0", {}, 6}, {"I", 0.063, 0, 0, "0", {}, 2.5}}));
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(dir.Path(), 0));
  FakeList list;
  // Lines are sorted by value. Outputs below 1 are scaled to the small unit (0.1 becomes "100 W").
  // Larger values keep one decimal below 10 and none from 10 on, as "7.0 kW" and "11 kW" show.
  EXPECT_EQ(mot.SetOutPowerList(list, " W", " kW", 0), 7);
  EXPECT_EQ(list.lines, (std::vector<std::string>{"100 W", "750 W", "1.0 kW", "3.5 kW", "7.0 kW",
                                                  "11 kW", "15 kW"}));
  ASSERT_TRUE(mot.loadIndex(dir.Path(), 1));
  FakeList dd;
  // Reloading with mode 1 lists only DQ-NG, using another value from each model, so the list reads
  // 2.5 and 6 N·m.
  EXPECT_EQ(mot.SetOutPowerList(dd, " N·m", " kN·m", 1), 2);
  EXPECT_EQ(dd.lines, (std::vector<std::string>{"2.5 N·m", "6 N·m"}));
  // A master with no index loaded lists nothing.
  CMotMaster empty;
  FakeList none;
  EXPECT_EQ(empty.SetOutPowerList(none, " W", " kW", 0), 0);
  EXPECT_TRUE(none.lines.empty());
  QTNMAIN::gDataDir.clear();
  QTNMAIN::gMechKind = -1;
}

}  // namespace
