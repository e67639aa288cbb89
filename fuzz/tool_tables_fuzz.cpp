// The tables of the engineering tools, each read by its own tool and put to
// the tool's arithmetic: the friction and efficiency tables in the picker
// (every row chosen, the efficiencies ticked together, the bar moved to both
// ends), the travel table in the travel calculator (every model with the
// largest count in each row), the coupling table in its grid with the merged
// cells, and the item and density tables in the load-inertia calculator
// (every calculator with a value set on every row, calculated). The input is
// each table in turn; a damaged table must end as a read error, never as a
// fault of the arithmetic.
#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "fuzz_support.h"
#include "platform/message_box.h"
#include "services/globals.h"
#include "support/fake_setup_controls.h"
#include "tools/coef_picker.h"
#include "tools/coupling_table.h"
#include "tools/distance_calc.h"
#include "tools/inertia_calc.h"
#include "tools/tool_state.h"
#include "ui/session.h"

namespace {

// Every box answered with its first button.
class Answers final : public platform::UserInterface {
 public:
  int ShowMessage(platform::WindowRef, const std::string&, int32_t style,
                  const std::string&) override {
    return platform::FirstButtonOf(style);
  }
  int ShowPlainMessage(const std::string&, int32_t style, const std::string&) override {
    return platform::FirstButtonOf(style);
  }
  std::string WindowCaption(platform::WindowRef) override { return {}; }
  void SetBusyCursor(bool) override {}
  void Beep() override {}
};

// The calculator's window, showing nothing.
class QuietInertiaView final : public tools::InertiaFormView {
 public:
  platform::WindowRef Window() override { return nullptr; }
  void SetCaption(const std::string&) override {}
  void SetPicture(const std::string&) override {}
  void SetLabel(int, const std::string&) override {}
  void SetUnitLabel(const std::string&) override {}
  void SetEntry(const std::string& t) override { entry = t; }
  std::string Entry() const override { return entry; }
  void SetButtonEnabled(Button, bool) override {}
  bool ButtonEnabled(Button) const override { return true; }
  void ShowDensityList(const std::string&) override { densities = true; }
  void ShowDensityNote(const std::string&) override { densities = false; }
  void HideDensityArea() override { densities = false; }
  void SetDensityListUsable(bool) override {}
  bool DensityListVisible() const override { return densities; }
  void FocusInputList() override {}
  void FocusEntry() override {}
  void OpenDensityListForm() override {}
  void OpenCalcListForm(const std::string&) override {}
  void Close() override {}

  std::string entry;
  bool densities = false;
};

const char* const kTables[] = {"FRICTBL.DAT",  "EFFCTBL.DAT", "LENGTH_LM.MDT",
                               "MIKIPULI.TBL", "DENCTBL.DAT", "CALWSET.TBL"};

std::unique_ptr<CPrjManager> g_manager;
Answers g_answers;

void Picker(bool friction) {
  tools::CoefPicker p;
  p.Load();
  p.frictionalMode = friction;
  p.SubStitute = true;
  p.Activate(nullptr);
  for (int i = 0; i < tools::kCoefRows; ++i) {
    if (friction) {
      p.ChooseRow(i);
    } else {
      p.TickRow(i, true);
    }
    for (int32_t to : {p.BarMin(), p.BarMax(), p.BarMin() - 1, p.BarMax() + 1}) p.Scroll(to);
    p.SetPressed();
    fuzz::Require(p.Current() >= 0 || !p.SetEnabled(), "a negative value offered");
  }
}

void Travel() {
  tools::DistanceCalc calc;
  calc.Load(nullptr);
  for (int model = 0; model < static_cast<int>(calc.Table().size()); ++model) {
    calc.SelectModel(model);
    for (int row = 0; row < 4; ++row) {
      calc.SetCount(row, "999");
      calc.Validate(row);
    }
    calc.Calculate();
    calc.Unload();
  }
}

void Couplings() {
  tools::CouplingGrid grid = tools::NewCouplingGrid(false);
  tools::LoadCouplingTable(g_manager->DataPath() + "MIKIPULI.TBL", grid);
  tools::MergedCells(grid);
}

void Inertia() {
  for (int16_t kind = 0; kind < 10; ++kind)
    for (int16_t system : {int16_t{0}, int16_t{2}}) {
      QuietInertiaView view;
      testing_support::FakeListView rows, densities;
      tools::InertiaCalc calc(view, rows, densities);
      calc.Load();
      calc.InasyaKind = kind;
      calc.UnitFlag = system;
      calc.SubStitute = true;
      calc.InaDataValue = "100\r50\r200\r0.00785\r3\r";
      calc.Activate();
      for (int32_t item = 1; item <= rows.ItemCount(); ++item) {
        rows.selected = item;
        calc.RowSelected();
        // A density picked from the list where the row takes one.
        densities.selected = densities.ItemCount() > 0 ? 1 : 0;
        calc.DensityClicked();
        if (view.entry.empty()) view.entry = "12.5";
        calc.Set();
      }
      calc.Calculate();
      calc.CalcList();
      calc.Input();
      calc.Unloading();
      for (int16_t slot = 0; slot < 6; ++slot) calc.resultInaData(slot);
    }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  ResetSession();
  std::vector<std::string> replaced(std::begin(kTables), std::end(kTables));
  const std::string folder = fuzz::MirrorOfSysdata("tools", replaced);
  app::DataFolderProbe probe;
  probe.root = folder;
  g_manager = std::make_unique<CPrjManager>(probe);
  QTNMAIN::gPrjManager = g_manager.get();
  QTNMAIN::gDataDir = g_manager->DataPath();
  fuzz::Require(g_manager->initPublicData(4), "the data folder did not load");
  platform::InstallUi(&g_answers);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::WriteScratch("tools/input", fuzz::Text(data, size));
  QTNMAIN::gDistancePrimaryIndex = 0;
  QTNMAIN::gDistanceCounts.fill("");
  Picker(true);
  Picker(false);
  Travel();
  Couplings();
  Inertia();
  return 0;
}
