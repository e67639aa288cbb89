// The lower half of the setup panel: the series buttons and the hint for a
// missing series, the pattern button with the positioning accuracy, and the
// check of a hand-chosen output against the chosen series.
#include <memory>
#include <string>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/series_selection_current.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/colour.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"
#include "ui/main/calculate_checks.h"
#include "ui/main/main_form.h"
#include "ui/main/manual_output_check.h"
#include "ui/pattern/pattern_editor_state.h"

namespace uimain {

namespace {

using QTNMAIN::gMechKind;

constexpr int kInPosAccuracy = 155;  // the positioning accuracy in gCalcInputs
// The one upper limit of the accuracy, compared with its metric value in
// every unit system.
constexpr double kAccuracyLimit = 999999.999;
constexpr int kKeyEnter = 13;

int16_t LowByte(int16_t code) {
  return static_cast<int16_t>(static_cast<uint16_t>(code) & 0xFF);
}

// Withdraws a series choice: the low byte (series Id + 1) only, so that the
// rated-speed entry or the variant bits stay.
void ClearSeries(int16_t& code) {
  code = static_cast<int16_t>(static_cast<uint16_t>(code) & 0xFF00);
}

std::string AccuracyText(double value) {
  std::string text = rt::Format(value, "#####0.000");
  QTNMAIN::RightAlign(11, text);
  return text;
}

}  // namespace

// --- Series ---------------------------------------------------------------------

void MainForm::cmdAMP_Click() {
  SelectAmpMotSeries(0);
}

void MainForm::cmdMOT_Click() {
  SelectAmpMotSeries(-1);
}

void MainForm::SelectAmpMotSeries(int16_t mode) {
  CMotMaster& mot = manager_->MotIndex();
  const bool manual = c_.optAUTO->Enabled() && c_.optAUTO->Value() == 0;
  double output = manual ? mot.MotOutPowers(static_cast<int16_t>(c_.lstMODE[3]->ListIndex())) : 0;
  SeriesSelection selection;
  if (!FormCtrls::GetSeriesSelection(output, selection)) return;
  int16_t changed = 0;
  if (launchers_.ShowAmpSelectForm(view_.Ref(), mode, selection, changed) != -1) return;
  if (changed == 1) {
    UpdateResultValue(0);
    MSIZCAL::gFormulaStep = 0;
  }
  if (!FormCtrls::SetSeriesSelection(selection, output)) return;
  MechRecord* r = Record();
  if (mode == -1 && (!c_.optAUTO->Enabled() || c_.optAUTO->Value() != 0) && r)
    r->OutPowerIndex = -1;
  SetModified();
  if (output == 0) TickOption(false);
  UpdateMechView(-1);
  ShowSeriesHint();
}

void MainForm::ShowSeriesHint() {
  if (!c_.optAUTO->Enabled() || !c_.optMAN->Enabled() || gMechKind < 0 ||
      manager_->User().Loaded() == 0)
    return;
  const MechRecord* r = Record();
  if (!r) return;
  const bool amp = LowByte(r->AmpCode) != 0, motor = LowByte(r->MotorCode) != 0;
  int number = 0;
  if (!amp && motor)
    number = 3086;
  else if (amp && !motor)
    number = 3087;
  else if (!amp && !motor)
    number = 3094;
  if (number != 0) SetStatus(Text(number), rt::QBColor(9));
}

// --- Pattern button and positioning accuracy ----------------------------------------

bool MainForm::StoreAccuracy(MechRecord& r) {
  const std::string entered = rt::Trim(c_.txtICHI->Text());
  double value = 0;
  int16_t error = 0;
  if (entered.empty())
    error = 206;
  else if (!rt::ParseLocaleNumber(entered, value))
    error = 2;
  // Kind 4 keeps its accuracy in its own unit whatever the unit system.
  const bool inches = AccelerationInInches(r, gMechKind);
  double metric = inches ? value * 25.4 : value;
  // A value in inches that still reads as the stored one keeps it: taking
  // it back would only add the rounding of the display to the record.
  if (error == 0 && inches &&
      rt::Format(value, "0.000") == rt::Format(rt::LocaleVal(r.PosAccuracy) / 25.4, "0.000"))
    metric = rt::LocaleVal(r.PosAccuracy);
  if (error == 0 && !(metric > 0 && metric <= kAccuracyLimit)) error = 205;
  if (error != 0) {
    QTNMAIN::ShowErrMsg(error);
    c_.txtICHI->SetFocus();
    return false;
  }
  const std::string stored = AccuracyText(metric);
  // The stored pattern keeps the acceleration it was solved with until the
  // editor solves it with this one.
  QTNMAIN::KeepSolvedAcceleration(r);
  MSIZCAL::gCalcInputs[kInPosAccuracy] = rt::RoundAt(metric, 3);
  // The accuracy is part of the record: a changed one must reach the save
  // question.
  if (stored != r.PosAccuracy) {
    r.PosAccuracy = stored;
    SetModified();
  }
  c_.txtICHI->SetText(AccuracyText(value));
  SettleTypedAcceleration();
  return true;
}

void MainForm::cmdICHI_Click() {
  MechRecord* r = Record();
  if (gMechKind < 0 || !r) return;
  if (c_.chkICHI->Value() != 0 && !StoreAccuracy(*r)) return;
  manager_->User().SetHideGearIndex(gMechKind);
  QTNMAIN::gSettleDlgState = 0;
  QTNMAIN::gRespSelect[static_cast<std::size_t>(gMechKind)] = r->RespLevel;
  bool changed = false;
  if (r->PatternKind == 0)
    changed = launchers_.ShowPosPatternForm(view_.Ref());
  else if (r->PatternKind == 1)
    changed = launchers_.ShowSpeedPatternForm(view_.Ref());
  if (changed) {
    r->RespLevel = QTNMAIN::gRespSelect[static_cast<std::size_t>(gMechKind)];
    SetModified();
    UpdateResultValue(0);
  }
  UpdateMechView(-1);
}

void MainForm::txtICHI_GotFocus() {
  const std::string text = c_.txtICHI->Text();
  const std::string trimmed = rt::Trim(text);
  if (trimmed != text) c_.txtICHI->SetText(trimmed);
}

void MainForm::txtICHI_Change() {
  // A typed acceleration is kept by the next save; until then it is a change
  // the save question must not let go unasked.
  const MechRecord* r = Record();
  if (!r || c_.chkICHI->Value() == 0) return;
  if (!typed_.before || typed_.kind != gMechKind) {
    typed_.kind = gMechKind;
    typed_.wasModified = manager_->User().ItemModify(gMechKind);
    typed_.before = std::make_unique<MechRecord>(*r);
  }
  SetModified();
}

void MainForm::SettleTypedAcceleration() {
  if (!typed_.before) return;
  const int16_t kind = typed_.kind;
  if (kind >= 0 && kind < 13 &&
      QTNMAIN::gMechData[static_cast<std::size_t>(kind)] == *typed_.before)
    manager_->User().ItemModify(kind, typed_.wasModified);
  typed_ = {};
}

bool MainForm::StoreTypedAcceleration() {
  MechRecord* r = Record();
  if (!r || c_.chkICHI->Value() == 0 || !c_.txtICHI->Visible()) return true;
  return StoreAccuracy(*r);
}

void MainForm::txtICHI_KeyPress(int& keyCode) {
  if (keyCode != kKeyEnter) return;
  keyCode = 0;
  SetStatus("", rt::kSysButtonFace);
  c_.cmdICHI->SetFocus();
}

// --- Manual output check -------------------------------------------------------------

void MainForm::CheckManualOutPower() {
  if (!c_.optMAN->Enabled() || c_.optMAN->Value() == 0 || gMechKind < 0 ||
      manager_->User().Loaded() == 0)
    return;
  MechRecord* r = Record();
  if (!r) return;
  CAmpMaster& amp = manager_->AmpIndex();
  CMotMaster& mot = manager_->MotIndex();
  const double output = mot.MotOutPowers(static_cast<int16_t>(c_.lstMODE[3]->ListIndex()));
  if (QTNMAIN::gSelMotPower != output) r->PrintNameNo = -1;

  if (LowByte(r->AmpCode) != 0 &&
      !amp.IsSeriesAmpOutSupport(static_cast<int16_t>(LowByte(r->AmpCode) - 1), output))
    ClearSeries(r->AmpCode);

  if (LowByte(r->MotorCode) != 0) {
    const int16_t motId = static_cast<int16_t>(LowByte(r->MotorCode) - 1);
    const int16_t motPos = mot.GetMotIdToDsp(motId);
    const bool listed = mot.IsSeriesMotOutSupport(mot.MotSNames(motPos), output);
    const bool gearFits = manager_->User().ComapreGearRate(output);
    if (!listed || !gearFits) {
      ClearSeries(r->MotorCode);
      mot.ClearLastMotOption();
      r->TorqueUp = 0;
    } else {
      // The motor data file's name depends on the amplifier series: take the
      // record's, not whichever a run or another window looked up last.
      const int16_t ampId = static_cast<int16_t>(LowByte(r->AmpCode) - 1);
      QTNMAIN::gAmpSeries = AmpSeriesRecord{};
      if (ampId >= 0 && amp.ChkAmpIdIn(ampId)) {
        amp.GetAmpIndxData(amp.GetAmpIdToDsp(ampId));
        QTNMAIN::gAmpSeries = QTNMAIN::gAmpIndexRec;
      }
      // Each test works with the series read above, also after an earlier
      // one withdrew the choice.
      if (ChkMotDataOutPower(*manager_, *r, motId, output) != 0) {
        ClearSeries(r->MotorCode);
        mot.ClearLastMotOption();
      }
      if (gMechKind == 11 && ChkLinearMotOutPower(mot, *r, motPos, output) != -1) {
        ClearSeries(r->MotorCode);
        mot.ClearLastMotOption();
      }
      if (r->TorqueUp == 1 &&
          ChkAmpMotDataOutPower(*manager_, *r, motId, output, amp.GetAmpIdToDsp(ampId)) != 0) {
        ClearSeries(r->MotorCode);
        mot.ClearLastMotOption();
        r->TorqueUp = 0;
      }
    }
  }
  UpdateMechView(-1);
  ShowSeriesHint();
}

}  // namespace uimain
