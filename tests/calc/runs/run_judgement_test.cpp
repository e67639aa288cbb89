// How the two runs judge a motor against each limit: which candidate the
// automatic run takes, which flag or box the manual run gives, over small
// catalogs of shipped rows (some with one figure changed) laid over a copy of
// the data folder.
#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "app/lang_texts.h"
#include "calc/runs/runs_env.h"
#include "data/catalog_files.h"
#include "data/default_machines.h"
#include "support/catalog_writer.h"

namespace {

using testing_support::RunsEnv;

constexpr double kPi = 3.14159265358979;

// A light table of 10 kg on a short screw of 10 mm lead, out and back with
// long dwells, so that every motor of the small catalogs passes every stage
// but the one a case is about. Row 2 only stands for 0.2 s and carries the
// external force, which the motor holds there.
MechRecord LightTable() {
  MechRecord r = testing_support::DefaultRecord(0);
  r.ParamText[0] = "10.000";   // load mass
  r.ParamText[8] = "100.000";  // screw length
  for (std::size_t k = 0; k < 2; ++k) {
    r.PosDwell[k] = "2.000";
    r.PosMass[k] = 0;
    r.PosThrust[k] = 0;
  }
  r.PosDist[2] = "0.000";
  r.PosDwell[2] = "0.200";
  r.PosThrust[2] = 1;
  return r;
}

// The external force that the light table's screw holds with a torque.
double ForceForHoldingTorque(double torque) {
  const double lead = 0.010, eta = 0.9;
  return torque * 2 * kPi * eta / lead;
}

class Judgement : public RunsEnv {
 protected:
  void SetUp() override { folder_ = Overlay(""); }

  // Rows of a shipped motor file, by model name, in the order given.
  static std::vector<MotorRecord> Shipped(const std::string& file,
                                          const std::vector<std::string>& models) {
    std::vector<MotorRecord> all, picked;
    const int16_t n = FileCtrls::ReadMotDataFile(std::string(KALVE_SYSDATA) + "/" + file, all);
    for (const std::string& m : models)
      for (int16_t k = 0; k < n; ++k)
        if (all[static_cast<std::size_t>(k)].ModelName == m) picked.push_back(all[k]);
    EXPECT_EQ(picked.size(), models.size()) << file;
    return picked;
  }

  void Motors(const std::string& file, const std::vector<MotorRecord>& rows) {
    ASSERT_TRUE(testing_support::WriteMotorFile(folder_ + "/" + file, rows));
  }

  // The texts of the boxes shown since the last call.
  std::vector<std::string> Boxes() {
    std::vector<std::string> texts;
    for (const auto& b : ui.boxes) texts.push_back(b.text);
    ui.boxes.clear();
    return texts;
  }

  std::string folder_;
};

static std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

// ---------------------------------------------------------------------------
// Holding torque in the automatic run: the limit rejects a candidate, the
// last possible candidate ends the run in a box, the warning level shows a
// box and takes the motor; the factors and messages follow the amplifier.

struct HoldingCase {
  const char* name;
  int16_t variant;      // amplifier variant (AmpCode high byte)
  double share;         // holding torque as a share of the rated torque of row `of`
  int of;               // row of the small catalog
  int selected;         // row taken; -1 when the run ends in the limit box
  int box;              // message of the box; 0 for none
  int16_t factorLow;    // gHoldFactorLow
};

const HoldingCase kHolding[] = {
    // Normal variant: limit 0.7, warning from 0.6 of the rated torque.
    {"below_the_warning", 1, 0.55, 0, 0, 0, 0},
    {"warning_on_the_first_motor", 1, 0.65, 0, 0, 962, 0},
    {"over_the_first_limit_the_second_holds_quietly", 1, 0.75, 0, 1, 0, 0},
    {"over_the_limit_of_the_last_motor", 1, 0.75, 2, -1, 963, 0},
    // Variant 2: limit 0.6, warning from 0.5 of the unreduced rated torque.
    {"variant2_warning", 2, 0.55, 0, 0, 992, -1},
    {"variant2_over_the_first_limit", 2, 0.65, 0, 1, 0, -1},
    {"variant2_over_the_limit_of_the_last_motor", 2, 0.65, 2, -1, 993, -1},
};

class AutoHolding : public Judgement, public ::testing::WithParamInterface<HoldingCase> {};

TEST_P(AutoHolding, TakesRejectsOrStopsByTheHoldingTorque) {
  const HoldingCase& c = GetParam();
  const auto rows = Shipped("RWZL3.MDT", {"RW-ZL0203", "RW-ZL0403", "RW-ZL0753"});
  Motors("RWZL3.MDT", rows);
  Start(folder_);
  MechRecord r = LightTable();
  r.AmpCode = static_cast<int16_t>((c.variant << 8) + 0 + 1);
  const double hold = c.share * rows[static_cast<std::size_t>(c.of)].RatedTorque;
  r.ParamText[2] = rt::Format(ForceForHoldingTorque(hold), "0.000");
  MakeCurrent(r);
  RunAuto();

  std::vector<std::string> boxes = Boxes();
  if (c.selected < 0) {
    EXPECT_EQ(MSIZCAL::gCalcError, 1);
    EXPECT_EQ(MSIZCAL::gCalcStage, 5);
    EXPECT_EQ(MSIZCAL::gSelMotorName, "");
    const std::string box = Msg(c.box) + "\n" + manager->Langs(2248) + "\n" +
                            manager->Langs(2271) + "\n" + Msg(964) + "\n" + Msg(965) + "\n";
    EXPECT_EQ(boxes, std::vector<std::string>{box});
    EXPECT_EQ(ui.boxes.size(), 0u);
  } else {
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    EXPECT_EQ(MSIZCAL::gSelMotorName, rows[static_cast<std::size_t>(c.selected)].ModelName);
    if (c.box == 0) {
      EXPECT_TRUE(boxes.empty()) << boxes.front();
    } else {
      EXPECT_EQ(boxes, std::vector<std::string>{Msg(c.box) + "\n" + manager->Langs(2248) + "\n"});
    }
  }
  EXPECT_EQ(MSIZCAL::gHoldFactorLow, c.factorLow);
}

INSTANTIATE_TEST_SUITE_P(Table, AutoHolding, ::testing::ValuesIn(kHolding),
                         [](const ::testing::TestParamInfo<HoldingCase>& p) {
                           return std::string(p.param.name);
                         });

}  // namespace
