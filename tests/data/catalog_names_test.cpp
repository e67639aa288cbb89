/*
 * Tests the two catalog file-name builders. GetMotListFileName turns a motor series, a rated-speed
 * entry and an amplifier text into a motor data-file stem, and writes a type name into its first
 * argument. GetCombFileName names the amplifier-motor pair file. The fixture points the global
 * data folder at a fresh temporary directory and installs a record source with a chosen torque-up
 * value, so the tests control which variant files exist and which torque-up choice applies. Tests
 * that set the global series or machine records restore them before they end, because later tests
 * read the same globals.
 */
#include "data/catalog_names.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/mech_record.h"
#include "services/globals.h"
#include "support/record_source.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

using testing_support::TempDir;

namespace {

// Points the data folder at a temporary one.
class CatalogNames : public testing_support::SessionTest {
 protected:
  // The base setup runs first, then the data folder is set, then torque-up 0, so no test gets a
  // torque-up file unless it calls SetTorqueUp.
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = dir_.Path();
    SetTorqueUp(0);
  }
  void SetTorqueUp(int16_t value) {
    // Each call replaces the installed source, so a later SetTorqueUp overrides the one made in
    // SetUp.
    catalog::InstallCurrentRecordSource(testing_support::RecordSourceWith(value, ""));
  }
  // UpFlag defaults to "1", so the series counts as having torque-up data unless a test passes
  // "0", as the last check of VariantFilesThatExistAreKept does.
  static MotSeriesRecord Series(const std::string& name, const std::string& datfil,
                                const std::string& upFlag = "1") {
    MotSeriesRecord s;
    s.SeriesName = name;
    s.DatFil = datfil;
    s.UpFlag = upFlag;
    return s;
  }
  TempDir dir_;
};

TEST_F(CatalogNames, MotorDataFileStemAndTypeName) {
  struct Case {
    const char* name;
    const char* datfil;
    const char* entry;
    const char* amp;
    int16_t amp100V;
    const char* stem;
    const char* type;
  };
  // Traced rows: "3000" adds "3", giving RWZL3 and RW-ZL3. "1500" adds "1M" and "750" adds "7". A
  // DC48V amplifier adds "F" and a DC24V one adds "T". With gAmp100V set, a "(100V)" amplifier
  // adds "1", and this takes priority over the "4" in the same text.
  const Case cases[] = {
      {"RW-ZL", "RWZL", "3000", "", 0, "RWZL3", "RW-ZL3"},
      {"RW-ZL", "RWZL", "1500", "", 0, "RWZL1M", "RW-ZL1M"},
      {"RW-ZL", "RWZL", " 1500 r/min", "", 0, "", ""},  // the first four characters
      {"RW-ZL", "RWZL", "10000", "", 0, "RWZL10", "RW-ZL10"},
      {"RW-ZL", "RWZL", "1000", "", 0, "RWZL1", "RW-ZL1"},
      {"RW-ZL", "RWZL", "750", "", 0, "RWZL7", "RW-ZL7"},
      {"RW-ZL", "RWZL", "", "", 0, "", ""},
      {"RW-ZL", "RWZL", "0", "QS-V8", 0, "", ""},
      {"RW-ZT4", "RWZT4", "3000", "", 0, "RWZT34", "RW-ZT34"},
      {"RW-ZT4", "RWZT4", "0", "", 0, "RWZT04", "RW-ZT04"},
      {"RW-ZT4", "RWZT4", "3000", "QS-V8W2-0202K4(DC48V)", 0, "RWZT34F", "RW-ZT34F"},
      {"RW-ZL", "RWZL", "3000", "QS-V6W-0202KR4(DC24V)", 0, "RWZL3T", "RW-ZL3T"},
      {"RW-ZL", "RWZL", "3000", "QS-V8 (100V)", 1, "RWZL31", "RW-ZL31"},
      {"RW-ZL", "RWZL", "3000", "QS-V8 (100V) 48", 1, "RWZL31", "RW-ZL31"},  // 100 V comes first
      {"RW-ZL", "RWZL", "3000", "", 1, "RWZL3", "RW-ZL3"},  // 100 V needs an amplifier text
      // compact line: no file with "VR", so every "VR" goes, also the series' own
      {"VR-ZL", "VRZL", "3000", "QS-VR-A", 0, "ZL3", "-ZL3"},
      // an entry ending in "U" asks for the torque-up file; none exists, so every UP goes
      {"UP-ZL", "UPZL", "3000U", "", 0, "ZL3", "UP-ZL3"},
  };
  for (const Case& c : cases) {
    // gAmp100V is global, so it is set on every row; otherwise a row would inherit the previous
    // row's value.
    QTNMAIN::gAmp100V = c.amp100V;
    // The type starts as "stale" so that each row proves the call overwrites it, including with an
    // empty name when the stem is empty.
    std::string type = "stale";
    EXPECT_EQ(MSIZCAL::GetMotListFileName(type, Series(c.name, c.datfil), c.entry, c.amp), c.stem)
        << c.name << " " << c.entry << " " << c.amp;
    EXPECT_EQ(type, c.type) << c.name << " " << c.entry << " " << c.amp;
  }
}

TEST_F(CatalogNames, VariantFilesThatExistAreKept) {
  // Variant stems are kept only when their file exists in the data folder. The lower-case file
  // shows that the lookup ignores letter case.
  dir_.Write("RWZLVR3.MDT", "");
  dir_.Write("RWZL3UP.MDT", "");
  dir_.Write("rwzl2up.mdt", "");
  std::string type;
  auto series = Series("RW-ZL", "RWZL");
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, series, "3000", "QS-VR-A"), "RWZLVR3");
  EXPECT_EQ(type, "RW-ZLVR3");
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, series, "3000U", ""), "RWZL3UP");
  // The type name drops the "UP" that the stem keeps.
  EXPECT_EQ(type, "RW-ZL3");
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, series, "2000U", ""), "RWZL2UP");  // any letter case
  // Torque-up choice: only with an amplifier text and a series that has UP data.
  SetTorqueUp(1);
  // Torque-up 1 picks the UP file only when the amplifier text is non-empty and the series flag is
  // "1". The next two checks break one condition each.
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, series, "3000", "QS-V8"), "RWZL3UP");
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, series, "3000", ""), "RWZL3");
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, Series("RW-ZL", "RWZL", "0"), "3000", "QS-V8"),
            "RWZL3");
}

// The program's source gives the torque-up choice of the current record, and
// that of record 0 while no kind is current (the catalog is read before a kind is).
TEST_F(CatalogNames, TheTorqueUpChoiceOfRecordZeroWhileNoKindIsCurrent) {
  // A default RecordSource reads the program's records. The loop sets TorqueUp only on the record
  // that should be read, so reading the wrong record gives the plain name.
  catalog::InstallCurrentRecordSource(catalog::RecordSource());
  dir_.Write("RWZL3UP.MDT", "");
  dir_.Write("QSV8RWZL3UP.ADT", "");
  dir_.Write("QSV8RWZL3.ADT", "");
  QTNMAIN::gAmpSeries.DatFil = "QSV8";
  QTNMAIN::gMotSeries.RpmEntries[0] = "3000";
  // gMechData is global and is restored after the loop.
  const auto saved = QTNMAIN::gMechData;
  std::string type;
  for (int16_t kind : {-1, 2}) {
    for (int16_t up : {0, 1}) {
      SCOPED_TRACE(std::to_string(kind) + " " + std::to_string(up));
      QTNMAIN::gMechData[0].TorqueUp = kind < 0 ? up : int16_t{0};
      QTNMAIN::gMechData[2].TorqueUp = kind < 0 ? int16_t{0} : up;
      QTNMAIN::gMechKind = kind;
      EXPECT_EQ(MSIZCAL::GetMotListFileName(type, Series("RW-ZL", "RWZL"), "3000", "QS-V8"),
                up == 1 ? "RWZL3UP" : "RWZL3");
      EXPECT_EQ(MSIZCAL::GetCombFileName("QSV8", "RW-ZL", 3, 1),
                up == 1 ? "QSV8RWZL3UP.ADT" : "QSV8RWZL3.ADT");
    }
  }
  QTNMAIN::gMechData = saved;
  QTNMAIN::gAmpSeries = AmpSeriesRecord{};
  QTNMAIN::gMotSeries = MotSeriesRecord{};
}

TEST_F(CatalogNames, NamesThatWouldLeaveTheDataFolderNameNoFile) {
  std::string type;
  // An entry starting with "/" gives no stem.
  EXPECT_EQ(MSIZCAL::GetMotListFileName(type, Series("RW-ZL", "RWZL"), "/3000", ""), "");
  // A pair file beside the data folder that a crafted motor series name reaches.
  TempDir outside;
  outside.Write("QSV8x.ADT", "");
  // The ".." and the outside folder's name would reach outside/QSV8x.ADT if simply joined. The
  // expected result is the amplifier series' own QSV8.ADT.
  const std::string motName =
      "..-/" + std::filesystem::path(outside.Path()).parent_path().filename().string() + "/QSV8x";
  QTNMAIN::gAmpSeries.DatFil = "QSV8";
  QTNMAIN::gMotSeries.RpmEntries[1] = "750";
  EXPECT_EQ(MSIZCAL::GetCombFileName("", motName, 3, 2), "QSV8.ADT");
  QTNMAIN::gAmpSeries = AmpSeriesRecord{};
  QTNMAIN::gMotSeries = MotSeriesRecord{};
}

TEST_F(CatalogNames, CombinationFileName) {
  struct Case {
    const char* ampStem;
    const char* motName;
    const char* entry;
    int16_t kind;
    int16_t torqueUp;
    const char* exists;
    const char* expected;
  };
  const Case cases[] = {
      {"QSV8", "RW-ZL", "3000", 0, 0, "QSV8RWZL3.ADT", "QSV8RWZL3.ADT"},
      {"QSV8", "RW-ZL", "1500", 0, 0, "QSV8RWZL1m.ADT", "QSV8RWZL1m.ADT"},
      {"QSV8", "RW-ZL", "10000", 0, 0, "QSV8RWZL10.ADT", "QSV8RWZL10.ADT"},
      {"QSV8", "RW-ZL", "750", 0, 0, "QSV8RWZL.ADT", "QSV8RWZL.ADT"},
      {"QSV84", "RW-ZT4", "3000", 0, 0, "QSV8RWZT34.ADT", "QSV8RWZT34.ADT"},
      {"QSV6WT", "RW-ZL", "3000", 0, 0, "QSV6WRWZL3T.ADT", "QSV6WRWZL3T.ADT"},
      {"QSV81", "RW-ZL", " 200 r/min", 0, 0, "QSV8RWZL21.ADT", "QSV8RWZL21.ADT"},
      {"QSV8", "RW-ZL", "3000", 0, 1, "QSV8RWZL3UP.ADT", "QSV8RWZL3UP.ADT"},
      {"LMS", "LM-AB", "2 m/s", 11, 0, "LMSLMAB2.ADT", "LMSLMAB2.ADT"},
      {"LMS", "LM-AB", "2 m/s", 0, 0, "LMSLMAB.ADT", "LMSLMAB.ADT"},
      // missing pair file: the amplifier series' own file, without suffix, code or UP
      {"QSV84", "RW-ZT4", "3000", 0, 1, "", "QSV84.ADT"},
  };
  // "QSV84" is the fallback stem used by the last row, whose pair file is missing.
  QTNMAIN::gAmpSeries.DatFil = "QSV84";
  for (const Case& c : cases) {
    TempDir dir;
    QTNMAIN::gDataDir = dir.Path();
    // Each row gets its own folder, so only that row's file exists. An empty name writes no file.
    if (*c.exists) dir.Write(c.exists, "");
    QTNMAIN::gMechKind = c.kind;
    SetTorqueUp(c.torqueUp);
    QTNMAIN::gMotSeries.RpmEntries[1] = c.entry;
    std::string name = c.motName;
    // This is the 1-based position just after the dash: for "RW-ZL", find gives 2, so dash is 3.
    // The last argument is the 1-based entry, which matches RpmEntries[1].
    auto dash = static_cast<int16_t>(name.find('-') + 1);
    EXPECT_EQ(MSIZCAL::GetCombFileName(c.ampStem, name, dash, 2), c.expected)
        << c.ampStem << " " << c.entry;
  }
  QTNMAIN::gAmpSeries = AmpSeriesRecord{};
  QTNMAIN::gMotSeries = MotSeriesRecord{};
}

}  // namespace
