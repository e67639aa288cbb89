/*
 * Tests CMotMaster's cooling-aware lookups against a linear fixture catalog used as kind 11. It
 * covers the thrust list, the classification of a thrust by the cooling numbers of its models, the
 * cooling variant names, model lists per thrust, speed and cooling, and the choice of a model
 * name. The fixture sets the data directory, kind and index file name, then loads the index before
 * each test. Row turns a thrust into the output row index that the listing calls take. A separate
 * rotary case checks that kind 0 considers cooling 0 only.
 */
#include <gtest/gtest.h>

#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/select_fixture.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_controls.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

using testing_support::FakeList;

namespace {

const std::string kLinear = std::string(KALVE_FIXTURES) + "/linear/";

class LinearCooling : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = kLinear;
    QTNMAIN::gMechKind = 11;
    QTNMAIN::gMotIndexFileName = "MOTINDX_LM.MDT";
    // loadIndex reads the index named in gMotIndexFileName, so that global is set first.
    ASSERT_TRUE(mot.loadIndex(kLinear, 0));
  }
  int16_t Row(double thrust) { return mot.GetMotOutPowerIndex(thrust); }

  CMotMaster mot;
};

TEST_F(LinearCooling, ThrustLines) {
  FakeList list;
  // 400 stays in the first unit while 1500 switches to the second one with one decimal, giving
  // "1.5 kN".
  EXPECT_EQ(mot.SetOutPowerList(list, " N", " kN", 0), 7);
  EXPECT_EQ(list.lines, (std::vector<std::string>{"100 N", "150 N", "200 N", "250 N", "300 N",
                                                  "400 N", "1.5 kN"}));
}

TEST_F(LinearCooling, ClassificationOfAThrust) {
  struct Case {
    int16_t rpm;
    double thrust;
    int16_t kind;
  } cases[] = {
      {0, 100, 2},   // cooling 0, 0, then 1
      {0, 150, 1},   // cooling 1 only
      {0, 200, 2},   // 0 then 1
      {0, 250, 2},   // 1 then 0
      {0, 300, 2},   // another cooling number
      {0, 400, 1},   // 1, then another number keeps 1
      {0, 1500, 0},  // cooling 0 only
      {0, 999, -1},  // no model
      {1, 100, 0},   // the second rated speed has only cooling 0
      {4, 100, 0},   // an empty entry: no file to read
  };
  // gSelRpmIndex picks which rated-speed file is read. The result is -1 when no model has the
  // thrust, and 0 when only cooling 0 is found or the entry is empty.
  for (const Case& c : cases) {
    QTNMAIN::gSelRpmIndex = c.rpm;
    EXPECT_EQ(QTNMAIN::FindMotDataKind(mot, 0, c.thrust), c.kind) << c.rpm << " " << c.thrust;
  }
  // Besides the kind, the lookup loads the series into gMotSeries and remembers the speed option
  // text "2.0".
  QTNMAIN::gSelRpmIndex = 0;
  QTNMAIN::FindMotDataKind(mot, 0, 100);
  EXPECT_EQ(QTNMAIN::gMotSeries.SeriesName, "LX-A");
  EXPECT_EQ(mot.LastMotOption(0), "2.0");
  EXPECT_EQ(QTNMAIN::FindMotDataKind(0, 100), 0);  // no project manager
}

TEST_F(LinearCooling, CoolingVariantsOfTheSeries) {
  EXPECT_EQ(mot.GetCoolDataNum(), 4);
  std::array<std::string, 5> names = {"k0", "k1", "k2", "k3", "k4"};
  // With no series selected the count is 0. After selecting series 0 only slots 0 and 2 are
  // overwritten, and the other names stay as passed in.
  EXPECT_EQ(mot.SetCoolDataList(names), 0);  // nothing selected
  mot.ListIndex(0);
  EXPECT_EQ(mot.SetCoolDataList(names), 2);
  EXPECT_EQ(names,
            (std::array<std::string, 5>{"Natural cooling", "k1", "Water cooling", "k3", "k4"}));
}

TEST_F(LinearCooling, ModelsOfOneThrust) {
  mot.ListIndex(0);
  struct Case {
    double thrust;
    int16_t speed;
    int16_t cooling;
    std::vector<std::string> names;
    std::vector<int16_t> codes;
  } cases[] = {
      {100, 0, 0, {"LX-A100N-7", "LX-A100N-3"}, {7, 3}},
      {100, 0, 1, {"LX-A100W"}, {5}},
      {100, 1, 0, {"LX-A100N-9"}, {9}},
      {150, 0, 0, {""}, {0}},
      {300, 0, 2, {"LX-A300X"}, {1}},
  };
  // The stale contents must be replaced, not added to. With no model, names and codes are left as
  // one empty name and one zero code, and the count is 0.
  for (const Case& c : cases) {
    std::vector<std::string> names = {"stale", "stale"};
    std::vector<int16_t> codes = {4, 4, 4};
    const int16_t n = mot.SetMotThrtDataList(Row(c.thrust), c.speed, c.cooling, names, codes);
    EXPECT_EQ(n, c.names[0].empty() ? 0 : static_cast<int16_t>(c.names.size()));
    EXPECT_EQ(names, c.names) << c.thrust << " " << c.cooling;
    EXPECT_EQ(codes, c.codes) << c.thrust << " " << c.cooling;
  }
  std::vector<std::string> names;
  std::vector<int16_t> codes;
  // A row index of -1 still leaves a single empty name.
  EXPECT_EQ(mot.SetMotThrtDataList(-1, 0, 0, names, codes), 0);
  EXPECT_EQ(names.size(), 1u);
}

TEST_F(LinearCooling, ChosenModelName) {
  struct Case {
    double thrust;
    int16_t cooling;
    int16_t selIn;
    int16_t selOut;
    std::string name;
  } cases[] = {
      {100, 0, 0, 3, "LX-A100N-3"},   // the smallest code
      {100, 0, -1, 7, "LX-A100N-7"},  // the first model
      {100, 0, 3, 3, "LX-A100N-3"},
      {100, 0, 5, 5, ""},
      {100, 1, 9, 5, "LX-A100W"},  // the only model
      {100, 1, -1, 5, "LX-A100W"},
      {100, 1, 0, 0, ""},
      {150, 0, -1, 0, ""},  // no model
      {150, 0, 4, 0, ""},
  };
  for (const Case& c : cases) {
    // sel is both read and rewritten by the call, and for this kind the cooling passed in must
    // come back unchanged.
    int16_t sel = c.selIn;
    int16_t cooling = c.cooling;
    EXPECT_EQ(mot.GetMotThrtName(0, sel, Row(c.thrust), 0, cooling), c.name)
        << c.thrust << " " << c.cooling << " " << c.selIn;
    EXPECT_EQ(sel, c.selOut) << c.thrust << " " << c.cooling << " " << c.selIn;
    EXPECT_EQ(cooling, c.cooling);
  }
  int16_t sel = 0;
  int16_t cooling = 0;
  // An out-of-range first argument gives an empty name, and the list selection is -1 afterwards.
  EXPECT_EQ(mot.GetMotThrtName(5, sel, Row(100), 0, cooling), "");
  EXPECT_EQ(mot.ListIndex(), -1);
}

// For kind 0 the cooling argument is reset to 0. Of the two 0.4 models, the one written with 0, 4
// is chosen and sel takes its 4.
TEST(RotaryCooling, RotaryKindsLookAtCoolingZeroOnly) {
  using namespace select_fixture;
  testing_support::TempDir dir;
  QTNMAIN::gDataDir = dir.Path();
  QTNMAIN::gMechKind = 0;
  catalog::InstallCurrentRecordSource(catalog::RecordSource());
  dir.Write("MOTINDX.MDT", MotIndexRow({0, 0, "RW-ZL", "RWZL", {"3000"}}));
  dir.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
  dir.Write("RWZL3.MDT", MotorFile({{"RW-ZL040W", 0.4, 1, 2}, {"RW-ZL040", 0.4, 0, 4}}));
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(dir.Path(), 0));
  int16_t sel = -1;
  int16_t cooling = 1;
  EXPECT_EQ(mot.GetMotThrtName(0, sel, mot.GetMotOutPowerIndex(0.4), 0, cooling), "RW-ZL040");
  EXPECT_EQ(cooling, 0);
  EXPECT_EQ(sel, 4);
  // A plain TEST has no fixture teardown, so the globals are reset here.
  QTNMAIN::gDataDir.clear();
  QTNMAIN::gMechKind = -1;
}

}  // namespace
