#pragma once
// The selection dialogs' rules over a data folder: a machine of a kind with
// its series, output and torque-up choice, the option dialog opened as the
// series dialog opens it, and lookups of series by name.
#include <functional>
#include <string>

#include "data/amp_master.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/setup_state.h"
#include "services/series_exchange.h"
#include "support/catalog_env.h"
#include "support/fake_select_views.h"
#include "support/fake_ui.h"

namespace testing_support {

class SelectEnv : public CatalogEnv {
 protected:
  // Display position of a series by name; -1 when none has it.
  int16_t AmpPos(const std::string& name) {
    for (int16_t p = 0; p < Amp().count(); ++p)
      if (Amp().AmpSNames(p) == name) return p;
    return -1;
  }
  int16_t MotPos(const std::string& name) {
    for (int16_t p = 0; p < Mot().count(); ++p)
      if (Mot().MotSNames(p) == name) return p;
    return -1;
  }
  int16_t AmpId(const std::string& name) {
    return name.empty() ? int16_t{-1} : Amp().GetAmpDspToId(AmpPos(name));
  }
  int16_t MotId(const std::string& name) {
    return name.empty() ? int16_t{-1} : Mot().GetMotDspToId(MotPos(name));
  }

  // The current machine with its series and output (0 = chosen
  // automatically); the selection the main window would hand the dialogs.
  SeriesSelection Machine(const std::string& amp, const std::string& motor, double output,
                          int16_t torqueUp = 0) {
    MechRecord& r = QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)];
    const int16_t a = AmpId(amp);
    const int16_t m = MotId(motor);
    r.AmpCode = static_cast<int16_t>(0x100 + a + 1);
    r.MotorCode = static_cast<int16_t>(0x100 + m + 1);
    r.TorqueUp = torqueUp;
    r.OutPowerMode = output == 0 ? 1 : 2;
    r.OutPowerIndex = output == 0 ? int16_t{-1} : Mot().GetMotOutPowerIndex(output);
    QTNMAIN::gOutPowerAuto = output == 0 ? 1 : 0;
    QTNMAIN::gSelMotPower = output;
    SeriesSelection s;
    s.OutPower = output;
    s.AmpId = a;
    s.MotId = m;
    s.RpmNo = 0;
    s.GearDNo = 0;
    s.GearRateNo = 0;
    s.PriName = -1;
    s.TorqueUp = torqueUp;
    return s;
  }
  MechRecord& Record() { return QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)]; }

  // The option dialog on a motor series, opened as the series dialog opens
  // it: the motor series filtered by the amplifier and selected.
  bool Options(SeriesSelection& s, const std::function<void(FakeOptionView&)>& script,
               FakeOptionView* seen = nullptr) {
    Mot().InitSelectMotor(s.OutPower, Amp().GetAmpIdToDsp(s.AmpId), -1);
    Mot().ListIndex(Mot().GetMotIdToDsp(s.MotId));
    return RunOptionDialog(s, script, seen);
  }

  // The entry of a list whose text begins with `head`; -1 when none.
  static int32_t Entry(const FakeCombo& list, const std::string& head) {
    for (std::size_t i = 0; i < list.lines.size(); ++i)
      if (list.lines[i].rfind(head, 0) == 0) return static_cast<int32_t>(i);
    return -1;
  }

  FakeUi ui;
};

}  // namespace testing_support
