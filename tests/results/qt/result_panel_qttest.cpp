// The result panel of the real main window after a check of a chosen output:
// the warning box and the red judgement label, kept through a saved file, and
// the rows written again in another unit system.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QImage>
#include <QLabel>
#include <QRadioButton>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/run_calculation.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/amp_master.h"
#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "results/advice_notes.h"
#include "results/judgement_warnings.h"
#include "results/result_presentation.h"
#include "services/globals.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/main_form_env.h"
#include "support/main_window_env_qt.h"
#include "support/screenshots_qt.h"
#include "support/temp_dir.h"
#include "ui/main/main_state.h"
#include "ui/main/qt/main_window.h"
#include "app/qt/control_adapters.h"

namespace {

const QColor kRed(255, 0, 0);
const QColor kBlack(0, 0, 0);

class ResultPanelWindow : public testing_support::MainWindowTest {
 protected:
  // Checks the output at `position` of the output list on the current
  // record and presents the outcome as the calculate command does after a
  // checked output passed.
  bool CheckOutput(uimain::frmMAIN& w, int position) {
    w.optMAN->click();
    w.lstMODE[3]->setCurrentIndex(position);
    w.Model().UpdateMechView(-1);
    QTNMAIN::LoadPosPattern();
    ui.boxes.clear();
    return MSIZCAL::RunCalculation(MSIZCAL::RunMode::ChosenOutput, w.Ref(), [] {
      QTNMAIN::ShowResults("on");
      QTNMAIN::gResultShown = 1;
      QTNMAIN::ShowRunWarnings(true);
      QTNMAIN::ShowAdviceNotes();
    });
  }

  testing_support::TempDir dir;
};

TEST_F(ResultPanelWindow, AMotorTooSmallForItsInertiaIsRedAndStaysRedInTheSavedFile) {
  uimain::frmMAIN& w = Open();
  // The 100 W motor of the default ball screw: its inertia ratio is over the
  // allowed ratio, its torques pass.
  ASSERT_TRUE(CheckOutput(w, 1));
  ASSERT_EQ(MSIZCAL::gCalcError, 0);
  ASSERT_EQ(MSIZCAL::gJudgeInertia, 1);
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(929));
  EXPECT_EQ(ui.boxes[0].style, platform::MB_OK | platform::MB_ICONEXCLAMATION);
  for (std::size_t i = 1; i < ui.boxes.size(); ++i)
    EXPECT_EQ(ui.boxes[i].title, QTNMAIN::gPrjManager->Langs(3037)) << ui.boxes[i].text;

  EXPECT_EQ(Colour(w.lblRESULT[7]), kRed);
  for (int label : {11, 15, 19}) EXPECT_EQ(Colour(w.lblRESULT[label]), kBlack) << label;
  MechRecord& r = QTNMAIN::gMechData[0];
  EXPECT_EQ(r.ResultInertiaColor, "255");
  EXPECT_EQ(r.ResultPeakColor, "0");
  EXPECT_EQ(Caption(w.lblRESULT[1]), r.ResultMotor);
  EXPECT_EQ(r.ResultMotor, "RW-ZL0103 [100 W]");
  EXPECT_EQ(r.ResultAmp.rfind(MSIZCAL::gSelAmpName, 0), 0u);
  EXPECT_EQ(r.ResultAmp.substr(r.ResultAmp.find(' ')), " " + MSIZCAL::gSelRegenOption);
  EXPECT_FALSE(Caption(w.lblRESULT[3]).empty());
  EXPECT_EQ(Caption(w.lblRESULT[7]), r.ResultInertia[2]);
  EXPECT_NE(r.ResultInertia[2].find("29.7"), std::string::npos) << r.ResultInertia[2];
  testing_support::SaveGrab(w, "results_inertia_warning");

  // Saved, the panel cleared, and the file read back as the current record.
  const std::string file = dir.Path() + "small.KDF";
  dialogs.Pick(file);
  w.mnuSAVEKDF->trigger();
  ASSERT_TRUE(std::filesystem::exists(file));
  w.Model().UpdateResultValue(0);
  EXPECT_EQ(Colour(w.lblRESULT[7]), kBlack);
  EXPECT_EQ(Caption(w.lblRESULT[1]), "");

  MechRecord loaded = FileCtrls::NewMechRecord();
  ASSERT_EQ(FileCtrls::ReadKdfFile(file, 0, loaded), 0);
  FileCtrls::FixLoadedRecord(loaded, 0);
  EXPECT_EQ(loaded.ResultInertiaColor, "255");
  EXPECT_EQ(loaded.ResultMotor, "RW-ZL0103 [100 W]");
  r = loaded;
  w.Model().UpdateMechView(0);
  w.Model().UpdateResultValue(1);
  EXPECT_EQ(Colour(w.lblRESULT[7]), kRed);
  EXPECT_EQ(Caption(w.lblRESULT[1]), "RW-ZL0103 [100 W]");
  EXPECT_EQ(Caption(w.lblRESULT[7]), loaded.ResultInertia[2]);
  testing_support::SaveGrab(w, "results_inertia_warning_reopened");
}

// Each caption in front of a value is drawn whole: nothing of it lies on the
// panel's left edge, where a caption wider than its place would be cut.
TEST_F(ResultPanelWindow, EveryCaptionOfTheResultsIsDrawnWhole) {
  uimain::frmMAIN& w = Open();
  ASSERT_TRUE(CheckOutput(w, 1));
  QWidget* panel = w.pnlFRAME[5];
  const QImage image = panel->grab().toImage();
  const QRgb back = image.pixel(panel->width() - 2, panel->height() / 2);
  ASSERT_FALSE(Caption(w.lblRESULT[24]).empty());
  for (int i : {0, 2, 4, 8, 12, 16, 20, 24}) {
    QLabel* label = w.lblRESULT[static_cast<std::size_t>(i)];
    if (label->text().trimmed().isEmpty()) continue;  // a row this result does not show
    bool inked = false, onEdge = false;
    for (int y = label->y(); y < label->y() + label->height(); ++y) {
      onEdge = onEdge || image.pixel(0, y) != back;
      for (int x = label->x(); x < label->x() + label->width(); ++x)
        inked = inked || image.pixel(x, y) != back;
    }
    EXPECT_TRUE(inked) << i << " " << Caption(label);
    EXPECT_FALSE(onEdge) << i << " " << Caption(label);
  }
  testing_support::SaveGrab(w, "results_captions");
}

// On a multi-axis line the fourth row shows the regenerative energy in J,
// the ratio being the option calculator's: its caption names the energy and
// is drawn whole at the panel's own size.
TEST_F(ResultPanelWindow, AMultiAxisLineNamesTheEnergyItShowsInTheFourthRow) {
  uimain::frmMAIN& w = Open();
  // An amplifier of the QS-V8W line.
  CAmpMaster& amps = QTNMAIN::gPrjManager->AmpIndex();
  int16_t line = -1;
  for (int16_t p = 0; p < amps.count(); ++p)
    if (amps.AmpSNames(p) == "QS-V8W2-B") line = amps.GetAmpDspToId(p);
  ASSERT_GE(line, 0);
  MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)];
  r.AmpCode = static_cast<int16_t>((r.AmpCode & 0xFF00) | (line + 1));
  ASSERT_TRUE(CheckOutput(w, 1)) << MSIZCAL::gCalcMessages[0];
  ASSERT_EQ(QTNMAIN::gMultiAxisV8W[static_cast<std::size_t>(QTNMAIN::gMechKind)], -1);
  w.Model().UpdateResultValue(2);
  EXPECT_EQ(Caption(w.lblRESULT[18]), "[J]");
  auto* caption = dynamic_cast<uiqt::FittingLabel*>(w.lblRESULT[16]);
  ASSERT_NE(caption, nullptr);
  EXPECT_EQ(Caption(caption), QTNMAIN::gPrjManager->Langs(69));
  EXPECT_EQ(caption->PaintFont(), caption->font());
  testing_support::SaveGrab(w, "results_multi_axis_caption");
}

TEST_F(ResultPanelWindow, TheUnitSwitchWritesTheRowsInInchAndLeavesTheLines) {
  uimain::frmMAIN& w = Open();
  ASSERT_TRUE(CheckOutput(w, 4));
  ASSERT_EQ(MSIZCAL::gCalcError, 0);
  const std::string motor = Caption(w.lblRESULT[1]), amp = Caption(w.lblRESULT[3]);
  const std::string peakSi = Caption(w.lblRESULT[10]), inertiaSi = Caption(w.lblRESULT[6]);
  ASSERT_FALSE(motor.empty());

  for (auto& record : QTNMAIN::gMechData) record.UnitSystem = 2;
  QTNMAIN::ShowResults("Uchg");
  EXPECT_EQ(Caption(w.lblRESULT[1]), motor);
  EXPECT_EQ(Caption(w.lblRESULT[3]), amp);
  EXPECT_NE(Caption(w.lblRESULT[10]), peakSi);
  EXPECT_NE(Caption(w.lblRESULT[6]), inertiaSi);
  EXPECT_NE(Caption(w.lblRESULT[10]).find("lbf"), std::string::npos) << Caption(w.lblRESULT[10]);
  EXPECT_EQ(QTNMAIN::gMechData[0].ResultPeak[1], Caption(w.lblRESULT[10]));
  testing_support::SaveGrab(w, "results_inch");
}

}  // namespace
