// The catalog masters with their lookups: the input is the amplifier index of
// one copy of the shipped data folder and the motor index of another. Each
// master loads it and answers every lookup and selection for every position
// around its index, as the selection dialogs and the runs ask them.
#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/mot_master.h"
#include "fuzz_support.h"
#include "platform/controls.h"
#include "services/globals.h"
#include "ui/session.h"

namespace {

struct Ports : controls::ListPort, controls::PictureButtonPort, controls::TextBoxPort {
  void Clear() override { count = 0; }
  void AddItem(const std::string&, int32_t) override { ++count; }
  void SetListIndex(int32_t) override {}
  int32_t ListCount() const override { return count; }
  void SetTextButtonCaption(const std::string&, const std::string&, const std::string&) override {}
  void SetEnabled(bool) override {}
  void SetText(const std::string&) override {}
  void SetSelStart(int32_t) override {}
  int32_t count = 0;
};

std::string g_ampFolder, g_motFolder;
CMotMaster* g_shippedMotors = nullptr;
CAmpMaster* g_shippedAmps = nullptr;

void AskAmplifiers(CAmpMaster& amp) {
  Ports ports;
  const int16_t n = amp.count();
  amp.InitSelectAmp(0.4, 0, 1);
  amp.InitSelectAmp(0, -1, 0);
  amp.MotSerchAmp("RW-ZL3");
  amp.GetVRSeriesName();
  for (int16_t p = -2; p <= n + 1; ++p) {
    const int16_t id = amp.GetAmpDtToId(p);
    amp.AmpSNames(p);
    amp.AmpDatFil(p);
    amp.GetAmpDtToDsp(p);
    amp.GetAmpDspToId(p);
    amp.GetAmpIdToDsp(id);
    amp.ChkAmpIdIn(id);
    amp.GetCATLDispName("", id);
    amp.IsSeriesAmpOutSupport(id, 0.4);
    amp.SetSelectPreview(p, ports, ports, 0, 0, "");
    amp.CheckMotSelect("RW-ZL3", 0.4, p, "RW-ZL3", 1);
    amp.CompareAmpSeriesRpm(p, 0.4, "RW-ZL", "3");
    if (p >= 0 && p <= n) amp.GetAmpIndxData(p);
    amp.ListIndex(p);
    amp.SubCount();
  }
  amp.IndexOfAmpComp(517);
}

// Selecting a series reads its motor data files, so the selections and their
// option lists are asked for the positions at both ends of the index and
// beyond them; the translations for every position.
void AskMotors(CMotMaster& mot) {
  Ports ports;
  const int16_t n = mot.count();
  mot.InitSelectMotor(0.4, 0, 0);
  mot.InitSelectMotor(0, -1, -1);
  mot.SetOutPowerList(ports, "W", "kW", 0);
  for (int16_t p = -2; p <= n + 1; ++p) {
    const int16_t id = mot.GetMotDtToId(p);
    mot.MotSNames(p);
    mot.GetMotDtToDsp(p);
    mot.GetMotDspToId(p);
    mot.GetMotIdToDsp(id);
    mot.ChkMotIdIn(id);
    mot.SetSelectPreview(p, ports, ports);
    if (p >= 0 && p <= n) mot.GetMotIndxData(p);
    for (int16_t e = -1; e <= 7; ++e) {
      mot.GetMotSeriesNameRpmD(p, e, "r/min");
      mot.GetMotGearName(p, e);
    }
  }
  for (int p : {-1, 0, 1, n - 1, int{n}}) {
    const auto dsp = static_cast<int16_t>(p);
    mot.CheckAmpSelect("QS-V8", 0.4, dsp, "RW-ZL3", 0);
    mot.ListIndex(dsp);
    for (int16_t e = -1; e <= 7; ++e) {
      mot.GetMotSeriesGearD(dsp, e, 0);
      mot.SetRpmDataList(0.4, 0, dsp, ports, "r/min");
      mot.SetGearDataList(e, ports);
      mot.SetGearRateList(0.4, e, 0, ports);
    }
    mot.IsBrkOptStatus();
    mot.GetCoolDataNum();
  }
  mot.IndexOfMotComp(517);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  // The program's start-up state: the catalog asks the current record (its
  // torque-up choice, ...) through the source a session installs.
  ResetSession();
  g_ampFolder = fuzz::MirrorOfSysdata("amp", {"AMPINDX.ADT"});
  g_motFolder = fuzz::MirrorOfSysdata("mot", {"MOTINDX.MDT"});
  QTNMAIN::gAmpIndexFileName = "AMPINDX.ADT";
  QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
  QTNMAIN::gDataDir = fuzz::Sysdata();
  QTNMAIN::gMechKind = 0;
  // Each fuzzed master meets the shipped other one.
  static CMotMaster motors;
  static CAmpMaster amps;
  fuzz::Require(motors.loadIndex(fuzz::Sysdata(), 0) && amps.loadIndex(fuzz::Sysdata()),
                "the shipped catalog did not load");
  g_shippedMotors = &motors;
  g_shippedAmps = &amps;
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  fuzz::WriteScratch("amp/input", text);
  fuzz::WriteScratch("mot/input", text);
  {
    CAmpMaster amp;
    amp.LinkMotorCatalog(g_shippedMotors);
    amp.loadIndex(g_ampFolder);
    AskAmplifiers(amp);
  }
  {
    CMotMaster mot;
    mot.LinkAmpCatalog(g_shippedAmps);
    mot.loadIndex(g_motFolder, 0);
    AskMotors(mot);
  }
  return 0;
}
