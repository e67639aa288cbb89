#pragma once
// The main window's model started on a data folder with recording controls,
// boxes answered from a script and launchers that record what was opened.
#include <filesystem>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/prj_manager.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "runtime/number_text.h"
#include "services/globals.h"
#include "services/launchers.h"
#include "support/fake_desktop.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_main_controls.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/stand_in_launchers.h"
#include "support/temp_dir.h"
#include "ui/main/main_form.h"
#include "ui/main/main_state.h"
#include "ui/session.h"

namespace testing_support {

// A copy of the shipped data folder without its pictures and without the
// files named; the copy may then be changed freely.
class DataCopy {
 public:
  explicit DataCopy(const std::set<std::string>& leaveOut = {}) {
    for (const auto& entry : std::filesystem::directory_iterator(KALVE_SYSDATA)) {
      const std::string name = entry.path().filename().string();
      if (leaveOut.count(name) != 0 || entry.path().extension() == ".BMP") continue;
      // Folders (the help pages) come whole.
      std::filesystem::copy(entry.path(), std::filesystem::path(dir.Path()) / name,
                            std::filesystem::copy_options::recursive);
    }
  }
  std::string Path() const { return dir.Path(); }
  TempDir dir;
};

// What a program starting afresh holds before its main window loads: a fresh
// session (standard catalog indexes, the recent files on) with kind 0.
inline void ProgramStartState() {
  ResetSession();
  QTNMAIN::gMechKind = 0;
}

// The project manager the main window creates, on a data folder.
inline uimain::MainForm::ManagerFactory ManagerOn(const std::string& folder) {
  return [folder] {
    app::DataFolderProbe probe;
    probe.root = folder + "/none";
    probe.current = folder;
    return std::make_unique<CPrjManager>(probe);
  };
}

class MainFormEnv {
 public:
  MainFormEnv() {
    ProgramStartState();
    launchers = testing_support::StandInLaunchers();
    auto record = [this](const char* name) {
      return [this, name](platform::WindowRef) { launched.push_back(name); };
    };
    launchers.ShowGraphForm = record("graph");
    launchers.ShowCalcProcessForm = record("sheet");
    launchers.ShowVersionForm = record("version");
    launchers.ShowSplash = [this] { launched.push_back("splash"); };
    launchers.CloseSplash = [this] { launched.push_back("splash closed"); };
    launchers.CopyResultXml = [this](const std::string& model, const std::string& motor,
                                     const std::string& option) {
      launched.push_back("xml " + model + "|" + motor + "|" + option);
    };
  }
  ~MainFormEnv() {
    form.reset();
    ResetSession();
  }
  MainFormEnv(const MainFormEnv&) = delete;
  MainFormEnv& operator=(const MainFormEnv&) = delete;

  // Sets an installation setting ("Language", "Unit", ...) before the start.
  void Setting(const std::string& name, const std::string& value) {
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, name, value);
  }

  // Builds the model on the data folder and runs its Load event, then its
  // first Activate event unless told not to.
  uimain::MainForm& Start(const std::string& folder = KALVE_SYSDATA, bool activate = true) {
    form = std::make_unique<uimain::MainForm>(view, fakes.controls, fakes.menus, launchers,
                                              ManagerOn(folder));
    form->Form_Load();
    if (activate) form->Form_Activate();
    return *form;
  }

  CPrjManager& Manager() { return *form->Manager(); }
  MechRecord& Current() { return QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)]; }
  std::string Text(int n) { return Manager().Langs(n); }

  // Chooses entry `position` of setup list `index` as a user does.
  void Choose(int index, int position) {
    fakes.lstMODE[static_cast<std::size_t>(index)].SetListIndex(position);
    form->lstMODE_Click(index);
  }
  // The list position of a mechanism kind in the kind list.
  int PositionOfKind(int kind) {
    const auto& data = fakes.lstMODE[0].data;
    for (std::size_t i = 0; i < data.size(); ++i)
      if (data[i] == kind) return static_cast<int>(i);
    return -1;
  }
  void ClickManual() {
    fakes.optAUTO.value = 0;
    fakes.optMAN.value = 1;
    form->optMAN_Click();
  }
  void ClickAutomatic() {
    fakes.optMAN.value = 0;
    fakes.optAUTO.value = 1;
    form->optAUTO_Click();
  }
  void ClickDirectDrive(int16_t value) {
    fakes.chkDD.value = value;
    form->chkDD_Click();
  }

  FakeSettings settings;
  FakeUi ui;
  FakeDesktop desktop;
  FakeFileDialogs dialogs;
  FakeMainView view;
  FakeMainControls fakes;
  FormCtrls::Launchers launchers;
  std::vector<std::string> launched;
  std::unique_ptr<uimain::MainForm> form;
};

}  // namespace testing_support
