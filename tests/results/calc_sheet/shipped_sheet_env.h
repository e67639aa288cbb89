#pragma once
// The program's services started on the shipped data folder, a default
// machine of any kind run as the calculate command runs it, and its sheet.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "calc/runs/runs_env.h"
#include "data/mech_set.h"
#include "results/calc_sheet/calc_sheet.h"

namespace testing_support {

// The parameter of a kind that feeds calculation input `slot` (counted from
// 1); -1 when the kind has none.
inline int ParamOfSlot(int kind, int slot) {
  for (int n = 0; n < QTNMAIN::kMechRowsPerKind; ++n)
    if (QTNMAIN::MechSetOf(kind, n).Slot == slot) return n;
  return -1;
}

inline void SetSlot(MechRecord& r, int slot, const char* text) {
  const int n = ParamOfSlot(r.MechKind, slot);
  ASSERT_GE(n, 0) << "kind " << r.MechKind << " has no input " << slot;
  r.ParamText[static_cast<std::size_t>(n)] = text;
}

// The machine with a workpiece and an external force, so that the load cases
// of the sheet differ from one another.
inline MechRecord Loaded(MechRecord r) {
  const int kind = r.MechKind;
  if (kind == 10) {
    SetSlot(r, 154, "0.200");
    SetSlot(r, 155, "0.100");
  } else if (kind == 11) {
    r.ParamText[1] = "2.000";
    r.ParamText[2] = "10.000";
  } else if (kind == 3) {
    SetSlot(r, 152, "20.000");
  } else {
    SetSlot(r, 2, "5.000");
    if (kind != 4 && kind != 5 && kind != 7) SetSlot(r, 3, "20.000");
  }
  return r;
}

// The machine's positioning rows as a speed pattern: out, dwell, back, dwell.
inline MechRecord AsSpeedPattern(MechRecord r) {
  const std::string v = r.PosSpeed[0];
  const std::string back = "-" + v;
  const char* zero = "0.000";
  const std::string seg[8][3] = {
      {zero, v, "0.100"},    {v, v, "0.400"},       {v, zero, "0.100"},    {zero, zero, "0.500"},
      {zero, back, "0.100"}, {back, back, "0.400"}, {back, zero, "0.100"}, {zero, zero, "0.500"}};
  r.PatternKind = 1;
  r.SpdSpeedUnit = r.PosSpeedUnit;
  r.SpdGraphUnit = r.PosSpeedUnit;
  for (std::size_t k = 0; k < 8; ++k) {
    r.SpdStart[k] = seg[k][0];
    r.SpdEnd[k] = seg[k][1];
    r.SpdTime[k] = seg[k][2];
    r.SpdMass[k] = 1;
    r.SpdThrust[k] = 1;
  }
  r.SpdPatternDone = 1;
  return r;
}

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
