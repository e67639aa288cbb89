#pragma once
// The program's services started on the shipped data folder, a default
// machine of any kind run as the calculate command runs it, and its sheet.
#include <filesystem>
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"
#include "results/calc_sheet/calc_sheet.h"

namespace testing_support {

class ShippedSheetEnv : public RunsEnv {
 protected:
  void TearDown() override {
    QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    QTNMAIN::gIrmsCheck = 0;
    RunsEnv::TearDown();
  }

  // The services started for `kind` (the linear catalog for kind 11).
  void StartFor(int kind) {
    QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    Start(KALVE_SYSDATA);
    // The main window reads the unit names of every system at start-up.
    std::string error;
    ASSERT_TRUE(QTNMAIN::LoadUnitNameFiles(manager->DataPath(), error)) << error;
    if (kind != 11) return;
    QTNMAIN::gMechKind = 11;
    QTNMAIN::gAmpIndexFileName = "AMPINDX_LM.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX_LM.MDT";
    ASSERT_TRUE(manager->IdxFlLdCl(0));
    QTNMAIN::IndexFileRead(11, 0, error);
  }

  static MechRecord Shipped(int kind) {
    MechRecord r = FileCtrls::NewMechRecord();
    EXPECT_EQ(FileCtrls::ReadKdfFile(
                  std::string(KALVE_SYSDATA) + "/INIDT" + std::to_string(kind) + ".KDF", 0, r),
              0);
    return r;
  }

  // Runs `r` in the given unit system with automatic output, as the
  // calculate command does.
  void RunIn(MechRecord r, int16_t unitSystem) {
    r.UnitSystem = unitSystem;
    MakeCurrent(r);
    RunAuto();
  }

  // The data folder becomes a copy of the shipped one without `file`.
  void DataFolderWithout(const std::string& file) {
    const std::string folder = Overlay("");
    std::filesystem::remove(folder + "/" + file);
    QTNMAIN::gDataDir = folder + "/";
  }

  static std::vector<std::string> ListSheetLines(calc_sheet::SheetResult* result = nullptr) {
    calc_sheet::ListSheet sheet;
    int16_t count = 0;
    const calc_sheet::SheetResult r = QTNMAIN::RenderCalcSheet(0, sheet, count);
    if (result) *result = r;
    return sheet.lines;
  }
};

}  // namespace testing_support
