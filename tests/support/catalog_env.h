#pragma once
// The project manager started on a data folder with both catalogs loaded, as
// the catalog viewer and the option calculator find them: the rotary index,
// or the linear one while kind 11 is current. Copies of the shipped folder
// let a test change one file.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/prj_manager.h"
#include "data/catalog_globals.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace testing_support {

class CatalogEnv : public SessionTest {
 protected:
  struct Status : RecordingMainWindow {
    std::string text;
    rt::Colour back = 0;
    void PrjManager_OnStatusMessage(const std::string& t, rt::Colour b, rt::Colour) override {
      text = t;
      back = b;
    }
  };

  void TearDown() override {
    QTNMAIN::gMechKind = -1;
    QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
    QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
    QTNMAIN::gPrjManager = nullptr;
    app::InstallMainWindow(nullptr);
    rt::SetDecimalSeparator('.');
    SessionTest::TearDown();
  }

  // Starts on a folder (ending without "/") with the mechanism kind current;
  // kind 11 loads the linear catalog. The language setting as given. A
  // folder with files taken away loads incompletely; `complete` says whether
  // that is a failure.
  void Start(const std::string& folder = KALVE_SYSDATA, int16_t kind = 0,
             const std::string& language = "US", bool complete = true) {
    rt::SetDecimalSeparator('.');
    app::InstallMainWindow(&status);
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Language", language);
    app::DataFolderProbe probe;
    probe.root = folder;
    manager = std::make_unique<CPrjManager>(probe);
    QTNMAIN::gPrjManager = manager.get();
    const bool loaded = manager->initPublicData(4);
    if (complete) {
      ASSERT_TRUE(loaded);
    }
    if (kind == 11) {
      QTNMAIN::gAmpIndexFileName = "AMPINDX_LM.ADT";
      QTNMAIN::gMotIndexFileName = "MOTINDX_LM.MDT";
      QTNMAIN::gMechKind = 11;
      ASSERT_TRUE(manager->IdxFlLdCl(0));
    }
    QTNMAIN::gMechKind = kind;
  }

  // A copy of the shipped folder to change files in; returns its path
  // (without the final "/").
  std::string Copy() {
    const std::string target = dir.Path() + "data";
    std::filesystem::copy(KALVE_SYSDATA, target, std::filesystem::copy_options::recursive);
    return target;
  }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  static void Write(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
  }
  // Replaces the first occurrence of a text in a file of the copy.
  static void Patch(const std::string& path, const std::string& what, const std::string& with) {
    std::string text = Read(path);
    const std::size_t at = text.find(what);
    ASSERT_NE(at, std::string::npos) << what << " in " << path;
    text.replace(at, what.size(), with);
    Write(path, text);
  }

  CAmpMaster& Amp() { return manager->AmpIndex(); }
  CMotMaster& Mot() { return manager->MotIndex(); }
  std::string Text(int32_t n) { return manager->Langs(n); }

  // The catalog type of a series and a rated-speed entry text; -1 when none.
  int16_t TypeOf(const std::string& series, const std::string& rpm = "") {
    const auto& types = Mot().CatalogTypes();
    for (int16_t i = 0; i < Mot().CatalogTypeCount(); ++i) {
      const CatalogTypeRecord& t = types[static_cast<std::size_t>(i)];
      if (t.SeriesName == series && (rpm.empty() || t.RpmText == rpm)) return i;
    }
    ADD_FAILURE() << "no catalog type " << series << " " << rpm;
    return -1;
  }

  FakeSettings settings;  // before the manager: it reads the settings
  Status status;
  TempDir dir;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
