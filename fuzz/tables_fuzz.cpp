// Tables of the data folder: the mechanism table, the five tool and print
// tables, the unit names and the unit-conversion table with the converter
// working on the lists it gives. The input is each table in turn.
#include <filesystem>

#include "data/mech_set.h"
#include "data/tool_tables.h"
#include "data/user_master.h"
#include "fuzz_support.h"
#include "services/units_master.h"

namespace {

struct Combo : app::ListTarget {
  void Clear() override {}
  void AddItem(const std::string&) override {}
  void SetListIndex(int) override {}
};

// Every table holds one more row than its count (the option symbol table
// counts its last index), one empty row after a failure.
template <typename Row>
void RequireTable(int16_t rc, const std::vector<Row>& rows) {
  fuzz::Require(rc >= 0 || rc == -4, "an unknown result of a table reader");
  fuzz::Require(rows.size() == (rc < 0 ? 1u : static_cast<std::size_t>(rc) + 1),
                "a table of the wrong size");
}

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  g_folder = fuzz::Scratch() + "tables/";
  std::filesystem::create_directories(g_folder);
  for (const char* name : {"MECHSET.TBL", "UNITCHR0.CHR", "UNITCHR1.CHR", "UNITCHR2.CHR",
                           "UNITSUB.CHR", "UNITCNV.DAT"})
    std::filesystem::create_symlink("input.dat", g_folder + name);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("tables/input.dat", fuzz::Text(data, size));
  {
    std::vector<CalcItemDef> rows;
    RequireTable(FileCtrls::ReadCalwSetTable(path, rows), rows);
  }
  {
    std::vector<DensityEntry> rows;
    RequireTable(FileCtrls::ReadDensityTable(path, rows), rows);
  }
  {
    std::vector<CoefRange> rows;
    RequireTable(FileCtrls::ReadToolTable(path, rows), rows);
  }
  {
    std::vector<CalcLayoutRow> rows;
    RequireTable(FileCtrls::ReadInertiaCalcLayout(path, rows), rows);
  }
  {
    std::vector<OptionItemRow> rows;
    RequireTable(FileCtrls::ReadOptionSymbolTable(path, rows), rows);
  }
  {
    std::vector<MechSetRow> rows;
    FileCtrls::ReadMechSetTable(path, rows);
    CUserMaster user;
    user.loadMechFile(g_folder);
  }
  {
    std::string error;
    QTNMAIN::LoadUnitNameFiles(g_folder, error);
    CUnitsMaster units;
    units.loadUnitsFiles(g_folder);
    for (int16_t kind = -1; kind <= 6; ++kind) {
      Combo a, b;
      const int16_t n = units.SetUnitsCnvList(kind, a, b);
      // The first entries and the ones around the end of the list.
      for (int from : {-1, 0, 1, 2, n - 1, int{n}})
        for (int to : {-1, 0, 1, 2, n - 1, int{n}}) {
          std::string result;
          for (const char* typed : {"1", "0.001", "1E300", "12.50"})
            units.CalcUnitCnvMain(typed, static_cast<int16_t>(from), static_cast<int16_t>(to),
                                  result);
        }
    }
  }
  return 0;
}
