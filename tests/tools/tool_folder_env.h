#pragma once
// The shipped data folder with its texts and units, and a way to swap it for
// a folder that holds the same language and unit files but tables of the
// test's own.
#include <filesystem>
#include <memory>
#include <string>

#include "support/temp_dir.h"
#include "support/units_env.h"

namespace testing_support {

class ToolFolderEnv : public UnitsEnv {
 protected:
  // From now on the data folder is a fresh one that holds `files` (name,
  // content) beside copies of the language and unit files.
  void OwnFolder(std::initializer_list<std::pair<const char*, std::string>> files) {
    for (const char* f :
         {"MAINFRM.CHR", "SUBFRM.CHR", "ERRMESG.CHR", "MESGCHR.CHR", "UNITCHR0.CHR", "UNITCHR1.CHR",
          "UNITCHR2.CHR", "UNITSUB.CHR", "UNITCNV.DAT", "MECHSET.TBL"})
      std::filesystem::copy_file(std::string(KALVE_SYSDATA) + "/" + f, folder.Path() + f,
                                 std::filesystem::copy_options::overwrite_existing);
    for (const auto& [name, content] : files) folder.Write(name, content);
    app::DataFolderProbe probe;
    probe.root = folder.Path();
    manager = std::make_unique<CPrjManager>(probe);
    const std::string d = manager->DataPath();
    manager->LangList().loadLangFile(d + "SUBFRM.CHR", 1000);
    manager->LangList().loadLangFile(d + "ERRMESG.CHR", 2000);
    manager->LangList().loadLangFile(d + "MESGCHR.CHR", 3000);
    ASSERT_TRUE(manager->Units().loadUnitsFiles(d));
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = d;
  }
  std::string Text(int n) const { return manager->Langs(n); }

  TempDir folder;
};

}  // namespace testing_support
