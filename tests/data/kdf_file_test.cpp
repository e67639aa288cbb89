// The user data file: the versions of the current type, the older type, the
// code tables it translates with and what a failed read or write leaves.
#include <filesystem>

#include "data/default_machines.h"
#include "data/kdf_file.h"
#include "data/records_env.h"
#include "runtime/text.h"
#include "services/lang_texts.h"

namespace {

using testing_support::RecordsEnv;

class KdfFileTest : public RecordsEnv {};

struct VersionCase {
  const char* file;
  const char* language;
  int16_t kind;
  bool line153, line154, line155, line156;
  int questionAnswer;  // 0 no question expected; else the button pressed
  int16_t result;
  bool warning;  // the D4 warning box
};

class KdfVersionTest : public RecordsEnv, public ::testing::WithParamInterface<VersionCase> {
 protected:
  void SetUp() override {
    language = GetParam().language;
    RecordsEnv::SetUp();
  }
};

TEST_P(KdfVersionTest, ReadsTheLinesItsVersionHas) {
  const VersionCase& c = GetParam();
  if (c.questionAnswer != 0) ui.Answer(c.questionAnswer);
  MechRecord r = FileCtrls::NewMechRecord();
  EXPECT_EQ(FileCtrls::ReadKdfFile(Fixture(c.file), 0, r), c.result);
  EXPECT_EQ(r.MechKind, c.kind);
  // The fixtures hold 1 in line 153, a current row flagged "1" in line 154,
  // 5 in line 155 and 1 in line 156 wherever they have those lines.
  EXPECT_EQ(r.CoolingSel, c.line153 ? 1 : 0);
  EXPECT_EQ(r.ResultCurrentOver, c.line154 ? "1" : "");
  EXPECT_EQ(r.ResultCurrent[0], c.line154 ? "1.5" : "");
  EXPECT_EQ(r.PrintNameNo, c.line155 ? 5 : 0);
  EXPECT_EQ(r.TorqueUp, c.line156 ? 1 : 0);
  // Reading never changes the shared current-over state.
  EXPECT_EQ(MSIZCAL::gCurrentOver, 0);
  std::size_t boxes = (c.questionAnswer != 0 ? 1u : 0u) + (c.warning ? 1u : 0u);
  ASSERT_EQ(ui.boxes.size(), boxes);
  if (c.questionAnswer != 0) {
    EXPECT_EQ(ui.boxes[0].style, platform::MB_OKCANCEL | platform::MB_ICONQUESTION);
    EXPECT_TRUE(ui.boxes[0].plain);
    EXPECT_EQ(ui.boxes[0].title, "Data version");
  }
  if (c.warning) {
    EXPECT_EQ(ui.boxes.back().style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_NE(ui.boxes.back().text.find("version D4"), std::string::npos);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Versions, KdfVersionTest,
    ::testing::Values(
        VersionCase{"v_A2.kdf", "US", 0, false, false, false, false, 0, 0, false},
        VersionCase{"v_A3.kdf", "US", 0, true, true, false, false, 0, 0, false},
        VersionCase{"v_A2X.kdf", "US", 0, true, true, false, false, 0, 0, false},
        VersionCase{"v_B0.kdf", "US", 0, true, true, true, false, 0, 0, false},
        VersionCase{"v_A5.kdf", "JP", 0, false, false, false, false, 0, 0, false},
        VersionCase{"v_A5A.kdf", "JP", 0, true, false, false, false, 0, 0, false},
        VersionCase{"v_D7.kdf", "US", 0, true, true, true, true, platform::IDOK, 0, false},
        VersionCase{"v_D7.kdf", "US", 0, true, true, true, true, platform::IDCANCEL, -11, false},
        VersionCase{"v_D5_kind11.kdf", "US", 11, true, true, true, true, platform::IDCANCEL, -11,
                    false},
        VersionCase{"v_D5_kind0.kdf", "US", 0, true, true, true, true, 0, 0, false},
        VersionCase{"v_D4_brace.kdf", "US", 0, true, true, true, true, 0, 0, true},
        VersionCase{"v_C3.kdf", "US", 0, true, true, true, true, 0, 0, false}));

TEST_F(KdfFileTest, VersionC3KeepsTheAmplifierVariantThroughTheTranslation) {
  MechRecord r = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture("v_C3.kdf"), 0, r), 0);
  // Stored code 270 is file code 13, "QS-VR-A" (Id 12); variant 1 stays in
  // bits 8 to 11.
  EXPECT_EQ(r.AmpCode, 0x100 + 12 + 1);
  EXPECT_EQ(r.DataVersion, "C3");
}

TEST_F(KdfFileTest, OlderTypeOfKind0TakesParametersAndDerivesThePattern) {
  MechRecord r = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture("old_kind0.qtn"), 1, r), 0);
  EXPECT_EQ(r.MechKind, 0);
  EXPECT_EQ(r.ParamText[0], "10.000");
  EXPECT_EQ(r.ParamText[12], "22.000");
  EXPECT_EQ(r.ParamText[13], "0       ");
  EXPECT_EQ(r.PosDist[0], "200.000");
  EXPECT_EQ(r.PosTime[0], "0.650");
  EXPECT_EQ(r.PosSpeed[0], "500.000");
  EXPECT_EQ(r.PosDwell[0], "0.850");
  EXPECT_EQ(r.PosDist[1], "");
  EXPECT_EQ(r.PosAccuracy, "0.000");
  EXPECT_EQ(r.TorqueUp, 0);
  // Old series codes without a row in the migration tables lose their series;
  // the rated-speed entry stays.
  EXPECT_EQ(r.MotorCode, 0x0100);
  EXPECT_EQ(r.AmpCode, 0);
}

TEST_F(KdfFileTest, OlderTypeOfKind6DropsLine3AndFillsParameters3And4) {
  MechRecord r = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture("old_kind6.qtn"), 1, r), 0);
  EXPECT_EQ(r.MechKind, 6);
  EXPECT_EQ(r.ParamText[2], "P2");
  EXPECT_EQ(r.ParamText[3], "0       ");
  EXPECT_EQ(r.ParamUnit[3], 0);
  EXPECT_EQ(r.ParamText[4], "0       ");
  EXPECT_EQ(r.ParamText[5], "P4");
  EXPECT_EQ(r.ParamUnit[5], 0);
  EXPECT_EQ(r.ParamText[6], "P5");
  EXPECT_EQ(r.ParamUnit[6], 1);
  EXPECT_EQ(r.ParamText[13], "P12");
  EXPECT_EQ(r.ParamText[14], "0       ");
  // Out and back: half the cycle each way.
  EXPECT_EQ(r.PosDist[0], "300.000");
  EXPECT_EQ(r.PosDist[1], "-300.000");
  EXPECT_EQ(r.PosDwell[0], "0.550");
  EXPECT_EQ(r.PosDwell[1], "0.550");
}

TEST_F(KdfFileTest, OlderTypeOfKind8BecomesTheLinearMotorKind) {
  MechRecord r = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture("old_kind8.qtn"), 1, r), 0);
  EXPECT_EQ(r.MechKind, 11);
  EXPECT_EQ(r.ParamText[0], "L0");
  EXPECT_EQ(r.ParamText[1], "0       ");
  EXPECT_EQ(r.ParamText[4], "L2");
  EXPECT_EQ(r.ParamText[7], "L5");
  EXPECT_EQ(r.ParamText[8], "3");  // line 7 is a parameter and a pattern value
  EXPECT_EQ(r.ParamText[9], "1.000   ");
  EXPECT_EQ(r.ParamText[10], "0       ");
  EXPECT_EQ(r.PosDist[0], "150.000");
  EXPECT_EQ(r.PosSpeed[0], "6.000");
  EXPECT_EQ(r.PosAccTime[0], "0.200");
  EXPECT_EQ(r.PosDecTime[0], "0.300");
  // The inputs of inertia calculator 5 move to calculator 7.
  EXPECT_EQ(r.InertiaMemo[7][0], "20");
  EXPECT_EQ(r.InertiaMemo[7][1], "500");
  EXPECT_EQ(r.InertiaMemo[5][0], "");
  // Both codes come through the code tables as 5 and the migration tables
  // then move old code 5 to 9 (motors) and 7 (amplifiers).
  EXPECT_EQ(r.MotorCode & 0xFF, 9);
  EXPECT_EQ(r.AmpCode & 0xFF, 7);
}

// The older type's families of parameter layouts that the fixtures above do
// not cover: kinds 1 and 4 (fourteen parameters; kind 1 moves out and back),
// kinds 2, 5 and 7 (eleven) and kind 3 (eight and a fixed ninth). Each
// fixture is read whole and compared field for field with the record the
// layout gives.
struct OlderFamily {
  const char* file;
  int16_t kind;
  int params;         // lines 0 to params - 1 are parameters
  const char* fixed;  // the parameter after them, when the kind fixes one
  bool outAndBack;    // the pattern moves out and back (two rows)
};

class OlderTypeFamilies : public RecordsEnv, public ::testing::WithParamInterface<OlderFamily> {};

TEST_P(OlderTypeFamilies, EveryFieldComesFromItsLineOrItsDefault) {
  const OlderFamily& c = GetParam();
  MechRecord read = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture(c.file), 1, read), 0);

  MechRecord e = FileCtrls::NewMechRecord();
  e.MechKind = c.kind;
  e.Title = "Old " + std::to_string(c.kind);
  // Series codes without a row in the migration tables lose their series.
  e.MotorCode = 0x0100;
  e.AmpCode = 0;
  e.GearCode = 0;
  e.BrakeOpt = 1;
  for (int n = 0; n < 22; ++n) {
    const auto k = static_cast<std::size_t>(n);
    e.ParamText[k] = n < c.params ? "T" + std::to_string(n) : "0       ";
    e.ParamUnit[k] = static_cast<int16_t>(n < c.params ? n % 3 : 0);
  }
  if (c.fixed) e.ParamText[static_cast<std::size_t>(c.params)] = c.fixed;
  e.RespLevel = 2;
  e.UserSettleTime = 0.25f;
  e.SaveKind[0] = 1;
  for (int m = 0; m < 6; ++m)
    for (int i = 0; i < 6; ++i)
      e.InertiaMemo[static_cast<std::size_t>(m)][static_cast<std::size_t>(i)] =
          "M" + std::to_string(m) + std::to_string(i);
  // The inputs of inertia calculator 5 move to calculator 7.
  for (std::size_t i = 0; i < 6; ++i) {
    e.InertiaMemo[7][i] = e.InertiaMemo[5][i];
    e.InertiaMemo[5][i].clear();
  }
  e.ResultMotor = "RW-ZG0103";
  e.ResultAmp = "QS-V8-20A";
  e.ResultInertia = {"3.2", "times", "32 %"};
  e.ResultInertiaColor = "255";
  e.ResultPeak = {"1.1", "N·m", "29 %"};
  e.ResultPeakColor = "0";
  e.ResultRms = {"0.5", "N·m", "39 %"};
  e.ResultRmsColor = "0";  // "x" is no colour
  e.ResultRegen = {"2.0", "W", "10 %"};
  // Speed 500, distance 200, time 0.65 and cycle 3 become row 0 (and row 1
  // back again); the dwell is the rest of the cycle (of its half).
  e.PosDist[0] = "200.000";
  e.PosTime[0] = "0.650";
  e.PosSpeed[0] = "500.000";
  e.PosDwell[0] = c.outAndBack ? "0.850" : "2.350";
  if (c.outAndBack) {
    e.PosDist[1] = "-200.000";
    e.PosTime[1] = "0.650";
    e.PosSpeed[1] = "500.000";
    e.PosDwell[1] = "0.850";
  }
  e.PosAccuracy = "0.000";
  e.TorqueUp = 0;

  EXPECT_EQ(read.MechKind, e.MechKind);
  EXPECT_EQ(read.ParamText, e.ParamText);
  EXPECT_EQ(read.ParamUnit, e.ParamUnit);
  EXPECT_EQ(read.InertiaMemo, e.InertiaMemo);
  EXPECT_EQ(read.PosDist, e.PosDist);
  EXPECT_EQ(read.PosDwell, e.PosDwell);
  EXPECT_EQ(read.ResultRmsColor, e.ResultRmsColor);
  EXPECT_TRUE(read == e) << "another field differs from its line or its default";
}

INSTANTIATE_TEST_SUITE_P(OlderType, OlderTypeFamilies,
                         ::testing::Values(OlderFamily{"old_kind1.qtn", 1, 14, nullptr, true},
                                           OlderFamily{"old_kind5.qtn", 5, 11, nullptr, false},
                                           OlderFamily{"old_kind3.qtn", 3, 8, "0.001   ", false}),
                         [](const ::testing::TestParamInfo<OlderFamily>& p) {
                           return "Kind" + std::to_string(p.param.kind);
                         });

TEST_F(KdfFileTest, ADecimalCommaIsWrittenAsAPointAndReadBackAsTheUsersSeparator) {
  MechRecord r = FileCtrls::NewMechRecord();
  r.MechKind = 0;
  r.ParamText[0] = "12,5";
  const std::string path = dir.Path() + "comma.kdf";
  rt::SetDecimalSeparator(',');
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  EXPECT_NE(Bytes(path).find("\"12.5\",0"), std::string::npos);
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.ParamText[0], "12,5");
  rt::SetDecimalSeparator('.');
}

// A file saved before numbers lost a separator that no digit follows holds
// "2." for a ratio typed "2,"; it opens as the number, on a desktop of
// decimal commas too, in every field that keeps a number.
TEST_F(KdfFileTest, ANumberWithATrailingPointInAnOlderFileReadsAsTheNumber) {
  MechRecord r = FileCtrls::NewMechRecord();
  r.MechKind = 0;
  r.ParamText[9] = "777";
  r.PosDist[0] = "888";
  r.InertiaMemo[0][0] = "999";
  const std::string path = dir.Path() + "older.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  std::string content = Bytes(path);
  for (const auto& [from, to] : {std::pair{"\"777\"", "\"2.\""}, std::pair{"\"888\"", "\"100.\""},
                                 std::pair{"\"999\"", "\"1./4.\""}}) {
    const auto at = content.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    content.replace(at, std::string(from).size(), to);
  }
  dir.Write("older.kdf", content);
  rt::SetDecimalSeparator(',');
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.ParamText[9], "2");
  EXPECT_EQ(back.PosDist[0], "100");
  EXPECT_EQ(back.InertiaMemo[0][0], "1/4");
  rt::SetDecimalSeparator('.');
}

// Fault mended: an older-type file's parameters were kept with the file's
// "." on every desktop, so that on a desktop of decimal commas every value of
// the file read as no number (the parameter list showed 0,000 and the load
// check asked for each one). They now cross the file boundary as the current
// type's do: a number of the file is the same number on either desktop, and
// a text that is no number stays none.
TEST_F(KdfFileTest, AnOlderFilesValuesAreTheSameNumbersOnEitherDesktop) {
  struct Case {
    const char* file;
    const char* from;  // a parameter replaced for the case, or nothing
    const char* to;
  };
  const Case cases[] = {
      {"old_kind0.qtn", nullptr, nullptr},
      {"old_kind3.qtn", nullptr, nullptr},  // a fixed ninth parameter, "0.001"
      {"old_kind6.qtn", nullptr, nullptr},  // filler for parameters 3 and 4
      {"old_kind8.qtn", nullptr, nullptr},  // a fixed tenth, "1.000"
      {"old_kind0.qtn", "\"10.000\"", "\"  1.5e-3  \""},
      {"old_kind0.qtn", "\"10.000\"", "\"1/4\""},
      {"old_kind0.qtn", "\"11.000\"", "\"abc\""},
      {"old_kind0.qtn", "\"11.000\"", "\"1.2.3\""},
      {"old_kind0.qtn", "\"11.000\"", "\"\""},
  };
  auto number = [](const std::string& text, double& value) {
    return rt::ParseLocaleNumber(rt::Trim(text), value);
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.file) + " " + (c.to ? c.to : ""));
    std::string content = Bytes(Fixture(c.file));
    if (c.from) {
      const auto at = content.find(c.from);
      ASSERT_NE(at, std::string::npos);
      content.replace(at, std::string(c.from).size(), c.to);
    }
    const std::string path = dir.Write("case.qtn", content);
    MechRecord read[2];
    FileCtrls::KdfReadNotes notes[2];
    const char desktops[2] = {'.', ','};
    for (int d = 0; d < 2; ++d) {
      rt::SetDecimalSeparator(desktops[d]);
      read[d] = FileCtrls::NewMechRecord();
      ASSERT_EQ(FileCtrls::ReadKdfFile(path, 1, read[d], &notes[d]), 0);
    }
    for (std::size_t k = 0; k < 22; ++k) {
      SCOPED_TRACE("parameter " + std::to_string(k) + " [" + read[0].ParamText[k] + "] [" +
                   read[1].ParamText[k] + "]");
      double point = 0, comma = 0;
      rt::SetDecimalSeparator('.');
      const bool onPoint = number(read[0].ParamText[k], point);
      rt::SetDecimalSeparator(',');
      const bool onComma = number(read[1].ParamText[k], comma);
      EXPECT_EQ(onPoint, onComma);
      if (onPoint && onComma) {
        EXPECT_EQ(point, comma);
      }
      EXPECT_EQ(read[0].ParamUnit[k], read[1].ParamUnit[k]);
      // The load check shows a value as the file holds it, on either desktop.
      EXPECT_EQ(notes[0].paramFileText[k], notes[1].paramFileText[k]);
    }
    // The pattern the older file's values make is the same on either desktop.
    for (auto field : {&MechRecord::PosDist, &MechRecord::PosTime, &MechRecord::PosSpeed,
                       &MechRecord::PosDwell, &MechRecord::PosAccTime, &MechRecord::PosDecTime})
      for (std::size_t row = 0; row < 2; ++row) {
        double point = 0, comma = 0;
        rt::SetDecimalSeparator('.');
        const bool onPoint = number((read[0].*field)[row], point);
        rt::SetDecimalSeparator(',');
        EXPECT_EQ(number((read[1].*field)[row], comma), onPoint);
        EXPECT_EQ(point, comma) << (read[0].*field)[row] << " " << (read[1].*field)[row];
      }
    rt::SetDecimalSeparator('.');
  }
  // The texts themselves: the user's separator in the record, the file's
  // text in the notes, and no number made of a text that is none.
  const std::string path = dir.Write("texts.qtn", [&] {
    std::string content = Bytes(Fixture("old_kind0.qtn"));
    content.replace(content.find("\"11.000\""), 8, "\"abc.5\"");
    return content;
  }());
  rt::SetDecimalSeparator(',');
  MechRecord r = FileCtrls::NewMechRecord();
  FileCtrls::KdfReadNotes notes;
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 1, r, &notes), 0);
  EXPECT_EQ(r.ParamText[0], "10,000");
  EXPECT_EQ(notes.paramFileText[0], "10.000");
  EXPECT_EQ(r.ParamText[1], "abc,5");
  EXPECT_FALSE(FileCtrls::IsLocalNumberField(r.ParamText[1]));
  EXPECT_EQ(notes.paramFileText[1], "abc.5");
  EXPECT_EQ(r.ParamText[13], "0       ");
  EXPECT_EQ(r.PosTime[0], "0,650");
  // Saved as a file of the current type, it holds the file's numbers.
  const std::string saved = dir.Path() + "saved.kdf";
  MechRecord copy = r;
  ASSERT_EQ(FileCtrls::WriteKdfFile(saved, copy), 0);
  EXPECT_NE(Bytes(saved).find("\"10.000\",0"), std::string::npos);
  EXPECT_NE(Bytes(saved).find("\"abc.5\",0"), std::string::npos);
  rt::SetDecimalSeparator('.');
}

TEST_F(KdfFileTest, AnEmptyFileIsIncomplete) {
  MechRecord r = FileCtrls::NewMechRecord();
  r.TorqueUp = 1;
  EXPECT_EQ(FileCtrls::ReadKdfFile(dir.Write("empty.kdf", ""), 0, r), -5);
  EXPECT_EQ(r.TorqueUp, 0);
  EXPECT_EQ(r.MechKind, -1);
}

TEST_F(KdfFileTest, TruncatedOrGarbledFilesFailAndLeaveANewRecord) {
  for (const char* name : {"truncated.kdf", "garbled.kdf"}) {
    SCOPED_TRACE(name);
    MechRecord r = FileCtrls::NewMechRecord();
    r.Title = "kept?";
    EXPECT_EQ(FileCtrls::ReadKdfFile(Fixture(name), 0, r), -4);
    EXPECT_EQ(r, FileCtrls::NewMechRecord());
  }
  MechRecord r = FileCtrls::NewMechRecord();
  EXPECT_EQ(FileCtrls::ReadKdfFile(dir.Path() + "none.kdf", 0, r), -2);
  EXPECT_EQ(FileCtrls::ReadKdfFile("  ", 0, r), -1);
}

TEST_F(KdfFileTest, AShorterFileDoesNotInheritFieldsOfTheFileReadBefore) {
  MechRecord r = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture("v_D7.kdf"), 0, r), 0);
  ASSERT_EQ(r.TorqueUp, 1);
  ASSERT_EQ(r.CoolingSel, 1);
  ASSERT_EQ(FileCtrls::ReadKdfFile(Fixture("v_A2.kdf"), 0, r), 0);
  EXPECT_EQ(r.CoolingSel, 0);
  EXPECT_EQ(r.PrintNameNo, 0);
  EXPECT_EQ(r.ResultCurrentOver, "");
}

TEST_F(KdfFileTest, AFailedSaveLeavesThePreviousFileByteForByte) {
  const std::string path = dir.Path() + "plan.kdf";
  MechRecord good = testing_support::DefaultRecord(0);
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, good), 0);
  const std::string before = Bytes(path);

  // A motor series with a rated-speed entry outside 1 to 7 cannot be written.
  MechRecord bad = good;
  bad.MotorCode = static_cast<int16_t>((9 << 8) + 1);
  bad.Title = "changed";
  EXPECT_EQ(FileCtrls::WriteKdfFile(path, bad), -7);
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(bad.Title, "changed");

  // A file the user made read-only: refused with the message of a file that
  // cannot be created, and kept with its mode.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read |
                                         std::filesystem::perms::group_read |
                                         std::filesystem::perms::others_read);
  MechRecord changed = good;
  changed.Title = "changed";
  EXPECT_EQ(FileCtrls::WriteKdfFile(path, changed), -6);
  EXPECT_EQ(Bytes(path), before);
  std::filesystem::permissions(path, std::filesystem::perms::owner_write,
                               std::filesystem::perm_options::add);

  // A target that cannot be created.
  EXPECT_EQ(FileCtrls::WriteKdfFile(dir.Path() + "no/such/folder/x.kdf", good), -6);
  EXPECT_EQ(FileCtrls::WriteKdfFile("", good), -1);
  EXPECT_FALSE(std::filesystem::exists(path + ".kalve-tmp"));
}

TEST_F(KdfFileTest, WriterAndReaderTranslateWithTheTablesOfTheirOwnRecord) {
  // The shared tables hold the linear table of kind 11, as after opening a
  // kind-11 file; a kind-0 record is still saved with its own output table.
  std::string error;
  QTNMAIN::IndexFileRead(11, 0, error);
  ASSERT_EQ(QTNMAIN::gVolCompFileName, "VOLCOMP_LM.ADT");
  MechRecord r = testing_support::DefaultRecord(0);
  const std::string path = dir.Path() + "own.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  EXPECT_EQ(Bytes(path), Bytes(Sysdata("INIDT0.KDF")));
  // Reading leaves the shared tables as they were.
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(Sysdata("INIDT0.KDF"), 0, back), 0);
  EXPECT_EQ(QTNMAIN::gVolCompFileName, "VOLCOMP_LM.ADT");
  EXPECT_EQ(back.OutPowerIndex, 4);
}

TEST_F(KdfFileTest, TheCurrentOverFlagTravelsWithTheRecord) {
  MechRecord r = testing_support::DefaultRecord(0);
  r.ResultCurrentOver = "1";
  MSIZCAL::gCurrentOver = 0;
  const std::string path = dir.Path() + "flag.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.ResultCurrentOver, "1");
  EXPECT_EQ(MSIZCAL::gCurrentOver, 0);
}

// No output chosen (-1) comes back as none; a stored output code that the
// output table does not hold is never read as another output: the record
// opens with no output chosen, and the reader says which code it lacked.
TEST_F(KdfFileTest, NoOutputStaysNoneAndAnUnknownOutputCodeOpensWithNone) {
  MechRecord r = testing_support::DefaultRecord(0);
  r.OutPowerIndex = -1;
  r.OutPowerMode = 2;
  r.PrintNameNo = 3;
  const std::string path = dir.Path() + "out.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.OutPowerIndex, -1);
  EXPECT_EQ(back.PrintNameNo, 3);

  // Line 81 of the shipped default machine with an output of 123 W, which no
  // row of the output table names.
  std::string text = Bytes(Sysdata("INIDT0.KDF"));
  const std::string line81 = "\r\n0,0,1,400,0\r\n";
  const auto at = text.find(line81);
  ASSERT_NE(at, std::string::npos);
  text.replace(at, line81.size(), "\r\n0,0,2,123,0\r\n");
  back = FileCtrls::NewMechRecord();
  FileCtrls::KdfReadNotes notes;
  EXPECT_EQ(FileCtrls::ReadKdfFile(dir.Write("unknown.kdf", text), 0, back, &notes), 0);
  EXPECT_EQ(back.OutPowerIndex, -1);
  EXPECT_EQ(back.OutPowerMode, 2);
  // The rest of the record is the file's.
  MechRecord expected = testing_support::DefaultRecord(0);
  expected.OutPowerMode = 2;
  expected.OutPowerIndex = -1;
  expected.DataVersion = back.DataVersion;
  EXPECT_EQ(back.ParamText, expected.ParamText);
  EXPECT_EQ(back.Title, expected.Title);
  EXPECT_TRUE(notes.missingOutput);
  EXPECT_EQ(notes.outputCode, 123);
  EXPECT_EQ(notes.outputTable, "VOLCOMP.ADT");
  // A known code leaves no note, and a read without notes still reads.
  ASSERT_EQ(FileCtrls::ReadKdfFile(Sysdata("INIDT0.KDF"), 0, back, &notes), 0);
  EXPECT_FALSE(notes.missingOutput);
  EXPECT_EQ(FileCtrls::ReadKdfFile(dir.Path() + "unknown.kdf", 0, back), 0);
  EXPECT_EQ(back.OutPowerIndex, -1);
}

// Every thrust of the linear motor's output list is written as its own code
// and read back as the same choice.
TEST_F(KdfFileTest, EveryThrustOfTheLinearMotorComesBack) {
  for (int16_t out = 0; out < 4; ++out) {
    MechRecord r = testing_support::DefaultRecord(11);
    r.OutPowerMode = 2;
    r.OutPowerIndex = out;
    const std::string path = dir.Path() + "thrust.kdf";
    ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
    MechRecord back = FileCtrls::NewMechRecord();
    ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
    EXPECT_EQ(back.OutPowerIndex, out);
  }
}

TEST_F(KdfFileTest, ATextWithAQuoteCannotShiftTheItemsAfterIt) {
  MechRecord r = testing_support::DefaultRecord(0);
  r.Title = "a \"b\"\r\nc";
  const std::string path = dir.Path() + "quote.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.Title, "a 'b'  c");
  EXPECT_EQ(back.ParamText, r.ParamText);
}

// Every text of the record with the decimal flag of its item ("d" in the
// file's line table).
std::vector<std::pair<std::string*, bool>> TextFields(MechRecord& r) {
  std::vector<std::pair<std::string*, bool>> f = {{&r.Title, false}};
  for (std::size_t k = 0; k < 22; ++k) f.push_back({&r.ParamText[k], true});
  for (std::size_t c = 0; c < 8; ++c)
    for (std::size_t i = 0; i < 6; ++i) f.push_back({&r.InertiaMemo[c][i], true});
  f.push_back({&r.ResultMotor, true});
  f.push_back({&r.ResultAmp, false});
  for (auto* row :
       {&r.ResultInertia, &r.ResultPeak, &r.ResultRms, &r.ResultRegen, &r.ResultCurrent})
    for (std::size_t i = 0; i < 3; ++i) f.push_back({&(*row)[i], i != 1});
  f.push_back({&r.PosAccuracy, true});
  for (std::size_t k = 0; k < 10; ++k)
    for (auto* a : {&r.PosDist, &r.PosTime, &r.PosSpeed, &r.PosAccTime, &r.PosDecTime, &r.PosDwell,
                    &r.SpdStart, &r.SpdEnd, &r.SpdTime})
      f.push_back({&(*a)[k], true});
  for (auto* t : {&r.FaxNo1, &r.Company1, &r.Depamnt1, &r.Name1, &r.TelNo2, &r.FaxNo2, &r.Company2,
                  &r.Depamnt2, &r.Name2, &r.FaxTitle, &r.ContNo})
    f.push_back({t, false});
  for (std::size_t k = 0; k < 4; ++k) f.push_back({&r.FaxComment[k], false});
  return f;
}

// The colour texts, which must stay numbers.
std::vector<std::string*> ColourFields(MechRecord& r) {
  std::vector<std::string*> f = {&r.ResultInertiaColor, &r.ResultPeakColor, &r.ResultRmsColor,
                                 &r.ResultCurrentColor};
  for (std::size_t k = 0; k < 10; ++k)
    for (auto* a : {&r.PosTimeColor, &r.PosSpeedColor, &r.PosAccColor, &r.PosDecColor})
      f.push_back(&(*a)[k]);
  return f;
}

TEST_F(KdfFileTest, EveryTextReadsBackInPlace) {
  // Quotes (inches), commas, line ends and double-width characters with a
  // full-width comma, as users type them into titles, notes and values.
  auto typed = [](std::size_t k) {
    return "Lead 1/2\", 2 axes\r\n\xE5\x85\xA8\xE8\xA7\x92\xEF\xBC\x8C" + std::to_string(k);
  };
  auto readBack = [](std::size_t k, bool numeric) {
    return std::string("Lead 1/2'") + (numeric ? "." : ",") +
           " 2 axes  \xE5\x85\xA8\xE8\xA7\x92\xEF\xBC\x8C" + std::to_string(k);
  };
  MechRecord r = testing_support::DefaultRecord(0);
  r.SaveKind[0] = 1;
  auto texts = TextFields(r);
  for (std::size_t k = 0; k < texts.size(); ++k) *texts[k].first = typed(k);
  auto colours = ColourFields(r);
  for (std::size_t k = 0; k < colours.size(); ++k) *colours[k] = std::to_string(100 + k);
  r.TorqueUp = 1;
  const std::string path = dir.Path() + "quoted.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  auto read = TextFields(back);
  for (std::size_t k = 0; k < read.size(); ++k)
    EXPECT_EQ(*read[k].first, readBack(k, read[k].second)) << k;
  auto readColours = ColourFields(back);
  for (std::size_t k = 0; k < readColours.size(); ++k)
    EXPECT_EQ(*readColours[k], std::to_string(100 + k)) << k;
  EXPECT_EQ(back.TorqueUp, 1);  // the last item is still the last
}

// Fault mended: number fields that a hand or another program damaged ("4,"
// on a point desktop, a line end before "0,", two commas) were saved as
// other texts at each save, and "4," and the line-broken "0," as numbers
// that the next opening took without asking. Opened and saved twice on
// either desktop, such a file gives the same bytes both times, and a field
// that opened as no number opens as none after the saves.
TEST_F(KdfFileTest, ADamagedFileOpenedAndSavedTwiceGivesTheSameBytesAndMakesNoNumber) {
  MechRecord r = testing_support::DefaultRecord(0);
  r.SaveKind[0] = 1;
  r.ParamText[0] = "701";
  r.ParamText[1] = "702";
  r.InertiaMemo[0][0] = "703";
  r.PosDist[0] = "704";
  r.SpdTime[0] = "705";
  r.ResultInertia[2] = "706";
  const std::string path = dir.Path() + "damaged.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  std::string content = Bytes(path);
  for (const auto& [from, to] :
       {std::pair{"\"701\"", "\"4,\""}, std::pair{"\"702\"", "\"\r\n0,\""},
        std::pair{"\"703\"", "\",,\""}, std::pair{"\"704\"", "\"1,,5\""},
        std::pair{"\"705\"", "\"2.,\""}, std::pair{"\"706\"", "\"1,5 x\""}}) {
    const auto at = content.find(from);
    ASSERT_NE(at, std::string::npos) << from;
    content.replace(at, std::string(from).size(), to);
  }
  dir.Write("damaged.kdf", content);
  for (const char desktop : {'.', ','}) {
    SCOPED_TRACE(std::string("desktop ") + desktop);
    rt::SetDecimalSeparator(desktop);
    MechRecord opened = FileCtrls::NewMechRecord();
    ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, opened), 0);
    std::string saved[2];
    MechRecord record = opened;
    for (int round = 0; round < 2; ++round) {
      const std::string again = dir.Path() + "again" + std::to_string(round) + ".kdf";
      MechRecord copy = record;
      ASSERT_EQ(FileCtrls::WriteKdfFile(again, copy), 0);
      saved[round] = Bytes(again);
      record = FileCtrls::NewMechRecord();
      ASSERT_EQ(FileCtrls::ReadKdfFile(again, 0, record), 0);
    }
    EXPECT_EQ(saved[0], saved[1]);
    auto before = TextFields(opened);
    auto after = TextFields(record);
    for (std::size_t k = 0; k < before.size(); ++k)
      if (before[k].second && !FileCtrls::IsLocalNumberField(*before[k].first)) {
        EXPECT_FALSE(FileCtrls::IsLocalNumberField(*after[k].first))
            << k << " [" << *before[k].first << "] became [" << *after[k].first << "]";
      }
  }
  // On a point desktop the two fields stay no numbers, so opening asks.
  rt::SetDecimalSeparator('.');
  MechRecord opened = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, opened), 0);
  EXPECT_FALSE(FileCtrls::IsLocalNumberField(opened.ParamText[0]));
  EXPECT_FALSE(FileCtrls::IsLocalNumberField(opened.ParamText[1]));
}

TEST_F(KdfFileTest, AFileFarLargerThanAnyMachineFileIsRefusedAtOnce) {
  // 256 MB that is no machine file: refused by its size, without reading it.
  const std::string path = dir.Write("huge.kdf", "");
  std::filesystem::resize_file(path, 256u << 20);
  MechRecord back = testing_support::DefaultRecord(0);
  EXPECT_EQ(FileCtrls::ReadKdfFile(path, 0, back), -4);
  EXPECT_EQ(back, FileCtrls::NewMechRecord());
  EXPECT_EQ(FileCtrls::ReadKdfFile(path, 1, back), -4);
  // The size alone decides: a machine file padded with blank lines beyond
  // the limit is refused too, one at the limit is read.
  std::string padded = Bytes(Sysdata("INIDT0.KDF"));
  padded.resize(rt::kUserFileLimit + 1, '\n');
  EXPECT_EQ(FileCtrls::ReadKdfFile(dir.Write("padded.kdf", padded), 0, back), -4);
  padded.pop_back();
  EXPECT_EQ(FileCtrls::ReadKdfFile(dir.Write("padded.kdf", padded), 0, back), 0);
}

TEST_F(KdfFileTest, ColourTextsThatAreNotNumbersBecomeZero) {
  MechRecord r = testing_support::DefaultRecord(0);
  r.ResultPeakColor = "";
  r.PosSpeedColor[3] = "red";
  FileCtrls::FixLoadedRecord(r, 0);
  EXPECT_EQ(r.ResultPeakColor, "0");
  EXPECT_EQ(r.PosSpeedColor[3], "0");
  EXPECT_EQ(r.PosTimeColor[0], testing_support::kComputed);
}

}  // namespace

// A file holds no acceleration a positioning pattern was solved with: the
// reader takes a marked pattern as solved with the acceleration stored. A
// pattern solved with another one is written unmarked, its rows kept, so
// that it opens asking for the pattern rather than calculating on ramps
// that do not follow the acceleration shown.
struct SolvedWithCase {
  const char* name;
  int16_t on;          // the acceleration switch
  const char* stored;  // the stored acceleration (metric)
  double solved;       // what the ramps were solved with; -1 as read from a file
  int16_t done;        // the pattern mark in the record
  int16_t written;     // the pattern mark the file gets
};

class KdfSolvedWith : public RecordsEnv, public ::testing::WithParamInterface<SolvedWithCase> {};

TEST_P(KdfSolvedWith, APatternSolvedWithAnotherAccelerationIsWrittenUnmarked) {
  const SolvedWithCase& c = GetParam();
  MechRecord r = testing_support::DefaultRecord(2);
  r.PosAccuracyOn = c.on;
  r.PosAccuracy = c.stored;
  r.PosAccelSolved = c.solved;
  r.PosPatternDone = c.done;
  const MechRecord before = r;
  const std::string path = dir.Path() + "solved.kdf";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  EXPECT_EQ(r, before);  // the record in memory keeps what it knows
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.PosPatternDone, c.written);
  EXPECT_EQ(back.PosAccuracy, c.stored);
  EXPECT_EQ(back.PosAccTime, r.PosAccTime);
  EXPECT_EQ(back.PosSpeed, r.PosSpeed);
}

INSTANTIATE_TEST_SUITE_P(
    Table, KdfSolvedWith,
    ::testing::Values(SolvedWithCase{"read_from_a_file", 1, "  15240.000", -1, 1, 1},
                      SolvedWithCase{"solved_with_the_stored", 1, "  15240.000", 15240, 1, 1},
                      SolvedWithCase{"inch_entry_as_stored", 1, "  20000.011", 20000.011, 1, 1},
                      SolvedWithCase{"solved_with_another", 1, "  15240.000", 20000, 1, 0},
                      SolvedWithCase{"solved_without_the_mode", 1, "  15240.000", 0, 1, 0},
                      SolvedWithCase{"the_last_thousandth_counts", 1, "  15240.001", 15240, 1, 0},
                      SolvedWithCase{"not_marked", 1, "  15240.000", 20000, 0, 0},
                      // Without the switch the ramps are the pattern's own.
                      SolvedWithCase{"switch_off", 0, "  15240.000", 20000, 1, 1}),
    [](const ::testing::TestParamInfo<SolvedWithCase>& p) { return std::string(p.param.name); });
