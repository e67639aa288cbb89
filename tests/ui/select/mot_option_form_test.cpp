// The motor option dialog's rules on the shipped catalog: each list offers
// only what the catalog allows for the series, output and amplifier, and
// Apply hands back the choices or refuses with the catalog's rules.
#include <gtest/gtest.h>

#include <vector>

#include "data/catalog_files.h"
#include "data/catalog_names.h"
#include "data/series_selection_current.h"
#include "select_env.h"
#include "services/lang_texts.h"
#include "support/fake_grid.h"
#include "ui/select/mot_option_form.h"

namespace {

using testing_support::FakeOptionView;
using testing_support::SelectEnv;

class MotOptionForm : public SelectEnv {
 protected:
  void SetUp() override {
    SelectEnv::SetUp();
    Start();
  }
  std::string T(int32_t n) { return app::Text(n); }
  // Builds a rated-speed line as the dialog shows it: the speed, a space, then text 1266, e.g.
  // "3000 " followed by T(1266).
  std::string R(const std::string& speed) { return speed + " " + T(1266); }
};

// What a list offers after the dialog opened, for a motor series under an
// amplifier series and an output, including lists with one entry or none.
TEST_F(MotOptionForm, ListsOfferWhatTheCatalogAllows) {
  struct Case {
    const char* what;
    const char* amp;
    const char* motor;
    double output;
    std::vector<std::string> rpm;
    int gearKinds;               // entries of list 1 besides the no-gear entry
    bool noGear;                 // list 1 starts with the no-gear entry
    std::vector<int32_t> brake;  // text numbers of list 3
    bool torqueUp;               // list 6 offered
  };
  // Each case opens the dialog with no action and reads the lists as they stand when it opens.
  const std::vector<Case> cases = {
      {"plain motor, automatic", "", "RW-ZL", 0, {"3000", "2000"}, 0, true, {1224, 1225}, false},
      {"one rated speed has the output", "", "RJ-XGD", 12, {"2000"}, 0, true, {1224, 1225}, false},
      {"brake always fitted", "", "RW-ZS", 0.1, {"3000", "1000"}, 0, true, {1225}, false},
      {"no brake", "", "RW-ZH", 0.1, {"6000", "10000"}, 0, true, {1224}, false},
      {"four gear kinds at 3000 r/min", "", "RW-ZG", 0.4, {"3000"}, 4, true, {1224, 1225}, false},
      {"two gear kinds at 2000 r/min", "", "RW-ZG", 0.6, {"2000"}, 2, true, {1224, 1225}, false},
      {"amplifier filters rated speeds",
       "QS-V8 (100V)",
       "RW-ZL",
       0.2,
       {"3000"},
       0,
       true,
       {1224, 1225},
       false},
      {"compact line: no no-gear entry",
       "QS-VR-A",
       "RW-ZG",
       0.1,
       {"3000"},
       4,
       false,
       {1224, 1225},
       false},
      {"torque-up data at the shown speed",
       "",
       "RN-YZ",
       0.2,
       {"3000"},
       0,
       true,
       {1224, 1225},
       true},
      {"no rated speed for this amplifier", "QS-V8", "RW-ZLA", 0, {}, 0, true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // An output of 0 is the automatic case, as the later tests here treat it.
    SeriesSelection s = Machine(c.amp, c.motor, c.output);
    FakeOptionView v;
    // Options opens the dialog on s, runs the action (none here) and leaves in v what each list
    // held.
    Options(s, nullptr, &v);
    std::vector<std::string> rpm;
    for (const std::string& line : c.rpm) rpm.push_back(R(line));
    EXPECT_EQ(v.L(0).lines, rpm);
    // The speed list is enabled exactly when it has lines.
    EXPECT_EQ(v.L(0).enabled, !rpm.empty());
    // Without a rated speed, the gear, ratio and brake lists are disabled, and nothing else is
    // checked for that case.
    if (rpm.empty()) {
      for (int n = 1; n <= 3; ++n) EXPECT_FALSE(v.L(n).enabled) << n;
      continue;
    }
    // The no-gear entry adds one line. "Four gear kinds" expects 5 lines with it, while the
    // compact line expects 4 without it.
    const int noGear = c.noGear ? 1 : 0;
    ASSERT_EQ(v.L(1).ListCount(), c.gearKinds + noGear);
    if (c.noGear) {
      EXPECT_EQ(v.L(1).lines[0], T(1221));
    }
    std::vector<std::string> brake;
    for (int32_t n : c.brake) brake.push_back(T(n));
    EXPECT_EQ(v.L(3).lines, brake);
    // The brake list opens on its first line in every case.
    EXPECT_EQ(v.L(3).index, 0);
    EXPECT_EQ(v.L(6).enabled, c.torqueUp);
    // An offered torque-up list has two lines; one not offered has none.
    EXPECT_EQ(v.L(6).ListCount(), c.torqueUp ? 2 : 0);
  }
}

TEST_F(MotOptionForm, NoRatedSpeedHandsBackNothingChosen) {
  SeriesSelection s = Machine("QS-V8", "RW-ZLA", 0);
  // Options returns true only when Apply closed the dialog; with every list empty, each number
  // comes back 0.
  ASSERT_TRUE(Options(s, [](FakeOptionView& v) { v.form->ApplyClick(); }));
  EXPECT_EQ(s.RpmNo, 0);
  EXPECT_EQ(s.GearDNo, 0);
  EXPECT_EQ(s.GearRateNo, 0);
  EXPECT_EQ(s.BrkOpt, 0);  // an empty brake list is no brake
}

TEST_F(MotOptionForm, GearKindChoiceRebuildsTheRatios) {
  SeriesSelection s = Machine("", "RW-ZG", 0.4);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s,
      [](FakeOptionView& v) {
        EXPECT_EQ(v.L(2).ListCount(), 0);  // no gear head, no ratio
        EXPECT_FALSE(v.L(2).enabled);
        const int32_t rotary = Entry(v.L(1), "Rotary-table gear head");
        ASSERT_GT(rotary, 0);
        v.Choose(1, rotary);
        // In the order stored records keep their positions in: 3/35 after
        // 1/20, by its denominator.
        EXPECT_EQ(v.L(2).lines, (std::vector<std::string>{"1/10", "1/20", "3/35", "1/50"}));
        // Index 3 is "1/50", the fourth ratio, and GearRateNo comes back as 3.
        v.Choose(2, 3);
        v.form->ApplyClick();
      },
      &seen));
  EXPECT_EQ(s.GearDNo, 4);
  EXPECT_EQ(s.GearRateNo, 3);
  EXPECT_EQ(s.RpmNo, 0);
  // With a manual output, PriName is list 5's first data value.
  EXPECT_EQ(s.PriName, seen.L(5).data[0]);  // the model of the manual output
}

TEST_F(MotOptionForm, RatedSpeedChoiceResetsTheDependentLists) {
  SeriesSelection s = Machine("", "RW-ZG", 0);
  ASSERT_TRUE(Options(s, [](FakeOptionView& v) {
    ASSERT_EQ(v.L(0).ListCount(), 2);
    v.Choose(1, Entry(v.L(1), "Rotary-table gear head"));
    v.Choose(3, 1);
    v.Choose(0, 1);  // 2000 r/min: two gear kinds, brake and ratio reset
    // Three lines: the no-gear entry plus the two kinds offered at 2000 r/min.
    EXPECT_EQ(v.L(1).ListCount(), 3);
    EXPECT_EQ(v.L(1).index, 0);
    EXPECT_EQ(v.L(2).ListCount(), 0);
    EXPECT_EQ(v.L(3).index, 0);
    v.form->ApplyClick();
  }));
  EXPECT_EQ(s.RpmNo, 1);
  EXPECT_EQ(s.GearDNo, 0);
  EXPECT_EQ(s.BrkOpt, 0);
  EXPECT_EQ(s.PriName, -1);  // automatic output: no print name
}

TEST_F(MotOptionForm, BrakeRuleOfTheLargeMotors) {
  struct Case {
    int16_t variant;
    double output;
    int16_t error;
  };
  // Variant 0 takes 6, 8 and 12 and refuses 7 with 219. Variant 1 takes 0, 7, 11 and 15 and
  // refuses 12. Variant 2 takes 11 and 22 and refuses 30. Variants 3 and -1 give 220 whatever the
  // output.
  for (const Case& c : std::vector<Case>{{0, 6, 0},
                                         {0, 8, 0},
                                         {0, 12, 0},
                                         {0, 7, 219},
                                         {1, 7, 0},
                                         {1, 11, 0},
                                         {1, 15, 0},
                                         {1, 12, 219},
                                         {2, 11, 0},
                                         {2, 22, 0},
                                         {2, 30, 219},
                                         {1, 0, 0},
                                         {3, 0, 220},
                                         {3, 5, 220},
                                         {-1, 0, 220}})
    EXPECT_EQ(uiselect::BrakeOutputError(c.variant, c.output), c.error)
        << c.variant << " " << c.output;
}

TEST_F(MotOptionForm, LargeMotorWithBrakeOnTheShippedCatalog) {
  struct Case {
    double output;
    const char* speed;
    int16_t error;  // 0 applied; -1 no brake offered, which the rule would refuse
  };
  for (const Case& c : std::vector<Case>{{11, "1500", 0},
                                         {0, "1500", 0},
                                         {0, "3000", -1},
                                         {7, "3000", -1},
                                         {6, "2000", 0},
                                         {5, "2000", -1},
                                         {22, "1500", -1}}) {
    SCOPED_TRACE(std::string(c.speed) + " " + std::to_string(c.output));
    // Cleared for each case so that an earlier case's message cannot match.
    status.text.clear();
    SeriesSelection s = Machine("", "RJ-XGD", c.output);
    FakeOptionView seen;
    const bool applied = Options(
        s,
        [&](FakeOptionView& v) {
          const int32_t e = Entry(v.L(0), c.speed);
          ASSERT_GE(e, 0);
          v.Choose(0, e);
          const int32_t brake = Entry(v.L(3), T(1225));
          // An error of -1 marks the cases where the brake line is missing; every other case must
          // find it.
          EXPECT_EQ(brake >= 0, c.error >= 0);
          // Returning without Apply leaves the dialog unapplied, so Options returns false, as
          // checked below.
          if (brake < 0) return;
          v.Choose(3, brake);
          v.form->ApplyClick();
          // A refused Apply leaves the dialog open; it closes only when the rule gives 0.
          EXPECT_EQ(v.closed, c.error == 0);
        },
        &seen);
    if (c.error < 0) {
      EXPECT_FALSE(applied);
      continue;
    }
    EXPECT_EQ(applied, c.error == 0);
    if (c.error != 0) {
      // A refusal shows message 900 plus the rule's error, e.g. 219 gives 1119.
      EXPECT_EQ(status.text, QTNMAIN::GetMsgText(900 + c.error));
    }
    if (applied) {
      EXPECT_EQ(s.BrkOpt, 1);
    }
  }
}

// Over the whole shipped catalog: the viewer shows a model with a brake (its
// brake mark and the brake's holding torque) exactly when the option dialog,
// opened for that model's output and rated speed, offers the brake and
// applies it.
TEST_F(MotOptionForm, EveryModelHasABrakeInTheCatalogExactlyWhenTheDialogAppliesOne) {
  // marks[1], "yes", is the text that marks a braked model in the grid.
  const CatalogMarks marks = {" x", "yes", "no"};
  int braked = 0, refused = 0;
  for (int16_t t = 0; t < Mot().CatalogTypeCount(); ++t) {
    const CatalogTypeRecord& type = Mot().CatalogTypes()[static_cast<std::size_t>(t)];
    const MotSeriesRecord& series = Mot().IndexRows()[static_cast<std::size_t>(type.SeriesPos)];
    testing_support::FakeGrid grid;
    // 26 rows reach the holding-torque row 25. The grid starts with only the title column 0 and
    // comes back with one column per model.
    grid.SetRows(26);
    grid.SetCols(1);
    Mot().SetMotorCatalogGrid(t, grid, 1800, marks, "");
    std::string typeName;
    std::vector<MotorRecord> models;
    // The series' model file is read here to know how many models there are and in which order the
    // grid's columns hold them.
    const int16_t count = FileCtrls::ReadMotDataFile(
        Mot().DataFolder() + MSIZCAL::GetMotListFileName(typeName, series, type.RpmText, "") +
            ".MDT",
        models, QTNMAIN::gMechKind);
    // Column 0 holds the row titles, so the grid has one column more than there are models.
    ASSERT_EQ(grid.Cols(), count + 1) << type.SeriesName;
    for (std::size_t i = 0; i < static_cast<std::size_t>(count); ++i) {
      const MotorRecord& m = models[i];
      const auto col = static_cast<int32_t>(i + 1);
      SCOPED_TRACE(m.ModelName + " at " + type.RpmText);
      ASSERT_EQ(grid.TextMatrix(0, col), m.ModelName);
      // Row 21 carries the brake mark and row 25 the holding torque, "---" when there is none; the
      // two must agree.
      const bool shown = grid.TextMatrix(21, col) == marks[1];
      EXPECT_EQ(grid.TextMatrix(25, col) != "---", shown);  // the holding torque

      bool offered = false, applied = false;
      SeriesSelection s = Machine("", type.SeriesName, m.RatedOutput);
      // The dialog is opened at the model's rated output, so its speed list is the one for that
      // output.
      Options(s, [&](FakeOptionView& v) {
        // A direct drive's output list names torques: its dialog lists no
        // rated speed for an output in kW, and so offers no brake.
        const int32_t speed = Entry(v.L(0), R(type.RpmText));
        if (speed < 0) return;
        v.Choose(0, speed);
        const int32_t brake = Entry(v.L(3), T(1225));
        offered = brake >= 0;
        if (!offered) return;
        v.Choose(3, brake);
        v.form->ApplyClick();
        applied = v.closed;
      });
      // The brake is shown exactly when the dialog both offers it and accepts it.
      EXPECT_EQ(shown, offered && applied) << "offered " << offered << ", applied " << applied;
      braked += shown ? 1 : 0;
      refused += offered && !applied ? 1 : 0;
    }
  }
  // At least one braked model keeps the check from being empty, and no model may be offered a
  // brake that Apply then refuses.
  EXPECT_GT(braked, 0);
  EXPECT_EQ(refused, 0);
}

TEST_F(MotOptionForm, LargeMotorOutputOutsideTheBrakeRowIsRefused) {
  // A 12 kW model at 1500 r/min, which no braked row allows.
  const std::string folder = Copy();
  // The 15 kW model becomes a 12 kW one; the rest of its record is kept.
  Patch(folder + "/RJXGD1M.MDT", "\"RJ-XGD1501m2\",15,", "\"RJ-XGD1201m2\",12,");
  Start(folder);
  SeriesSelection s = Machine("", "RJ-XGD", 12);
  FakeOptionView seen;
  EXPECT_TRUE(Options(
      s,
      [&](FakeOptionView& v) {
        v.Choose(0, Entry(v.L(0), "1500"));
        v.Choose(3, 1);
        v.form->ApplyClick();
        EXPECT_FALSE(v.closed);
        EXPECT_EQ(status.text, QTNMAIN::GetMsgText(1119));
        v.Choose(3, 0);  // without brake it may
        v.form->ApplyClick();
        EXPECT_TRUE(v.closed);
      },
      &seen));
  // The brakeless Apply hands back no brake.
  EXPECT_EQ(s.BrkOpt, 0);
  EXPECT_EQ(s.RpmNo, 1);
}

TEST_F(MotOptionForm, RatioWithoutUnitNumeratorAsksOnTheRotaryTable) {
  struct Case {
    int16_t kind;
    const char* ratio;
    int answer;  // 0 no question expected
    bool applied;
  };
  const std::vector<Case> cases = {{4, "3/35", platform::IDNO, false},
                                   {4, "3/35", platform::IDYES, true},
                                   {4, "1/20", 0, true},
                                   {0, "3/35", 0, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.kind) + " " + c.ratio);
    // gMechKind is a global set for each case. Only kind 4 with a ratio whose numerator is not 1,
    // such as 3/35, brings the question.
    QTNMAIN::gMechKind = c.kind;
    ui.boxes.clear();
    // The queued answer goes to the one box expected; cases with 0 queue none.
    if (c.answer) ui.Answer(c.answer);
    SeriesSelection s = Machine("", "RW-ZG", 0);
    FakeOptionView seen;
    const bool applied = Options(
        s,
        [&](FakeOptionView& v) {
          v.Choose(1, Entry(v.L(1), "Rotary-table gear head"));
          v.Choose(2, Entry(v.L(2), c.ratio));
          v.form->ApplyClick();
          EXPECT_EQ(v.closed, c.applied);
        },
        &seen);
    EXPECT_EQ(applied, c.applied);
    ASSERT_EQ(ui.boxes.size(), c.answer ? 1u : 0u);
    if (c.answer) {
      EXPECT_EQ(ui.boxes[0].text, T(3096));
      // Only the low 16 bits are compared, so flags above them don't matter. The box asks yes or
      // no, with the question icon and the second button, No, as default.
      EXPECT_EQ(ui.boxes[0].style & 0xFFFF,
                platform::MB_YESNO | platform::MB_ICONQUESTION | platform::MB_DEFBUTTON2);
    }
  }
}

TEST_F(MotOptionForm, FittedBrakeOffersOnlyTheBrakeAndHandsItBack) {
  SeriesSelection s = Machine("", "RW-ZS", 0.2);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s, [](FakeOptionView& v) { v.form->ApplyClick(); }, &seen));
  // RW-ZS offers only the brake line, and Apply without touching the list hands back 1.
  EXPECT_EQ(seen.L(3).lines, std::vector<std::string>{T(1225)});
  EXPECT_EQ(s.BrkOpt, 1);
}

TEST_F(MotOptionForm, CompactLineHandsBackTheFirstGearKind) {
  SeriesSelection s = Machine("QS-VR-A", "RW-ZG", 0);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s, [](FakeOptionView& v) { v.form->ApplyClick(); }, &seen));
  ASSERT_GT(seen.L(1).ListCount(), 1);
  EXPECT_NE(seen.L(1).lines[0], T(1221));
  EXPECT_EQ(seen.L(1).index, 0);
  EXPECT_GT(seen.L(2).ListCount(), 0);  // the first kind's ratios
  EXPECT_EQ(s.GearDNo, seen.L(1).data[0]);
  // The first kind's data value is 1, and that is what Apply hands back with ratio 0.
  EXPECT_EQ(s.GearDNo, 1);
  EXPECT_EQ(s.GearRateNo, 0);
}

TEST_F(MotOptionForm, TorqueUpOnlyWhereTheMarkerHasIt) {
  // Marker "01": torque-up data for the second rated speed only.
  SeriesSelection s = Machine("", "RN-YW", 0, 1);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s,
      [&](FakeOptionView& v) {
        v.Choose(0, Entry(v.L(0), "3000"));
        // At 3000 r/min the list is disabled and empty; at 2000 it offers both lines and opens on
        // the record's choice.
        EXPECT_FALSE(v.L(6).enabled);
        EXPECT_EQ(v.L(6).ListCount(), 0);
        v.Choose(0, Entry(v.L(0), "2000"));
        EXPECT_TRUE(v.L(6).enabled);
        EXPECT_EQ(v.L(6).lines, (std::vector<std::string>{T(1229), T(1230)}));
        EXPECT_EQ(v.L(6).index, 1);  // the record's torque-up choice
        v.form->ApplyClick();
      },
      &seen));
  // Apply writes the choice both to the hand-back and to the record.
  EXPECT_EQ(s.TorqueUp, 1);
  EXPECT_EQ(Record().TorqueUp, 1);

  // A fresh run that applies at 3000, where no torque-up data is offered, hands back and stores 0.
  s = Machine("", "RN-YW", 0, 1);
  ASSERT_TRUE(Options(s, [&](FakeOptionView& v) {
    v.Choose(0, Entry(v.L(0), "3000"));
    v.form->ApplyClick();
  }));
  EXPECT_EQ(s.TorqueUp, 0);
  EXPECT_EQ(Record().TorqueUp, 0);
}

TEST_F(MotOptionForm, OutputOnlyInTheTorqueUpDataKeepsOnlyThatEntry) {
  // The 0.75 kW flat motor has 0.85 kW in its torque-up data, and there
  // its brake is always fitted.
  const std::string folder = Copy();
  std::string up = Read(folder + "/RNYU3UP.MDT");
  // 17 is the length of "\"RN-YU0836\",0.75," and of its replacement, so the rest of the file
  // keeps its place.
  const std::size_t at = up.find("\"RN-YU0836\",0.75,");
  ASSERT_NE(at, std::string::npos);
  up.replace(at, 17, "\"RN-YU0836\",0.85,");
  // Searching from the model's position means only that record's 9 characters ",0.5,2.86" become
  // ",0,2.86".
  const std::size_t tail = up.find(",0.5,2.86", at);
  ASSERT_NE(tail, std::string::npos);
  up.replace(tail, 9, ",0,2.86");
  Write(folder + "/RNYU3UP.MDT", up);
  Start(folder);

  SeriesSelection s = Machine("", "RN-YU", 0.85);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s,
      [&](FakeOptionView& v) {
        v.Choose(0, Entry(v.L(0), "3000 "));
        // Only the torque-up line T(1230) is offered, since only that data has 0.85 kW, and the
        // brake list holds just T(1225).
        EXPECT_EQ(v.L(6).lines, std::vector<std::string>{T(1230)});
        EXPECT_EQ(v.L(3).lines, std::vector<std::string>{T(1225)});
        v.form->ApplyClick();
      },
      &seen));
  EXPECT_EQ(s.TorqueUp, 1);
  EXPECT_EQ(s.BrkOpt, 1);

  // Where only the normal data has the output, only the normal entry.
  s = Machine("", "RN-YU", 0.75);
  ASSERT_TRUE(Options(
      s,
      [&](FakeOptionView& v) {
        v.Choose(0, Entry(v.L(0), "3000 "));
        EXPECT_EQ(v.L(6).lines, std::vector<std::string>{T(1229)});
        v.form->ApplyClick();
      },
      &seen));
  // Only the normal data now holds 0.75, so the normal line T(1229) is offered and applied.
  EXPECT_EQ(s.TorqueUp, 0);
}

TEST_F(MotOptionForm, AutomaticOutputHasNoPrintName) {
  SeriesSelection s = Machine("", "RW-ZL", 0);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s, [](FakeOptionView& v) { v.form->ApplyClick(); }, &seen));
  // Automatic output leaves list 5 disabled and hands back -1.
  EXPECT_FALSE(seen.L(5).enabled);
  EXPECT_EQ(s.PriName, -1);
}

TEST_F(MotOptionForm, CancelHandsBackNothingAndRestoresTheKeptSpeed) {
  // Automatic output opens at the series' default rated speed, 1500 r/min.
  SeriesSelection s = Machine("", "RW-ZM", 0);
  const SeriesSelection before = s;
  EXPECT_FALSE(Options(s, [](FakeOptionView& v) {
    // Index 1 is the 1500 r/min default. Choosing index 2 sets the global speed code to "10" while
    // the dialog is open.
    EXPECT_EQ(v.L(0).index, 1);
    v.Choose(0, 2);
    EXPECT_EQ(QTNMAIN::gSpeedCode, "10");
    v.form->CancelClick();
  }));
  EXPECT_EQ(s.RpmNo, before.RpmNo);
  // Cancel restores both the selection's speed and the global code.
  EXPECT_EQ(QTNMAIN::gSpeedCode, "15");
}

TEST_F(MotOptionForm, KeptOptionTextsRestoreThePreviousChoice) {
  SeriesSelection s = Machine("", "RW-ZG", 0);
  // The kept texts are whole lines of lists 0 and 1, so the speed carries its unit text.
  Mot().LastMotOption(0, "2000 " + T(1266));
  Mot().LastMotOption(1, "Precision gear head");
  // The kept texts apply only when the stored series position is this series'. RW-ZL's position
  // below makes them forgotten.
  FormCtrls::gOptionDialogPositions.SelectMotIndex = MotPos("RW-ZG");
  FakeOptionView seen;
  Options(s, nullptr, &seen);
  EXPECT_EQ(seen.L(0).index, Entry(seen.L(0), "2000"));
  EXPECT_EQ(seen.L(1).index, Entry(seen.L(1), "Precision gear head"));
  EXPECT_GT(seen.L(2).ListCount(), 0);

  // Another series than last time: the kept texts are forgotten.
  s = Machine("", "RW-ZG", 0);
  Mot().LastMotOption(0, "2000 " + T(1266));
  FormCtrls::gOptionDialogPositions.SelectMotIndex = MotPos("RW-ZL");
  Options(s, nullptr, &seen);
  EXPECT_EQ(seen.L(0).index, 0);
}

class LinearOptions : public SelectEnv {
 protected:
  // No Start here, so each test starts on its own data folder, with kind 11.
  void SetUp() override { SelectEnv::SetUp(); }
};

TEST_F(LinearOptions, ManualOutputOnlyInTheSecondCoolingVariant) {
  const std::string folder = Copy();
  // The patched output 1200 exists only in LMRG2, so list 4 holds one cooling and CoolSel comes
  // back 1.
  Patch(folder + "/LMRG2.MDT", "\"LM-RGWS-800M\",800,", "\"LM-RGWS-800M\",1200,");
  Start(folder, 11);
  SeriesSelection s = Machine("", "LM-RG", 1200);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s, [](FakeOptionView& v) { v.form->ApplyClick(); }, &seen));
  // The linear layout hides the gear and torque-up lists and takes caption 1472.
  EXPECT_TRUE(seen.linear);
  EXPECT_EQ(seen.L(4).ListCount(), 1);
  EXPECT_EQ(s.CoolSel, 1);
  EXPECT_FALSE(seen.L(1).visible);
  EXPECT_FALSE(seen.L(6).visible);
  EXPECT_EQ(seen.caption, app::Text(1472));
}

TEST_F(LinearOptions, AutomaticOutputOffersBothCoolings) {
  Start(KALVE_SYSDATA, 11);
  SeriesSelection s = Machine("", "LM-RG", 0);
  FakeOptionView seen;
  ASSERT_TRUE(Options(
      s, [](FakeOptionView& v) { v.form->ApplyClick(); }, &seen));
  EXPECT_EQ(seen.L(4).ListCount(), 2);
  // Automatic output offers both coolings and hands back the first.
  EXPECT_EQ(s.CoolSel, 0);
  EXPECT_EQ(s.PriName, -1);
}

// Natural and liquid cooling are different motors to order: the variant the
// dialog hands back is named in the setup panel, and so in the motor result
// and the printed pages that take the panel's word, as the dialog names it.
TEST_F(LinearOptions, EachCoolingVariantKeepsTheDialogsNameInThePanel) {
  Start(KALVE_SYSDATA, 11);
  FakeOptionView seen;
  SeriesSelection s = Machine("", "LM-RG", 0);
  Options(s, nullptr, &seen);
  ASSERT_EQ(seen.L(4).ListCount(), 2);
  for (int32_t k = 0; k < 2; ++k) {
    const std::string name = seen.L(4).lines[static_cast<std::size_t>(k)];
    SCOPED_TRACE(name);
    s = Machine("", "LM-RG", 0);
    ASSERT_TRUE(Options(s, [k](FakeOptionView& v) {
      v.Choose(4, k);
      v.form->ApplyClick();
    }));
    ASSERT_EQ(s.CoolSel, k);
    // The record takes the chosen cooling before UpdateSeriesStatus rebuilds the panel, whose
    // field 7 must then read the dialog's line.
    Record().CoolingSel = s.CoolSel;
    Record().NoMotor = 0;
    manager->User().UpdateSeriesStatus(true, 0);
    EXPECT_EQ(manager->User().SeriesStatus(7), name);
  }
}

}  // namespace
