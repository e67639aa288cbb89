/*
 * Checks the shipped amplifier and motor catalogs against themselves through the catalog classes.
 * Each test loads an index from the shipped data folder, then walks its rows by display position
 * and compares what the class reports (ids, list positions, speed entries, output lists) with the
 * row data, and reads model, spindle, regenerative option and drive-unit files named in the data.
 * The last test checks each motor model's ratings for physical consistency. The fixture sets the
 * data folder and machine kind 0 before every test, because the file readers consult those
 * globals.
 */
#include <gtest/gtest.h>

#include <cmath>

#include <set>

#include "data/amp_master.h"
#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/mot_master.h"
#include "services/globals.h"
#include "support/record_source.h"
#include "support/session_test.h"

namespace {

// The data folder path with a trailing separator, so file names can be appended directly.
const std::string kData = std::string(KALVE_SYSDATA) + "/";

class ShippedCatalog : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = kData;
    QTNMAIN::gMechKind = 0;
  }
};

TEST_F(ShippedCatalog, LoadsWholeThroughBothCatalogs) {
  CAmpMaster amp;
  CMotMaster mot;
  ASSERT_TRUE(amp.loadIndex(kData));
  ASSERT_TRUE(mot.loadIndex(kData, 0));
  ASSERT_GT(amp.count(), 10);
  ASSERT_GT(mot.count(), 10);

  // Outputs offered by both the standard and the direct-drive motor tables are collected, because
  // an amplifier row may list outputs from either.
  std::set<double> offered;
  for (int16_t i = 0; i < mot.MotOutCount(); ++i) offered.insert(mot.MotOutPowers(i));
  ASSERT_TRUE(mot.loadIndex(kData, 1));  // the direct-drive table
  for (int16_t i = 0; i < mot.MotOutCount(); ++i) offered.insert(mot.MotOutPowers(i));

  // Rows are stored in display order: row k has Dsp k, its id maps back to k, and selecting
  // position k makes the row's id the current list index.
  for (int16_t dsp = 0; dsp < amp.count(); ++dsp) {
    const AmpSeriesRecord& row = amp.IndexRows()[static_cast<std::size_t>(dsp)];
    EXPECT_EQ(row.Dsp, dsp);
    EXPECT_EQ(amp.GetAmpIdToDsp(row.Id), dsp);
    amp.ListIndex(dsp);
    EXPECT_EQ(amp.ListIndex(), row.Id) << row.SeriesName;
    // Outputs up to OutLast must each be a motor output, and the slot after OutLast must be 0,
    // which ends the list.
    for (int k = 0; k <= row.OutLast; ++k)
      EXPECT_TRUE(offered.count(row.Outputs[static_cast<std::size_t>(k)]))
          << row.SeriesName << " " << row.Outputs[static_cast<std::size_t>(k)];
    EXPECT_EQ(row.Outputs[static_cast<std::size_t>(row.OutLast) + 1], 0) << row.SeriesName;
    // Of the amplifier rows, only QS-VR-A may contain VR; no row of either catalog contains UP.
    if (row.SeriesName != "QS-VR-A") {
      EXPECT_EQ(row.SeriesName.find("VR"), std::string::npos);
    }
    EXPECT_EQ(row.SeriesName.find("UP"), std::string::npos);
  }
  for (int16_t dsp = 0; dsp < mot.count(); ++dsp) {
    const MotSeriesRecord& row = mot.IndexRows()[static_cast<std::size_t>(dsp)];
    int entries = 0;
    while (entries < 6 && !row.RpmEntries[static_cast<std::size_t>(entries)].empty()) ++entries;
    mot.ListIndex(dsp);
    EXPECT_EQ(mot.ListIndex(), row.Id) << row.SeriesName;
    EXPECT_EQ(mot.SubCount(), entries) << row.SeriesName;
    for (int e = 0; e < entries; ++e) {
      EXPECT_GE(row.RpmCode[static_cast<std::size_t>(e)], 0);
      EXPECT_LE(row.RpmCode[static_cast<std::size_t>(e)], 5);
    }
    EXPECT_EQ(row.SeriesName.find("VR"), std::string::npos);
    EXPECT_EQ(row.SeriesName.find("UP"), std::string::npos);
  }
  // Fixed lookups of the compact-series name and of the compact counterparts of one amplifier code
  // and one motor code.
  EXPECT_EQ(amp.GetVRSeriesName(), "QS-VR-A compact series");
  EXPECT_EQ(amp.IndexOfAmpComp(0x0205), 0x0207);
  EXPECT_EQ(mot.IndexOfMotComp(0x0305), 0x0309);
}

TEST_F(ShippedCatalog, NamedVariantsExist) {
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(kData, 1));
  // The torque-up variant of the direct-drive model with its own output.
  bool found = false;
  for (int16_t dsp = 0; dsp < mot.count(); ++dsp) {
    const MotSeriesRecord& row = mot.IndexRows()[static_cast<std::size_t>(dsp)];
    // Only direct-drive rows with a torque-up flag other than "0" are searched.
    if (row.UpFlag == "0" || row.DDFlag != 1) continue;
    std::string type;
    std::string stem = MSIZCAL::GetMotListFileName(type, row, row.RpmEntries[0], "UP");
    catalog::InstallCurrentRecordSource(testing_support::RecordSourceWith(1, ""));
    // The stem is built again after a record source with 1 is installed, and only this second stem
    // is used to read the model file.
    stem = MSIZCAL::GetMotListFileName(type, row, row.RpmEntries[0], "UP");
    std::vector<MotorRecord> models;
    ASSERT_GT(FileCtrls::ReadMotDataFile(kData + stem + ".MDT", models, QTNMAIN::gMechKind), 0)
        << stem;
    for (const MotorRecord& m : models)
      if (m.ModelName.find("W004E30") != std::string::npos) {
        found = true;
        EXPECT_EQ(stem.substr(stem.size() - 2), "UP");
        // For the W004E30 model found in the UP file, the torque-up output at level 1 is 0.188.
        EXPECT_DOUBLE_EQ(CMotMaster::OutputChangeForTorqueUpDDM(m.ModelName, m.RatedOutput, 1),
                         0.188);
      }
  }
  EXPECT_TRUE(found);
  // The spindle files carry their effective-load limit.
  std::vector<MotorRecord> models;
  ASSERT_GT(FileCtrls::ReadMotDataFile(kData + "RMZWV6.MDT", models, QTNMAIN::gMechKind), 0);
  // The first model of this spindle file carries an effective-load limit below 100.
  EXPECT_LT(models[0].EffLoadLimit, 100.0);
  // Regenerative option tables and multi-axis drive-unit files.
  std::vector<RegenOptionRecord> options;
  for (const char* f : {"QSZC.RDT", "QSZC4.RDT", "QSZCV5M.RDT"})
    EXPECT_GT(FileCtrls::ReadRegenOptionFile(kData + f, options), 0) << f;
  std::vector<CombRecord> units;
  // Each multi-axis drive-unit file must yield at least one unit.
  for (const char* f : {"QSV5M.ADT", "QSV6W.ADT", "QSV6WT.ADT", "QSV6WF.ADT", "QSV8W2.ADT",
                        "QSV8W3.ADT", "QSV8W2T.ADT", "QSV8W2F.ADT"})
    EXPECT_GT(FileCtrls::ReadAmpDataFile(kData + f, units), 0) << f;
}

TEST_F(ShippedCatalog, ShippedRatingsArePhysicallyConsistent) {
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(kData, 0));
  for (int16_t dsp = 0; dsp < mot.count(); ++dsp) {
    mot.ListIndex(dsp);
    for (int16_t v = 0; v < mot.SubCount(); ++v)
      for (const MotorRecord& m : mot.Variants()[static_cast<std::size_t>(v)].Models) {
        if (m.ModelName.empty()) continue;
        // The factor 9549 turns kW and r/min into N·m: 0.75 at 3000 r/min gives 9549 × 0.75 / 3000
        // ≈ 2.387; the tolerance is 0.001 plus 0.1 % of that value.
        const double rated = 9549.0 * m.RatedOutput / m.RatedSpeed;
        // The W004E30 models are exempt from the torque check unless their rated torque is below
        // 5.
        if (m.ModelName.find("W004E30") == std::string::npos || m.RatedTorque < 5) {
          EXPECT_NEAR(m.RatedTorque, rated, 0.001 + rated * 1e-3) << m.ModelName;
        }
        EXPECT_GE(m.MaxTorque, 2.5 * m.RatedTorque) << m.ModelName;
        EXPECT_GT(m.MotorInertia, 0) << m.ModelName;
        EXPECT_GE(m.MaxSpeed, m.RatedSpeed) << m.ModelName;
        // The rms-current data: the rated torque draws the rated current (the
        // check's rms current is the rms torque over the torque constant), the
        // limit line's maximum current covers the peak torque's (both on the
        // check's phase scale, times the square root of 3), and the line
        // falls from below the rated speed to above the maximum speed.
        ASSERT_GT(m.TorqueConst, 0) << m.ModelName;
        EXPECT_NEAR(m.RatedTorque / m.TorqueConst, m.RatedCurrent, 0.01 * m.RatedCurrent)
            << m.ModelName;
        // Both sides carry the factor √3, so this asks that CurrentConst be at least 99 % of
        // MaxTorque / TorqueConst.
        EXPECT_GE(std::sqrt(3.0) * m.CurrentConst,
                  m.MaxTorque / m.TorqueConst * std::sqrt(3.0) * 0.99)
            << m.ModelName;
        EXPECT_LT(m.LimitSpeedAtMaxCurrent, m.RatedSpeed) << m.ModelName;
        EXPECT_GT(m.LimitSpeedAtZeroCurrent, m.MaxSpeed) << m.ModelName;
        EXPECT_GT(m.ExcessCurrentGain, 0) << m.ModelName;
      }
  }
}

}  // namespace
