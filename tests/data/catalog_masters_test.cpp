/*
 * Tests CAmpMaster and CMotMaster against catalog files that catalog_fixture writes into a
 * temporary folder. SetUp points QTNMAIN::gDataDir at that folder before each case. The amplifier
 * cases check translations between display positions, ids and data-table positions, the migration
 * table, and how load failures clear or keep state. The motor cases check the output table that
 * loadIndex builds: ascending by output for ordinary series, by torque for direct drive, with
 * speed codes, partial loads and the torque-up variant files. A last standalone test checks
 * OutputChangeForTorqueUpDDM.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "data/amp_master.h"
#include "data/catalog_fixture.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/mot_master.h"
#include "services/globals.h"
#include "support/record_source.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

using namespace catalog_fixture;
using testing_support::TempDir;

namespace {

class CatalogMasters : public testing_support::SessionTest {
 protected:
  // The session setup runs first, so these globals are overwritten for every case.
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = dir_.Path();
    QTNMAIN::gMechKind = -1;
  }
  TempDir dir_;
};

// Index rows have display position 1 with id 7, position 0 with id 3, and position 2 with id 9 and
// data file "0". Only QSV8.ADT exists.
TEST_F(CatalogMasters, AmplifierNumbersTranslateWithTheEmptyLastElement) {
  dir_.Write("AMPINDX.ADT", AmpIndexRow(1, 7, "QS-VR-A", "VRA") +
                                AmpIndexRow(0, 3, "QS-V8", "QSV8") +
                                AmpIndexRow(2, 9, "QS-OLD", "0"));
  dir_.Write("AMPMCOMP.ADT", "\"x\",5,9\r\n");
  dir_.Write("QSV8.ADT", AmpRow("QS-V8-10A", 0.1) + AmpRow("QS-V8-20A", 0.2));
  CAmpMaster amp;
  ASSERT_TRUE(amp.loadIndex(dir_.Path()));
  EXPECT_EQ(amp.count(), 3);
  // Three index rows give four selectable entries: one more than count(), the empty last element.
  EXPECT_EQ(QTNMAIN::gSelectable.size(), 4u);
  EXPECT_EQ(amp.AmpSNames(0), "QS-V8");
  EXPECT_EQ(amp.AmpSNames(3), "");
  EXPECT_EQ(amp.AmpDatFil(3), "");
  EXPECT_EQ(amp.GetAmpDspToId(1), 7);
  EXPECT_EQ(amp.GetAmpIdToDsp(9), 2);
  EXPECT_EQ(amp.GetAmpIdToDsp(0), 0);  // found in the empty last element
  EXPECT_TRUE(amp.ChkAmpIdIn(0));
  EXPECT_FALSE(amp.ChkAmpIdIn(5));
  EXPECT_EQ(amp.GetAmpDtToDsp(3), 0);
  EXPECT_EQ(amp.GetAmpDtToDsp(4), 0);
  EXPECT_EQ(amp.GetAmpDtToDsp(-3), -3);
  EXPECT_EQ(amp.GetAmpDtToId(2), 9);
  EXPECT_EQ(amp.GetAmpDtToId(4), 0);
  EXPECT_EQ(amp.GetAmpDtToId(-3), -3);
  EXPECT_EQ(amp.GetVRSeriesName(), "QS-VR-A series");
  EXPECT_EQ(amp.GetCATLDispName("Amp: ", 3), "Amp: QS-V8 series");
  EXPECT_EQ(amp.GetCATLDispName("Amp: ", 0), "");
  // The one-row migration table maps low byte 5 to 9 and keeps the high byte: 517 = 0x205 becomes
  // 0x209 = 521. For 518 = 0x206, low byte 6 has no entry, so it becomes 0x200 = 512.
  EXPECT_EQ(amp.IndexOfAmpComp(517), 521);
  EXPECT_EQ(amp.IndexOfAmpComp(518), 512);

  // Selecting display position 0 returns id 3 and loads the two QSV8 rows.
  amp.ListIndex(0);
  EXPECT_EQ(amp.ListIndex(), 3);
  EXPECT_EQ(amp.SubCount(), 2);
  amp.ListIndex(2);  // DatFil "0"
  EXPECT_EQ(amp.ListIndex(), -1);
  EXPECT_EQ(amp.SubCount(), 0);
  // Position 0 is loaded first so the next check shows that a failed load clears the rows already
  // held.
  amp.ListIndex(0);
  amp.ListIndex(1);  // the data file is missing
  EXPECT_EQ(amp.ListIndex(), -1);
  EXPECT_EQ(amp.SubCount(), 0);
  amp.GetAmpIndxData(2);
  EXPECT_EQ(QTNMAIN::gAmpIndexRec.SeriesName, "QS-OLD");
}

TEST_F(CatalogMasters, AmplifierLoadFailures) {
  CAmpMaster amp;
  dir_.Write("AMPINDX.ADT", AmpIndexRow(0, 3, "QS-V8", "QSV8"));
  dir_.Write("AMPMCOMP.ADT", "");
  // The index is kept even though loadIndex reports failure, but with no migration entries 517
  // keeps only its high byte.
  EXPECT_FALSE(amp.loadIndex(dir_.Path()));  // an empty migration table
  EXPECT_EQ(amp.count(), 1);
  EXPECT_EQ(amp.IndexOfAmpComp(517), 512);
  dir_.Write("AMPMCOMP.ADT", "\"x\",5,9\r\n");
  std::string row = AmpIndexRow(1, 4, "QS-V6", "QSV6");
  dir_.Write("AMPINDX.ADT", AmpIndexRow(0, 3, "QS-V8", "QSV8") + row.substr(0, row.size() / 2));
  EXPECT_FALSE(amp.loadIndex(dir_.Path()));  // a truncated index
  // A truncated index leaves nothing loaded, not even the complete first row.
  EXPECT_EQ(amp.count(), 0);
  EXPECT_EQ(amp.AmpSNames(0), "");
  EXPECT_EQ(amp.GetAmpDspToId(0), 0);
  amp.ListIndex(0);
  EXPECT_EQ(amp.ListIndex(), -1);
  // A display position outside the index: the file is damaged, nothing of it
  // is kept, and selecting reads nothing outside the rows.
  for (int dsp : {200, -1}) {
    dir_.Write("AMPINDX.ADT",
               AmpIndexRow(0, 3, "QS-V8", "QSV8") + AmpIndexRow(dsp, 4, "QS-V6", "QSV6"));
    EXPECT_FALSE(amp.loadIndex(dir_.Path())) << dsp;
    EXPECT_EQ(amp.count(), 0);
    for (int16_t p = -1; p <= 2; ++p) {
      amp.ListIndex(p);
      EXPECT_EQ(amp.ListIndex(), -1);
    }
  }
}

// Writes a motor index and data files; each series gets one entry.
struct MotorSpec {
  // entry is both the speed text of the index row and the input to MotFileSpeedCode for the data
  // file name; dd is the direct-drive flag.
  std::string name, datfil, entry;
  int dd;
  std::vector<std::pair<double, double>> models;  // output, torque
  std::string upFlag = "0";
};

// Series i gets display position i and id 20 + i, which is why selecting position 0 returns 20.
void WriteMotorCatalog(const TempDir& dir, const std::vector<MotorSpec>& specs) {
  std::string index;
  for (std::size_t i = 0; i < specs.size(); ++i) {
    const MotorSpec& s = specs[i];
    index += MotIndexRow(static_cast<int>(i), 20 + static_cast<int>(i), s.name, s.datfil, {s.entry},
                         s.dd, s.upFlag);
    std::string rows;
    int n = 0;
    for (auto [out, torque] : s.models)
      rows += MotorRow(s.name + "-" + std::to_string(n++), out, torque);
    // For datfil RWZB with entry "2000" this writes RWZB2.MDT.
    dir.Write(s.datfil + MSIZCAL::MotFileSpeedCode(s.entry) + ".MDT", rows);
  }
  dir.Write("MOTINDX.MDT", index);
  // A one-entry migration table. An empty one makes loadIndex fail before the output table is
  // built.
  dir.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
}

std::vector<double> Outputs(const CMotMaster& mot) {
  std::vector<double> v;
  for (int16_t i = 0; i < mot.MotOutCount(); ++i) v.push_back(mot.MotOutPowers(i));
  return v;
}

// Zero and negative outputs are left out, RW-ZA and rw-zb merge at 0.2, and direct-drive DQ-NA's
// 0.05 stays out of the ordinary table.
TEST_F(CatalogMasters, OrdinaryOutputTableIsAscendingAndMergesSeries) {
  WriteMotorCatalog(dir_,
                    {{"RW-ZA", "RWZA", "3000", 0, {{0.4, 1.27}, {0.1, 0.32}, {0.2, 0.64}, {0, 0}}},
                     {"rw-zb", "RWZB", "2000", 0, {{0.2, 0.95}, {-1, 1}}},
                     {"DQ-NA", "DQNA", "300", 1, {{0.05, 2}}}});
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(dir_.Path(), 0));
  EXPECT_EQ(Outputs(mot), (std::vector<double>{0.1, 0.2, 0.4}));
  const auto& row = mot.OutPowerRows()[1];
  // The names are upper-cased and followed by a speed code: 3000 gives "30" and 2000 gives "20".
  EXPECT_EQ(row.SeriesList, "\tRW-ZA30\tRW-ZB20\t");
  EXPECT_EQ(row.ModelList, "\tRW-ZA-2\tRW-ZB-0\t");
  // Output2 holds the torque of RW-ZA-2, the first model found at 0.2.
  EXPECT_DOUBLE_EQ(row.Output2, 0.64);
  EXPECT_EQ(mot.CatalogTypeCount(), 3);  // every variant read, direct drive included
  EXPECT_EQ(mot.CatalogTypes()[2].SeriesName, "DQ-NA");
  EXPECT_EQ(mot.GetMotOutPowerIndex(0.2), 1);
  EXPECT_EQ(mot.GetMotOutPowerIndex(0), -1);
  EXPECT_EQ(mot.GetMotOutPowerIndex(0.3), -1);
  EXPECT_EQ(mot.MotOutPowers(3), 0);
  EXPECT_EQ(mot.MotOutPowers(-1), 0);
  EXPECT_EQ(mot.SubCount(), 0);  // building the table leaves no series loaded
}

// The torques 1, 2, 4 and 6 give the row order (0.2,1), (0.3,2), (0.2,6). The models with torque 4
// and 6, both at 0.2, merge into one row, and RW-ZA is left out.
TEST_F(CatalogMasters, DirectDriveTableIsOrderedByTorque) {
  WriteMotorCatalog(dir_, {{"DQ-NA", "DQNA", "300", 1, {{0.2, 6}, {0.3, 2}, {0.2, 4}, {0.2, 1}}},
                           {"RW-ZA", "RWZA", "3000", 0, {{0.1, 0.32}}}});
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(dir_.Path(), 1));
  ASSERT_EQ(mot.MotOutCount(), 3);
  EXPECT_EQ(Outputs(mot), (std::vector<double>{0.2, 0.3, 0.2}));
  EXPECT_DOUBLE_EQ(mot.OutPowerRows()[0].Output2, 1);
  EXPECT_DOUBLE_EQ(mot.OutPowerRows()[2].Output2, 6);  // (0.2, 4) merged here, torque kept
  EXPECT_EQ(mot.OutPowerRows()[2].ModelList, "\tDQ-NA-0\tDQ-NA-2\t");
  EXPECT_EQ(mot.GetMotOutPowerIndex(0.2), 0);
}

TEST_F(CatalogMasters, SpeedCodesOfTheTable) {
  WriteMotorCatalog(dir_, {{"RW-ZH", "RWZH", "10000", 0, {{0.1, 0.1}}},
                           {"RW-ZK", "RWZK", "1000", 0, {{0.1, 0.95}}},
                           {"RW-ZS", "RWZS", "750", 0, {{0.1, 1.27}}}});
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(dir_.Path(), 0));
  // 10000 and 1000 both give the code "10", and 750 gives "75".
  EXPECT_EQ(mot.OutPowerRows()[0].SeriesList, "\tRW-ZH10\tRW-ZK10\tRW-ZS75\t");
}

TEST_F(CatalogMasters, MotorLoadFailuresKeepWhatCouldBeRead) {
  WriteMotorCatalog(dir_, {{"RW-ZA", "RWZA", "3000", 0, {{0.4, 1.27}}},
                           {"RW-ZB", "RWZB", "2000", 0, {{0.2, 0.95}}}});
  // With RWZB's data file gone, only RW-ZA's output enters the table, while both index rows stay.
  std::filesystem::remove(dir_.Path() + "RWZB2.MDT");
  CMotMaster mot;
  EXPECT_FALSE(mot.loadIndex(dir_.Path(), 0));
  EXPECT_EQ(mot.count(), 2);
  EXPECT_EQ(Outputs(mot), (std::vector<double>{0.4}));
  mot.ListIndex(1);
  EXPECT_EQ(mot.ListIndex(), -1);
  EXPECT_EQ(mot.SubCount(), 0);
  mot.ListIndex(0);
  EXPECT_EQ(mot.ListIndex(), 20);
  EXPECT_EQ(mot.SubCount(), 1);
  EXPECT_EQ(mot.Variants()[0].Models[0].ModelName, "RW-ZA-0");

  // With an empty migration table, no output table is built. 0x0305 then keeps only its high byte,
  // 0x0300.
  dir_.Write("MOTMCOMP.MDT", "");
  EXPECT_FALSE(mot.loadIndex(dir_.Path(), 0));
  EXPECT_EQ(mot.MotOutCount(), 0);
  EXPECT_EQ(mot.IndexOfMotComp(0x0305), 0x0300);

  dir_.Write("MOTMCOMP.MDT", "\"x\",5,9\r\n");
  // The table is back, but RWZB2.MDT is still missing, so the load still fails. 0x0305 now maps to
  // 0x0309.
  EXPECT_EQ(mot.loadIndex(dir_.Path(), 0), false);
  EXPECT_EQ(mot.IndexOfMotComp(0x0305), 0x0309);
  dir_.Write("MOTINDX.MDT", "0,20,\"RW-ZA\",0,\"RWZA\",\"3000\"");  // truncated
  EXPECT_FALSE(mot.loadIndex(dir_.Path(), 0));
  EXPECT_EQ(mot.count(), 0);
  EXPECT_EQ(mot.MotSNames(0), "");
  EXPECT_TRUE(mot.ChkMotIdIn(0));
  EXPECT_EQ(mot.GetMotDtToDsp(0), 0);
}

// upFlag "1" marks the series for torque-up, and RNYU3UP.MDT holds its up model.
TEST_F(CatalogMasters, TorqueUpChoiceLoadsTheUpVariants) {
  WriteMotorCatalog(dir_, {{"RN-YU", "RNYU", "3000", 0, {{0.1, 0.32}}, "1"}});
  dir_.Write("RNYU3UP.MDT", MotorRow("RN-YU0136UP", 0.1, 0.4));
  CMotMaster mot;
  ASSERT_TRUE(mot.loadIndex(dir_.Path(), 0));
  catalog::InstallCurrentRecordSource(testing_support::RecordSourceWith(1, ""));
  mot.ListIndex(0);
  ASSERT_EQ(mot.SubCount(), 1);
  EXPECT_EQ(mot.Variants()[0].Models[0].ModelName, "RN-YU0136UP");
  // With an amplifier filter that the current record refreshes.
  catalog::InstallCurrentRecordSource(testing_support::RecordSourceWith(0, "QS-V8"));
  // The filter set here is replaced from the current record on the next ListIndex. With torque-up
  // 0, the plain file loads.
  mot.SetAmpFilter("QS-V6", false);
  mot.ListIndex(0);
  EXPECT_EQ(mot.GetAmpFilter(), "QS-V8");
  EXPECT_EQ(mot.Variants()[0].Models[0].ModelName, "RN-YU-0");
}

TEST(CatalogTorqueUp, DirectDriveTorqueUpOutput) {
  struct Case {
    const char* name;
    double output;
    int16_t flag;
    double expected;
  };
  // Only the exact upper-case DQ-NGW004E30 with flag 1 changes, from 0.1 to 0.188. Lower case,
  // flag 0 and the 002E30 model keep their output.
  const Case cases[] = {{"DQ-NGW004E30", 0.1, 1, 0.188},
                        {"DQ-NGW004E30", 0.1, 0, 0.1},
                        {"dq-ngw004e30", 0.1, 1, 0.1},
                        {"DQ-NGW002E30", 0.063, 1, 0.063}};
  for (const Case& c : cases)
    EXPECT_DOUBLE_EQ(CMotMaster::OutputChangeForTorqueUpDDM(c.name, c.output, c.flag), c.expected)
        << c.name;
}

}  // namespace
