// The tests of a hand-chosen output against the chosen series, over the
// shipped catalog and small catalogs laid over it.
#include "ui/main/manual_output_check.h"

#include <gtest/gtest.h>

#include <string>

#include "calc/runs/runs_env.h"
#include "data/mot_master.h"
#include "data/user_master.h"

namespace {

using testing_support::RunsEnv;

// Only RW-ZL, RN-YZ and RN-YU carry a comment; the two amplifier ids below are used only as the
// cases' ampId and are shown with no name.
constexpr int16_t kRwZl = 0;   // motor series "RW-ZL", rated speeds 3000 and 2000
constexpr int16_t kRnYz = 52;  // motor series "RN-YZ", torque-up data
constexpr int16_t kRnYu = 5;   // motor series "RN-YU", entries "3000" and "3000U"
constexpr int16_t kQsV6 = 1;
constexpr int16_t kQsV8 = 0;

// The word runs from the first non-space after the series name up to the next space. So " r/min"
// is dropped and a suffix such as "U" stays in. A name with nothing after it, or only spaces,
// gives an empty text.
TEST(RatedSpeedOfSeriesText, IsTheWordAfterTheSeriesName) {
  EXPECT_EQ(uimain::RatedSpeedOfSeriesText("RW-ZL   3000 r/min"), "3000");
  EXPECT_EQ(uimain::RatedSpeedOfSeriesText("RN-YU   3000U r/min"), "3000U");
  EXPECT_EQ(uimain::RatedSpeedOfSeriesText("RW-ZL   3000"), "3000");
  EXPECT_EQ(uimain::RatedSpeedOfSeriesText("RW-ZL"), "");
  EXPECT_EQ(uimain::RatedSpeedOfSeriesText("RW-ZL  "), "");
  EXPECT_EQ(uimain::RatedSpeedOfSeriesText(""), "");
}

// One table row. The defaulted members let a short row leave brake, gear kind, torque-up and both
// expected results at 0.
struct OutputCase {
  const char* name;
  const char* fixture;  // "" the shipped catalog
  int16_t motId;
  // Becomes the high byte of MotorCode, so 1 picks the first rated-speed entry.
  int16_t rpmEntry;  // 1-based
  int16_t ampId;
  double output;
  int16_t brake = 0;
  int16_t gearKind = 0;
  int16_t torqueUp = 0;
  int16_t motorFits = 0;  // ChkMotDataOutPower
  int16_t upFits = 0;     // ChkAmpMotDataOutPower
};

class ManualOutputCheck : public RunsEnv, public ::testing::WithParamInterface<OutputCase> {
 protected:
  void SetUp() override {
    RunsEnv::SetUp();
    const OutputCase& c = GetParam();
    // An empty fixture starts on KALVE_SYSDATA as shipped. Any other name starts on
    // Overlay(fixture), that small catalog laid over the shipped one.
    Start(std::string(c.fixture).empty() ? std::string(KALVE_SYSDATA) : Overlay(c.fixture));
    QTNMAIN::gMechKind = 0;
    MechRecord& r = QTNMAIN::gMechData[0];
    r = FileCtrls::NewMechRecord();
    r.MechKind = 0;
    // Packs the amplifier id plus one above 256. kQsV6 = 1 gives 256 + 1 + 1 = 258.
    r.AmpCode = static_cast<int16_t>(256 + c.ampId + 1);
    // The rated-speed entry goes in the high byte and the motor id plus one in the low one.
    // RN-YU's second entry gives 256 * 2 + 5 + 1 = 518.
    r.MotorCode = static_cast<int16_t>(256 * c.rpmEntry + c.motId + 1);
    r.BrakeOpt = c.brake;
    r.GearCode = c.gearKind;
    r.TorqueUp = c.torqueUp;
    CAmpMaster& amp = manager->AmpIndex();
    // The index is looked up by its display position, not by the id, and only then is
    // QTNMAIN::gAmpIndexRec copied as the chosen series. Swapping the two lines would copy
    // whatever record was there before.
    amp.GetAmpIndxData(amp.GetAmpIdToDsp(c.ampId));
    QTNMAIN::gAmpSeries = QTNMAIN::gAmpIndexRec;
    // The series status is worked out for this case's output before any check runs. The assertion
    // stops the setup when status entry 3 stays empty, so no check runs against an empty status.
    manager->User().UpdateSeriesStatus(true, c.output);
    ASSERT_FALSE(manager->User().SeriesStatus(3).empty());
  }
};

TEST_P(ManualOutputCheck, TheMotorDataAndTheTorqueUpCombinationsDecide) {
  const OutputCase& c = GetParam();
  const MechRecord& r = QTNMAIN::gMechData[0];
  // A motor that fits the output returns 0. The "output_the_series_lacks" row, with 3.0, expects
  // 1.
  EXPECT_EQ(uimain::ChkMotDataOutPower(*manager, r, c.motId, c.output), c.motorFits);
  const int16_t ampPos = manager->AmpIndex().GetAmpIdToDsp(c.ampId);
  // This check takes the amplifier's display position, found the same way as in SetUp, not its id.
  EXPECT_EQ(uimain::ChkAmpMotDataOutPower(*manager, r, c.motId, c.output, ampPos), c.upFits);
}

// RW-ZL has no torque-up data (its flag "0"): its models never pass the
// torque-up test, which is asked only while torque-up is chosen.
const OutputCase kOutputs[] = {
    {"listed_output", "", kRwZl, 1, kQsV6, 0.4, 0, 0, 0, 0, 1},
    {"output_the_series_lacks", "", kRwZl, 1, kQsV6, 3.0, 0, 0, 0, 1, 1},
    {"brake_asked_where_the_model_has_brake_data", "", kRwZl, 1, kQsV6, 0.4, 1, 0, 0, 0, 1},
    {"brake_asked_where_the_model_has_none", "manual_output/brake_and_gear", kRwZl, 1, kQsV6, 0.4,
     1, 0, 0, 1, 1},
    {"no_brake_asked_of_that_model", "manual_output/brake_and_gear", kRwZl, 1, kQsV6, 0.4, 0, 0, 0,
     0, 1},
    {"gear_kind_the_model_offers", "manual_output/brake_and_gear", kRwZl, 1, kQsV6, 0.2, 0, 1, 0, 0,
     1},
    {"gear_kind_the_model_lacks", "manual_output/brake_and_gear", kRwZl, 1, kQsV6, 0.2, 0, 2, 0, 1,
     1},
    {"torque_up_with_its_combination", "", kRnYz, 1, kQsV8, 0.4, 0, 0, 1},
    {"torque_up_without_its_combination_row", "manual_output/torque_up_short", kRnYz, 1, kQsV8, 0.4,
     0, 0, 1, 0, 1},
    {"combination_row_not_needed_without_torque_up", "manual_output/torque_up_short", kRnYz, 1,
     kQsV8, 0.4},
    {"torque_up_entry_without_torque_up_data", "", kRnYu, 2, kQsV8, 0.4, 0, 0, 1, 0, 1},
};

// Each instance is named by its row's name. The names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Table, ManualOutputCheck, ::testing::ValuesIn(kOutputs),
                         [](const ::testing::TestParamInfo<OutputCase>& p) {
                           return p.param.name;
                         });

// Points the globals at the linear-motor fixture: its data folder, mechanism kind 11 and its own
// motor index file. TearDown puts back the empty folder, kind -1 and "MOTINDX.MDT" for the tests
// after it.
class LinearOutputCheck : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // The point is set before the index loads, so the fixture's numbers read with a point whatever
    // the locale.
    rt::SetDecimalSeparator('.');
    QTNMAIN::gDataDir = kLinear;
    QTNMAIN::gMechKind = 11;
    QTNMAIN::gMotIndexFileName = "MOTINDX_LM.MDT";
    // Failing here ends SetUp, so no case runs without an index.
    ASSERT_TRUE(mot.loadIndex(kLinear, 0));
  }
  void TearDown() override {
    QTNMAIN::gDataDir.clear();
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    SessionTest::TearDown();
  }
  const std::string kLinear = std::string(KALVE_FIXTURES) + "/linear/";
  CMotMaster mot;
};

TEST_F(LinearOutputCheck, TheCoolingVariantMustHaveTheThrust) {
  struct Case {
    double thrust;
    int16_t cooling;
    int16_t fits;
  };
  // 150 N: cooling 1 only; 1500 N: cooling 0 only; 200 N: both; 999 N: none.
  for (const Case& c :
       {Case{150, 0, 0}, Case{150, 1, -1}, Case{1500, 0, -1}, Case{1500, 1, 0}, Case{200, 0, -1},
        Case{200, 1, -1}, Case{200, 2, 0}, Case{999, 0, 0}, Case{999, 1, 0}}) {
    // Each case starts from a fresh record, so one case's CoolingSel never carries into the next.
    MechRecord r = FileCtrls::NewMechRecord();
    r.CoolingSel = c.cooling;
    // -1 is expected where the chosen cooling variant carries the thrust and 0 where it does not.
    // At 200 N cooling 0 and 1 give -1 but cooling 2 gives 0; at 999 N every cooling gives 0.
    EXPECT_EQ(uimain::ChkLinearMotOutPower(mot, r, 0, c.thrust), c.fits)
        << c.thrust << " N, cooling " << c.cooling;
  }
}

}  // namespace
