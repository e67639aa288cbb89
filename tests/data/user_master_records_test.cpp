// The machine records manager: default data, the two-phase open, saving and
// the captions.
#include <filesystem>

#include "data/default_machines.h"
#include "data/kdf_file.h"
#include "data/records_env.h"
#include "services/lang_texts.h"

namespace {

using testing_support::RecordsEnv;
namespace fs = std::filesystem;

// Builds on the records environment, which supplies the manager under test, the dialog recorder,
// the data manager and a temporary folder.
class UserRecordsTest : public RecordsEnv {
 protected:
  // Every machine with its default data, machine m current.
  void Defaults(int16_t current) {
    // Starting at -1 proves that NewUserData writes the selected machine, which must be 0 for the
    // shipped defaults.
    int16_t sel = -1;
    ASSERT_TRUE(user.NewUserData(nullptr, manager->DataPath(), sel));
    ASSERT_EQ(sel, 0);
    // The global machine kind and the manager's selection are set to the same machine so both
    // agree on which one is current.
    QTNMAIN::gMechKind = current;
    user.SelectMachine(current);
  }
  // Copies a fixture into the temporary folder under a new name, so a test can choose the file
  // name and its extension.
  std::string Copy(const std::string& fixture, const std::string& name) {
    const std::string to = dir.Path() + name;
    fs::copy_file(Fixture(fixture), to);
    return to;
  }
};

// All twelve machines are marked as having data (-1) and hold exactly their default records, with
// no message box shown. The caption joins the machine name, the record title and the file name
// with " | ".
TEST_F(UserRecordsTest, NewUserDataReadsEveryDefaultFile) {
  Defaults(0);
  EXPECT_TRUE(ui.boxes.empty());
  for (int16_t m = 0; m < 12; ++m) {
    EXPECT_EQ(user.MachItem(m).HasData, -1) << m;
    EXPECT_EQ(QTNMAIN::gMechData[static_cast<std::size_t>(m)], testing_support::DefaultRecord(m));
  }
  EXPECT_EQ(user.Loaded(), -1);
  EXPECT_EQ(user.UserModeStatus(), "Horizontal ball screw   | Ball screw table 50 kg | INIDT0.KDF");
}

// The folder holds only the record of kind 7, saved under machine 4's file name. The kind in the
// record, not the file name, decides where it goes: machine 7 gets data and sel becomes 7, while
// machine 4 stays without data and keeps a record of its own kind. The other default files are
// missing, yet only one box appears.
TEST_F(UserRecordsTest, ARecordGoesToTheMachineItsKindNamesAndOnlyTheFirstFailureIsShown) {
  fs::copy_file(Sysdata("INIDT7.KDF"), dir.Path() + "INIDT4.KDF");
  int16_t sel = -1;
  EXPECT_TRUE(user.NewUserData(nullptr, dir.Path(), sel));
  EXPECT_EQ(sel, 7);
  EXPECT_EQ(user.MachItem(7).HasData, -1);
  EXPECT_EQ(user.MachItem(4).HasData, 0);
  EXPECT_EQ(QTNMAIN::gMechData[4].MechKind, 4);
  ASSERT_EQ(ui.boxes.size(), 1u);  // INIDT0.KDF is missing, and the box names it
  EXPECT_EQ(ui.boxes[0].text,
            manager->LangList().Strings(3021) + "\r\n" + dir.Path() + "INIDT0.KDF");
}

TEST_F(UserRecordsTest, OpeningAModifiedMachinesFileAsksFirstThenTakesTheRecordOver) {
  Defaults(0);
  const std::string path = dir.Path() + "roll.kdf";
  MechRecord r = testing_support::DefaultRecord(3);
  r.Title = "Roll from a file";
  r.ResultCurrentOver = "1";
  ASSERT_EQ(FileCtrls::WriteKdfFile(path, r), 0);
  QTNMAIN::gMechKind = 3;
  user.SelectMachine(3);
  // Marks machine 3 as modified while it is selected, then makes machine 0 current again.
  user.Modify(-1);
  QTNMAIN::gMechKind = 0;
  user.SelectMachine(0);

  // 1 means the file passed the check as the current type; the record is only remembered as
  // pending for machine 3, and neither the data nor the current-over flag changes yet.
  EXPECT_EQ(user.LoadCheckUserData(nullptr, path), 1);
  EXPECT_EQ(user.PendingMachine(), 3);
  EXPECT_EQ(QTNMAIN::gMechData[3].Title, "Roll feed 100 N");  // nothing taken yet
  EXPECT_EQ(MSIZCAL::gCurrentOver, 0);
  int16_t sel = -1;
  bool old = true;
  // Taking the pending record over sets its file name, clears the modified mark, and turns the
  // stored "1" into a current-over flag of -1 with its file copy set to 1.
  ASSERT_TRUE(user.LoadUserData(sel, old));
  EXPECT_EQ(sel, 3);
  EXPECT_FALSE(old);
  EXPECT_EQ(QTNMAIN::gMechData[3].Title, "Roll from a file");
  EXPECT_EQ(user.FileName(3), path);
  EXPECT_EQ(user.ItemModify(3), 0);
  EXPECT_EQ(MSIZCAL::gCurrentOver, -1);
  EXPECT_EQ(MSIZCAL::gCurrentOverFromFile, 1);
  // The pending record can be taken over only once: a second call fails and sets sel to -1.
  EXPECT_FALSE(user.LoadUserData(sel, old));
  EXPECT_EQ(sel, -1);
}

// One refused open: the fixture copied in (empty to write a winding record instead), the name it
// gets, the answer queued for a version question, and the message expected.
struct RefusedCase {
  const char* fixture;
  const char* name;
  int answer;       // for a version question, else 0
  int16_t message;  // the text shown, 0 none
};

class RefusedOpenTest : public UserRecordsTest,
                        public ::testing::WithParamInterface<RefusedCase> {};

TEST_P(RefusedOpenTest, ARefusedFileChangesNoRecordAndSaveAsStillWritesTheRightCodes) {
  const RefusedCase& c = GetParam();
  Defaults(0);
  const auto before = QTNMAIN::gMechData;
  // With no fixture, the file is written from the default winding record (kind 8), which an open
  // must refuse.
  std::string path = c.fixture[0] ? Copy(c.fixture, c.name) : dir.Path() + c.name;
  if (!c.fixture[0]) {
    MechRecord winding = testing_support::DefaultRecord(8);
    winding.ResultCurrentOver = "1";
    ASSERT_EQ(FileCtrls::WriteKdfFile(path, winding), 0);
  }
  // The queued answer replies to the version question; a Cancel refuses the older file.
  if (c.answer) ui.Answer(c.answer);
  EXPECT_EQ(user.LoadCheckUserData(nullptr, path), 0);
  if (c.message) {
    ASSERT_FALSE(ui.boxes.empty());
    // The box names the file, and for a damaged one what is wrong with it.
    std::string expected = manager->LangList().Strings(c.message) + "\r\n" + path;
    // A damaged file (message 3018) adds a line saying what is wrong after the path.
    if (c.message == 3018) expected += "\r\n" + manager->LangList().Strings(app::kDamagedFileText);
    EXPECT_EQ(ui.boxes.back().text, expected);
  } else {
    // Without a message, the only box expected is the version question that was answered.
    EXPECT_EQ(ui.boxes.size(), c.answer ? 1u : 0u);
  }
  // The whole array of records must equal the copy taken before the open.
  EXPECT_EQ(QTNMAIN::gMechData, before);
  EXPECT_EQ(user.PendingMachine(), -1);
  int16_t sel = 0;
  bool old = false;
  EXPECT_FALSE(user.LoadUserData(sel, old));
  EXPECT_EQ(MSIZCAL::gCurrentOver, 0);

  // Save As of the current machine writes exactly its default file.
  const std::string saved = dir.Path() + "saved.kdf";
  // Saving the current machine afterwards must give the shipped default file byte for byte, so the
  // refused open left nothing behind in the record or in the codes written.
  ASSERT_TRUE(user.SaveUserData(nullptr, saved, sel));
  EXPECT_EQ(sel, 0);
  EXPECT_EQ(Bytes(saved), Bytes(Sysdata("INIDT0.KDF")));
}

// Two damaged files, an older-version file refused with Cancel, and a winding record refused with
// message 3115.
INSTANTIATE_TEST_SUITE_P(Files, RefusedOpenTest,
                         ::testing::Values(RefusedCase{"truncated.kdf", "truncated.kdf", 0, 3018},
                                           RefusedCase{"garbled.kdf", "garbled.kdf", 0, 3018},
                                           RefusedCase{"v_D5_kind11.kdf", "linear.kdf",
                                                       platform::IDCANCEL, 0},
                                           RefusedCase{"", "winding.kdf", 0, 3115}));

TEST_F(UserRecordsTest, AnOlderTypeNameIsRecognisedOnlyByItsExtension) {
  Defaults(0);
  const std::string qtn = Copy("old_kind0.qtn", "PLAN.qtn");
  // 2 marks the older type, and LoadUserData then reports it through the old flag. The extension
  // decides it: the same bytes named ".qtn2" are read as the current type and refused with 0.
  EXPECT_EQ(user.LoadCheckUserData(nullptr, qtn), 2);
  int16_t sel = -1;
  bool old = false;
  ASSERT_TRUE(user.LoadUserData(sel, old));
  EXPECT_TRUE(old);
  const std::string notQtn = Copy("old_kind0.qtn", "plan.qtn2");
  EXPECT_EQ(user.LoadCheckUserData(nullptr, notQtn), 0);  // read as the current type
}

// With the second-generation multi-axis flag of machine 2 set, the save writes SaveKind 2 both
// into the file and into the record kept in memory, and the file becomes machine 2's file name.
TEST_F(UserRecordsTest, SaveKindMarksTheSecondGenerationMultiAxisLine) {
  Defaults(2);
  QTNMAIN::gMultiAxisV5M[2] = -1;
  int16_t sel = -1;
  const std::string path = dir.Path() + "v5m.kdf";
  ASSERT_TRUE(user.SaveUserData(nullptr, path, sel));
  MechRecord back = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, back), 0);
  EXPECT_EQ(back.SaveKind[0], 2);
  EXPECT_EQ(QTNMAIN::gMechData[2].SaveKind[0], 2);
  EXPECT_EQ(user.FileName(2), path);
}

TEST_F(UserRecordsTest, AFailedSaveKeepsTheFileTheRecordAndItsBookkeeping) {
  Defaults(0);
  const std::string path = dir.Path() + "plan.kdf";
  int16_t sel = -1;
  // This first save creates the file whose bytes must survive the failed save below.
  ASSERT_TRUE(user.SaveUserData(nullptr, path, sel));
  const std::string before = Bytes(path);
  // This motor code names an entry that does not exist, so the save below fails.
  QTNMAIN::gMechData[0].MotorCode = static_cast<int16_t>((8 << 8) + 1);  // no such entry
  QTNMAIN::gMechData[0].Title = "edited";
  user.Modify(-1);
  const MechRecord edited = QTNMAIN::gMechData[0];
  // The failure leaves the file, the edited record and the modified mark unchanged, and shows one
  // box with message 3030 and the path.
  EXPECT_FALSE(user.SaveUserData(nullptr, path, sel));
  EXPECT_EQ(Bytes(path), before);
  EXPECT_EQ(QTNMAIN::gMechData[0], edited);
  EXPECT_EQ(user.ItemModify(0), -1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, manager->LangList().Strings(3030) + "\r\n" + path);
}

// A shown current-over flag of -1 is stored as "1" in the current machine's record, and its file
// copy becomes 1.
TEST_F(UserRecordsTest, TheShownCurrentOverFlagIsSavedWithTheCurrentMachine) {
  Defaults(0);
  MSIZCAL::gCurrentOver = -1;
  int16_t sel = -1;
  const std::string path = dir.Path() + "over.kdf";
  ASSERT_TRUE(user.SaveUserData(nullptr, path, sel));
  EXPECT_EQ(QTNMAIN::gMechData[0].ResultCurrentOver, "1");
  EXPECT_EQ(MSIZCAL::gCurrentOverFromFile, 1);
}

// Only machine 8 was edited, so every other default file comes out byte-equal to the shipped one,
// and machine 8's file carries the new title. sel stays the current machine, 5.
TEST_F(UserRecordsTest, SaveDefaultsWritesEveryMachineWithData) {
  Defaults(5);
  const std::string out = dir.Path() + "defaults/";
  fs::create_directories(out);
  QTNMAIN::gMechData[8].Title = "changed";
  // A file name on another machine is cleared by saving the defaults.
  user.FileName(3, "/tmp/x.kdf");
  int16_t sel = -1;
  ASSERT_TRUE(user.SaveDefaultUserData(nullptr, out, sel));
  EXPECT_EQ(sel, 5);
  for (int k = 0; k < 12; ++k) {
    if (k == 8) continue;
    EXPECT_EQ(Bytes(out + "INIDT" + std::to_string(k) + ".KDF"),
              Bytes(Sysdata("INIDT" + std::to_string(k) + ".KDF")));
  }
  EXPECT_NE(Bytes(out + "INIDT8.KDF").find("\"changed\""), std::string::npos);
  EXPECT_EQ(user.FileName(3), "");
}

// The proposal replaces the extension with ".kdf" or appends it when there is none. A dot in a
// folder name is not taken as an extension, surrounding spaces are trimmed, and ".KDF" is lowered.
// Default data with no file name, or no current machine, gives an empty proposal.
TEST_F(UserRecordsTest, TheProposedSaveName) {
  Defaults(0);
  EXPECT_EQ(user.GetCurrentKDFFileName(), "");
  const struct {
    const char* file;
    const char* proposal;
  } cases[] = {{"/work/axis.qtn", "/work/axis.kdf"},
               {"/work/axis", "/work/axis.kdf"},
               {"/work/v1.2/axis", "/work/v1.2/axis.kdf"},
               {" /w/a.KDF ", "/w/a.kdf"}};
  for (const auto& c : cases) {
    user.FileName(0, c.file);
    EXPECT_EQ(user.GetCurrentKDFFileName(), c.proposal) << c.file;
  }
  user.SelectMachine(-1);
  EXPECT_EQ(user.GetCurrentKDFFileName(), "");
}

TEST_F(UserRecordsTest, PrintTitleShortensLongCaptions) {
  Defaults(0);
  // "Horizontal ball screw   | " (26) + title + " | " + file
  QTNMAIN::gMechData[0].Title = "T";
  // A long folder path makes the caption longer than the limit of 98 bytes.
  user.FileName(0, "/" + std::string(40, 'f') + "/" + std::string(30, 'd') + "/plan.kdf");
  const std::string caption = user.UserModeStatus();
  ASSERT_GT(caption.size(), 98u);
  const std::string title = user.PriTitle();
  // The head keeps 98 minus the 9 bytes of "/plan.kdf", then "..." and "/plan.kdf" follow: 89 + 3
  // + 9 = 101 bytes.
  EXPECT_EQ(title.size(), 98u - 9u + 3u + 9u);
  EXPECT_EQ(title.substr(title.size() - 12), ".../plan.kdf");
  EXPECT_EQ(title.substr(0, 30), caption.substr(0, 30));

  // Default data has no folder: cut at the limit.
  user.FileName(0, "");
  QTNMAIN::gMechData[0].Title = std::string(90, 't');
  EXPECT_EQ(user.PriTitle(), user.UserModeStatus().substr(0, 98) + "...");

  // A caption of 95 bytes stays whole outside Japanese.
  QTNMAIN::gMechData[0].Title = std::string(95 - 26 - 3 - 10, 't');
  ASSERT_EQ(user.UserModeStatus().size(), 95u);
  EXPECT_EQ(user.PriTitle(), user.UserModeStatus());
}

// Before any data is loaded, indexes outside the twelve machines give neutral values, Loaded is 0,
// and a save fails without touching sel.
TEST_F(UserRecordsTest, BookkeepingOutsideTheMachines) {
  EXPECT_EQ(user.ItemModify(12), 0);
  EXPECT_EQ(user.ItemModify(-1), 0);
  EXPECT_EQ(user.ListCalcFlags(12), -1);
  EXPECT_EQ(user.ListViewIndex(-1), -1);
  EXPECT_EQ(user.FileName(-1), "");
  EXPECT_EQ(user.Loaded(), 0);
  int16_t sel = 7;
  EXPECT_FALSE(user.SaveUserData(nullptr, dir.Path() + "x.kdf", sel));
  EXPECT_EQ(sel, 7);
}

}  // namespace
