// The shipped linear catalog as kind 11 reads it: one motor series with both
// cooling variants, its amplifier series and their combination file, and the
// linear parts of the multi-axis lines.
#include <gtest/gtest.h>

#include <map>
#include <utility>

#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "services/globals.h"
#include "support/session_test.h"

namespace {

// File names below are appended directly to this directory, so the trailing separator is required.
const std::string kData = std::string(KALVE_SYSDATA) + "/";

class LinearCatalog : public testing_support::SessionTest {
 protected:
  // Each test opens a fresh session, then points the data globals at the shipped catalog and
  // selects kind 11, which the motor data reader is given.
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = kData;
    QTNMAIN::gMechKind = 11;
  }
};

TEST_F(LinearCatalog, SeriesRowsModelsAndCombinations) {
  std::vector<MotSeriesRecord> mot;
  std::vector<AmpSeriesRecord> amp;
  // The index readers return the number of series they read: one motor series and four amplifier
  // series.
  ASSERT_EQ(FileCtrls::ReadMotIndexFile(kData + "MOTINDX_LM.MDT", mot), 1);
  ASSERT_EQ(FileCtrls::ReadAmpIndexFile(kData + "AMPINDX_LM.ADT", amp), 4);
  EXPECT_EQ(mot[0].SeriesName, "LM-RG");
  EXPECT_EQ(mot[0].CoolNames[0], "Natural cooling");
  EXPECT_EQ(mot[0].CoolNames[1], "Liquid cooling");
  EXPECT_EQ(amp[0].SeriesName, "QS-VL");
  EXPECT_EQ(amp[0].MotorSeries[0], "LM-RG*");
  EXPECT_EQ(amp[1].SeriesName, "QS-V6W-B");
  EXPECT_EQ(amp[2].SeriesName, "QS-V8W2-B");
  EXPECT_EQ(amp[3].SeriesName, "QS-V8W3-B");

  std::string type;
  // The list file stem is built from the motor series, its first rated-speed entry and the
  // amplifier series name. The type name is written into type.
  const std::string stem =
      MSIZCAL::GetMotListFileName(type, mot[0], mot[0].RpmEntries[0], amp[0].SeriesName);
  EXPECT_EQ(stem, "LMRG2");
  EXPECT_EQ(type, "LM-RG2");
  QTNMAIN::gAmpSeries = amp[0];
  QTNMAIN::gMotSeries = mot[0];
  EXPECT_EQ(MSIZCAL::GetCombFileName(amp[0].DatFil, mot[0].SeriesName, 3, 1), "QSVLLMRG2.ADT");

  std::vector<MotorRecord> rows;
  ASSERT_EQ(FileCtrls::ReadMotDataFile(kData + stem + ".MDT", rows, QTNMAIN::gMechKind), 9);
  std::vector<CombRecord> comb;
  ASSERT_EQ(FileCtrls::ReadAmpDataFile(kData + "QSVLLMRG2.ADT", comb), 9);

  // Counts the models for each (rated output, cooling number) pair. No pair may hold more than
  // two.
  std::map<std::pair<double, int>, int> perClass;
  for (int k = 0; k < 9; ++k) {
    const MotorRecord& m = rows[static_cast<std::size_t>(k)];
    SCOPED_TRACE(m.ModelName);
    ++perClass[{m.RatedOutput, m.CoolingNo}];
    EXPECT_EQ(m.MaxSpeed, 4);
    EXPECT_GT(m.MotorInertia, 0);
    // For example, a rated value of 100 needs a maximum of at least 150.
    EXPECT_GE(m.MaxTorque, 1.5 * m.RatedTorque);
    EXPECT_GT(m.AttractTerm, 0);
    EXPECT_EQ(m.CurrentConst, 0);
    // Rows must come sorted by rated output, never decreasing.
    if (k > 0) {
      EXPECT_GE(m.RatedOutput, rows[static_cast<std::size_t>(k) - 1].RatedOutput);
    }
    bool listed = false;
    // Outputs are searched from index 0 through OutLast inclusive.
    for (int i = 0; i <= amp[0].OutLast; ++i) listed = listed || amp[0].Outputs[i] == m.RatedOutput;
    EXPECT_TRUE(listed);
    // Exactly one combination row must match the model on output, cooling number and primary code.
    int matches = 0;
    for (int i = 0; i < 9; ++i) {
      const CombRecord& c = comb[static_cast<std::size_t>(i)];
      if (c.Output == m.RatedOutput && c.Cooling == m.CoolingNo && c.PrimaryCode == m.PrimaryCode)
        ++matches;
    }
    EXPECT_EQ(matches, 1);
  }
  for (const auto& [key, n] : perClass) EXPECT_LE(n, 2) << key.first;
  // These four outputs with both coolings give 8 pairs for 9 rows, each pair holding at most two
  // models. The one extra model must therefore sit in the pair (100, 0), which the last check
  // confirms.
  for (double out : {100.0, 200.0, 400.0, 800.0}) {
    EXPECT_EQ(perClass.count({out, 0}), 1u) << out;
    EXPECT_EQ(perClass.count({out, 1}), 1u) << out;
  }
  EXPECT_EQ((perClass[{100.0, 0}]), 2);
}

}  // namespace
