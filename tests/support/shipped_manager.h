#pragma once
// A project manager on the shipped data folder with all four language files
// loaded, kept in gPrjManager while it lives, and a main window that records
// the status bar.
#include <memory>
#include <string>

#include "app/globals.h"
#include "app/main_window_port.h"
#include "app/prj_manager.h"
#include "support/fake_settings.h"

namespace testing_support {

struct StatusRecorder : app::MainWindowPort {
  std::string text;
  rt::Colour back = 0;
  int calls = 0;
  void PrjManager_OnStatusMessage(const std::string& t, rt::Colour b, rt::Colour) override {
    text = t;
    back = b;
    ++calls;
  }
};

class ShippedManager {
 public:
  explicit ShippedManager(const std::string& folder = KALVE_SYSDATA) {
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
    QTNMAIN::gMechKind = -1;
    app::InstallMainWindow(&status);
  }
  ~ShippedManager() {
    app::InstallMainWindow(nullptr);
    QTNMAIN::gPrjManager = nullptr;
  }
  ShippedManager(const ShippedManager&) = delete;
  ShippedManager& operator=(const ShippedManager&) = delete;

  CPrjManager& operator*() { return *manager; }
  CPrjManager* operator->() { return manager.get(); }

  FakeSettings settings;  // before the manager: it reads the settings
  StatusRecorder status;
  std::unique_ptr<CPrjManager> manager;
};

}  // namespace testing_support
