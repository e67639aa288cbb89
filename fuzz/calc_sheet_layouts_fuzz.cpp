// Calculation-sheet layouts ("PRICAL" files): the input is the layout of
// every mechanism kind and unit system in a copy of the shipped data folder,
// rendered into the sheet list and onto a printer that counts its lines. A
// layout the renderer cannot follow ends in a failed sheet, never in a fault.
#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "fuzz_support.h"
#include "results/calc_sheet/calc_sheet.h"
#include "services/globals.h"
#include "services/units_master.h"

namespace {

struct Printer : calc_sheet::SheetSink {
  void AddItem(const std::string&) override {}
  std::string UnitCnv() override { return "1/2"; }
  void LineChk(int16_t& lineCount) override {
    if (lineCount < 30000) ++lineCount;
  }
  void PrintLine(int16_t, const std::string&) override {}
  void PrintBlankLine() override {}
};

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartShippedManager();
  std::string error;
  fuzz::Require(QTNMAIN::LoadUnitNameFiles(QTNMAIN::gDataDir, error), "no unit names");
  std::vector<std::string> names;
  for (int kind = 0; kind < 12; ++kind)
    for (const char* suffix : {".PDT", "M.PDT", "i.PDT"})
      names.push_back("PRICAL" + std::to_string(kind + 1) + suffix);
  g_folder = fuzz::MirrorOfSysdata("layouts", names);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::WriteScratch("layouts/input", fuzz::Text(data, size));
  const std::string shipped = QTNMAIN::gDataDir;
  QTNMAIN::gDataDir = g_folder;
  for (int16_t kind : {0, 3, 8, 10, 11}) {
    QTNMAIN::gMechKind = kind;
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(kind)];
    r.MechKind = kind;
    r.UnitSystem = static_cast<int16_t>(size % 3);
    MSIZCAL::ClearCalcResults();
    MSIZCAL::gFormulaStep = 19;
    calc_sheet::ListSheet list;
    Printer printer;
    int16_t lines = 0;
    QTNMAIN::RenderCalcSheet(0, list, lines);
    QTNMAIN::RenderCalcSheet(1, printer, lines);
  }
  QTNMAIN::gMechKind = -1;
  QTNMAIN::gDataDir = shipped;
  return 0;
}
