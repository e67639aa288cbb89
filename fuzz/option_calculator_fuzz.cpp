// The option calculator of every multi-axis line given any option file or
// sizing file: a file it refuses leaves the axis table as it was, and a table
// it takes calculates to a result or to a reported stop.
#include "app/prj_manager.h"
#include "data/qso_file.h"
#include "fuzz_support.h"
#include "platform/file_dialogs.h"
#include "services/globals.h"
#include "ui/select/multi_axis_option_form.h"

namespace {

struct View final : uiselect::MultiAxisOptionView {
  platform::WindowRef Window() override { return nullptr; }
  void SetFocus(uiselect::OptionField) override {}
  void CentreOnOwner() override {}
  void LetPendingPaint() override {}
};

// Open boxes that pick the input; save boxes that are cancelled.
struct Dialogs final : platform::FileDialogs {
  std::string pick;
  bool ShowOpen(platform::WindowRef, platform::FileDialog& d) override {
    d.FileName = pick;
    return true;
  }
  bool ShowSave(platform::WindowRef, platform::FileDialog&) override { return false; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  fuzz::StartShippedManager();
  static Dialogs dialogs;
  platform::InstallFileDialogs(&dialogs);
  const std::string qso = fuzz::WriteScratch("input.QSO", fuzz::Text(data, size));
  const std::string kdf = fuzz::WriteScratch("input.KDF", fuzz::Text(data, size));
  const int16_t lines[][2] = {{1, 0}, {0, 0}, {0, 1}, {2, 0}, {2, 1}};
  for (const auto& line : lines) {
    QTNMAIN::gOptionToolMode = line[0];
    QTNMAIN::gOptionToolIndex = line[1];
    View view;
    uiselect::MultiAxisOptionForm form(*QTNMAIN::gPrjManager, view);
    form.Load();
    form.Activate();
    const MultiAxisOptionRecord before = form.mOption;
    dialogs.pick = qso;
    form.OpenOptionFile();
    if (form.mFileName.empty())
      fuzz::Require(form.mOption.Motor == before.Motor && form.mOption.Energy == before.Energy &&
                        form.mOption.CycleTime == before.CycleTime &&
                        form.mOption.Group == before.Group,
                    "a refused option file changed the axis table");
    form.cmdKAICAL_Click();

    const MultiAxisOptionRecord table = form.mOption;
    form.optJIKU_Click(0);
    dialogs.pick = kdf;
    form.ReadSizingFile();
    if (form.mOption.Motor[0] != table.Motor[0] || form.mOption.CycleTime[0] != table.CycleTime[0])
      fuzz::Require(uiselect::CheckAxisRow(form.RowOf(0)) == uiselect::RegenStop::None,
                    "an imported row is one the calculation cannot take");
    form.cmdKAICAL_Click();
    form.Unload(true);
  }
  QTNMAIN::gOptionToolMode = 0;
  QTNMAIN::gOptionToolIndex = 0;
  platform::InstallFileDialogs(nullptr);
  return 0;
}
