// Start-up, shut-down and the document commands of the main window's model.
#include <gtest/gtest.h>

#include "support/main_form_env.h"

using testing_support::MainFormEnv;

TEST(MainFormStartup, DefaultMachineIsShownAfterTheFirstActivation) {
  MainFormEnv env;
  auto& form = env.Start();
  auto& f = env.fakes;
  EXPECT_EQ(env.view.centred, 1);
  EXPECT_FALSE(env.view.offScreen);
  EXPECT_EQ(form.mDataReady, -1);
  EXPECT_EQ(form.mUpdating, 0);
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  EXPECT_EQ(f.lstMODE[0].ListIndex(), 0);
  EXPECT_TRUE(f.lstMODE[0].enabled);
  EXPECT_GT(f.lstDAT.ItemCount(), 0);
  EXPECT_TRUE(f.pnlIMGVIEW.picture.find("MCHPIC11.BMP") != std::string::npos)
      << f.pnlIMGVIEW.picture;
  EXPECT_FALSE(f.lblIMGMSG.text.empty());
  EXPECT_FALSE(f.lblSERIES[1].text.empty());
  EXPECT_FALSE(f.lblRESULT[0].text.empty());
  EXPECT_EQ(f.lblSTARTUS.text, " " + env.Text(2080));
  EXPECT_TRUE(env.ui.boxes.empty()) << env.ui.boxes[0].text;
  for (auto& s : env.launched) std::cout << s << "\n";
  std::cout << "caption " << env.view.caption << " cmdRES " << f.cmdRES.enabled << " ICHI "
            << f.cmdICHI.upImage << "\n";
  for (int i = 0; i < 25; ++i) std::cout << i << ": " << f.lblRESULT[i].text << "\n";
  for (int i = 0; i < 10; ++i) std::cout << "S" << i << ": " << f.lblSERIES[i].text << "\n";
  for (auto& l : f.lstMODE[3].lines) std::cout << "[" << l << "] ";
  std::cout << f.lstMODE[3].index << "\n";
}
