/*
 * Tests how gear-kind flags are parsed from text, and how they are used to find a gear's rate
 * offset, its allowable inertia ratio and its gear-head entry. The fixture's helpers store a gear
 * code in the record at Use(0, 0) and then call the code under test, which reads it back from
 * there. Flags are set first in each test, because the parsed flags are shared state.
 */
#include "data/gear_head.h"

#include <gtest/gtest.h>

#include "calc/load/load_env.h"
#include "data/catalog_globals.h"
#include "runtime/fault.h"

namespace {

using QTNMAIN::gGearKindFlags;

class GearHead : public testing_support::LoadEnv {
 protected:
  void Flags(std::string text) { QTNMAIN::ParseGearKindFlags(text); }
  // The low byte of the code is the gear kind and the bits from 8 up are the gear number. The
  // offset call must report that number back through n.
  int16_t Offset(int gearKind, int gearNo = 0) {
    Use(0, 0).GearCode = static_cast<int16_t>(gearKind | (gearNo << 8));
    int16_t n = -1;
    const int16_t o = QTNMAIN::GetGearRateOffset(n);
    EXPECT_EQ(n, gearNo);
    return o;
  }
};

// The text is padded to even length and its pairs are read from the right after a leading 0. So
// "010203" gives 03, 02, 01, which is {0, 3, 2, 1}. "0" and "" both give no flags.
TEST_F(GearHead, KindFlagsAreReadFromTheRight) {
  std::string text = "10203";
  QTNMAIN::ParseGearKindFlags(text);
  EXPECT_EQ(text, "010203");
  EXPECT_EQ(gGearKindFlags, (std::vector<int16_t>{0, 3, 2, 1}));
  Flags("0");
  EXPECT_TRUE(gGearKindFlags.empty());
  Flags("");
  EXPECT_TRUE(gGearKindFlags.empty());
}

TEST_F(GearHead, OffsetOfTheRecordsGearKind) {
  // "060004" gives {0, 4, 0, 6}. Kind 3 sums the flags before it, 4 + 0 = 4, and an unflagged kind
  // sums them all, 4 + 0 + 6 = 10.
  Flags("060004");  // flags 4, 0, 6
  EXPECT_EQ(Offset(3, 2), 4);
  EXPECT_EQ(Offset(2), 10);  // not offered: all flags
  EXPECT_EQ(Offset(0, 1), 0);
  EXPECT_EQ(Offset(1), 0);
  Flags("");
  EXPECT_EQ(Offset(2), 0);
}

TEST_F(GearHead, AllowableRatioOfAGearKind) {
  QTNMAIN::gMotSeries.GearInertiaRatio = {5, 10, 15, 20, 25, 0};
  // "0303" gives {0, 3, 3}. Kind 2 is the second flagged kind, so it takes ratio entry 1, which is
  // 10.
  Flags("0303");  // kinds 1 and 2
  EXPECT_EQ(MSIZCAL::GetCheckedItemValue(2), 10);
  EXPECT_EQ(MSIZCAL::GetCheckedItemValue(0), 0);
  Flags("030003");  // kinds 1 and 3: kind 2 takes the position the count ends on
  EXPECT_EQ(MSIZCAL::GetCheckedItemValue(2), 10);
  EXPECT_EQ(MSIZCAL::GetCheckedItemValue(3), 10);
  Flags("0003");
  EXPECT_EQ(MSIZCAL::GetCheckedItemValue(1), 5);

  // No gear kind flagged at all.
  for (const char* none : {"", "0000"}) {
    Flags(none);
    try {
      MSIZCAL::GetCheckedItemValue(1);
      FAIL() << "no fault for flags \"" << none << "\"";
    } catch (const rt::RuntimeFault& f) {
      EXPECT_NE(std::string(f.what()).find("no reduction gear"), std::string::npos) << f.what();
    }
  }
}

TEST_F(GearHead, FindsTheEntryByItsTextWithoutCode) {
  Use(0, 0).GearCode = 2;
  MotorRecord m;
  m.ModelName = "RW-ZL04";
  m.GearKindText = "0102";  // kind 1: two entries, kind 2: one
  m.GearRates[0] = {"1/5(A)", 0.1, 0, 0.8, 3000, ""};
  m.GearRates[1] = {"1/9(B)", 0.2, 0, 0.7, 3000, ""};
  m.GearRates[2] = {"1/5(C)<*>", 0.3, 0, 0.9, 2500, ""};
  double inertia = -1, efficiency = -1;
  std::string entry;
  int16_t position = -1;
  const std::string note = manager->Langs(1544);
  // The "<*>" in the stored rate text is replaced by the note text. The position is counted within
  // kind 2's own entries.
  MSIZCAL::FindGearHeadData(m, inertia, efficiency, entry, "1/5<" + note + ">", position);
  EXPECT_EQ(entry, "1/5<" + note + ">");
  EXPECT_EQ(position, 0);
  EXPECT_EQ(inertia, 0.3);
  EXPECT_EQ(efficiency, 0.9);
  EXPECT_EQ(m.GearRates[2].RateText, "1/5(C)<" + note + ">");

  // A ratio that kind 2's one entry lacks gives an empty entry and zero values, with no fault.
  MSIZCAL::FindGearHeadData(m, inertia, efficiency, entry, "1/9", position);
  EXPECT_EQ(entry, "");
  EXPECT_EQ(inertia, 0);
  EXPECT_EQ(efficiency, 0);

  // Gear kind 1 does not reach into the entries of kind 2, although they
  // offer a ratio that kind 1 lacks.
  Use(0, 0).GearCode = 1;
  MSIZCAL::FindGearHeadData(m, inertia, efficiency, entry, "1/5<" + note + ">", position);
  EXPECT_EQ(entry, "");
  EXPECT_EQ(inertia, 0);

  Use(0, 0).GearCode = 2;
  m.GearKindText = "0202";  // kind 2 now has entries 2 and 3
  m.GearRates[3] = {"1/15", 0.3, 0, 0.9, 2500, ""};
  // A missing ratio here faults, and the fault message names "1/15" and the model.
  try {
    MSIZCAL::FindGearHeadData(m, inertia, efficiency, entry, "1/20", position);
    FAIL() << "no fault";
  } catch (const rt::RuntimeFault& f) {
    EXPECT_NE(std::string(f.what()).find("\"1/15\""), std::string::npos) << f.what();
    EXPECT_NE(std::string(f.what()).find("RW-ZL04"), std::string::npos) << f.what();
  }
}

}  // namespace
