// Code tables of user files ("AMPCOMP.ADT", "MOTCOMP.MDT" and the output
// tables): the input is every one of them in a copy of the shipped data
// folder. They are read, looked up, and used to translate the shipped default
// machines as a file is read and written with them.
#include "data/code_table_files.h"
#include "data/code_tables.h"
#include "data/kdf_file.h"
#include "fuzz_support.h"
#include "services/globals.h"

namespace {

std::string g_folder;

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartShippedManager();
  g_folder = fuzz::MirrorOfSysdata(
      "codes", {"AMPCOMP.ADT", "MOTCOMP.MDT", "VOLCOMP.ADT", "VOLCOMP_DD.ADT", "VOLCOMP_LM.ADT"});
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::WriteScratch("codes/input", fuzz::Text(data, size));
  const std::string shipped = QTNMAIN::gDataDir;
  QTNMAIN::gDataDir = g_folder;
  for (int16_t kind : {0, 11})
    for (int16_t dd : {0, 1}) {
      std::string error;
      QTNMAIN::CodeTableSet set;
      QTNMAIN::ReadCodeTables(g_folder, kind, dd, set, error);
      QTNMAIN::IndexFileRead(kind, dd, error);
      QTNMAIN::GetDefaultVolCode();
      for (int16_t id = -1; id < 60; id += 7) QTNMAIN::FindAmpCompRow(id);
    }
  for (const char* machine : {"INIDT0.KDF", "INIDT3.KDF", "INIDT11.KDF"}) {
    MechRecord r = FileCtrls::NewMechRecord();
    if (FileCtrls::ReadKdfFile(g_folder + machine, 0, r) != 0) continue;
    FileCtrls::WriteKdfFile(fuzz::Scratch() + "translated.kdf", r);
  }
  QTNMAIN::gDataDir = shipped;
  return 0;
}
