// The rules of the load-inertia calculator dialog, driven through recording
// controls as its launcher and the user drive it.
#include "tools/inertia_calc.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/fake_setup_controls.h"
#include "support/temp_dir.h"
#include "support/units_env.h"
#include "tools/tool_folder_env.h"

namespace {

using testing_support::FakeListView;
using View = tools::InertiaFormView;

class FakeInertiaView final : public View {
 public:
  platform::WindowRef Window() override { return reinterpret_cast<platform::WindowRef>(this); }
  void SetCaption(const std::string& t) override { caption = t; }
  void SetPicture(const std::string& p) override { picture = p; }
  void SetLabel(int i, const std::string& t) override {
    labels.at(static_cast<std::size_t>(i)) = t;
  }
  void SetUnitLabel(const std::string& t) override { unit = t; }
  void SetEntry(const std::string& t) override { entry = t; }
  std::string Entry() const override { return entry; }
  void SetButtonEnabled(Button b, bool e) override { enabled.at(b) = e; }
  bool ButtonEnabled(Button b) const override { return enabled.at(b); }
  void ShowDensityList(const std::string& heading) override {
    area = "list";
    areaText = heading;
  }
  void ShowDensityNote(const std::string& note) override {
    area = "note";
    areaText = note;
  }
  void HideDensityArea() override {
    area = "hidden";
    areaText.clear();
  }
  void SetDensityListUsable(bool u) override { densityUsable = u; }
  bool DensityListVisible() const override { return area == "list"; }
  void FocusInputList() override { focus = "list"; }
  void FocusEntry() override { focus = "entry"; }
  void OpenDensityListForm() override { ++densityFormOpened; }
  void OpenCalcListForm(const std::string& text) override { calcListTexts.push_back(text); }
  void Close() override { closed = true; }

  std::string caption, picture, unit, entry, area = "none", areaText, focus;
  std::array<std::string, 4> labels{};
  std::array<bool, 4> enabled{true, true, true, true};
  bool densityUsable = true;
  int densityFormOpened = 0;
  std::vector<std::string> calcListTexts;
  bool closed = false;
};

class InertiaDialog : public testing_support::ToolFolderEnv {
 protected:
  // Opens calculator `kind` as the launcher does, with the saved texts of its
  // group, in unit system `system` (also the current record's).
  tools::InertiaCalc& Open(int16_t kind, int16_t system, std::array<std::string, 7> memo = {},
                           bool substitute = false, int16_t unitChoice = 0) {
    Use(0, system);
    view = std::make_unique<FakeInertiaView>();
    rows = std::make_unique<FakeListView>();
    densities = std::make_unique<FakeListView>();
    dialog = std::make_unique<tools::InertiaCalc>(*view, *rows, *densities);
    dialog->Load();
    dialog->InasyaKind = kind;
    dialog->UnitFlag = system;
    dialog->SubStitute = substitute;
    dialog->SelItemIndex = unitChoice;
    for (int i = 0; i < 6; ++i)
      dialog->InaDataValue += rt::Trim(memo[static_cast<std::size_t>(i)]) + "\r";
    EXPECT_TRUE(dialog->Activate());
    return *dialog;
  }
  // Closes the dialog and reads the saved texts back as the launcher does.
  std::array<std::string, 7> Close() {
    dialog->Unloading();
    std::array<std::string, 7> memo{};
    for (int16_t i = 0; i < 6; ++i) memo[static_cast<std::size_t>(i)] = dialog->resultInaData(i);
    return memo;
  }
  void Enter(int row, const std::string& text) {
    rows->selected = row + 1;
    dialog->RowSelected();
    view->entry = text;
    dialog->Set();
  }
  std::string Value(int row) const { return rows->rows.at(static_cast<std::size_t>(row))[2]; }

  std::unique_ptr<FakeInertiaView> view;
  std::unique_ptr<FakeListView> rows, densities;
  std::unique_ptr<tools::InertiaCalc> dialog;
};

TEST_F(InertiaDialog, LoadsTheKindsRowsWithTheirSavedValues) {
  Open(0, 0, {"100", "50", "200", "0.00785"});
  EXPECT_EQ(view->caption, Text(107));
  EXPECT_EQ(QTNMAIN::gInertiaGroup, 0);
  EXPECT_EQ(view->picture, manager->DataPath() + "GD2PIC0.BMP");
  ASSERT_EQ(rows->rows.size(), 4u);
  EXPECT_EQ(rows->rows[0], (std::vector<std::string>{"Outer diameter", "D1", "100.000", "mm"}));
  EXPECT_EQ(rows->rows[3][1], "ρ");
  EXPECT_EQ(Value(3), "0.00785");
  EXPECT_EQ(dialog->ItemCount(), 4);
  EXPECT_EQ(dialog->Values(), (std::vector<double>{100, 50, 200, 0.00785, 0}));
  // The first row is selected and shown in the entry line.
  EXPECT_EQ(view->labels[1], "Outer diameter D1");
  EXPECT_EQ(view->entry, "100.000");
  EXPECT_EQ(view->unit, "mm");
  EXPECT_EQ(view->labels[2], Text(1047));
  EXPECT_FALSE(view->enabled[View::kInputButton]);
  EXPECT_FALSE(view->enabled[View::kListButton]);
  EXPECT_FALSE(dialog->Activate());  // only the first activation loads

  Open(9, 1, {"98.0665", "0.3"});
  EXPECT_EQ(view->caption, Text(114));
  EXPECT_EQ(QTNMAIN::gInertiaGroup, 7);
  EXPECT_EQ(Value(0), "10.000");  // kgf
  EXPECT_EQ(rows->rows[0][3], QTNMAIN::gUnitNames[1][5][0]);
  EXPECT_EQ(view->labels[2], Text(1048));
}

TEST_F(InertiaDialog, ResultIsConvertedForDisplayAndHandedBackAtFullPrecision) {
  struct Case {
    int16_t kind, system;
    bool substitute;
    int16_t choice;
    double factor;
    int unitSystem, unitKind, unitAlt;
  };
  const Case cases[] = {
      {1, 0, true, 0, 1, 0, 7, 0},
      {1, 0, true, 1, 1.0 / 10000, 0, 7, 1},
      {1, 0, false, 1, 1, 0, 7, 0},  // no write-back: the first unit
      {1, 1, true, 0, 4, 1, 7, 0},
      {1, 1, true, 1, 4.0 / 10000, 1, 7, 1},
      {1, 2, true, 1, 23.730232 / 10000, 2, 7, 0},
      {9, 0, true, 1, 1, 0, 5, 0},
      {9, 1, true, 0, 1 / 9.80665, 1, 5, 0},
      {9, 2, true, 0, 0.22481, 2, 5, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " system " + std::to_string(c.system) +
                 " choice " + std::to_string(c.choice));
    const std::array<std::string, 7> memo =
        c.kind == 9 ? std::array<std::string, 7>{"123.4", "0.35"}
                    : std::array<std::string, 7>{"254", "0", "", "", "4.5359"};
    Open(c.kind, c.system, memo, c.substitute, c.choice);
    dialog->Calculate();
    const double si = dialog->Result().LineValues[0];
    const double shown = si * c.factor;
    EXPECT_NEAR(dialog->Result().Value / shown, 1, 1e-12);
    std::string text = rt::Format(shown, "###0.000");
    QTNMAIN::RightAlign(10, text);
    EXPECT_EQ(view->labels[2], Text(c.kind == 9 ? 1048 : 1047) +
                                   std::string(c.kind == 9 ? 5 : 6, ' ') + text + " " +
                                   QTNMAIN::gUnitNames[c.unitSystem][c.unitKind][c.unitAlt]);
    EXPECT_EQ(view->enabled[View::kInputButton], c.substitute);
    EXPECT_TRUE(view->enabled[View::kListButton]);
    EXPECT_EQ(dialog->Result().PdtName, tools::InertiaLayoutName(c.kind, c.system));
    dialog->Input();
    EXPECT_EQ(view->closed, c.substitute);
    EXPECT_EQ(dialog->ResultStatus, c.substitute);
    if (c.substitute) {
      EXPECT_NEAR(dialog->resultValue / shown, 1, 1e-12);
    }
  }
}

TEST_F(InertiaDialog, SecondInertiaUnitShowsThreeDecimalsButHandsBackTheWholeValue) {
  // J = (D1/10)^2 x W / 8 = 500 kg cm2.
  Open(1, 0, {"200", "0", "", "", "10"}, true, 1);
  dialog->Calculate();
  EXPECT_EQ(view->labels[2], Text(1047) + "      " + "     0.050 " + QTNMAIN::gUnitNames[0][7][1]);
  dialog->Input();
  EXPECT_DOUBLE_EQ(dialog->resultValue, 0.05);
  // 1.2 kg cm2 is 0.00012 in the second unit: shown as 0.000, handed back whole.
  Open(1, 0, {"200", "0", "", "", "0.024"}, true, 1);
  dialog->Calculate();
  EXPECT_NE(view->labels[2].find(" 0.000 "), std::string::npos);
  dialog->Input();
  EXPECT_NEAR(dialog->resultValue, 0.00012, 1e-15);
}

TEST_F(InertiaDialog, ResultsOfTenMillionAndMoreAreShownWhole) {
  Open(1, 0, {"2000", "0", "", "", "2000"});
  dialog->Calculate();
  EXPECT_EQ(view->labels[2], Text(1047) + "      10000000.000 " + QTNMAIN::gUnitNames[0][7][0]);
}

TEST_F(InertiaDialog, SetChecksTheEntryOfEachRow) {
  struct Case {
    int16_t kind;
    int row;
    std::string entry;
    int32_t message;       // 0: accepted
    std::string shown;     // the value column afterwards
    std::string entryBox;  // what the entry box shows afterwards ("" = not checked)
  };
  const Case cases[] = {
      {0, 1, "0", 0, "0.000", ""},
      {0, 1, "-1", 2145, "50.000", ""},
      {0, 0, "0", 2003, "100.000", ""},
      {0, 0, "-3", 2003, "100.000", ""},
      {0, 0, "0.0001", 2003, "100.000", "0.000"},
      {0, 1, "0.0001", 0, "0.000", ""},
      {0, 0, "abc", 2002, "100.000", ""},
      {0, 0, "/", 2002, "100.000", ""},
      {0, 0, "1/0", 2004, "100.000", ""},
      {0, 0, "12345/2", 2193, "100.000", ""},
      {0, 0, "1/4", 0, "0.250", ""},
      {0, 0, " 120.5 ", 0, "120.500", ""},
      {2, 3, "0", 0, "0.000", ""},
      {3, 2, "0", 0, "0.000", ""},
      {3, 3, "0", 2003, "0.000", ""},
      {9, 1, "1.5", 2018, "50.000", ""},  // a friction coefficient above 1
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("kind " + std::to_string(c.kind) + " row " + std::to_string(c.row) + " \"" +
                 c.entry + "\"");
    Open(c.kind, 0, {"100", "50", "200", "0.00785"});
    window.status.clear();
    Enter(c.row, c.entry);
    EXPECT_EQ(Value(c.row), c.shown);
    if (c.message == 0) {
      EXPECT_EQ(window.status, "");
      EXPECT_EQ(rows->selected, c.row + 2);  // on to the next row
      EXPECT_EQ(view->focus, "list");
    } else {
      EXPECT_EQ(window.status, Text(c.message));
      EXPECT_EQ(window.statusBack, rt::kLightRed);
      EXPECT_EQ(rows->selected, c.row + 1);
    }
    if (!c.entryBox.empty()) {
      EXPECT_EQ(view->entry, c.entryBox);
    }
  }
}

TEST_F(InertiaDialog, RangeTestIsTheQuantitys) {
  Open(9, 0);
  Enter(0, "5000000");
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(Value(0), "5000000.000");
  Enter(0, "10000000");
  EXPECT_EQ(window.status.rfind(Text(2022), 0), 0u);
  EXPECT_EQ(Value(0), "5000000.000");
}

TEST_F(InertiaDialog, SetOnTheLastRowGoesBackToTheFirstAndEnterWraps) {
  Open(7, 0, {"100", "100", "0.00785"});
  Enter(2, "0.0078");
  EXPECT_EQ(rows->selected, 1);
  EXPECT_EQ(view->entry, "100.000");
  rows->selected = 3;
  EXPECT_TRUE(dialog->InputListEnter());
  EXPECT_EQ(rows->selected, 1);
  EXPECT_TRUE(dialog->InputListEnter());
  EXPECT_EQ(rows->selected, 2);
  EXPECT_EQ(view->labels[1], "Height L");
}

// Every Set clears the shown result before it reads the entry: a refused
// entry, which changes no row, as much as a stored one. The refusal's numbered
// message stays in the status line the dialog shows.
TEST_F(InertiaDialog, EverySetClearsTheShownResultAndARefusalKeepsItsMessage) {
  struct Case {
    const char* entry;
    int32_t message;  // 0: stored
  };
  for (const Case c :
       {Case{"abc", 2002}, Case{"-3", 2003}, Case{"0", 2003}, Case{"", 2002}, Case{"12", 0}}) {
    SCOPED_TRACE(std::string("\"") + c.entry + "\"");
    Open(1, 0, {"200", "0", "", "", "10"}, true);
    dialog->Calculate();
    ASSERT_TRUE(view->enabled[View::kInputButton]);
    ASSERT_TRUE(view->enabled[View::kListButton]);
    ASSERT_NE(view->labels[2], Text(1047));
    Enter(2, c.entry);
    EXPECT_EQ(window.status, c.message == 0 ? "" : Text(c.message));
    if (c.message != 0) {
      EXPECT_EQ(window.statusBack, rt::kLightRed);
    }
    EXPECT_EQ(Value(2), c.message == 0 ? "12.000" : "10.000");
    EXPECT_FALSE(view->enabled[View::kInputButton]);
    EXPECT_FALSE(view->enabled[View::kListButton]);
    EXPECT_EQ(view->labels[2], Text(1047));
    EXPECT_EQ(dialog->Result().ResultText, "");
    dialog->CalcList();  // no result: nothing opens
    EXPECT_TRUE(view->calcListTexts.empty());
    dialog->Input();  // disabled: nothing happens
    EXPECT_FALSE(dialog->ResultStatus);
  }
}

TEST_F(InertiaDialog, FailedCalculationShowsItsMessageAndKeepsTheButtonsOff) {
  Open(0, 0, {"50", "50", "200", "0.00785"}, true);
  dialog->Calculate();
  EXPECT_EQ(window.status, Text(2004));
  EXPECT_FALSE(view->enabled[View::kInputButton]);
  EXPECT_FALSE(view->enabled[View::kListButton]);
  EXPECT_EQ(dialog->Result().ResultText, "");
}

TEST_F(InertiaDialog, KindsOfOneGroupShareTheirSavedInputs) {
  Open(0, 0);
  Enter(0, "100");
  Enter(1, "50");
  Enter(2, "200");
  Enter(3, "0.00785");
  std::array<std::string, 7> memo = Close();
  memo[4] = "7";
  EXPECT_EQ(memo[0], "100.000");
  EXPECT_EQ(memo[3], "0.00785");

  Open(1, 0, memo);
  EXPECT_EQ(Value(0), "100.000");
  EXPECT_EQ(Value(1), "50.000");
  EXPECT_EQ(Value(2), "7.000");
  Enter(2, "12");
  const std::array<std::string, 7> after = Close();
  EXPECT_EQ(after[2], "200.000");
  EXPECT_EQ(after[3], "0.00785");
  EXPECT_EQ(after[4], "12.000");

  // Kinds 2 and 3: a, b and e are shared, kind 3's mass goes to slot 5.
  Open(2, 0, {"10", "20", "30", "4", "0.0027"});
  Open(3, 0, Close());
  EXPECT_EQ(Value(0), "10.000");
  EXPECT_EQ(Value(2), "4.000");
  EXPECT_EQ(rows->rows[3][1], "W");
}

TEST_F(InertiaDialog, ValuesTypedInInchOrGravitationalUnitsComeBackUnchanged) {
  for (int16_t system : {int16_t{1}, int16_t{2}}) {
    for (int16_t kind : {int16_t{1}, int16_t{3}, int16_t{5}, int16_t{9}}) {
      SCOPED_TRACE("system " + std::to_string(system) + " kind " + std::to_string(kind));
      Open(kind, system);
      std::vector<std::string> typed;
      for (int r = 0; r < dialog->ItemCount(); ++r) {
        // Values a metric round trip to three decimals would change.
        const std::string value = r == 1 && kind == 9 ? "0.357" : std::to_string(1 + r) + ".002";
        Enter(r, value);
        typed.push_back(Value(r));
      }
      const std::array<std::string, 7> memo = Close();
      Open(kind, system, memo);
      for (int r = 0; r < dialog->ItemCount(); ++r)
        EXPECT_EQ(Value(r), typed[static_cast<std::size_t>(r)]);
    }
  }
}

TEST_F(InertiaDialog, SavedTextsAreMetricAndLeftAloneWhereNoRowUsesThem) {
  Open(1, 2, {"25.4", "0", "kept", "12.5", "0.45359", "x"});
  EXPECT_EQ(Value(0), "1.000");
  EXPECT_EQ(Value(2), "1.000");  // lb
  const std::array<std::string, 7> memo = Close();
  EXPECT_EQ(rt::Val(memo[0]), 25.4);
  EXPECT_EQ(rt::Val(memo[4]), 0.45359);
  EXPECT_EQ(memo[2], "kept");
  EXPECT_EQ(memo[3], "12.5");
  EXPECT_EQ(memo[5], "x");
  EXPECT_EQ(dialog->resultInaData(-1), "");
  EXPECT_EQ(dialog->resultInaData(7), "");
  // In SI a value the user set goes back as shown; one left alone goes back
  // as it came, so that opening and closing changes nothing.
  Open(1, 0, {"25.4", "", "", "", ""});
  Enter(1, "3");
  const std::array<std::string, 7> si = Close();
  EXPECT_EQ(si[0], "25.4");
  EXPECT_EQ(si[1], "3.000");
  EXPECT_EQ(si[4], "");
}

TEST_F(InertiaDialog, OpeningAndClosingHandsEverySavedTextBackUnchanged) {
  const std::array<std::string, 7> memo = {"12.5", "", "0.3", "7", "", "0.00785"};
  for (int16_t system : {int16_t{0}, int16_t{1}, int16_t{2}})
    for (int16_t kind = 0; kind < 10; ++kind) {
      Open(kind, system, memo);
      const std::array<std::string, 7> back = Close();
      for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(back[i], memo[i]) << "system " << system << " kind " << kind << " slot " << i;
    }
}

TEST_F(InertiaDialog, DensityListIsUsableOnlyOnTheDensityRow) {
  Open(2, 0);
  ASSERT_GT(densities->rows.size(), 3u);
  EXPECT_EQ(densities->rows[0], (std::vector<std::string>{"Steel", "0.00785", "kg/cm³"}));
  EXPECT_EQ(view->area, "list");
  EXPECT_EQ(view->areaText, Text(1061));
  EXPECT_FALSE(view->densityUsable);
  densities->selected = 3;
  Enter(0, "5");  // a length row: the list stays greyed, its selection as it was
  EXPECT_FALSE(view->densityUsable);
  EXPECT_EQ(densities->selected, 3);
  rows->selected = 5;
  dialog->RowSelected();
  EXPECT_TRUE(view->densityUsable);
  EXPECT_EQ(densities->selected, 1);
  densities->selected = 4;
  dialog->DensityClicked();
  EXPECT_EQ(view->entry, densities->rows[3][1]);
  dialog->DensityDoubleClicked();
  EXPECT_EQ(densities->rows[3][1], "0.0027");
  EXPECT_EQ(Value(4), "0.00270");
  EXPECT_EQ(rows->selected, 1);  // Set moved on, to the first row
  EXPECT_FALSE(view->densityUsable);

  Open(2, 2);
  EXPECT_EQ(densities->rows[0], (std::vector<std::string>{"Steel", "0.2836", "lb/in³"}));
  Open(5, 0);
  EXPECT_EQ(view->area, "note");
  EXPECT_EQ(view->areaText, Text(1049));
  for (int16_t kind : {int16_t{1}, int16_t{3}, int16_t{9}}) {
    Open(kind, 0);
    EXPECT_EQ(view->area, "hidden");
  }
}

TEST_F(InertiaDialog, EmptyEntryOnADensityRowOpensTheDensityList) {
  Open(0, 0, {"100", "50", "200", "0.00785"});
  Enter(3, "");
  EXPECT_EQ(view->densityFormOpened, 1);
  EXPECT_EQ(view->entry, "");
  EXPECT_EQ(Value(3), "0.00785");
  Enter(3, " / ");
  EXPECT_EQ(view->densityFormOpened, 2);
  Enter(2, "");
  EXPECT_EQ(view->densityFormOpened, 2);
  EXPECT_EQ(window.status, Text(2002));
}

TEST_F(InertiaDialog, ATypedDigitInAListStartsTheEntry) {
  Open(0, 0, {"100"});
  EXPECT_FALSE(dialog->ListCharacter("a", true));
  EXPECT_FALSE(dialog->ListCharacter("5", false));
  EXPECT_TRUE(dialog->ListCharacter("5", true));
  EXPECT_EQ(view->entry, "5");
  EXPECT_EQ(view->focus, "entry");
  EXPECT_FALSE(dialog->EntryFocused());  // the caret stays after the digit
  EXPECT_TRUE(dialog->EntryFocused());   // a later focus selects the whole text
  EXPECT_TRUE(dialog->ListCharacter(",", true));
  EXPECT_EQ(view->entry, ",");
}

TEST_F(InertiaDialog, CalculationListOpensWithTheTextOfItsLayout) {
  Open(0, 0, {"100", "50", "200", "0.00785"});
  dialog->Calculate();
  dialog->CalcList();
  ASSERT_EQ(view->calcListTexts.size(), 1u);
  EXPECT_EQ(view->calcListTexts[0],
            "Hollow cylinder, by density\r"
            "    J = ((3.1416 * ρ * (L / 10)) / 32) * ((D1 / 10)^4 - (D2 / 10)^4)\r"
            "      = ((3.1416 * 0.00785 * (200.000 / 10)) / 32) * ((100.000 / 10)^4 - (50.000 / "
            "10)^4)\r"
            "      = 144.501 [" +
                QTNMAIN::gUnitNames[0][7][0] + "]\r" + std::string(168, '-'));
}

// Each input is read as its SI text, as the formula text prints it: a solid
// steel cylinder of 9 x 27 in (228.600 x 685.800 mm, 0.00785 kg/cm³) gives by
// hand from its printed formula 34.2514 lb·ft², and shows 34.251, in the
// dialog and in its calculation list (the inputs taken at full precision gave
// 34.252).
TEST_F(InertiaDialog, InputsAreReadAsTheirSiTexts) {
  Open(0, 2);
  Enter(0, "9");
  Enter(1, "0");
  Enter(2, "27");
  Enter(3, "0.2836");
  dialog->Calculate();
  const tools::InertiaCalcResult& result = dialog->Result();
  ASSERT_EQ(result.FormulaLines[0], "((3.1416 * 0.28360 * 27.000) / 4608) * (9.000^4 - 0.000^4)");
  const double byHand = 3.1416 * 0.2836 * 27 / 4608 * std::pow(9.0, 4);
  ASSERT_EQ(rt::Format(byHand, "0.000"), "34.251");
  EXPECT_NEAR(result.LineValues[0], std::pow(22.86, 4) * 68.58 * 0.00785 * 3.1416 / 32, 1e-9);
  const std::string unit = QTNMAIN::gUnitNames[2][7][0];
  EXPECT_EQ(view->labels[2], Text(1047) + "      " + "    34.251 " + unit);
  dialog->CalcList();
  ASSERT_EQ(view->calcListTexts.size(), 1u);
  EXPECT_NE(view->calcListTexts[0].find("= 34.251 [" + unit + "]"), std::string::npos)
      << view->calcListTexts[0];
}

// A small inertia in lb·ft² keeps in the result line the four significant
// digits its calculation list keeps: a steel disc of 2 x 0.5 in shows
// 0.001547 lb·ft², not 0.002; a large one keeps three decimals.
TEST_F(InertiaDialog, ASmallInchInertiaShowsTheDigitsOfItsList) {
  const struct {
    int16_t kind;
    std::vector<std::string> entries;
  } cases[] = {{0, {"2", "0", "0.5", "0.2836"}}, {1, {"3", "1", "2.2"}}, {1, {"20", "0", "22"}}};
  const std::string unit = QTNMAIN::gUnitNames[2][7][0];
  for (const auto& c : cases) {
    Open(c.kind, 2);
    for (std::size_t r = 0; r < c.entries.size(); ++r) Enter(static_cast<int>(r), c.entries[r]);
    dialog->Calculate();
    dialog->CalcList();
    ASSERT_EQ(view->calcListTexts.size(), 1u);
    const std::string& list = view->calcListTexts[0];
    const std::size_t end = list.rfind(" [" + unit + "]");
    ASSERT_NE(end, std::string::npos) << list;
    const std::size_t start = list.rfind("= ", end) + 2;
    const std::string listed = list.substr(start, end - start);
    SCOPED_TRACE(listed);
    double value = 0;
    ASSERT_TRUE(rt::ParseLocaleNumber(listed, value));
    // Four significant digits below 0.1, three decimals above.
    if (value < 0.1) {
      const std::size_t first = listed.find_first_not_of("0.,");
      EXPECT_EQ(listed.size() - first, 4u);
    } else {
      EXPECT_EQ(listed.size() - listed.find_first_of(".,"), 4u);
    }
    std::string shown = dialog->Result().ResultText;
    EXPECT_EQ(rt::Trim(shown), listed);
    EXPECT_EQ(view->labels[2], Text(1047) + "      " + shown + " " + unit);
  }
}

// A data folder with the language and unit files but tables of the test's own.
class InertiaDialogOwnTables : public InertiaDialog {
 protected:
  void SetUp() override {
    InertiaDialog::SetUp();
    OwnFolder({});
  }
};

TEST_F(InertiaDialogOwnTables, WithoutTheItemTableNothingIsLostAndSetReports2001) {
  Open(0, 2, {"100", "50", "200", "0.00785"});
  EXPECT_TRUE(rows->rows.empty());
  EXPECT_TRUE(view->enabled[View::kSetButton]);
  EXPECT_EQ(view->area, "hidden");  // no density table either
  dialog->Set();
  EXPECT_EQ(window.status, Text(2001));
  dialog->Calculate();
  EXPECT_FALSE(view->enabled[View::kListButton]);
  const std::array<std::string, 7> memo = Close();
  EXPECT_EQ(memo[0], "100");
  EXPECT_EQ(memo[3], "0.00785");
}

TEST_F(InertiaDialogOwnTables, ShortItemTablesAndMissingLayouts) {
  // Nine rows: blocks of size 0, so every calculator is empty and Set is off.
  std::string nine;
  for (int i = 0; i < 9; ++i) nine += "\"Length L\",\"&HF001\"\r\n";
  folder.Write("CALWSET.TBL", nine);
  Open(0, 0);
  EXPECT_TRUE(rows->rows.empty());
  EXPECT_FALSE(view->enabled[View::kSetButton]);

  // Blocks of two rows: kind 0 lacks its length and density and cannot compute.
  std::string twenty;
  for (int i = 0; i < 20; ++i)
    twenty += "\"Diameter D" + std::to_string(i % 2 + 1) + "\",\"&HF001\"\r\n";
  folder.Write("CALWSET.TBL", twenty);
  Open(0, 0, {"100", "50"});
  EXPECT_EQ(rows->rows.size(), 2u);
  window.status.clear();
  dialog->Calculate();
  EXPECT_EQ(window.status, "");  // too few rows: no message
  EXPECT_FALSE(view->enabled[View::kListButton]);

  // A calculation whose layout file is missing reports it in a box.
  Open(1, 0, {"100", "50"});
  folder.Write("CALWSET.TBL", std::string());
  std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/CALWSET.TBL",
                             folder.Path() + "CALWSET.TBL",
                             std::filesystem::copy_options::overwrite_existing);
  Open(1, 0, {"100", "50", "", "", "3"});
  dialog->Calculate();
  ASSERT_TRUE(view->enabled[View::kListButton]);
  dialog->CalcList();
  EXPECT_TRUE(view->calcListTexts.empty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3021) + "\r\n" + folder.Path() + "INACAL2.PDT");
  EXPECT_EQ(ui.boxes[0].title, Text(3018));
  // An empty layout ends the click silently.
  folder.Write("INACAL2.PDT", "");
  dialog->CalcList();
  EXPECT_TRUE(view->calcListTexts.empty());
  EXPECT_EQ(ui.boxes.size(), 1u);
}

TEST_F(InertiaDialogOwnTables, RangeTestIgnoresTheMainWindowsParameterRows) {
  // An inertia row in every calculator. Row 0 of the main parameter list is an
  // inertia shown in its second unit, whose limit is far lower; the
  // calculator's row 0 is no row of that list.
  std::string rowsText;
  for (int i = 0; i < 10; ++i) rowsText += "\"Inertia J\",\"&HF017\"\r\n";
  folder.Write("CALWSET.TBL", rowsText);
  ASSERT_TRUE(manager->User().loadMechFile(manager->DataPath()));
  manager->User().SetMechListMap({5});
  Open(0, 0);
  QTNMAIN::gMechData[0].ParamUnit[5] = 1;
  Enter(0, "500000");
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(Value(0), "500000.000");
}

}  // namespace
