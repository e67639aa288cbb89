// Opening user data files through the main window's model: the Open command,
// the recent entries, drops, the title, the check of loaded values and the
// open that puts everything back when it fails.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "data/catalog_globals.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/main_form_env.h"

using testing_support::DataCopy;
using testing_support::MainFormEnv;
using testing_support::TempDir;

namespace {

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// A shipped default record with one text replaced (the first occurrence).
std::string Patched(TempDir& dir, const std::string& name, const std::string& source,
                    const std::string& from, const std::string& to) {
  std::string text = ReadFile(source);
  const auto at = text.find(from);
  EXPECT_NE(at, std::string::npos) << from;
  if (at != std::string::npos) text.replace(at, from.size(), to);
  return dir.Write(name, text);
}

std::string Shipped(const std::string& name) {
  return std::string(KALVE_SYSDATA) + "/" + name;
}

void OpenByMenu(MainFormEnv& env, const std::string& path) {
  env.dialogs.Pick(path);
  env.form->mnuLOADKDF_Click();
}

platform::DropData Files(std::vector<std::string> files) {
  platform::DropData d;
  d.files = std::move(files);
  return d;
}

bool HasBox(MainFormEnv& env, const std::string& title) {
  for (const auto& box : env.ui.boxes)
    if (box.title == title) return true;
  return false;
}

// What a record holds that a user would miss.
struct Held {
  std::array<std::string, 22> params;
  std::array<int16_t, 22> units;
  std::string title;
  int16_t motor, amp;
  bool operator==(const Held&) const = default;
};
Held HeldOf(const MechRecord& r) {
  Held h;
  for (std::size_t i = 0; i < 22; ++i) {
    h.params[i] = r.ParamText[i];
    h.units[i] = r.ParamUnit[i];
  }
  h.title = r.Title;
  h.motor = r.MotorCode;
  h.amp = r.AmpCode;
  return h;
}

}  // namespace

TEST(MainFormOpen, ASavedValueComesBackAndTheFileIsListedWithItsTitle) {
  MainFormEnv env;
  auto& form = env.Start();
  TempDir out;
  const std::string path = out.Path() + "axis.KDF";
  env.fakes.lstDAT.selected = 1;
  env.fakes.txtDATSET.text = "80";
  form.txtDATSET_KeyPress(13);
  env.Current().Title = "Axis";
  env.dialogs.Pick(path);
  ASSERT_EQ(form.SaveDataFileAs(), -1);
  form.mnuNEWKDF_Click();
  ASSERT_NE(env.Current().ParamText[0], "80");

  OpenByMenu(env, path);
  const auto& d = env.dialogs.shown.back().dialog;
  EXPECT_EQ(d.Filter, "KDF or QTN files (*.KDF, *.QTN)|*.kdf;*.qtn|All files (*.*)|*.*");
  EXPECT_EQ(d.Flags, 2627588);
  EXPECT_EQ(env.Current().ParamText[0], "80");
  EXPECT_EQ(env.Manager().User().FileName(0), path);
  EXPECT_EQ(env.Manager().User().ItemModify(0), 0);
  EXPECT_EQ(form.mLoadState, 0);
  EXPECT_EQ(env.fakes.mnuLAST[0].caption, path + " (Axis)");
  EXPECT_TRUE(env.fakes.mnuLASTMENU.visible);

  // The recent entry opens it again.
  form.mnuNEWKDF_Click();
  form.mnuLAST_Click(0);
  EXPECT_EQ(env.Current().ParamText[0], "80");
}

TEST(MainFormOpen, OnlyTheFilesKindIsAskedAboutAndCancelKeepsIt) {
  MainFormEnv env;
  auto& form = env.Start();
  const std::string file = Shipped("INIDT0.KDF");
  // Another kind's changes are not the open's business.
  env.Choose(0, env.PositionOfKind(2));
  form.SetModified();
  env.Choose(0, env.PositionOfKind(0));
  OpenByMenu(env, file);
  EXPECT_FALSE(HasBox(env, env.Text(3020)));
  EXPECT_NE(env.Manager().User().ItemModify(2), 0);

  env.fakes.lstDAT.selected = 1;
  env.fakes.txtDATSET.text = "70";
  form.txtDATSET_KeyPress(13);
  ASSERT_EQ(env.Current().ParamText[0], "70");
  env.ui.Answer(platform::IDCANCEL);
  OpenByMenu(env, file);
  ASSERT_TRUE(HasBox(env, env.Text(3020)));
  EXPECT_EQ(env.Current().ParamText[0], "70");
  EXPECT_NE(env.Manager().User().ItemModify(0), 0);
  EXPECT_EQ(env.Manager().User().FileName(0), file);  // from the first open
}

TEST(MainFormOpen, WithTheFlagFileOpeningAddsNoRecentFile) {
  DataCopy data;
  data.dir.Write("INIFLAG.DAT", "");
  MainFormEnv env;
  env.Start(data.Path());
  OpenByMenu(env, Shipped("INIDT1.KDF"));
  EXPECT_EQ(QTNMAIN::gMechKind, 1);
  EXPECT_TRUE(env.Manager().RecentFiles().empty());
  EXPECT_FALSE(env.fakes.mnuLASTMENU.visible);
  EXPECT_FALSE(env.fakes.mnuBAR.visible);
}

TEST(MainFormOpen, ARecentEntryWithoutADescriptionShowsItsPathOnly) {
  MainFormEnv env;
  env.Start();
  TempDir dir;
  const std::string path =
      Patched(dir, "untitled.kdf", Shipped("INIDT0.KDF"), "\"Ball screw table 50 kg\"", "\"\"");
  OpenByMenu(env, path);
  EXPECT_EQ(env.fakes.mnuLAST[0].caption, path);
}

TEST(MainFormOpen, DroppingTwoFilesOpensTheFirst) {
  MainFormEnv env;
  auto& form = env.Start();
  form.pnlIMGVIEW_OLEDragDrop(Files({Shipped("INIDT2.KDF"), Shipped("INIDT1.KDF")}));
  EXPECT_EQ(QTNMAIN::gMechKind, 2);
  EXPECT_EQ(env.Manager().User().FileName(2), Shipped("INIDT2.KDF"));
  EXPECT_EQ(env.Manager().User().FileName(1), "");
  EXPECT_TRUE(env.ui.boxes.empty());
}

TEST(MainFormOpen, DropsWithoutFilesAndWhileTheTargetIsOffAreRefused) {
  MainFormEnv env;
  auto& form = env.Start();
  form.pnlIMGVIEW_OLEDragDrop(Files({}));
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  // The types as a person names them, not the filter string ".KDF;.QTN".
  EXPECT_EQ(env.ui.boxes[0].text, "The file must be of type .KDF or .QTN to be opened.");
  EXPECT_EQ(env.ui.boxes[0].title, env.Text(3033));
  EXPECT_EQ(env.ui.boxes[0].style & 0xFFFF, platform::MB_OK | platform::MB_ICONINFORMATION);
  // A file of another type gets the same words.
  env.ui.boxes.clear();
  form.pnlIMGVIEW_OLEDragDrop(Files({"/home/u/notes.txt"}));
  ASSERT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_EQ(env.ui.boxes[0].text, "The file must be of type .KDF or .QTN to be opened.");
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  form.SetImgViewDropMode(0);
  EXPECT_FALSE(env.view.dropTarget);
  form.pnlIMGVIEW_OLEDragDrop(Files({Shipped("INIDT2.KDF")}));
  EXPECT_EQ(env.ui.boxes.size(), 1u);
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
}

TEST(MainFormOpen, TheOlderTypeByLetterCaseAndByWayOfOpening) {
  struct Case {
    const char* name;
    bool dropped;
    bool notice;
    bool opened;
  };
  const Case cases[] = {
      {"a.QTN", true, true, true},       {"a.qtn", true, true, true},
      {"a.Qtn", true, true, true},       {"a.QTN", false, true, true},
      {"a.qtn", false, false, true},     {"a.QTX", true, false, false},
      {"a.KDF.txt", true, false, false},
  };
  for (const Case& c : cases) {
    MainFormEnv env;
    // The old file holds a value out of today's range: the check asks for it.
    std::vector<std::string> asked;
    env.launchers.ShowLoadCheckForm = [&asked](platform::WindowRef, const std::string& title,
                                               const std::string&, std::string& value,
                                               bool& closed) {
      asked.push_back(title + value);
      value = "1";
      closed = asked.size() > 5;
      return !closed;
    };
    auto& form = env.Start();
    TempDir dir;
    const std::string path =
        dir.Write(c.name, ReadFile(std::string(KALVE_FIXTURES) + "/kdf/old_kind0.qtn"));
    if (c.dropped)
      form.pnlIMGVIEW_OLEDragDrop(Files({path}));
    else
      OpenByMenu(env, path);
    const std::string title = c.dropped ? env.Text(3098) : QTNMAIN::GetMsgText(498);
    EXPECT_EQ(HasBox(env, title), c.notice) << c.name;
    if (c.notice) {
      const auto& box = env.ui.boxes[0];
      EXPECT_EQ(box.text, env.Text(3099) + "\r" + env.Text(3102) + "\r") << c.name;
    }
    EXPECT_EQ(env.Manager().User().FileName(0) == path, c.opened) << c.name;
    // The converted record is marked to be saved again.
    EXPECT_EQ(env.Manager().User().ItemModify(0) != 0, c.opened) << c.name;
    if (!c.opened) {
      EXPECT_TRUE(HasBox(env, env.Text(3033))) << c.name;
    }
  }
}

// An older-type file of the shipped ball-screw machine: its thirteen values,
// then the old pattern values (speed, distance, time, cycle), six empty
// inertia calculators and empty results.
std::string OlderBallScrewFile(TempDir& dir, const std::string& name, const std::string& first) {
  std::istringstream shipped(ReadFile(Shipped("INIDT0.KDF")));
  std::string content, line;
  for (int n = 0; n < 15 && std::getline(shipped, line); ++n) {
    if (n == 2) line = "\"" + first + "\",0\r";
    content += line + "\n";
  }
  for (const char* value : {"500", "200", "0.65", "1.5", "0", "0", "0", "0", "0"})
    content += "\"" + std::string(value) + "\",0\r\n";
  content += "3,0.05\r\n1\r\n";
  for (int n = 0; n < 36; ++n) content += "\"\"\r\n";
  content += "\"\",\"\"\r\n";
  for (int n = 0; n < 3; ++n) content += "\"\",\"\",\"\",\"0\"\r\n";
  content += "\"\",\"\",\"\"\r\n";
  return dir.Write(name, content);
}

// Fault mended: on a desktop of decimal commas an older-type file opened with
// every value unreadable: the list showed 0,000 in each row and the load check
// asked for the load mass with the file's own "50.000", then row after row.
// It opens as on a desktop of points; a text that is no number is still asked
// about, shown as the file holds it.
TEST(MainFormOpen, AnOlderFileOpensWithItsValuesOnEitherDesktop) {
  struct Case {
    char desktop;
    const char* first;  // the load mass as the file holds it
    const char* asked;  // what the check shows of it, or nothing
  };
  const Case cases[] = {
      {'.', "50.000", nullptr}, {',', "50.000", nullptr}, {',', "50.5", nullptr},
      {'.', "heavy", "heavy"},  {',', "heavy", "heavy"},  {',', "5.0.0", "5.0.0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("desktop ") + c.desktop + " " + c.first);
    MainFormEnv env;
    rt::SetDecimalSeparator(c.desktop);
    std::vector<std::string> asked;
    env.launchers.ShowLoadCheckForm = [&asked](platform::WindowRef, const std::string&,
                                               const std::string&, std::string& value,
                                               bool& closed) {
      asked.push_back(value);
      // A check that asks about a value again and again is given up.
      closed = asked.size() > 30;
      value = "45";
      return !closed;
    };
    env.Start();
    TempDir dir;
    OpenByMenu(env, OlderBallScrewFile(dir, "old.QTN", c.first));
    ASSERT_EQ(rt::DecimalSeparator(), c.desktop);
    ASSERT_EQ(QTNMAIN::gMechKind, 0);
    ASSERT_EQ(env.Manager().User().FileName(0), dir.Path() + "old.QTN");
    if (c.asked) {
      ASSERT_EQ(asked.size(), 1u);
      EXPECT_EQ(asked[0], c.asked);
      EXPECT_EQ(env.Current().ParamText[0], "45");
    } else {
      for (const auto& a : asked) ADD_FAILURE() << "asked about " << a;
      double mass = 0;
      EXPECT_TRUE(rt::ParseLocaleNumber(rt::Trim(env.Current().ParamText[0]), mass));
      EXPECT_EQ(mass, std::string(c.first) == "50.5" ? 50.5 : 50.0);
    }
    // Every value of the file, as the list shows it, is the file's number.
    const MechRecord& r = env.Current();
    for (std::size_t k = 1; k < 13; ++k) {
      double value = 0;
      EXPECT_TRUE(rt::ParseLocaleNumber(rt::Trim(r.ParamText[k]), value)) << k;
    }
    double lead = 0;
    ASSERT_TRUE(rt::ParseLocaleNumber(rt::Trim(r.ParamText[7]), lead));
    EXPECT_EQ(lead, 20.0);
    bool leadShown = false;
    for (const auto& row : env.fakes.lstDAT.rows)
      for (const auto& cell : row)
        leadShown = leadShown || rt::Trim(cell) == rt::Format(20, "0.000");
    EXPECT_TRUE(leadShown);
  }
  rt::SetDecimalSeparator('.');
}

TEST(MainFormOpen, RatedSpeedCodesBecomeEntriesAndAnUnknownOneStaysUnset) {
  struct Case {
    const char* line;
    int16_t motorCode;
  };
  // The file keeps the code plus one in the high byte; RW-ZL lists codes 0
  // ("3000") and 1 ("2000").
  const Case cases[] = {{"0,258,258,", 0x101}, {"0,514,258,", 0x201}, {"0,2306,258,", 0x001}};
  for (const Case& c : cases) {
    MainFormEnv env;
    auto& form = env.Start();
    TempDir dir;
    const std::string path = Patched(dir, "speed.kdf", Shipped("INIDT0.KDF"), "0,258,258,", c.line);
    OpenByMenu(env, path);
    EXPECT_EQ(env.Current().MotorCode, c.motorCode) << c.line;
    // Saved again and reopened, the entry stays what it was.
    env.dialogs.Pick(dir.Path() + "again.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1) << c.line;
    OpenByMenu(env, dir.Path() + "again.kdf");
    EXPECT_EQ(env.Current().MotorCode, c.motorCode) << c.line;
  }
}

// A rated-speed code the series does not list is the file's own: opened, it
// sets no entry, and saved again, the file gets it back, whatever its size.
// Once the engineer chooses a rated speed, or another series, the file takes
// that choice.
TEST(MainFormOpen, AnUnknownRatedSpeedCodeIsKeptThroughOpenAndSave) {
  // The first items of line 1: the kind and the motor code, the file's
  // rated-speed code plus one in its high byte over the series' file code
  // plus one (RW-ZL: 2).
  auto motorItem = [](const std::string& file) {
    const std::string text = ReadFile(file);
    const auto a = text.find(',') + 1;
    return std::stoi(text.substr(a, text.find(',', a) - a));
  };
  for (int code : {8, 16, 40}) {
    SCOPED_TRACE(code);
    const int item = (code + 1) * 256 + 2;
    MainFormEnv env;
    auto& form = env.Start();
    TempDir dir;
    const std::string path = Patched(dir, "speed.kdf", Shipped("INIDT0.KDF"), "0,258,258,",
                                     "0," + std::to_string(item) + ",258,");
    OpenByMenu(env, path);
    EXPECT_EQ(env.Current().MotorCode, 0x001);  // RW-ZL, no rated speed chosen
    env.dialogs.Pick(dir.Path() + "again.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1);
    EXPECT_EQ(motorItem(dir.Path() + "again.kdf"), item);
    // And once more through the file just written.
    OpenByMenu(env, dir.Path() + "again.kdf");
    EXPECT_EQ(env.Current().MotorCode, 0x001);
    env.dialogs.Pick(dir.Path() + "third.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1);
    EXPECT_EQ(motorItem(dir.Path() + "third.kdf"), item);

    // The second rated speed chosen ("2000", code 1): the file takes it.
    env.Current().MotorCode = 0x201;
    env.dialogs.Pick(dir.Path() + "chosen.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1);
    EXPECT_EQ(motorItem(dir.Path() + "chosen.kdf"), 2 * 256 + 2);
    // Another series without a rated speed: the kept code is not its own.
    OpenByMenu(env, path);
    env.Current().MotorCode = 0x005;  // RW-ZG
    env.dialogs.Pick(dir.Path() + "other.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1);
    EXPECT_EQ(motorItem(dir.Path() + "other.kdf") >> 8, 0);
  }
}

TEST(MainFormOpen, ATitleIsTrimmedAndCutTo24Characters) {
  MainFormEnv env;
  std::string asked;
  env.launchers.ShowTitleForm = [&asked](platform::WindowRef, std::string& title) {
    asked = title;
    title = "  " + std::string(30, 'T') + "  ";
    return true;
  };
  auto& form = env.Start();
  env.Current().Title = " Table ";
  form.mnuTITLE_Click();
  EXPECT_EQ(asked, "Table");
  EXPECT_EQ(env.Current().Title, std::string(24, 'T'));
  EXPECT_NE(env.Manager().User().ItemModify(0), 0);
}

TEST(MainFormOpen, AnAmplifierCode270OfVersionC3Becomes271) {
  MainFormEnv env;
  env.Start();
  TempDir dir;
  const std::string fixture = std::string(KALVE_FIXTURES) + "/kdf/v_C3.kdf";
  // File code 271 is the series whose record code is 270.
  OpenByMenu(env, Patched(dir, "c3.kdf", fixture, "0,258,270,", "0,258,271,"));
  EXPECT_EQ(env.Current().AmpCode, 271);
  // Another version keeps the code.
  OpenByMenu(env, Patched(dir, "d6.kdf", Shipped("INIDT0.KDF"), "0,258,258,", "0,258,271,"));
  EXPECT_EQ(env.Current().AmpCode, 270);
}

TEST(MainFormOpen, TheLoadCheckAsksUntilAValueInRangeIsGiven) {
  MainFormEnv env;
  std::vector<std::string> answers{"", "-3", "45"};
  std::vector<std::string> titles;
  env.launchers.ShowLoadCheckForm = [&](platform::WindowRef, const std::string& title,
                                        const std::string&, std::string& value, bool& closed) {
    titles.push_back(title);
    closed = false;
    const std::string answer = answers[titles.size() - 1];
    if (answer.empty()) return false;  // OK pressed without a number
    value = answer;
    return true;
  };
  auto& form = env.Start();
  TempDir dir;
  const std::string path =
      Patched(dir, "range.kdf", Shipped("INIDT0.KDF"), "\"50.000\",0", "\"-5.000\",0");
  OpenByMenu(env, path);
  ASSERT_EQ(titles.size(), 3u);
  EXPECT_EQ(titles[0], env.fakes.lstDAT.rows[0][0] + "  " + env.fakes.lstDAT.rows[0][1] + ":");
  EXPECT_EQ(env.Current().ParamText[0], "45");
  EXPECT_NE(env.Manager().User().ItemModify(0), 0);
  EXPECT_EQ(form.mLoadState, 0);
}

TEST(MainFormOpen, ClosingTheLoadCheckAbandonsTheOpen) {
  MainFormEnv env;
  env.launchers.ShowLoadCheckForm = [](platform::WindowRef, const std::string&, const std::string&,
                                       std::string&, bool& closed) {
    closed = true;
    return false;
  };
  auto& form = env.Start();
  const Held before = HeldOf(env.Current());
  TempDir dir;
  const std::string path =
      Patched(dir, "range.kdf", Shipped("INIDT0.KDF"), "\"50.000\",0", "\"-5.000\",0");
  OpenByMenu(env, path);
  EXPECT_TRUE(HeldOf(env.Current()) == before);
  EXPECT_EQ(env.Manager().User().FileName(0), "");
  EXPECT_EQ(env.Manager().User().ItemModify(0), 0);
  EXPECT_TRUE(env.Manager().RecentFiles().empty());
  EXPECT_FALSE(env.fakes.mnuLASTMENU.visible);
  EXPECT_EQ(form.mLoadState, 0);
  EXPECT_FALSE(HasBox(env, env.Text(3018)));
}

TEST(MainFormOpen, AFaultDuringTheOpenPutsBackEveryRecordAndFileName) {
  enum class Where { BeforeTheKindIsCurrent, InTheLoadCheck };
  for (Where where : {Where::BeforeTheKindIsCurrent, Where::InTheLoadCheck}) {
    MainFormEnv env;
    env.launchers.ShowLoadCheckForm = [](platform::WindowRef, const std::string&,
                                         const std::string&, std::string&, bool&) -> bool {
      rt::Raise(rt::kTypeMismatch, "injected");
    };
    auto& form = env.Start();
    TempDir dir;
    // Kind 2's record is what the file replaces; kind 0 is current.
    env.Choose(0, env.PositionOfKind(2));
    env.Current().Title = "Kept";
    env.Manager().User().FileName(2, dir.Path() + "kept.kdf");
    env.Choose(0, env.PositionOfKind(0));
    const Held kind0 = HeldOf(QTNMAIN::gMechData[0]);
    const Held kind2 = HeldOf(QTNMAIN::gMechData[2]);
    const auto recent = env.Manager().RecentFiles();

    std::string path;
    if (where == Where::BeforeTheKindIsCurrent) {
      path = Shipped("INIDT2.KDF");
      env.fakes.mnuLASTMENU.faultAfter = 1;  // the recent menu's refresh
    } else {
      // A value out of range calls the check, which faults.
      path = Patched(dir, "range.kdf", Shipped("INIDT2.KDF"), "\"20.000\",0", "\"-2.000\",0");
    }
    OpenByMenu(env, path);

    ASSERT_TRUE(HasBox(env, env.Text(3018)));
    const auto& box = env.ui.boxes.back();
    EXPECT_EQ(box.text, env.Text(3120) + "\r\n" + env.Text(3121));
    EXPECT_EQ(box.style & 0xFFFF, platform::MB_OK | platform::MB_ICONEXCLAMATION);
    EXPECT_EQ(QTNMAIN::gMechKind, 0);
    EXPECT_TRUE(HeldOf(QTNMAIN::gMechData[0]) == kind0);
    EXPECT_TRUE(HeldOf(QTNMAIN::gMechData[2]) == kind2);
    EXPECT_EQ(env.Manager().User().FileName(2), dir.Path() + "kept.kdf");
    EXPECT_EQ(env.Manager().RecentFiles(), recent);
    EXPECT_EQ(form.mLoadState, 0);
    EXPECT_EQ(env.fakes.lstMODE[0].ListIndex(), env.PositionOfKind(0));
  }
}

TEST(MainFormOpen, DamagedAndTruncatedFilesAreRefusedAndLoseNothing) {
  for (const char* name : {"garbled.kdf", "truncated.kdf"}) {
    MainFormEnv env;
    auto& form = env.Start();
    env.fakes.lstDAT.selected = 1;
    env.fakes.txtDATSET.text = "70";
    form.txtDATSET_KeyPress(13);
    const Held before = HeldOf(env.Current());
    OpenByMenu(env, std::string(KALVE_FIXTURES) + "/kdf/" + name);
    EXPECT_FALSE(env.ui.boxes.empty()) << name;
    EXPECT_TRUE(HeldOf(env.Current()) == before) << name;
    EXPECT_NE(env.Manager().User().ItemModify(0), 0) << name;
    EXPECT_TRUE(env.Manager().RecentFiles().empty()) << name;
    EXPECT_EQ(QTNMAIN::gMechKind, 0) << name;
  }
}

TEST(MainFormOpen, EveryShippedDefaultRecordSurvivesSavingAndOpeningAgain) {
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10, 11}) {
    MainFormEnv env;
    auto& form = env.Start();
    TempDir dir;
    const std::string name = "INIDT" + std::to_string(kind) + ".KDF";
    OpenByMenu(env, Shipped(name));
    ASSERT_EQ(QTNMAIN::gMechKind, kind) << name;
    const Held opened = HeldOf(env.Current());
    env.dialogs.Pick(dir.Path() + "a.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1) << name;
    OpenByMenu(env, dir.Path() + "a.kdf");
    EXPECT_TRUE(HeldOf(env.Current()) == opened) << name;
    env.dialogs.Pick(dir.Path() + "b.kdf");
    ASSERT_EQ(form.SaveDataFileAs(), -1) << name;
    EXPECT_EQ(ReadFile(dir.Path() + "a.kdf"), ReadFile(dir.Path() + "b.kdf")) << name;
    EXPECT_EQ(env.Manager().User().ItemModify(static_cast<int16_t>(kind)), 0) << name;
  }
}

// Save As completes a name typed without an extension with the one it saves,
// and the file opens again under that name.
TEST(MainFormOpen, SaveAsAddsTheExtensionToANameTypedWithoutOne) {
  MainFormEnv env;
  auto& form = env.Start();
  TempDir dir;
  env.dialogs.Pick(dir.Path() + "press axis");
  EXPECT_EQ(form.SaveDataFileAs(), -1);
  const std::string saved = dir.Path() + "press axis.KDF";
  EXPECT_TRUE(std::filesystem::exists(saved));
  EXPECT_EQ(env.Manager().User().FileName(0), saved);
  for (const auto& box : env.ui.boxes) ADD_FAILURE() << box.text;
  OpenByMenu(env, saved);
  EXPECT_EQ(env.Manager().User().FileName(0), saved);
}

// A file whose output code the output table cannot map opens whole with no
// output chosen, and the status bar says which output was not found.
TEST(MainFormOpen, AnOutputTheTableLacksOpensTheFileWithNoOutputAndSaysWhich) {
  MainFormEnv env;
  env.Start();
  TempDir dir;
  const std::string path = Patched(dir, "unknown output.KDF", Shipped("INIDT0.KDF"),
                                   "\r\n0,0,1,400,0\r\n", "\r\n0,0,2,123,0\r\n");
  env.ui.boxes.clear();
  OpenByMenu(env, path);
  for (const auto& box : env.ui.boxes) ADD_FAILURE() << box.text;
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  EXPECT_EQ(env.Manager().User().FileName(0), path);
  EXPECT_EQ(env.Current().OutPowerIndex, -1);
  EXPECT_EQ(env.Current().OutPowerMode, 2);
  EXPECT_EQ(env.fakes.lstMODE[3].ListIndex(), -1);
  const std::string& status = env.fakes.lblSTARTUS.text;
  EXPECT_NE(status.find(env.Text(app::kOutputNotFoundText)), std::string::npos) << status;
  EXPECT_NE(status.find("123"), std::string::npos) << status;
  EXPECT_NE(status.find("VOLCOMP.ADT"), std::string::npos) << status;
  EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kLightRed);

  // The next open of a file whose output the table holds says nothing of it.
  env.Manager().SetStatusBar("", rt::kSysButtonFace);
  OpenByMenu(env, Shipped("INIDT0.KDF"));
  EXPECT_EQ(env.fakes.lblSTARTUS.text.find("123"), std::string::npos);
}

// Every kind the list offers, saved and opened again in automatic output and
// at every output of its list (a direct drive's list too): the record comes
// back field for field, the chosen output included, and the list shows it.
TEST(MainFormOpen, EveryKindComesBackWithItsOutputAtEveryOutputOfItsList) {
  MainFormEnv env;
  auto& form = env.Start();
  TempDir dir;
  const std::string path = dir.Path() + "output.kdf";
  const std::vector<int32_t> kinds = env.fakes.lstMODE[0].data;
  ASSERT_FALSE(kinds.empty());
  int compared = 0;
  auto saveAndOpen = [&](const std::string& what, bool fixed) {
    env.dialogs.Pick(path);
    ASSERT_EQ(form.SaveDataFileAs(), -1) << what;
    // The record as written: the writer sets the print name and the
    // current-row flag in it.
    const MechRecord saved = env.Current();
    const int32_t shown = env.fakes.lstMODE[3].ListIndex();
    // The file replaces the record whole.
    OpenByMenu(env, path);
    EXPECT_EQ(env.Current(), saved) << what;
    EXPECT_EQ(env.Current().OutPowerIndex, saved.OutPowerIndex) << what;
    // A fixed output shows in the list as it was chosen.
    if (fixed) {
      EXPECT_EQ(env.fakes.lstMODE[3].ListIndex(), shown) << what;
    }
    for (const auto& box : env.ui.boxes) ADD_FAILURE() << what << ": " << box.text;
    env.ui.boxes.clear();
    ++compared;
  };
  for (const int32_t kind : kinds) {
    env.Choose(0, env.PositionOfKind(kind));
    ASSERT_EQ(QTNMAIN::gMechKind, kind);
    env.ClickAutomatic();
    saveAndOpen("kind " + std::to_string(kind) + " automatic", false);
    for (const int16_t dd : {int16_t{0}, int16_t{1}}) {
      if (dd == 1 && kind == 11) continue;  // a linear motor has no direct drive
      env.ClickManual();
      env.ClickDirectDrive(dd);
      const int outputs = env.fakes.lstMODE[3].ListCount();
      ASSERT_GT(outputs, 0) << kind;
      for (int out = 0; out < outputs; ++out) {
        const std::string what = "kind " + std::to_string(kind) + (dd ? " direct drive" : "") +
                                 " output " + std::to_string(out);
        if (env.fakes.lstMODE[3].ListIndex() != out) env.Choose(3, out);
        ASSERT_EQ(env.Current().OutPowerIndex, out) << what;
        saveAndOpen(what, true);
        if (HasFailure()) return;
      }
    }
  }
  EXPECT_GT(compared, 3 * static_cast<int>(kinds.size()));
}

// A pattern marked checked or solved whose rows hold a negative time: the
// run took the mark and gave a motor on a rms of a negative sum (not a
// number) or a negative acceleration time. It opens as a pattern still to
// be set: the rows stay for the editor and Calculate waits for it.
TEST(MainFormOpen, AMarkedPatternWithANegativeTimeOpensUnmarkedWithItsRows) {
  struct Case {
    const char* file;
    int16_t kind;
  };
  for (const Case c : {Case{"speed_negative_time.kdf", 5}, Case{"pos_negative_acc_time.kdf", 0}}) {
    MainFormEnv env;
    env.Start();
    OpenByMenu(env, std::string(KALVE_FIXTURES) + "/kdf/" + c.file);
    ASSERT_EQ(QTNMAIN::gMechKind, c.kind) << c.file;
    const MechRecord& r = env.Current();
    EXPECT_EQ(r.PosPatternDone, 0) << c.file;
    EXPECT_EQ(r.SpdPatternDone, 0) << c.file;
    EXPECT_EQ(c.kind == 5 ? r.SpdTime[0] : r.PosAccTime[0], c.kind == 5 ? "-100" : "-0.1");
    EXPECT_FALSE(env.fakes.cmdRES.enabled) << c.file;
    EXPECT_TRUE(env.fakes.cmdICHI.enabled) << c.file;
  }
  // The shipped records keep their marks.
  for (int16_t kind : {0, 5}) {
    MainFormEnv env;
    env.Start();
    OpenByMenu(env, std::string(KALVE_SYSDATA) + "/INIDT" + std::to_string(kind) + ".KDF");
    EXPECT_TRUE(env.fakes.cmdRES.enabled) << kind;
  }
}

// A file saved with the rms-current row shown brings that row back: the
// open refreshes the window twice and the second refresh must not drop it.
TEST(MainFormOpen, TheRmsCurrentRowOfASavedResultComesBack) {
  MainFormEnv env;
  auto& form = env.Start();
  form.cmdRES_Click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0);
  env.Current().ResultCurrent = {"", "", "640.0%"};
  env.Current().ResultCurrentColor = "255";
  MSIZCAL::gCurrentOver = -1;
  TempDir out;
  const std::string path = out.Path() + "over.KDF";
  env.dialogs.Pick(path);
  ASSERT_EQ(form.SaveDataFileAs(), -1);
  form.mnuNEWKDF_Click();
  ASSERT_EQ(MSIZCAL::gCurrentOver, 0);

  OpenByMenu(env, path);
  EXPECT_EQ(MSIZCAL::gCurrentOver, -1);
  EXPECT_EQ(env.Current().ResultCurrent[2], "640.0%");
}

// Fault mended: a value that reads as no number showed "0.000" as the file's
// value, and an empty one passed the check (Calculate then stopped with a box
// that named no value). The check shows the file's own text and asks about an
// empty value too; a number out of range is shown in the row's unit.
TEST(MainFormOpen, TheLoadCheckShowsTheFilesOwnTextAndAsksAboutAnEmptyValue) {
  struct Case {
    const char* inFile;
    const char* shown;
  };
  const Case cases[] = {
      {"nan", "nan"}, {"inf", "inf"}, {"1.5e400", "1.5e400"}, {"1,5", "1,5"},
      {"", ""},       {"  ", "  "},   {"-5.000", "-5.000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string("\"") + c.inFile + "\"");
    MainFormEnv env;
    std::vector<std::string> shown;
    env.launchers.ShowLoadCheckForm = [&](platform::WindowRef, const std::string&,
                                          const std::string&, std::string& value, bool& closed) {
      shown.push_back(value);
      closed = false;
      value = "45";
      return true;
    };
    env.Start();
    TempDir dir;
    OpenByMenu(env, Patched(dir, "odd.kdf", Shipped("INIDT0.KDF"), "\"50.000\",0",
                            "\"" + std::string(c.inFile) + "\",0"));
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], c.shown);
    EXPECT_EQ(env.Current().ParamText[0], "45");
    EXPECT_NE(env.Manager().User().ItemModify(0), 0);
  }
}

// Fault mended: a refusal shown before the open (here of the acceleration)
// stayed in the status bar over the opened record.
TEST(MainFormOpen, TheStatusBarNoLongerSpeaksOfTheDataShownBefore) {
  MainFormEnv env;
  auto& form = env.Start();
  env.fakes.chkICHI.value = 1;
  form.chkICHI_Click();
  env.fakes.txtICHI.text = "0";
  form.txtICHI_Change();
  form.cmdICHI_Click();
  const std::string refusal = " " + QTNMAIN::GetMsgText(1105);
  ASSERT_EQ(env.fakes.lblSTARTUS.text, refusal);
  for (const char* name : {"INIDT2.KDF", "INIDT3.KDF"}) {
    SCOPED_TRACE(name);
    env.fakes.lblSTARTUS.text = refusal;
    env.fakes.pnlSTATUS.backColor = rt::kLightRed;
    OpenByMenu(env, Shipped(name));
    EXPECT_EQ(env.fakes.lblSTARTUS.text, " ");
    EXPECT_EQ(env.fakes.pnlSTATUS.backColor, rt::kSysButtonFace);
  }
  // What the open finds is still said: a record opened without its pattern.
  TempDir dir;
  OpenByMenu(
      env, Patched(dir, "nopattern.kdf", Shipped("INIDT2.KDF"), "\r\n1,1,1\r\n", "\r\n1,1,0\r\n"));
  EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + env.Text(3095));
}

namespace {

// What the main window shows, control by control, apart from the status bar.
std::vector<std::string> WindowShows(MainFormEnv& env) {
  auto& f = env.fakes;
  std::vector<std::string> s;
  auto put = [&s](const std::string& name, const std::string& value) {
    s.push_back(name + ": " + value);
  };
  auto flags = [](bool enabled, bool visible) {
    return std::string(enabled ? "on" : "off") + (visible ? "" : " hidden");
  };
  auto label = [&](const std::string& name, const testing_support::FakeLabel& l) {
    put(name, l.text + " |" + std::to_string(l.foreColor) + " " + std::to_string(l.fontSize) +
                  (l.visible ? "" : " hidden"));
  };
  auto check = [&](const std::string& name, const testing_support::FakeCheck& c) {
    put(name, std::to_string(c.value) + " " + c.caption + " " + flags(c.enabled, c.visible));
  };
  auto button = [&](const std::string& name, const testing_support::FakeCommandButton& b) {
    put(name, b.caption + " " + b.upImage + " " + flags(b.enabled, b.visible));
  };
  put("caption", env.view.caption);
  for (std::size_t i = 0; i < 4; ++i) {
    const auto& c = f.lstMODE[i];
    std::string lines;
    for (const auto& l : c.lines) lines += l + ";";
    put("lstMODE" + std::to_string(i),
        lines + " @" + std::to_string(c.index) + " " + flags(c.enabled, c.visible));
  }
  check("optAUTO", f.optAUTO);
  check("optMAN", f.optMAN);
  check("chkDD", f.chkDD);
  check("chkICHI", f.chkICHI);
  check("ChkIrms", f.ChkIrms);
  button("cmdAMP", f.cmdAMP);
  button("cmdMOT", f.cmdMOT);
  button("cmdICHI", f.cmdICHI);
  button("cmdRES", f.cmdRES);
  button("cmdGRAPH", f.cmdGRAPH);
  button("cmdPROCS", f.cmdPROCS);
  put("shpICHI", std::to_string(f.shpICHI.borderColor));
  for (std::size_t i = 0; i < 10; ++i) label("lblSERIES" + std::to_string(i), f.lblSERIES[i]);
  for (std::size_t i = 0; i < 25; ++i) label("lblRESULT" + std::to_string(i), f.lblRESULT[i]);
  for (std::size_t i = 0; i < 2; ++i) label("lblIchi" + std::to_string(i), f.lblIchi[i]);
  for (std::size_t i = 0; i < 3; ++i) label("lblMAIN" + std::to_string(i), f.lblMAIN[i]);
  label("lblMESSET", f.lblMESSET);
  label("lblAmpCmt", f.lblAmpCmt);
  label("lblMotCmt", f.lblMotCmt);
  label("lblWARN", f.lblWARN);
  label("lblLMShw", f.lblLMShw);
  label("lblDAT", f.lblDAT);
  label("lblIMGMSG", f.lblIMGMSG);
  put("txtICHI", f.txtICHI.text + " " + flags(f.txtICHI.enabled, f.txtICHI.visible));
  put("txtDATSET", f.txtDATSET.text + " " + flags(f.txtDATSET.enabled, f.txtDATSET.visible));
  for (const auto& row : f.lstDAT.rows) {
    std::string line;
    for (const auto& cell : row) line += cell + "|";
    put("lstDAT row", line);
  }
  put("lstDAT", "@" + std::to_string(f.lstDAT.selected) + " " + flags(f.lstDAT.enabled, true));
  std::string units;
  for (const auto& l : f.cmbSETU.lines) units += l + ";";
  put("cmbSETU", units + " @" + std::to_string(f.cmbSETU.index) + " " +
                     flags(f.cmbSETU.enabled, f.cmbSETU.visible));
  put("pnlIMGVIEW", f.pnlIMGVIEW.picture);
  for (std::size_t i = 0; i < 4; ++i)
    put("mnuLAST" + std::to_string(i), f.mnuLAST[i].visible ? f.mnuLAST[i].caption : "hidden");
  put("mnuLASTMENU", flags(true, f.mnuLASTMENU.visible));
  put("mnuRESULTCOPY", flags(f.mnuRESULTCOPY.enabled, true));
  for (std::size_t i = 0; i < 3; ++i)
    put("mnuSIInch" + std::to_string(i), f.mnuSIInch[i].checked ? "checked" : "");
  return s;
}

// What the graph, the calculation sheet and the printout take of the last
// run, beside the record: its arrays, the pattern it ran and the catalog rows
// it used.
std::vector<std::string> RunState() {
  std::vector<std::string> s;
  auto numbers = [&s](const std::string& name, const auto& values) {
    std::string line = name + ":";
    for (double v : values) line += " " + rt::NumberText(v);
    s.push_back(line);
  };
  numbers("results", MSIZCAL::gCalcResults.Values());
  numbers("raw", MSIZCAL::gCalcRaw);
  numbers("inputs", MSIZCAL::gCalcInputs);
  std::string formulas;
  for (const auto& f : MSIZCAL::gCalcFormulas) formulas += f + "|";
  s.push_back("formulas: " + formulas);
  numbers("positioning", QTNMAIN::gPosPattern.gPosDist);
  numbers("speeds", QTNMAIN::gSpdPattern.gSpdTime);
  s.push_back("pattern time: " + rt::NumberText(QTNMAIN::gPatternTime));
  s.push_back("amplifier series: " + std::to_string(QTNMAIN::gAmpSeries.Id) + " " +
              QTNMAIN::gAmpSeries.SeriesName);
  s.push_back("motor series: " + std::to_string(QTNMAIN::gMotSeries.Id) + " " +
              QTNMAIN::gMotSeries.SeriesName);
  s.push_back("motor: " + QTNMAIN::gCurMotor.ModelName);
  s.push_back("selected: " + MSIZCAL::gSelMotorName + " " + MSIZCAL::gSelAmpName + " " +
              MSIZCAL::gSelRegenOption);
  return s;
}

// The lines of `after` that differ from `before`, for a readable failure.
std::string Differences(const std::vector<std::string>& before,
                        const std::vector<std::string>& after) {
  std::string out;
  for (std::size_t i = 0; i < std::max(before.size(), after.size()); ++i) {
    const std::string b = i < before.size() ? before[i] : "(none)";
    const std::string a = i < after.size() ? after[i] : "(none)";
    if (a != b) out += "\n  before " + b + "\n  after  " + a;
  }
  return out;
}

}  // namespace

// Fault mended: giving up the check of a file's value (its dialog closed, by
// the close box or Esc) gave up the open without a word, and the record that
// came back showed an empty result panel. The status bar says that the file
// was not opened, and the window shows the record exactly as before: its
// values, its results with their colours, its title, series and pattern, the
// output list of either mode, an acceleration typed and not yet stored (with
// the mark it gives the record) and a value typed into the value box.
TEST(MainFormOpen, GivingUpTheLoadCheckSaysSoAndShowsTheRecordAsBefore) {
  struct Case {
    const char* what;
    const char* file;
    const char* from;
    const char* to;
    bool manual;  // the output chosen by hand, else the automatic mode
  };
  const Case cases[] = {
      {"a file of the kind shown", "INIDT0.KDF", "\"50.000\",0", "\"-5.000\",0", true},
      {"a file of another kind", "INIDT2.KDF", "\"20.000\",0", "\"-2.000\",0", true},
      {"a linear motor's file", "INIDT11.KDF", "\"5.000\",0", "\"-5.000\",0", true},
      {"automatic mode, a file of the kind shown", "INIDT0.KDF", "\"50.000\",0", "\"-5.000\",0",
       false},
      {"automatic mode, a file of another kind", "INIDT2.KDF", "\"20.000\",0", "\"-2.000\",0",
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    MainFormEnv env;
    int asked = 0;
    env.launchers.ShowLoadCheckForm = [&asked](platform::WindowRef, const std::string&,
                                               const std::string&, std::string&, bool& closed) {
      ++asked;
      closed = true;
      return false;
    };
    auto& form = env.Start();
    TempDir dir;
    // A machine with a title and a file of its own, sized by hand too small
    // (red judgements in the panel) or by the automatic run.
    env.fakes.lstDAT.selected = 1;
    env.fakes.txtDATSET.text = "300";
    form.txtDATSET_KeyPress(13);
    if (c.manual) {
      env.ClickManual();
      env.Choose(3, 0);
    } else {
      env.ClickAutomatic();
    }
    env.Current().Title = "Press feed";
    env.dialogs.Pick(dir.Path() + "press.kdf");
    env.ui.boxes.clear();
    form.cmdRES_Click();
    ASSERT_EQ(MSIZCAL::gCalcError, 0);
    // The acceleration given, then saved with the result, so that the open
    // asks nothing before the check.
    env.fakes.chkICHI.value = 1;
    form.chkICHI_Click();
    env.fakes.txtICHI.text = "1500";
    form.txtICHI_Change();
    int enter = 13;
    form.txtICHI_KeyPress(enter);
    ASSERT_EQ(form.SaveDataFileAs(), -1);
    ASSERT_EQ(env.Manager().User().ItemModify(0), 0);
    const std::string acceleration = env.fakes.txtICHI.text;
    ASSERT_FALSE(rt::Trim(acceleration).empty());
    // Typed and not yet stored: another acceleration and another value.
    env.fakes.txtICHI.text = "600";
    form.txtICHI_Change();
    ASSERT_NE(env.Manager().User().ItemModify(0), 0);
    env.fakes.lstDAT.selected = 3;
    form.lstDAT_ItemClick();
    env.fakes.txtDATSET.text = "77";
    const auto shown = WindowShows(env);
    const auto run = RunState();
    const MechRecord record = env.Current();
    const int16_t modified = env.Manager().User().ItemModify(0);
    const auto recent = env.Manager().RecentFiles();
    const int16_t resultShown = QTNMAIN::gResultShown;
    const int16_t calcDone = MSIZCAL::gCalcDone;
    const int16_t formulaStep = MSIZCAL::gFormulaStep;
    const int16_t currentOver = MSIZCAL::gCurrentOver;
    ASSERT_FALSE(env.fakes.lblRESULT[1].text.empty());
    ASSERT_EQ(resultShown, 1);
    if (c.manual) {
      bool red = false;
      for (std::size_t i : {7u, 11u, 15u, 19u})
        red = red || env.fakes.lblRESULT[i].foreColor == 255u;
      ASSERT_TRUE(red);
    } else {
      // The greyed list shows the output the run chose.
      const auto& outputs = env.fakes.lstMODE[3];
      ASSERT_GE(outputs.index, 0);
      ASSERT_FALSE(outputs.enabled);
    }

    env.ui.boxes.clear();
    // The typed acceleration is a change: a file of its kind asks first
    // whether to save it, and the user keeps it unsaved.
    const bool itsKind = std::string(c.file) == "INIDT0.KDF";
    if (itsKind) env.ui.Answer(platform::IDNO);
    OpenByMenu(env, Patched(dir, "range.kdf", Shipped(c.file), c.from, c.to));
    ASSERT_EQ(asked, 1);
    if (itsKind) {
      ASSERT_FALSE(env.ui.boxes.empty());
      EXPECT_EQ(env.ui.boxes.front().text, env.Text(3019));
      env.ui.boxes.erase(env.ui.boxes.begin());
    }

    EXPECT_EQ(QTNMAIN::gMechKind, 0);
    EXPECT_TRUE(env.Current() == record);
    const std::string changed = Differences(shown, WindowShows(env));
    EXPECT_TRUE(changed.empty()) << changed;
    const std::string lost = Differences(run, RunState());
    EXPECT_TRUE(lost.empty()) << lost;
    EXPECT_EQ(env.Manager().User().FileName(0), dir.Path() + "press.kdf");
    EXPECT_EQ(env.Manager().User().ItemModify(0), modified);
    EXPECT_EQ(env.Manager().RecentFiles(), recent);
    // The result stays the one the graph, the sheet and the printout show.
    EXPECT_EQ(QTNMAIN::gResultShown, resultShown);
    EXPECT_EQ(MSIZCAL::gCalcDone, calcDone);
    EXPECT_EQ(MSIZCAL::gFormulaStep, formulaStep);
    EXPECT_EQ(MSIZCAL::gCurrentOver, currentOver);
    EXPECT_EQ(form.mLoadState, 0);
    // Said in the status bar, not in a box.
    for (const auto& box : env.ui.boxes) ADD_FAILURE() << box.text;
    EXPECT_EQ(env.fakes.lblSTARTUS.text, " " + env.Text(app::kFileNotOpenedText));
    EXPECT_NE(env.Text(app::kFileNotOpenedText).find("not opened"), std::string::npos);
    // The acceleration typed back as it was stored, and taken by the
    // pattern button that Enter moves to, is no change.
    env.fakes.txtICHI.text = acceleration;
    form.txtICHI_Change();
    enter = 13;
    form.txtICHI_KeyPress(enter);
    form.cmdICHI_Click();
    EXPECT_EQ(env.Manager().User().ItemModify(0), 0);
  }
}
