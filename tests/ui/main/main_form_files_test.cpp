// The document commands of the main window's model: New, Save As, the save
// question and the recent-file menu.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "support/main_form_env.h"
#include "ui/main/main_state.h"

using testing_support::DataCopy;
using testing_support::MainFormEnv;
using testing_support::TempDir;

namespace {

// Marks the records of these kinds modified by changing each in the window.
void Modify(MainFormEnv& env, std::initializer_list<int> kinds) {
  for (int kind : kinds) {
    env.Choose(0, env.PositionOfKind(kind));
    env.form->SetModified();
  }
}

}  // namespace

TEST(MainFormFiles, SaveQuestionForAllKindsStopsAtACancelledSaveAndPutsTheKindBack) {
  MainFormEnv env;
  env.Start();
  TempDir out;
  Modify(env, {1, 2, 0});
  const int position = env.fakes.lstMODE[0].ListIndex();
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  CUserMaster& user = env.Manager().User();

  env.ui.Answer(platform::IDYES);
  env.dialogs.Pick(out.Path() + "first.kdf");
  env.dialogs.Cancel();
  env.form->mnuNEWKDF_Click();

  ASSERT_EQ(env.dialogs.shown.size(), 2u);
  EXPECT_TRUE(std::filesystem::exists(out.Path() + "first.kdf"));
  EXPECT_EQ(user.ItemModify(0), 0);  // the current kind was saved
  EXPECT_NE(user.ItemModify(1), 0);  // New was abandoned: the others stay modified
  EXPECT_NE(user.ItemModify(2), 0);
  EXPECT_EQ(user.FileName(0), out.Path() + "first.kdf");
  EXPECT_EQ(env.fakes.lstMODE[0].ListIndex(), position);
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_EQ(env.ui.boxes[0].text, env.Text(3019));
}

TEST(MainFormFiles, SaveQuestionYesSavesEveryModifiedKindInTurn) {
  MainFormEnv env;
  env.Start();
  TempDir out;
  Modify(env, {2, 0});
  env.ui.Answer(platform::IDYES);
  env.dialogs.Pick(out.Path() + "a.kdf");
  env.dialogs.Pick(out.Path() + "b.kdf");
  EXPECT_EQ(env.form->QuerySaveChanges(-1), -1);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  EXPECT_EQ(env.Manager().User().FileName(2), out.Path() + "b.kdf");
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
}

TEST(MainFormFiles, SaveQuestionForOneKindSavesThatKind) {
  MainFormEnv env;
  env.Start();
  TempDir out;
  Modify(env, {2, 0});
  env.ui.Answer(platform::IDYES);
  env.dialogs.Pick(out.Path() + "two.kdf");
  EXPECT_EQ(env.form->QuerySaveChanges(2), -1);
  EXPECT_EQ(env.Manager().User().ItemModify(2), 0);
  EXPECT_NE(env.Manager().User().ItemModify(0), 0);
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  // A kind that is not modified is not asked about.
  EXPECT_EQ(env.form->QuerySaveChanges(1), -1);
  EXPECT_EQ(env.ui.boxes.size(), 1u);
}

TEST(MainFormFiles, SaveAsProposesTheKindsFileAndRecordsItInTheRecentFiles) {
  MainFormEnv env;
  auto& form = env.Start();
  TempDir out;
  env.Current().Title = "  Axis 1  ";
  env.dialogs.Pick(out.Path() + "axis.KDF");
  form.mnuSAVEKDF_Click();
  ASSERT_EQ(env.dialogs.shown.size(), 1u);
  const auto& d = env.dialogs.shown[0].dialog;
  EXPECT_EQ(d.Filter, "KDF files (*.KDF)|*.kdf|All files (*.*)|*.*");
  EXPECT_EQ(d.Flags, 2623494);
  EXPECT_EQ(d.FileName, "");  // New leaves the kinds without a file
  EXPECT_EQ(env.dialogs.shown[0].owner, env.view.Ref());
  EXPECT_TRUE(env.dialogs.shown[0].save);

  auto& f = env.fakes;
  EXPECT_TRUE(f.mnuLASTMENU.visible);
  EXPECT_TRUE(f.mnuBAR.visible);
  EXPECT_TRUE(f.mnuLAST[0].visible);
  EXPECT_EQ(f.mnuLAST[0].caption, out.Path() + "axis.KDF (Axis 1)");
  EXPECT_FALSE(f.mnuLAST[1].visible);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  EXPECT_NE(env.view.caption.find("axis.KDF"), std::string::npos);

  // The next Save As proposes the kind's file with the program's extension.
  env.dialogs.Cancel();
  form.mnuSAVEKDF_Click();
  EXPECT_EQ(env.dialogs.shown.back().dialog.FileName, out.Path() + "axis.kdf");
}

TEST(MainFormFiles, AFileOfAnotherTypeIsRefusedUntilTheNameEndsInKdf) {
  MainFormEnv env;
  auto& form = env.Start();
  TempDir out;
  env.dialogs.Pick(out.Path() + "axis.txt");
  env.dialogs.Pick(out.Path() + "axis.kdf");
  EXPECT_EQ(form.SaveDataFileAs(), -1);
  EXPECT_EQ(env.dialogs.shown.size(), 2u);
  EXPECT_FALSE(std::filesystem::exists(out.Path() + "axis.txt"));
  EXPECT_TRUE(std::filesystem::exists(out.Path() + "axis.kdf"));
  env.dialogs.Cancel();
  EXPECT_EQ(form.SaveDataFileAs(), 0);
}

TEST(MainFormFiles, WithTheFlagFileSavingAddsNoRecentFile) {
  DataCopy data;
  data.dir.Write("INIFLAG.DAT", "");
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  TempDir out;
  env.dialogs.Pick(out.Path() + "axis.kdf");
  EXPECT_EQ(form.SaveDataFileAs(), -1);
  EXPECT_FALSE(env.fakes.mnuLASTMENU.visible);
  EXPECT_FALSE(env.fakes.mnuBAR.visible);
  EXPECT_EQ(env.Manager().LastKdfFiles(0), "");
}

TEST(MainFormFiles, RecentEntriesShowTheirPathAndTheirDescriptionWhenTheyHaveOne) {
  MainFormEnv env;
  TempDir files;
  const std::string a = files.Write("a.kdf", "x");
  const std::string b = files.Write("b.kdf", "x");
  const std::string key = app::kRecentKey;
  env.settings.Put(platform::SettingsRoot::PerUser, key, "File0", a);
  env.settings.Put(platform::SettingsRoot::PerUser, key, "Desc0", "");
  env.settings.Put(platform::SettingsRoot::PerUser, key, "File1", b);
  env.settings.Put(platform::SettingsRoot::PerUser, key, "Desc1", "Lift");
  env.settings.Put(platform::SettingsRoot::PerUser, key, "MaxCount", "2");
  env.Start();
  auto& f = env.fakes;
  EXPECT_TRUE(f.mnuLASTMENU.visible);
  EXPECT_EQ(f.mnuLAST[0].caption, a);
  EXPECT_EQ(f.mnuLAST[1].caption, b + " (Lift)");
  EXPECT_TRUE(f.mnuLAST[1].visible);
  EXPECT_FALSE(f.mnuLAST[2].visible);
  EXPECT_FALSE(f.mnuLAST[3].visible);
}

TEST(MainFormFiles, NewAfterNoDiscardsTheChangesAndKeepsTheKind) {
  MainFormEnv env;
  auto& form = env.Start();
  env.Choose(0, env.PositionOfKind(2));
  env.Current().Title = "changed";
  form.SetModified();
  env.ui.Answer(platform::IDNO);
  form.mnuNEWKDF_Click();
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
  EXPECT_EQ(env.Manager().User().Modify(), 0);
  EXPECT_NE(env.Current().Title, "changed");
  EXPECT_TRUE(env.dialogs.shown.empty());
  EXPECT_EQ(QTNMAIN::gManualOutInit, (std::array<int16_t, 13>{}));
}

TEST(MainFormFiles, NewWithAnAccuracyGivenKeepsTheUnitSystemAfterTheRefusalBox) {
  MainFormEnv env;
  auto& form = env.Start();
  for (auto& r : QTNMAIN::gMechData) r.UnitSystem = 0;
  // The default records are read again by New; give one the accuracy.
  form.mnuNEWKDF_Click();
  env.fakes.chkICHI.value = 1;
  form.chkICHI_Click();
  env.ui.boxes.clear();
  form.mnuSIInch_Click(2);
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_TRUE(env.ui.boxes[0].plain);
  EXPECT_EQ(env.ui.boxes[0].text, QTNMAIN::GetMsgText(510));
  EXPECT_EQ(env.ui.boxes[0].title, QTNMAIN::GetMsgText(437));
  EXPECT_EQ(env.Current().UnitSystem, 0);
  EXPECT_TRUE(env.fakes.mnuSIInch[0].checked);
  EXPECT_FALSE(env.fakes.mnuSIInch[2].checked);
}

TEST(MainFormFiles, TheUnitSystemCommandCopiesTheCurrentSystemToEveryRecord) {
  MainFormEnv env;
  auto& form = env.Start();
  QTNMAIN::gMechData[5].UnitSystem = 2;
  form.mnuSIInch_Click(env.Current().UnitSystem);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(QTNMAIN::gMechData[static_cast<std::size_t>(k)].UnitSystem, env.Current().UnitSystem);
  EXPECT_TRUE(env.ui.boxes.empty());
}

// Fault mended: opening a file or New ran the user's unit-system switch with
// the record's own system, so a record with the acceleration given brought
// the box that refuses a switch ("the unit system stays as it is") while the
// file's inch system was then taken. Neither is a switch: no box.
TEST(MainFormFiles, OpeningAFileOrNewWithTheAccelerationGivenAsksNothingAboutUnits) {
  // A default record that gives the acceleration, for New.
  DataCopy data;
  {
    std::ifstream in(data.Path() + "INIDT0.KDF", std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    std::string text = s.str();
    const std::string line = "\r\n0,\"0\"\r\n";
    const auto at = text.find(line);
    ASSERT_NE(at, std::string::npos);
    text.replace(at, line.size(), "\r\n1,\"   1500.000\"\r\n");
    data.dir.Write("INIDT0.KDF", text);
  }
  MainFormEnv env;
  auto& form = env.Start(data.Path());
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  ASSERT_EQ(env.Current().PosAccuracyOn, 1);
  ASSERT_EQ(env.fakes.chkICHI.value, 1);
  auto unitBoxes = [&] {
    int n = 0;
    for (const auto& box : env.ui.boxes) n += box.text == QTNMAIN::GetMsgText(510) ? 1 : 0;
    return n;
  };

  // An inch file with the acceleration given.
  TempDir out;
  for (auto& r : QTNMAIN::gMechData) r.UnitSystem = 2;
  env.dialogs.Pick(out.Path() + "inch.kdf");
  ASSERT_EQ(form.SaveDataFileAs(), -1);

  env.ui.boxes.clear();
  form.mnuNEWKDF_Click();
  EXPECT_EQ(unitBoxes(), 0);
  EXPECT_EQ(env.fakes.chkICHI.value, 1);
  EXPECT_EQ(env.Current().UnitSystem, 0);
  EXPECT_TRUE(env.fakes.mnuSIInch[0].checked);

  env.dialogs.Pick(out.Path() + "inch.kdf");
  form.mnuLOADKDF_Click();
  EXPECT_EQ(unitBoxes(), 0);
  EXPECT_EQ(env.fakes.chkICHI.value, 1);
  for (const auto& r : QTNMAIN::gMechData) EXPECT_EQ(r.UnitSystem, 2);
  EXPECT_TRUE(env.fakes.mnuSIInch[2].checked);
  EXPECT_FALSE(env.fakes.mnuSIInch[0].checked);

  // The user's switch is still refused while the acceleration is given.
  form.mnuSIInch_Click(0);
  EXPECT_EQ(unitBoxes(), 1);
  EXPECT_EQ(env.Current().UnitSystem, 2);
}

// --- The hidden command that saves the default records -------------------------------

namespace {

std::string Contents(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A copy of the data folder whose kinds 0 and 2 were changed in the window,
// kind 2 current and known by a file of its own.
struct DefaultsEnv {
  DefaultsEnv() {
    env.Start(data.Path());
    env.Current().Title = "Own table";
    env.form->SetModified();
    env.Choose(0, env.PositionOfKind(2));
    env.Current().Title = "Own carriage";
    env.form->SetModified();
    env.Manager().User().FileName(2, data.Path() + "carriage.kdf");
    for (int kind : {0, 2})
      before[kind] = Contents(data.Path() + "INIDT" + std::to_string(kind) + ".KDF");
    env.ui.boxes.clear();
  }
  DataCopy data;
  MainFormEnv env;
  std::map<int, std::string> before;
};

}  // namespace

TEST(MainFormFiles, SavingTheDefaultsAsksFirstAndNoChangesNothing) {
  DefaultsEnv d;
  MainFormEnv& env = d.env;
  env.ui.Answer(platform::IDNO);
  env.form->mnuINITKDF_Click();
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  const auto& box = env.ui.boxes[0];
  EXPECT_EQ(box.text, env.Text(3014));
  EXPECT_EQ(box.title, env.Text(3015));
  EXPECT_FALSE(box.text.empty());
  EXPECT_FALSE(box.title.empty());
  EXPECT_EQ(box.style & 0xFF, platform::MB_YESNO | platform::MB_ICONQUESTION);
  EXPECT_EQ(box.owner, env.view.Ref());
  for (int kind : {0, 2})
    EXPECT_EQ(Contents(d.data.Path() + "INIDT" + std::to_string(kind) + ".KDF"), d.before[kind]);
  CUserMaster& user = env.Manager().User();
  EXPECT_NE(user.ItemModify(0), 0);
  EXPECT_NE(user.ItemModify(2), 0);
  EXPECT_EQ(user.FileName(2), d.data.Path() + "carriage.kdf");
  EXPECT_TRUE(env.dialogs.shown.empty());
}

TEST(MainFormFiles, SavingTheDefaultsWritesEveryRecordAsItsDefaultFileAndShowsTheKindAgain) {
  DefaultsEnv d;
  MainFormEnv& env = d.env;
  env.ui.Answer(platform::IDYES);
  env.form->mnuINITKDF_Click();
  ASSERT_EQ(env.ui.boxes.size(), 1u);  // the question only
  EXPECT_TRUE(env.dialogs.shown.empty());

  CUserMaster& user = env.Manager().User();
  EXPECT_EQ(user.Modify(), 0);
  EXPECT_EQ(user.FileName(2), "");
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
  // The panel shows the kind again, its caption naming the default file.
  EXPECT_EQ(env.fakes.lstMODE[0].ListIndex(), env.PositionOfKind(2));
  EXPECT_NE(env.view.caption.find("INIDT2.KDF"), std::string::npos) << env.view.caption;
  EXPECT_NE(env.view.caption.find("Own carriage"), std::string::npos) << env.view.caption;
  EXPECT_TRUE(env.fakes.cmdRES.enabled);
  for (int kind : {0, 2})
    EXPECT_NE(Contents(d.data.Path() + "INIDT" + std::to_string(kind) + ".KDF"), d.before[kind]);

  // New starts from them.
  QTNMAIN::gMechData[0].Title = "lost";
  QTNMAIN::gMechData[2].Title = "lost";
  env.form->mnuNEWKDF_Click();
  EXPECT_EQ(QTNMAIN::gMechData[0].Title, "Own table");
  EXPECT_EQ(QTNMAIN::gMechData[2].Title, "Own carriage");
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
}

// A default file that cannot be written is named once, in the box of the
// first failure; its record keeps its mark and its file, the others are saved.
TEST(MainFormFiles, SavingTheDefaultsNamesTheFirstFileItCannotWriteAndKeepsItsRecord) {
  DefaultsEnv d;
  MainFormEnv& env = d.env;
  for (const char* name : {"INIDT2.KDF", "INIDT3.KDF"}) {
    std::filesystem::remove(d.data.Path() + name);
    std::filesystem::create_directory(d.data.Path() + name);
  }
  env.ui.Answer(platform::IDYES);
  env.form->mnuINITKDF_Click();
  ASSERT_EQ(env.ui.boxes.size(), 2u);  // the question, then one failure
  EXPECT_NE(env.ui.boxes[1].title, env.Text(3015));
  EXPECT_EQ(env.ui.boxes[1].style & 0xF0, platform::MB_ICONEXCLAMATION);
  CUserMaster& user = env.Manager().User();
  EXPECT_NE(user.ItemModify(2), 0);
  EXPECT_EQ(user.FileName(2), d.data.Path() + "carriage.kdf");
  EXPECT_EQ(user.ItemModify(0), 0);
  EXPECT_NE(Contents(d.data.Path() + "INIDT0.KDF"), d.before[0]);
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
  EXPECT_EQ(env.fakes.lstMODE[0].ListIndex(), env.PositionOfKind(2));
}
