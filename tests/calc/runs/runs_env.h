#pragma once
// A project manager started on a data folder as the program starts it (texts,
// mechanism table, units, catalog indexes), the code tables of kind 0 read,
// and the run state reset around each test.
#include <gtest/gtest.h>

#include "calc/load/travel_speed.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/globals.h"
#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/code_table_files.h"
#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "runtime/number_text.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/temp_dir.h"

namespace testing_support {

struct StatusWindow : app::MainWindowPort {
  std::string status;
  rt::Colour statusBack = 0;
  void PrjManager_OnStatusMessage(const std::string& t, rt::Colour back, rt::Colour) override {
    status = t;
    statusBack = back;
  }
};

class RunsEnv : public ::testing::Test {
 protected:
  void TearDown() override {
    MSIZCAL::InstallGearEntryServices({});
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gPrjManager = nullptr;
    app::InstallMainWindow(nullptr);
    MSIZCAL::ClearCalcResults();
    rt::SetDecimalSeparator('.');
  }

  // The travel step takes its gear entries from the motor catalog; the test
  // says whether the output counts as chosen automatically.
  static void OutputChosenAutomatically(bool automatic) {
    MSIZCAL::GearEntryServices s;
    s.outputAuto = [automatic] { return automatic; };
    MSIZCAL::InstallGearEntryServices(s);
  }

  // Starts the program's services on `folder` (ending without "/").
  void Start(const std::string& folder) {
    rt::SetDecimalSeparator('.');
    app::InstallMainWindow(&window);
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Language", "US");
    app::DataFolderProbe probe;
    probe.root = folder;
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    ASSERT_TRUE(manager->initPublicData(4));
    std::string error;
    QTNMAIN::IndexFileRead(0, 0, error);
    ASSERT_EQ(error, "");
    for (auto& r : QTNMAIN::gMechData) r = FileCtrls::NewMechRecord();
    QTNMAIN::gMultiAxisV5M.fill(0);
    QTNMAIN::gMultiAxisV6W.fill(0);
    QTNMAIN::gMultiAxisV8W.fill(0);
    ResetRunResults();
  }

  // A copy of the shipped data folder with the files of a fixture folder
  // laid over it.
  std::string Overlay(const std::string& fixture) {
    namespace fs = std::filesystem;
    const std::string target = dir.Path() + "data";
    fs::copy(KALVE_SYSDATA, target, fs::copy_options::recursive);
    if (fixture.empty()) return target;
    for (const auto& e : fs::directory_iterator(std::string(KALVE_FIXTURES) + "/" + fixture))
      fs::copy_file(e.path(), target + "/" + e.path().filename().string(),
                    fs::copy_options::overwrite_existing);
    return target;
  }

  static void ResetRunResults() {
    using namespace MSIZCAL;
    gSelMotorName.clear();
    gSelAmpName.clear();
    gSelOutput = 0;
    gSelRegenOption.clear();
    gRegenOptionUsed = 0;
    gGearText.clear();
    gWorkpieceLoaded = 0;
    gManualOutText.clear();
    gCalcError = 0;
    gCalcStage = 0;
  }

  // Makes `r` the current record of its kind and loads its pattern, as the
  // calculate command does before a run.
  static void MakeCurrent(const MechRecord& r) {
    QTNMAIN::gMechKind = r.MechKind;
    QTNMAIN::gMechData[static_cast<std::size_t>(r.MechKind)] = r;
    QTNMAIN::gPosPattern = PosPatternWork{};
    QTNMAIN::gSpdPattern = SpdPatternWork{};
    if (r.PatternKind == 0) QTNMAIN::LoadPosPattern();
    if (r.PatternKind == 1) QTNMAIN::LoadSpeedPattern();
  }

  static void RunAuto() {
    ResetRunResults();
    MSIZCAL::RunAutoSelection();
  }
  static void RunManual(double output) {
    ResetRunResults();
    QTNMAIN::gSelMotPower = output;
    MSIZCAL::RunManualSelection();
  }

  static double R(int n) { return MSIZCAL::gCalcResults[static_cast<std::size_t>(n)]; }
  static double X(int n) { return MSIZCAL::gCalcRaw[static_cast<std::size_t>(n)]; }

  FakeSettings settings;
  FakeUi ui;
  StatusWindow window;
  TempDir dir;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
