// The main window's entries of the regenerative option calculator: each
// names the multi-axis line and model before the calculator opens.
#include <gtest/gtest.h>

#include <vector>

#include "data/qso_file.h"
#include "support/main_form_env.h"

namespace {

TEST(MainFormOptionTool, EachEntryNamesItsLineAndModel) {
  testing_support::MainFormEnv env;
  env.Start();
  struct Opened {
    int16_t mode, index;
  };
  std::vector<Opened> opened;
  env.form->Launchers().ShowMultiAxisOptionForm = [&](platform::WindowRef) {
    opened.push_back({QTNMAIN::gOptionToolMode, QTNMAIN::gOptionToolIndex});
  };
  QTNMAIN::gOptionToolIndex = 1;
  env.form->mnuROPTION_Click(0);  // the V8W submenu opens nothing
  EXPECT_TRUE(opened.empty());
  EXPECT_EQ(QTNMAIN::gOptionToolIndex, 0);
  env.form->mnuROPTION_Click(2);
  env.form->mnuROPTION3_Click(1);
  env.form->mnuROPTION4_Click(0);
  env.form->mnuROPTION4_Click(1);
  ASSERT_EQ(opened.size(), 4u);
  const Opened expected[] = {{1, 0}, {0, 1}, {2, 0}, {2, 1}};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(opened[i].mode, expected[i].mode) << i;
    EXPECT_EQ(opened[i].index, expected[i].index) << i;
  }

  // The second-generation line serves no linear servo motor.
  opened.clear();
  QTNMAIN::gMechKind = 11;
  env.form->mnuROPTION_Click(2);
  EXPECT_TRUE(opened.empty());
  ASSERT_FALSE(env.ui.boxes.empty());
  EXPECT_EQ(env.ui.boxes.back().text, env.Text(3111));
  EXPECT_EQ(env.ui.boxes.back().title, env.Text(1121));
}

}  // namespace
