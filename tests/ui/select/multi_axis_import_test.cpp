// A shipped default machine sized on the QS-V5M line, saved as the main
// window saves it, and taken into the option calculator from its file.
#include <gtest/gtest.h>

#include <string>

#include "data/qso_file.h"
#include "print/print_env.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_owner.h"
#include "support/temp_dir.h"
#include "ui/select/multi_axis_option_form.h"

namespace {

// A view with no window of its own: focus, centring and pending paints do nothing, and Window
// gives the test owner for dialogs.
struct View : uiselect::MultiAxisOptionView {
  platform::WindowRef Window() override { return testing_support::AnOwner(); }
  void SetFocus(uiselect::OptionField) override {}
  void CentreOnOwner() override {}
  void LetPendingPaint() override {}
};

class SizedImport : public testing_support::PrintEnv {
 protected:
  // Tool mode and index are globals; resetting them keeps later tests from opening in this test's
  // mode.
  void TearDown() override {
    QTNMAIN::gOptionToolMode = 0;
    QTNMAIN::gOptionToolIndex = 0;
    PrintEnv::TearDown();
  }
  testing_support::FakeFileDialogs dialogs;
  testing_support::TempDir dir;
};

TEST_F(SizedImport, ACalculatedFileFillsTheSelectedRowWithGroupOne) {
  constexpr int16_t kQsV5M = 7, kRwZla = 7;
  MechRecord& r = Record(0);
  // Each code packs 1 in the high byte and the position plus one in the low byte: 256 + 7 + 1 =
  // 264.
  r.AmpCode = static_cast<int16_t>((1 << 8) + kQsV5M + 1);
  r.MotorCode = static_cast<int16_t>((1 << 8) + kRwZla + 1);
  Calculate(0);
  ASSERT_EQ(QTNMAIN::gMultiAxisV5M[0], -1);
  ASSERT_FALSE(r.ResultMotor.empty());
  ASSERT_EQ(r.ResultAmp.rfind("QS-V5M", 0), 0u) << r.ResultAmp;
  const std::string path = dir.Path() + "sized.KDF";
  int16_t saved = 0;
  ASSERT_TRUE(User().SaveUserData(testing_support::AnOwner(), path, saved));
  // A copy of the record as sized, to compare with what the import reads back.
  const MechRecord sized = r;

  // Mode 1 is the window this file fits; mode 0 below is the V6W one that refuses it.
  QTNMAIN::gOptionToolMode = 1;
  QTNMAIN::gOptionToolIndex = 0;
  View view;
  uiselect::MultiAxisOptionForm form(*manager, view);
  form.Load();
  form.Activate();
  // Row 3 is selected, so the import fills row 3, while row 0 is what the V6W check reads.
  form.optJIKU_Click(3);
  // The path is queued before ReadSizingFile shows its open dialog, which takes it.
  dialogs.Pick(path);
  form.ReadSizingFile();
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_EQ(dialogs.shown[0].dialog.Filter,
            "KDF or QTN files (*.KDF, *.QTN)|*.kdf;*.qtn|All files (*.*)|*.*");
  // The row holds the motor model up to the first space of the sized result.
  EXPECT_EQ(form.mOption.Motor[3], sized.ResultMotor.substr(0, sized.ResultMotor.find(' ')));
  EXPECT_EQ(form.mOption.Group[3], "1");
  EXPECT_NE(form.mOption.DriveUnit[3], "");
  EXPECT_EQ(form.mOption.DriveUnit[3].rfind("QS-V5M-", 0), 0u);
  EXPECT_FALSE(form.mOption.CycleTime[3].empty());
  EXPECT_TRUE(form.mModified);
  // What the row holds is the sizing's own result, to the table's decimals.
  double energy = 0;
  // The sized energy is read as a file number and formatted with "##0.000" to match the row's
  // text.
  rt::ParseFileNumber(sized.ResultRegen[0], energy);
  EXPECT_EQ(form.mOption.Energy[3], rt::Format(energy, "##0.000"));

  // The row calculates.
  form.cmdKAICAL_Click();
  EXPECT_EQ(form.LastResult().stop, uiselect::RegenStop::None);
  EXPECT_FALSE(form.lblRBPOW.empty());

  // The same file in a V6W window does not fit.
  QTNMAIN::gOptionToolMode = 0;
  uiselect::MultiAxisOptionForm v6(*manager, view);
  v6.Load();
  v6.Activate();
  dialogs.Pick(path);
  v6.ReadSizingFile();
  // The V6W window shows text 2250 in the status and leaves row 0's motor empty.
  EXPECT_EQ(printWindow.status, manager->Langs(2250));
  EXPECT_EQ(v6.mOption.Motor[0], "");
}

}  // namespace
