#pragma once
// A project manager started on a data folder as the program starts it (texts,
// mechanism table, units, catalog indexes), the code tables of kind 0 read,
// and the run state reset around each test.
#include <gtest/gtest.h>

#include "calc/load/travel_speed.h"

#include <filesystem>
#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/load/calc_inputs.h"
#include "calc/runs/selection_runs.h"
#include "calc/state/calc_arrays.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "data/catalog_globals.h"
#include "data/code_table_files.h"
#include "data/kdf_file.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace testing_support {

// A fresh session; the environment's test starts the program on a data folder.
class RunsEnv : public SessionTest {
 protected:
  // The travel step takes its gear entries from the motor catalog; the test
  // says whether the output counts as chosen automatically.
  static void OutputChosenAutomatically(bool automatic) {
    MSIZCAL::GearEntryServices s = MSIZCAL::CatalogGearEntries();
    s.outputAuto = [automatic] { return automatic; };
    MSIZCAL::InstallGearEntryServices(s);
  }

  // Starts the program's services on `folder` (ending without "/").
  void Start(const std::string& folder) {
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
  }

  // The program started on `folder` with kind 11 chosen: the linear indexes
  // and the kind's code tables.
  void StartLinear(const std::string& folder) {
    // A start after an earlier one in the same test reads the standard indexes.
    QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    Start(folder);
    QTNMAIN::gMechKind = 11;
    QTNMAIN::gAmpIndexFileName = "AMPINDX_LM.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX_LM.MDT";
    ASSERT_TRUE(manager->IdxFlLdCl(0));
    std::string error;
    QTNMAIN::IndexFileRead(11, 0, error);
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

  // What the calculate command clears before a run.
  static void ResetRunResults() {
    MSIZCAL::ResetRunResults();
    MSIZCAL::gCalcError = 0;
    MSIZCAL::gCalcStage = 0;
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

  static double R(int n) { return MSIZCAL::arrays::R(n); }
  static double X(int n) { return MSIZCAL::arrays::X(n); }

  FakeSettings settings;
  FakeUi ui;
  RecordingMainWindow window;
  TempDir dir;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
