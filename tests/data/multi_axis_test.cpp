// The drive units and motors of the multi-axis lines, loaded from the shipped
// data folder (or a copy of it with one file changed or gone).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>
#include <string>

#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/qso_file.h"
#include "support/catalog_env.h"
#include "support/fake_controls.h"

namespace {

using testing_support::FakeList;

class MultiAxis : public testing_support::CatalogEnv {
 protected:
  void TearDown() override {
    QTNMAIN::gOptionToolMode = 0;
    QTNMAIN::gOptionToolIndex = 0;
    CatalogEnv::TearDown();
  }
  // Loads a line as the calculator does: mode 0 third generation, 1 second,
  // 2 fourth; the DC model with dc.
  bool Load(int16_t mode, bool dc = false, const std::string& axes = "2", int16_t volt = 0) {
    QTNMAIN::gOptionToolMode = mode;
    QTNMAIN::gOptionToolIndex = dc ? 1 : 0;
    if (mode == 1) return Amp().InitQSV5M();
    return Amp().InitMultiAxisAmp(axes, volt);
  }
  std::set<std::string> UnitNames() {
    std::set<std::string> names;
    for (int16_t u = 0; u < Amp().QsDrvUnitCount(); ++u)
      names.insert(Amp().QsDrvUnits()[static_cast<std::size_t>(u)].Model);
    return names;
  }
  // The motor entry of a model; -1 when the line has none.
  int16_t EntryOf(const std::string& model) {
    for (int16_t i = 0; i < Amp().QsMotorCount(); ++i)
      if (Amp().QsMotors()[static_cast<std::size_t>(i)].Motor.ModelName == model) return i;
    return -1;
  }
};

TEST_F(MultiAxis, EveryShippedLineLoadsAndTheKindComesBack) {
  Start();
  QTNMAIN::gMechKind = 5;
  const struct {
    int16_t mode;
    bool dc;
    const char* axes;
    int16_t volt;
    const char* unit;  // a drive unit of the line
  } lines[] = {{1, false, "2", 0, "QS-V5M-"},       {0, false, "2", 0, "QS-V6W-L-44"},
               {0, true, "2", 0, "QS-V6W-0202KR4"}, {0, true, "2", 1, "QS-V6W-0202KR4"},
               {2, false, "2", 0, "QS-V8W2-1010B"}, {2, false, "3", 0, "QS-V8W3-444B"},
               {2, true, "2", 0, "QS-V8W2-0202K4"}, {2, true, "2", 1, "QS-V8W2-0202K4"}};
  for (const auto& l : lines) {
    SCOPED_TRACE(std::to_string(l.mode) + (l.dc ? " DC " : " AC ") + l.axes);
    ASSERT_TRUE(Load(l.mode, l.dc, l.axes, l.volt));
    EXPECT_EQ(QTNMAIN::gMechKind, 5);
    EXPECT_GT(Amp().QsMotorCount(), 0);
    bool found = false;
    for (const std::string& n : UnitNames()) found = found || n.rfind(l.unit, 0) == 0;
    EXPECT_TRUE(found);
    // The lists keep one spare element behind their entries.
    EXPECT_EQ(Amp().QsMotors().size(), static_cast<std::size_t>(Amp().QsMotorCount()) + 1);
    EXPECT_EQ(Amp().QsDrvUnits().size(), static_cast<std::size_t>(Amp().QsDrvUnitCount()) + 1);
    EXPECT_EQ(Amp().QsMotors().back().Motor.ModelName, "");
  }
  // The DC files: the voltage letter on the motor files.
  ASSERT_TRUE(Load(0, true, "2", 1));
  EXPECT_GE(EntryOf("RW-ZL0053F"), 0);
  EXPECT_EQ(EntryOf("RW-ZL0053T"), -1);
  ASSERT_TRUE(Load(0, true, "2", 0));
  EXPECT_GE(EntryOf("RW-ZL0053T"), 0);
  // The second generation has a loader of its own.
  QTNMAIN::gOptionToolMode = 1;
  EXPECT_FALSE(Amp().InitMultiAxisAmp("2", 0));
  EXPECT_EQ(Amp().QsSeriesPos(), -1);
}

TEST_F(MultiAxis, FourthGenerationTakesTheAxisCountIntoItsNames) {
  Start();
  ASSERT_TRUE(Load(2, false, "3"));
  for (const std::string& n : UnitNames()) EXPECT_EQ(n.rfind("QS-V8W3-", 0), 0u) << n;
  EXPECT_EQ(UnitNames().count("QS-V8W3-111BL"), 1u);  // from QSV8W3LM.ADT
  EXPECT_EQ(UnitNames().count("QS-V8W3-222B"), 1u);   // from QSV8W3.ADT
  // After the linear part the position is that of the linear index.
  std::vector<AmpSeriesRecord> lm;
  FileCtrls::ReadAmpIndexFile(manager->DataPath() + "AMPINDX_LM.ADT", lm);
  EXPECT_EQ(lm[static_cast<std::size_t>(Amp().QsSeriesPos())].SeriesName, "QS-V8W3-B");
  EXPECT_GE(EntryOf("LM-RGNS-100M"), 0);
  // No such line.
  EXPECT_FALSE(Load(2, false, "5"));
}

TEST_F(MultiAxis, SecondGenerationPassesOverAMissingMotorFile) {
  const std::string copy = Copy();
  std::filesystem::remove(copy + "/RWZLA2.MDT");
  Start(copy, 0, "US", false);
  ASSERT_TRUE(Load(1));
  EXPECT_GE(EntryOf("RW-ZLA0053"), 0);
  for (int16_t i = 0; i < Amp().QsMotorCount(); ++i)
    EXPECT_EQ(Amp().QsMotors()[static_cast<std::size_t>(i)].SeriesText, "RW-ZLA3");
  // Entries follow the line's outputs, then the file's rows.
  const auto& first = Amp().QsMotors()[0];
  EXPECT_EQ(first.SeriesEntry, 0);
  EXPECT_EQ(first.ModelPos, 0);
  EXPECT_EQ(first.Motor.RatedOutput, 0.05);
}

TEST_F(MultiAxis, ThirdGenerationFailsOnAMissingMotorFileWithTheKindRestored) {
  const std::string copy = Copy();
  std::filesystem::remove(copy + "/RWZS3.MDT");
  Start(copy, 0, "US", false);
  QTNMAIN::gMechKind = 7;
  EXPECT_FALSE(Load(0));
  EXPECT_EQ(QTNMAIN::gMechKind, 7);
  EXPECT_GE(Amp().QsSeriesPos(), 0);   // the line was found
  EXPECT_GE(EntryOf("RW-ZL0053"), 0);  // what was gathered before stays
}

TEST_F(MultiAxis, MissingFilesAndLinesFail) {
  const std::string copy = Copy();
  std::filesystem::remove(copy + "/QSV8W2LM.ADT");
  std::filesystem::remove(copy + "/QSV5M.ADT");
  Start(copy);
  QTNMAIN::gMechKind = 3;
  EXPECT_FALSE(Load(2, false, "2"));
  EXPECT_EQ(QTNMAIN::gMechKind, 3);
  EXPECT_FALSE(Load(1));
  EXPECT_TRUE(Load(2, false, "3"));
  Amp().Clear();
  EXPECT_FALSE(Load(0));
  EXPECT_EQ(Amp().QsSeriesPos(), -1);
}

TEST_F(MultiAxis, FiftyWattMotorsRunOnATenthKilowattAxis) {
  Start();
  ASSERT_TRUE(Load(0));
  const int16_t small = EntryOf("RW-ZL0053");
  ASSERT_GE(small, 0);
  EXPECT_TRUE(Amp().IsQSV5MMotDrvUnit(small, "QS-V6W-22B"));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(small, "QS-V6W-44B"));
  EXPECT_TRUE(Amp().IsQSV5MMotDrvUnit(EntryOf("RW-ZL0403"), "QS-V6W-44B"));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(EntryOf("RW-ZL0403"), "QS-V6W-22B"));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(small, ""));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(-1, "QS-V6W-22B"));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(Amp().QsMotorCount(), "QS-V6W-22B"));
  Amp().ClearQSV5M();
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(0, "QS-V6W-22B"));
}

TEST_F(MultiAxis, LinearUnitsServeTheirCapacityAndPrimaryCode) {
  const std::string copy = Copy();
  // The first linear model names a unit of another capacity.
  Patch(copy + "/LMRG2.MDT", "\"QS-V6W-L-11\"", "\"QS-V6W-L-22\"");
  Start(copy);
  ASSERT_TRUE(Load(0));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGNS-100M"), "QS-V6W-L-11"));
  EXPECT_TRUE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGNL-100M"), "QS-V6W-L-11"));  // code 2
  EXPECT_TRUE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGWS-100M"), "QS-V6W-L-11"));  // code 3
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGNS-200M"), "QS-V6W-L-11"));
  // The fourth generation's units are not held to the capacity text.
  ASSERT_TRUE(Load(2, false, "2"));
  EXPECT_TRUE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGNS-100M"), "QS-V8W2-11BL"));
}

// Units spelt the older way, without the hyphen after "QS", are held to the
// capacity text as well.
TEST_F(MultiAxis, LinearUnitsOfTheOlderSpellingServeTheirCapacity) {
  const std::string copy = Copy();
  for (const char* file : {"/QSV6WLM.ADT", "/LMRG2.MDT"}) {
    std::string text = Read(copy + file);
    for (std::size_t at = text.find("QS-V6W-L-"); at != std::string::npos;
         at = text.find("QS-V6W-L-", at))
      text.erase(at + 2, 1);
    Write(copy + file, text);
  }
  Patch(copy + "/LMRG2.MDT", "\"QSV6W-L-11\"", "\"QSV6W-L-22\"");
  Start(copy);
  ASSERT_TRUE(Load(0));
  EXPECT_FALSE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGNS-100M"), "QSV6W-L-11"));
  EXPECT_TRUE(Amp().IsQSV5MMotDrvUnit(EntryOf("LM-RGNL-100M"), "QSV6W-L-11"));
}

TEST_F(MultiAxis, ListsCarryTheirEntriesAndNameEachUnitOnce) {
  const std::string copy = Copy();
  // No unit has the primary code of "LM-RGWS-100M" any more.
  Patch(copy + "/QSV6WLM.ADT", "1,3,\"QS-V6W-L-11\"", "1,5,\"QS-V6W-L-11\"");
  Start(copy);
  ASSERT_TRUE(Load(0));
  FakeList motors;
  EXPECT_EQ(Amp().SetQSV5MMotorList(motors), Amp().QsMotorCount());
  EXPECT_EQ(motors.ListCount(), Amp().QsMotorCount() - 1);
  for (int32_t i = 0; i < motors.ListCount(); ++i) {
    const int32_t entry = motors.data[static_cast<std::size_t>(i)];
    EXPECT_EQ(Amp().QsMotors()[static_cast<std::size_t>(entry)].Motor.ModelName,
              motors.lines[static_cast<std::size_t>(i)]);
  }
  EXPECT_EQ(std::count(motors.lines.begin(), motors.lines.end(), "LM-RGWS-100M"), 0);
  // The items after the missing one carry entries one beyond their position.
  const int32_t last = motors.ListCount() - 1;
  EXPECT_EQ(motors.data[static_cast<std::size_t>(last)], last + 1);

  FakeList units;
  const int16_t n = Amp().SetQSV5MDrvUnitList(units);
  EXPECT_EQ(n, units.ListCount());
  EXPECT_LT(n, Amp().QsDrvUnitCount());
  EXPECT_EQ(std::set<std::string>(units.lines.begin(), units.lines.end()).size(),
            units.lines.size());
  EXPECT_EQ(units.lines.front(), "QS-V6W-22B");
  EXPECT_EQ(std::set<std::string>(units.lines.begin(), units.lines.end()), UnitNames());

  Amp().ClearQSV5M();
  FakeList none;
  EXPECT_EQ(Amp().SetQSV5MMotorList(none), 0);
  EXPECT_EQ(Amp().SetQSV5MDrvUnitList(none), 0);
  EXPECT_EQ(none.ListCount(), 0);
}

TEST_F(MultiAxis, ClearingTheCatalogEmptiesTheLine) {
  Start();
  ASSERT_TRUE(Load(1));
  Amp().Clear();
  EXPECT_EQ(Amp().QsSeriesPos(), -1);
  EXPECT_EQ(Amp().QsMotorCount(), 0);
  EXPECT_EQ(Amp().QsDrvUnitCount(), 0);
  EXPECT_EQ(Amp().QsMotors().size(), 1u);
  EXPECT_EQ(Amp().QsDrvUnits().size(), 1u);
}

}  // namespace
