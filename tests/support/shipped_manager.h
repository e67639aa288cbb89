#pragma once
// A fresh session with a project manager on the shipped data folder, all
// four language files loaded, kept in gPrjManager while it lives, and a main
// window that records what the core shows. For tests whose fixture is the
// manager itself: it resets the session when it starts and when it ends.
#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "services/globals.h"
#include "support/fake_main_window.h"
#include "support/fake_settings.h"
#include "ui/session.h"

namespace testing_support {

class ShippedManager {
 public:
  explicit ShippedManager(const std::string& folder = KALVE_SYSDATA) {
    ResetSession();
    app::DataFolderProbe probe;
    probe.root = folder + "/none";
    probe.current = folder;
    manager = std::make_unique<CPrjManager>(probe);
    for (auto [file, base] : {std::pair<const char*, int>{"SUBFRM.CHR", 1000},
                              {"ERRMESG.CHR", 2000},
                              {"MESGCHR.CHR", 3000}})
      manager->LangList().loadLangFile(manager->DataPath() + file, base);
    QTNMAIN::gPrjManager = manager.get();
    QTNMAIN::gDataDir = manager->DataPath();
    app::InstallMainWindow(&window);
  }
  ~ShippedManager() { ResetSession(); }
  ShippedManager(const ShippedManager&) = delete;
  ShippedManager& operator=(const ShippedManager&) = delete;

  CPrjManager& operator*() { return *manager; }
  CPrjManager* operator->() { return manager.get(); }

  FakeSettings settings;  // before the manager: it reads the settings
  RecordingMainWindow window;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
