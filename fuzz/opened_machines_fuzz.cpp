// A machine file that reads is then used: the main window opens it (the
// record, its catalog indexes, its out-of-range values asked for again), its
// Calculate runs the sizing, and its pattern button opens the pattern editor,
// which loads the record's rows, solves or checks them, draws them and stores
// them, after which Calculate runs once more on what the editor stored.
// Whatever the file holds, nothing may crash or hang, and a run that ends
// without an error shows finite numbers only.
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "data/setup_state.h"
#include "fuzz_support.h"
#include "platform/message_box.h"
#include "services/globals.h"
#include "support/main_form_env.h"
#include "support/null_pattern_windows.h"
#include "ui/pattern/ichi_form.h"
#include "ui/pattern/patern_form.h"
#include "ui/pattern/pattern_editor_state.h"
#include "ui/pattern/speed_form.h"

namespace {

// Boxes answered as a user who keeps going: the save question before another
// file opens is answered No (nothing is written), every other box with its
// first button.
class Answers final : public platform::UserInterface {
 public:
  int ShowMessage(platform::WindowRef, const std::string&, int32_t style,
                  const std::string&) override {
    return Answer(style);
  }
  int ShowPlainMessage(const std::string&, int32_t style, const std::string&) override {
    return Answer(style);
  }
  std::string WindowCaption(platform::WindowRef) override { return {}; }
  void SetBusyCursor(bool) override {}
  void Beep() override {}

 private:
  static int Answer(int32_t style) {
    if ((style & 0xF) == platform::MB_YESNOCANCEL) return platform::IDNO;
    return platform::FirstButtonOf(style);
  }
};

class IchiWindow final : public testing_support::NullIchiWindow {
 public:
  explicit IchiWindow(editors::IchiForm& form) : form_(form) {}
  // The settling-time dialog: opened and left with OK on what it shows.
  void ShowPaternForm() override {
    editors::PaternForm d(form_);
    d.Load();
    d.Activate();
    d.OkClick();
  }

 private:
  editors::IchiForm& form_;
};

// The positioning editor as the launcher opens it; then Calculate, the graph
// and OK, as a user who accepts what it shows.
bool OpenPosEditor() {
  if (FormCtrls::gPatternDlgOpen != 0) return false;
  FormCtrls::gPatternDlgOpen = 1;
  editors::IchiForm form;
  IchiWindow window(form);
  form.SetWindow(&window);
  form.Load();
  if (!form.Unloaded()) form.Activate();
  if (!form.Unloaded()) form.CalcClick();
  if (!form.Unloaded()) form.GraphClick();
  if (!form.Unloaded()) form.OkClick();
  if (!form.Unloaded()) form.CancelClick();
  FormCtrls::gPatternDlgOpen = 0;
  return form.ResultUpdate();
}

bool OpenSpeedEditor() {
  if (FormCtrls::gPatternDlgOpen != 0) return false;
  FormCtrls::gPatternDlgOpen = 1;
  editors::SpeedForm form;
  testing_support::NullSpeedWindow window;
  form.SetWindow(&window);
  form.Load();
  if (!form.Unloaded()) form.Activate();
  if (!form.Unloaded()) form.GraphClick();
  if (!form.Unloaded()) form.OkClick();
  if (!form.Unloaded()) form.CancelClick();
  FormCtrls::gPatternDlgOpen = 0;
  return form.ResultUpdate();
}

bool Finite(double v) {
  return std::isfinite(v);
}

bool NumberText(const std::string& text) {
  for (const char* bad : {"inf", "nan", "INF", "NAN", "Inf", "NaN"})
    if (text.find(bad) != std::string::npos) return false;
  return true;
}

// KALVE_FUZZ_TELL=1 tells on stderr how far an input came (replaying one).
void Tell(const char* step) {
  static const bool tell = std::getenv("KALVE_FUZZ_TELL") != nullptr;
  if (!tell) return;
  std::fprintf(stderr, "%s: kind %d, done %d, error %d, stage %d, motor '%s'\n", step,
               QTNMAIN::gMechKind, MSIZCAL::gCalcDone, MSIZCAL::gCalcError, MSIZCAL::gCalcStage,
               MSIZCAL::gSelMotorName.c_str());
}

// A run that ended without an error shows numbers, and so does the record.
void RequireFiniteResults() {
  if (MSIZCAL::gCalcDone != 1 || MSIZCAL::gCalcError != 0) return;
  for (double v : MSIZCAL::gCalcResults.Values())
    fuzz::Require(Finite(v), "a result is not finite");
  for (double v : MSIZCAL::gCalcRaw) fuzz::Require(Finite(v), "a raw result is not finite");
  const MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)];
  for (const auto* row :
       {&r.ResultInertia, &r.ResultPeak, &r.ResultRms, &r.ResultCurrent, &r.ResultRegen})
    for (const std::string& t : *row)
      fuzz::Require(NumberText(t), "a result shown in the record is not a number");
}

struct Session {
  Session() {
    env.launchers.ShowPosPatternForm = [](platform::WindowRef) { return OpenPosEditor(); };
    env.launchers.ShowSpeedPatternForm = [](platform::WindowRef) { return OpenSpeedEditor(); };
    // An out-of-range value of the file: the user types 1 once; asked again,
    // closes the box, and the file is not taken.
    env.launchers.ShowLoadCheckForm = [this](platform::WindowRef, const std::string&,
                                             const std::string&, std::string& value, bool& closed) {
      if (asked++ > 0) {
        closed = true;
        return false;
      }
      value = "1";
      return true;
    };
    env.Start(fuzz::Sysdata());
    platform::InstallUi(&answers);
  }

  void Use(const std::string& path) {
    asked = 0;
    uimain::MainForm& form = *env.form;
    form.OpenDataFile(path);
    const int16_t kind = QTNMAIN::gMechKind;
    if (kind < 0 || QTNMAIN::gPrjManager->User().FileName(kind) != path) {
      Tell("not opened");
      return;
    }
    // Only what the user can press: a disabled button does nothing.
    testing_support::FakeMainControls& c = env.fakes;
    if (c.cmdRES.enabled) {
      form.cmdRES_Click();
      Tell("calculated");
      RequireFiniteResults();
    }
    if (c.cmdICHI.enabled) form.cmdICHI_Click();
    if (c.cmdRES.enabled) {
      form.cmdRES_Click();
      Tell("edited and calculated");
      RequireFiniteResults();
    }
  }

  Answers answers;
  testing_support::MainFormEnv env;
  int asked = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  // One window for the run, as a user opens one file after another: a fresh
  // one for every input costs more than the rest of the work. An input given
  // alone (a finding replayed) runs on a fresh window.
  static Session session;
  const std::string text(fuzz::Text(data, size));
  session.Use(fuzz::WriteScratch("input.KDF", text));
  session.Use(fuzz::WriteScratch("input.QTN", text));
  return 0;
}
