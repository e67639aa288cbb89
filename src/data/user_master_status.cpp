// The series texts and result texts of the current machine, the validity of
// shown results, and the gear-ratio check of a new manual output.
#include <utility>

#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalogs.h"
#include "data/entry_text.h"
#include "data/gear_head.h"
#include "data/mech_record.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "data/series_selection_current.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "runtime/codes.h"
#include "runtime/fault.h"
#include "runtime/index.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"

namespace {

using app::Text;
using rt::U;

using rt::HighByte;
using rt::LowByte;

// The hook lives in a function-local static, so it exists on first use and stays empty until
// InstallPrepareChosenMotor fills it.
std::function<bool()>& PrepareHook() {
  static std::function<bool()> hook;
  return hook;
}

using catalog::WithoutCode;
using catalog::WithoutEveryCode;

}  // namespace

// Replaces any earlier hook. It must be installed before ComapreGearRate runs, which raises
// kObjectNotSet while the hook is empty.
void CUserMaster::InstallPrepareChosenMotor(std::function<bool()> prepare) {
  PrepareHook() = std::move(prepare);
}

// Slots 1 and 3 to 9 hold the amp name, motor series, gear head, ratio, brake, cooling, throttle
// name and a fixed text. Slots 0 and 2 are not written here. Returns true only when there is a
// motor index, the selection was read and Success is set.
bool CUserMaster::UpdateSeriesStatus(bool Success, double MotOutPower) {
  // Resizing keeps the existing texts, so a slot that no branch writes below keeps its previous
  // value.
  mSeriesStatus.resize(10);
  mSeriesStatus[8].clear();
  mSeriesStatus[9] = Text(1228);
  CAmpMaster* ampIndex = catalog::AmpIndex();
  CMotMaster* motIndex = catalog::MotIndex();
  // The last motor options are rebuilt from the slots after the branch below, including on the
  // failure path.
  if (motIndex) motIndex->ClearLastMotOption();

  SeriesSelection sel;
  bool result = false;
  if (motIndex && FormCtrls::GetSeriesSelection(MotOutPower, sel) && Success) {
    result = true;
    CAmpMaster& amp = *ampIndex;
    CMotMaster& mot = *motIndex;
    const int16_t a = amp.GetAmpIdToDsp(sel.AmpId);
    mSeriesStatus[1] = amp.AmpSNames(a);
    // 1 when the amp's short name contains "(100V)" in any letter case, otherwise 0.
    QTNMAIN::gAmp100V = rt::FindNoCase(mSeriesStatus[1], "(100V)") != std::string::npos ? 1 : 0;
    // Machine kind 11 passes text 1270 as the unit of the series name; every other kind passes
    // text 1266.
    const std::string u = QTNMAIN::gMechKind == 11 ? Text(1270) : Text(1266);
    const int16_t d = mot.GetMotIdToDsp(sel.MotId);
    mSeriesStatus[3] = mot.GetMotSeriesNameRpmD(d, sel.RpmNo, u);

    // The trimmed data-file stem picks the series note. Any other stem leaves the note empty,
    // which clears the caption.
    const std::string stem = rt::Trim(amp.AmpDatFil(a));
    std::string note;
    if (stem == "QSV5SA")
      note = QTNMAIN::GetMsgText(1454);
    else if (stem == "QSV6A")
      note = Text(1524);
    else if (stem == "QSV6A4")
      note = Text(1525);
    else if (stem == "QSV8A")
      note = Text(1553);
    else if (stem == "QSV8A4")
      note = Text(1554);
    else if (stem == "QSVT")
      note = Text(1555);
    if (app::MainWindowPort* w = app::MainWindow()) w->SetSeriesNoteCaption(note);

    // With no series name, slots 4 to 7 are cleared. With NoMotor set, only slots 4 to 6 are
    // cleared and slot 7 keeps its old text. Slot 8 was already cleared at the top.
    if (mSeriesStatus[3].empty()) {
      for (int i = 4; i <= 7; ++i) mSeriesStatus[U(i)].clear();
    } else if (sel.NoMotor != 0) {
      for (int i = 4; i <= 6; ++i) mSeriesStatus[U(i)].clear();
    } else {
      if (sel.GearDNo <= 0) {
        // Text 91 marks "no gear head"; ComapreGearRate compares the machine's GearText with this
        // same text.
        mSeriesStatus[4] = Text(91);
        mSeriesStatus[5].clear();
      } else {
        mSeriesStatus[4] = mot.GetMotSeriesGearD(d, sel.RpmNo, sel.GearDNo);
        // The automatic output starts at the smallest output of the table;
        // the ratio is then looked up as for no output at all.
        double output = sel.OutPower;
        if (sel.OutPower == 0 || (MachOutPowerAuto() && sel.OutPower == mot.MotOutPowers(0)))
          output = 0;
        int16_t maxRpm = 0;
        double inertia = 0;
        mSeriesStatus[5] = mot.GetMotSeriesGearRate(maxRpm, d, sel.RpmNo, sel.GearDNo,
                                                    sel.GearRateNo, output, "", inertia);
        // The code is stripped only from a ratio that was found.
        if (!mSeriesStatus[5].empty()) mSeriesStatus[5] = WithoutCode(mSeriesStatus[5]);
      }
      mSeriesStatus[6] = sel.BrkOpt != 0 ? Text(95) : Text(94);
      mSeriesStatus[7] = sel.CoolSel != 0 ? Text(1476) : Text(1475);
      const MechRecord* r = QTNMAIN::CurrentRecord();
      // The throttle name needs a current record with an output index other than -1 and a manual
      // output; otherwise slot 8 stays empty.
      if (r && r->OutPowerIndex != -1 && !MachOutPowerAuto()) {
        const int16_t p = mot.GetMotOutPowerIndex(sel.OutPower);
        int16_t cool = sel.CoolSel;
        mSeriesStatus[8] = mot.GetMotThrtName(d, sel.PriName, p, sel.RpmNo, cool);
        QTNMAIN::gMechData[U(QTNMAIN::gMechKind)].PrintNameNo = sel.PriName;
      }
    }
  } else {
    // Slot 9, set at the top, is cleared here as well.
    mSeriesStatus[1].clear();
    for (int i = 3; i <= 9; ++i) mSeriesStatus[U(i)].clear();
  }

  if (motIndex) {
    CMotMaster& mot = *motIndex;
    // Option 3 is stored before gLastMotOptionSave reads options 0 and 2; options 4 and 5 follow
    // it.
    mot.LastMotOption(3, mSeriesStatus[6]);
    // The check is on mCurMach, but the item is taken by gMechKind. GearText joins gear head and
    // ratio, so a machine without a gear head gets text 91 followed by an empty ratio.
    if (mCurMach >= 0)
      if (MachListItem* item = QTNMAIN::gMechKind < mCount ? Item(QTNMAIN::gMechKind) : nullptr)
        item->GearText = mSeriesStatus[4] + mSeriesStatus[5];
    QTNMAIN::gLastMotOptionSave = {mot.LastMotOption(0), mSeriesStatus[4], mot.LastMotOption(2),
                                   mSeriesStatus[6], mSeriesStatus[7]};
    mot.LastMotOption(4, mSeriesStatus[7]);
    mot.LastMotOption(5, mSeriesStatus[8]);
  }
  return result;
}

// Sets mCurMach to the current machine kind. Without a gear head, the result is true only when the
// stored GearText is text 91. Otherwise the old ratio is looked up, and a gear head with that
// ratio is searched for the new output.
bool CUserMaster::ComapreGearRate(double MotOutPower) {
  mCurMach = QTNMAIN::gMechKind;
  if (mCurMach < 0 || mCurMach >= mCount || !catalog::MotIndex()) return false;
  SeriesSelection sel;
  if (!FormCtrls::GetSeriesSelection(MotOutPower, sel) || sel.NoMotor != 0) return false;
  if (sel.GearDNo <= 0) return MachItem(mCurMach).GearText == Text(91);

  MechRecord& r = QTNMAIN::gMechData[U(QTNMAIN::gMechKind)];
  CMotMaster& mot = *catalog::MotIndex();
  // MotorCode keeps motor id plus 1 in its low byte and rpm number plus 1 in its high byte, where
  // a high byte of 0 gives 0. Example: 0x0305 gives motor id 4 and rpm number 2.
  const int16_t rpmHigh = HighByte(r.MotorCode);
  int16_t maxRpm = 0;
  double inertia = 0;
  std::string ratio = mot.GetMotSeriesGearRate(
      maxRpm, mot.GetMotIdToDsp(static_cast<int16_t>(LowByte(r.MotorCode) - 1)),
      rpmHigh == 0 ? int16_t{0} : static_cast<int16_t>(rpmHigh - 1), LowByte(r.GearCode),
      HighByte(r.GearCode), QTNMAIN::gSelMotPower, "", inertia);
  if (!ratio.empty()) ratio = WithoutEveryCode(ratio);

  QTNMAIN::gSelMotPower = MotOutPower;
  // The motor row must be the one of the new output: a preparation that
  // failed leaves the previous motor in gCurMotor, whose ratios prove nothing.
  if (!PrepareHook())
    rt::Raise(rt::kObjectNotSet, "No motor preparation is installed for the gear-ratio check.");
  std::string found;
  int16_t position = 0;
  // A RuntimeFault from the preparation or the search yields false and leaves GearCode unchanged.
  // The raise above, being outside this try, is not caught.
  try {
    if (!PrepareHook()()) return false;
    double efficiency = 0;
    MSIZCAL::FindGearHeadData(QTNMAIN::gCurMotor, inertia, efficiency, found, ratio, position);
  } catch (const rt::RuntimeFault&) {
    return false;
  }
  // An empty result means no gear head with that ratio was found; GearCode keeps its old value.
  if (found.empty()) return false;
  // The new code puts the position in the high byte and the selected gear head number in the low
  // byte. Example: position 3 and GearDNo 2 give 0x0302 = 770.
  r.GearCode = static_cast<int16_t>(static_cast<uint16_t>(
      (static_cast<uint16_t>(position & 0xFF) << 8) | static_cast<uint16_t>(sel.GearDNo & 0xFF)));
  return true;
}

// Fills 26 slots of captions and values. A result is valid only for a machine in range with
// SuccessMode above 0 whose pattern is done. SuccessMode 2 also needs a result motor.
bool CUserMaster::UpdateResultStatus(int16_t SuccessMode) {
  mResultStatus.resize(26);
  const int16_t m = mCurMach;
  const bool haveMachine = m >= 0 && m < mCount;
  bool valid = haveMachine && SuccessMode > 0;
  if (valid) {
    const MechRecord& r = QTNMAIN::gMechData[U(m)];
    switch (r.PatternKind) {
      case 0:
        // Kind 0 uses the position pattern flag and kind 1 the speed flag; any other kind is valid
        // unless gResultShown is 1.
        valid = r.PosPatternDone != 0;
        break;
      case 1:
        valid = r.SpdPatternDone != 0;
        break;
      default:
        valid = QTNMAIN::gResultShown != 1;
        break;
    }
    if (valid && SuccessMode == 2 && rt::Trim(r.ResultMotor).empty()) valid = false;
  }
  if (!valid) {
    // Resetting gCurrentOver here makes currentOver below false for every invalid result.
    MSIZCAL::gCurrentOver = 0;
    MSIZCAL::gCalcDone = 0;
  }

  auto& s = mResultStatus;
  const int16_t kind = QTNMAIN::gMechKind;
  const bool winding = kind == 8 || kind == 9;
  if (winding) {
    s[4] = Text(115);
    s[8] = Text(117);
    s[12].clear();
    s[16] = kind == 9 ? Text(116) : std::string();
  } else {
    s[4] = Text(65);
    s[8] = Text(66);
    s[12] = Text(67);
    s[16] = Text(68);
    s[20].clear();
  }
  // A current overload moves the regeneration caption to slot 20 and puts text 139 in slot 16.
  const bool currentOver = MSIZCAL::gCurrentOver == -1;
  if (currentOver) {
    s[16] = Text(139);
    s[20] = Text(68);
  }
  s[24] = Text(156);

  // Clears the record's results, sets the colours to "0", and empties slots 1 to 23 except the
  // caption slots 4, 8, 12, 16 and 20 (slot 2 is not written here either). Slots 24 and 25 keep
  // their texts.
  if (!valid) {
    QTNMAIN::gResultShown = 0;
    QTNMAIN::gGearNote.clear();
    if (haveMachine) {
      MechRecord& r = QTNMAIN::gMechData[U(m)];
      r.ResultMotor.clear();
      r.ResultAmp.clear();
      for (auto* texts :
           {&r.ResultInertia, &r.ResultPeak, &r.ResultRms, &r.ResultRegen, &r.ResultCurrent})
        for (auto& t : *texts) t.clear();
      r.ResultInertiaColor = "0";
      r.ResultPeakColor = "0";
      r.ResultRmsColor = "0";
      r.ResultCurrentColor = "0";
    }
    for (int i = 1; i <= 23; ++i)
      if (i != 2 && i != 4 && i != 8 && i != 12 && i != 16 && i != 20) s[U(i)].clear();
    return false;
  }

  const MechRecord& r = QTNMAIN::gMechData[U(m)];
  // The machine counts as multi-axis when any of the three flags is -1. That picks caption 69 and
  // empties slot 24.
  const bool multi = QTNMAIN::gMultiAxisV8W[U(m)] == -1 || QTNMAIN::gMultiAxisV6W[U(m)] == -1 ||
                     QTNMAIN::gMultiAxisV5M[U(m)] == -1;
  // Copies three trimmed texts into consecutive slots. For example, put3(5, ...) fills slots 5, 6
  // and 7.
  const auto put3 = [&s](int first, const std::array<std::string, 3>& texts) {
    for (int j = 0; j < 3; ++j) s[U(first + j)] = rt::Trim(texts[U(j)]);
  };
  s[1] = rt::Trim(r.ResultMotor);
  s[3] = rt::Trim(r.ResultAmp);
  put3(5, r.ResultInertia);
  put3(9, r.ResultPeak);
  put3(13, r.ResultRms);
  // Machine kinds 8 and 9 return before the multi-axis and current-overload handling, with
  // regeneration in slots 17 to 19.
  if (winding) {
    put3(17, r.ResultRegen);
    s[24] = Text(156);
    return true;
  }
  const std::string regenCaption = multi ? Text(69) : Text(68);
  // With an overload, the current values fill slots 17 to 19 under text 139, and regeneration
  // moves to slots 21 to 23.
  if (currentOver) {
    put3(17, r.ResultCurrent);
    s[20] = regenCaption;
    put3(21, r.ResultRegen);
  } else {
    s[16] = regenCaption;
    put3(17, r.ResultRegen);
    s[20].clear();
    for (int i = 21; i <= 23; ++i) s[U(i)].clear();
  }
  s[24] = multi ? std::string() : Text(156);
  // Trims the captions in this range as well as the values.
  for (int i = 16; i <= 23; ++i) s[U(i)] = rt::Trim(s[U(i)]);
  return true;
}
