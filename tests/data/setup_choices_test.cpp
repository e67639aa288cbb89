// The setup panel filled from the default machines and read back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "calc/load/travel_speed.h"
#include "data/setup_env.h"
#include "runtime/item_stream.h"
#include "runtime/text.h"
#include "support/temp_dir.h"

using testing_support::FakeCombo;
using testing_support::SetupEnv;

namespace {

// Adds Open to the shared setup fixture so one test can rebuild the project manager and the
// default machines on a modified copy of the data folder.
class SetupChoices : public SetupEnv {
 protected:
  // The project manager and the default machines on another data folder.
  void Open(const std::string& folder) {
    app::DataFolderProbe probe;
    probe.root = folder;
    // Assigning the new manager destroys the previous one, so the two globals on the next lines
    // must be repointed here or they would still refer to the destroyed manager and its data path.
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = manager->DataPath();
    ASSERT_TRUE(manager->initPublicData(4));
    int16_t first = -1;
    // The default machines are rebuilt on the new folder, as in SetupEnv::SetUp, so later calls to
    // Show read machines from the copied data.
    ASSERT_TRUE(User().NewUserData(nullptr, manager->DataPath(), first));
  }
};

// Machines 8 and 9 are left out of the ten entries, so list positions and machine numbers part
// after 7: machine 10 sits at position 8 and machine 11 at position 9, and ListViewIndex gives -1
// for the two absent machines.
TEST_F(SetupChoices, TheTenMachinesWithoutTheWindingMachinesAreListed) {
  const int16_t n = User().UpdateMachineList(10, mach);
  EXPECT_EQ(n, 10);
  EXPECT_EQ(mach.data, (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6, 7, 10, 11}));
  EXPECT_EQ(mach.index, 8);  // machine 10
  EXPECT_FALSE(mach.selectedWhileEnabled);
  EXPECT_TRUE(mach.enabled);
  EXPECT_EQ(User().ListViewIndex(8), -1);
  EXPECT_EQ(User().ListViewIndex(9), -1);
  EXPECT_EQ(User().ListViewIndex(11), 9);
  // A machine that is not listed selects the first entry.
  User().UpdateMachineList(9, mach);
  // Asking for machine 9, which has no entry, falls back to position 0 instead of leaving the
  // earlier selection.
  EXPECT_EQ(mach.index, 0);
}

// The combo index is a position in the offered entries, not the stored value: machine 5 offers {0,
// 2}, so a stored transmission 2 is selected at position 1, and a stored 1 that is not offered
// falls back to position 0.
TEST_F(SetupChoices, TransmissionAndControlModeEntriesByMachine) {
  struct Case {
    int16_t machine;
    int16_t stored;
    std::vector<int32_t> offered;
    int32_t selected;
  };
  const Case cases[] = {
      {5, 1, {0, 2}, 0},
      {5, 2, {0, 2}, 1},
      {11, 3, {0, 1, 2, 3}, 3},
      {0, 2, {0, 1, 2}, 2},
  };
  for (const Case& c : cases) {
    Record(c.machine).Transmission = c.stored;
    EXPECT_EQ(User().UpdateCupGenList(c.machine, cupGen), static_cast<int16_t>(c.offered.size()));
    EXPECT_EQ(cupGen.data, c.offered) << c.machine;
    EXPECT_EQ(cupGen.index, c.selected) << c.machine;
    EXPECT_FALSE(cupGen.selectedWhileEnabled);
  }
  // Control modes depend on the machine as well: machine 8 offers only mode 2, machine 0 offers
  // modes 0 and 1.
  EXPECT_EQ(User().UpdateCtrlModeList(8, ctrlMode), 1);
  EXPECT_EQ(ctrlMode.data, (std::vector<int32_t>{2}));
  EXPECT_EQ(User().UpdateCtrlModeList(0, ctrlMode), 2);
  EXPECT_EQ(ctrlMode.data, (std::vector<int32_t>{0, 1}));
  // Out of range: empty and disabled.
  EXPECT_EQ(User().UpdateCupGenList(12, cupGen), 0);
  // A machine number past the last machine yields a count of 0, no lines and a disabled box.
  EXPECT_TRUE(cupGen.lines.empty());
  EXPECT_FALSE(cupGen.enabled);
}

// TakeOver reports true only when the change calls for a new picture, and in that case SetupEnv
// also rebuilds the machine list view.
TEST_F(SetupChoices, TakingTheChoicesOverNamesPictureAndKeepsTheRecord) {
  Record(11).Transmission = 3;
  ASSERT_TRUE(Show(11));
  EXPECT_EQ(QTNMAIN::gMechKind, 11);
  EXPECT_EQ(picture, manager->DataPath() + "MCHPIC124.BMP");
  EXPECT_FALSE(comment.empty());

  ASSERT_TRUE(Show(0));
  EXPECT_EQ(picture, manager->DataPath() + "MCHPIC11.BMP");
  // Only another control mode: stored, but no new picture.
  Choose(ctrlMode, 1);
  // A changed control mode alone is stored in PatternKind and becomes the current mode, but
  // TakeOver returns false and the picture text comes back empty instead of being kept.
  EXPECT_FALSE(TakeOver());
  EXPECT_EQ(Record(0).PatternKind, 1);
  EXPECT_TRUE(picture.empty());
  EXPECT_EQ(User().CurrentCtrlMode(), 1);
  // Another transmission: a new picture.
  Choose(cupGen, 2);
  // A changed transmission returns true and loads the picture for machine 0 with transmission 2.
  EXPECT_TRUE(TakeOver());
  EXPECT_EQ(Record(0).Transmission, 2);
  EXPECT_EQ(picture, manager->DataPath() + "MCHPIC13.BMP");
}

// The stored mode 2 selects the manual option; its index 7 lies past the five output lines, so the
// list keeps its earlier index 1 and the extra check box is cleared.
TEST_F(SetupChoices, ManualOutputOutsideTheListLeavesTheSelection) {
  Record(0).OutPowerMode = 2;
  Record(0).OutPowerIndex = 7;
  User().UpdateMachineList(0, mach);
  for (const char* line : {"50 W", "100 W", "200 W", "400 W", "750 W"}) output.AddItem(line, 0);
  output.index = 1;
  dd.value = 1;
  User().UpdateMotorOutPower(0, autoOpt, manOpt, output, dd);
  EXPECT_EQ(manOpt.value, 1);
  EXPECT_EQ(autoOpt.value, 0);
  EXPECT_EQ(output.index, 1);
  EXPECT_TRUE(output.enabled);
  EXPECT_EQ(dd.value, 0);
  EXPECT_FALSE(manOpt.setWhileEnabled);
  EXPECT_FALSE(autoOpt.setWhileEnabled);

  // Mode 3 is manual with the extra check box set, and index 3 is inside the list, so it is
  // selected.
  Record(0).OutPowerMode = 3;
  Record(0).OutPowerIndex = 3;
  User().UpdateMotorOutPower(0, autoOpt, manOpt, output, dd);
  EXPECT_EQ(output.index, 3);
  EXPECT_EQ(dd.value, 1);

  // Mode 1 selects the automatic option and disables the output list.
  Record(0).OutPowerMode = 1;
  User().UpdateMotorOutPower(0, autoOpt, manOpt, output, dd);
  EXPECT_EQ(autoOpt.value, 1);
  EXPECT_FALSE(output.enabled);
  EXPECT_EQ(dd.value, 1);  // the automatic mode leaves the check box alone
}

// The automatic choice must agree in three places: the global flag, the user data query and the
// catalog's query used by other code.
TEST_F(SetupChoices, OutputModeIsStoredAndAskedEverywhere) {
  ASSERT_TRUE(Show(0));
  ASSERT_EQ(Record(0).OutPowerMode, 1);
  EXPECT_EQ(QTNMAIN::gOutPowerAuto, 1);
  EXPECT_TRUE(User().MachOutPowerAuto());
  EXPECT_TRUE(catalog::CurrentOutPowerAuto());
  // In the automatic mode the stored output position survives.
  EXPECT_EQ(Record(0).OutPowerIndex, 4);

  autoOpt.value = 0;
  manOpt.value = 1;
  output.index = 2;
  // Choosing manual with output position 2 stores mode 2 and position 2, and the selected motor
  // power is taken from the motor index at that position.
  TakeOver();
  EXPECT_EQ(QTNMAIN::gOutPowerAuto, 0);
  EXPECT_FALSE(catalog::CurrentOutPowerAuto());
  EXPECT_EQ(Record(0).OutPowerMode, 2);
  EXPECT_EQ(Record(0).OutPowerIndex, 2);
  EXPECT_EQ(QTNMAIN::gSelMotPower, manager->MotIndex().MotOutPowers(2));
  dd.value = 1;
  // Setting the extra check box in manual mode stores mode 3.
  TakeOver();
  EXPECT_EQ(Record(0).OutPowerMode, 3);
}

// Each multi-axis flag reads -1 when the amplifier belongs to that line and 0 otherwise; only id 3
// sets the 100 V flag.
TEST_F(SetupChoices, MultiAxisAndVoltageFlagsFollowTheAmplifierSeries) {
  struct Case {
    int16_t ampId;
    int16_t v5m, v6w, v8w, amp100;
  };
  // Ids of the shipped index: 0 "QS-V8", 3 "QS-V8 (100V)", 7 "QS-V5M",
  // 11 "QS-V6W-B", 14 "QS-V8W2-B", 25 "QS-V8W2-0202K4(DC48V)".
  const Case cases[] = {
      {0, 0, 0, 0, 0},   {3, 0, 0, 0, 1},   {7, -1, 0, 0, 0},
      {11, 0, -1, 0, 0}, {14, 0, 0, -1, 0}, {25, 0, 0, -1, 0},
  };
  const auto check = [this](const Case& c) {
    // AmpCode holds the amplifier id plus one, so id 0 is stored as 1.
    Record(2).AmpCode = static_cast<int16_t>(c.ampId + 1);
    Show(2);
    // The series status text is attached to any failure inside this case.
    SCOPED_TRACE(User().SeriesStatus(1));
    EXPECT_EQ(QTNMAIN::gMultiAxisV5M[2], c.v5m);
    EXPECT_EQ(QTNMAIN::gMultiAxisV6W[2], c.v6w);
    EXPECT_EQ(QTNMAIN::gMultiAxisV8W[2], c.v8w);
    EXPECT_EQ(QTNMAIN::gAmp100V, c.amp100);
  };
  for (const Case& c : cases) check(c);

  // The series text is compared without regard to case: a data folder that
  // names the multi-axis line in small letters marks it all the same.
  testing_support::TempDir copy;
  const std::string folder = copy.Path() + "data";
  std::filesystem::copy(KALVE_SYSDATA, folder, std::filesystem::copy_options::recursive);
  const std::string index = folder + "/AMPINDX.ADT";
  std::string text;
  ASSERT_EQ(rt::ReadWholeFile(index, text), 0);
  const std::size_t at = text.find("\"QS-V6W-B\"");
  ASSERT_NE(at, std::string::npos);
  // The replaced span is 10 characters: the eight letters of QS-V6W-B plus its two quotes.
  text.replace(at, 10, "\"qs-v6w-b\"");
  ASSERT_TRUE(rt::WriteWholeFile(index, text));
  // Open uses ASSERT macros, which return only from Open, so this wrapper stops the test when the
  // reload fails.
  ASSERT_NO_FATAL_FAILURE(Open(folder));
  check(Case{11, 0, -1, 0, 0});
  EXPECT_NE(User().SeriesStatus(1).find("qs-v6w-b"), std::string::npos);
}

// With empty combos no picture change is reported; status entry 7 receives the words before the
// output value and entry 8 the value, e.g. "Manual output 400 W" gives "Manual output" and "400
// W", while a text without a value leaves entry 8 empty.
TEST_F(SetupChoices, PrintTextsSplitTheOutputText) {
  struct Case {
    std::string text, mode, value;
  };
  const Case cases[] = {
      {"Manual 400 W", "Manual", "400 W"},
      {"Auto", "Auto", ""},
      {"Manual output 400 W", "Manual output", "400 W"},
      {"Auto select", "Auto select", ""},
      {"", "", ""},
  };
  FakeCombo empty;
  for (const Case& c : cases) {
    std::string text = c.text;
    double value = 0;
    EXPECT_FALSE(
        User().UpdateMechViewStatus(empty, empty, empty, false, text, value, picture, comment, 0));
    EXPECT_EQ(User().MachSetStatus(7), c.mode) << c.text;
    EXPECT_EQ(User().MachSetStatus(8), c.value) << c.text;
  }
  // Entry 0 is the language text 49 and entry 9 stays empty.
  EXPECT_EQ(User().MachSetStatus(0), Text(49));
  EXPECT_EQ(User().MachSetStatus(9), "");
}

// For machine 0 with transmission 1 the hidden ratio is row 9 and a second hidden row is 10;
// SetHideGearIndex overwrites those with "1.000" and "0.000" and leaves row 11 as entered.
TEST_F(SetupChoices, HiddenParametersAreForcedBeforeARun) {
  Record(0).Transmission = 1;
  ASSERT_TRUE(Show(0));
  const MachListItem& item = User().MachItem(0);
  ASSERT_EQ(item.HiddenRatioRow, 9);
  ASSERT_EQ(item.HiddenRow0117, 10);
  ASSERT_EQ(item.HiddenRow0217, -1);
  Record(0).ParamText[9] = "1/5";
  Record(0).ParamText[10] = "3.2";
  Record(0).ParamText[11] = "1.5";
  User().SetHideGearIndex(0);
  EXPECT_EQ(Record(0).ParamText[9], "1.000");
  EXPECT_EQ(Record(0).ParamText[10], "0.000");
  EXPECT_EQ(Record(0).ParamText[11], "1.5");

  // A machine whose hidden rows are all -1 keeps its values.
  const MechRecord before = Record(3);
  User().SetHideGearIndex(3);
  // The whole record is compared, so no field of machine 3 may change.
  EXPECT_EQ(Record(3), before);
}

}  // namespace
