#include "calc/load/calc_inputs.h"

#include <cmath>

#include "calc/load/speed_split.h"
#include "calc/state/calc_context.h"
#include "calc/state/formula_utils.h"
#include "calc/state/pattern_state.h"
#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "runtime/fault.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

namespace {

// Gives 0 for an empty text and also for one the locale-aware parser rejects, so a malformed row
// value never stops the pattern copy.
double NumberOrZero(const std::string& text) {
  double v = 0;
  if (text.empty() || !rt::ParseLocaleNumber(text, v)) return 0;
  return v;
}

// An empty text, or a finite number not below `least` (above it when
// `strictly`).
bool Usable(const std::string& text, double least, bool strictly = false) {
  // Trimming comes first, so a text of blanks counts as empty and is accepted like a missing
  // entry.
  const std::string t = rt::Trim(text);
  if (t.empty()) return true;
  double v = 0;
  // Rejects NaN and infinities even when they parse; with least = -HUGE_VAL and >=, every finite
  // number passes.
  if (!rt::ParseLocaleNumber(t, v) || !std::isfinite(v)) return false;
  return strictly ? v > least : v >= least;
}

// Only the empty text takes the fallback. The rise and fall callers pass -1, which keeps an empty
// text apart from a real 0.
double NumberOr(const std::string& text, double empty) {
  return text.empty() ? empty : rt::ToNumber(text);
}

}  // namespace

namespace MSIZCAL {

void LoadCalcInputs() {
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  if (!rec) return;
  const int kind = QTNMAIN::gMechKind;
  auto& I = gCalcInputs;
  // Each table row maps parameter l to a 1-based input slot. The first row with slot 0 ends the
  // list, so the rows after it are never read.
  for (int l = 0; l < QTNMAIN::kMechRowsPerKind; ++l) {
    const MechSetRow& row = QTNMAIN::MechSetOf(kind, l);
    if (row.Slot == 0) break;
    const std::string& text = rec->ParamText[static_cast<std::size_t>(l)];
    // Slot 4 is the ratio. It is parsed from local decimal text into an exact and a rounded value:
    // the rounded one goes to R[22], and the exact one goes to X[22] and I[3].
    if (row.Slot == 4) {
      std::string ratio = FileCtrls::ToLocalDecimal(text);
      double value = 0, rounded = 0;
      ParseRatioText(ratio, value, rounded);
      gCalcResults[22] = rounded;
      gCalcRaw[22] = value;
      I[3] = value;
    } else {
      rt::At(I, row.Slot - 1) = rt::ToNumber(text);
    }
  }

  // The pattern entries are written only when the pattern has its done mark; otherwise they keep
  // their earlier values.
  if (rec->PatternKind == 1 && rec->SpdPatternDone == 1) {
    const SpdPatternWork& s = QTNMAIN::gSpdPattern;
    for (std::size_t k = 0; k < 10; ++k) {
      double rise = NumberOr(s.gSpdRiseText[k], -1);
      double fall = NumberOr(s.gSpdFallText[k], -1);
      if (kind != 4) {
        // Only nonempty texts are scaled, so the -1 that marks an empty rise or fall survives.
        // Kind 4 takes the numbers unscaled.
        if (!s.gSpdRiseText[k].empty()) rise = MSIZCAL::ScaleByUnitCode(rise, s.gSpdSpeedUnit);
        if (!s.gSpdFallText[k].empty()) fall = MSIZCAL::ScaleByUnitCode(fall, s.gSpdSpeedUnit);
      }
      I[101 + k] = rise;
      I[111 + k] = fall;
      // I[121+k] and I[131+k] hold the acceleration and deceleration times that the speed-pattern
      // thrust code reads as its time bases.
      I[121 + k] = NumberOr(s.gSpdAccTimeText[k], 0);
      I[131 + k] = NumberOr(s.gSpdDecTimeText[k], 0);
      I[141 + k] = NumberOr(s.gSpdConstTimeText[k], 0);
    }
  } else if (rec->PatternKind == 0 && rec->PosPatternDone == 1) {
    for (std::size_t k = 0; k < 10; ++k) {
      // A row with an empty distance sets only I[160+k] to 0; its speed and time entries keep
      // whatever they held.
      if (rec->PosDist[k].empty()) {
        I[160 + k] = 0;
        continue;
      }
      I[160 + k] = rt::ToNumber(rec->PosDist[k]);
      I[50 + k] = MSIZCAL::ScaleByUnitCode(NumberOr(rec->PosSpeed[k], 0), rec->PosSpeedUnit);
      I[60 + k] = NumberOr(rec->PosTime[k], 0);
      I[70 + k] = NumberOr(rec->PosAccTime[k], 0);
      I[80 + k] = NumberOr(rec->PosDecTime[k], 0);
      I[90 + k] = NumberOr(rec->PosDwell[k], 0);
    }
  }
}

}  // namespace MSIZCAL

namespace QTNMAIN {

void LoadPosPattern() {
  const MechRecord* rec = CurrentRecord();
  if (!rec) return;
  PosPatternWork& w = gPosPattern;
  // Inch handling applies only to unit system 2 and never to kind 4.
  const bool inch = rec->UnitSystem == 2 && gMechKind != 4;
  // Kind 10 keeps its distances in its own unit while that unit is chosen,
  // as the positioning editor shows and stores them.
  const bool inchRows = inch && !(gMechKind == 10 && rec->PosSpeedUnit == 4);
  w.gRespLevel = rec->RespLevel;
  w.gPosSpeedUnit = rec->PosSpeedUnit;
  w.gPosGraphUnit = rec->PosGraphUnit;
  if (rec->RespLevel == 3) {
    w.gSettleTime = static_cast<double>(rec->UserSettleTime);
  } else {
    std::string text;
    GetSettleTimeText(text);
    w.gSettleTime = NumberOrZero(rt::Trim(text));
  }
  for (std::size_t k = 0; k < 10; ++k) {
    w.gPosRowFlag[k] = rec->PosRunOn[k];
    double dist = NumberOrZero(rec->PosDist[k]);
    // Distances are stored in millimetres. For example, a stored 254 becomes 10 in inch display.
    if (inchRows) dist /= 25.4;
    w.gPosDist[k] = dist;
    w.gPosTime[k] = NumberOrZero(rec->PosTime[k]);
    w.gPosSpeed[k] = SpeedRecordValue(rec->PosSpeed[k], inch, rec->PosSpeedUnit);
    w.gPosAccTime[k] = NumberOrZero(rec->PosAccTime[k]);
    w.gPosDecTime[k] = NumberOrZero(rec->PosDecTime[k]);
    w.gPosDwell[k] = NumberOrZero(rec->PosDwell[k]);
    w.gPosTimeColor[k] = rt::CLng(rt::ToNumber(rec->PosTimeColor[k]));
    w.gPosSpeedColor[k] = rt::CLng(rt::ToNumber(rec->PosSpeedColor[k]));
    w.gPosAccColor[k] = rt::CLng(rt::ToNumber(rec->PosAccColor[k]));
    w.gPosDecColor[k] = rt::CLng(rt::ToNumber(rec->PosDecColor[k]));
    w.gPosMassFlag[k] = rec->PosMass[k];
    w.gPosRepuFlag[k] = rec->PosThrust[k];
  }
  w.gPosCalcDone = rec->PosPatternDone;
  w.gPosAccelSolved = SolvedAcceleration(*rec);
}

void LoadSpeedPattern() {
  const MechRecord* rec = CurrentRecord();
  if (!rec) return;
  SpdPatternWork& w = gSpdPattern;
  const bool inch = rec->UnitSystem == 2 && gMechKind != 4;
  w.gSpdSpeedUnit = rec->SpdSpeedUnit;
  w.gSpdGraphUnit = rec->SpdGraphUnit;
  w.gSpdCheckDone = rec->SpdPatternDone;
  for (std::size_t k = 0; k < 10; ++k) {
    const double start = SpeedRecordValue(rec->SpdStart[k], inch, rec->SpdSpeedUnit);
    const double end = SpeedRecordValue(rec->SpdEnd[k], inch, rec->SpdSpeedUnit);
    w.gSpdStart[k] = start;
    w.gSpdEnd[k] = end;
    w.gSpdTime[k] = NumberOrZero(rt::Trim(rec->SpdTime[k]));
    w.gSpdMassFlag[k] = rec->SpdMass[k];
    w.gSpdRepuFlag[k] = rec->SpdThrust[k];
    SpeedSegmentSplit split;
    // The segment is split only when start, end and time are all given; otherwise the
    // default-constructed split is stored for that segment.
    if (!rt::Trim(rec->SpdStart[k]).empty() && !rt::Trim(rec->SpdEnd[k]).empty() &&
        !rt::Trim(rec->SpdTime[k]).empty())
      split = SplitSpeedSegment(start, end, w.gSpdTime[k]);
    w.gSpdRiseText[k] = split.rise;
    w.gSpdFallText[k] = split.fall;
    w.gSpdAccTimeText[k] = split.acc;
    w.gSpdDecTimeText[k] = split.dec;
    w.gSpdConstTimeText[k] = split.cons;
  }
}

bool PatternMarkHolds(const MechRecord& r) {
  constexpr double kAny = -HUGE_VAL;
  if (r.PatternKind == 0 && r.PosPatternDone == 1) {
    for (std::size_t k = 0; k < 10; ++k) {
      // A truly empty distance skips the row, but a distance of blanks fails the Trim test and
      // makes the mark invalid.
      if (r.PosDist[k].empty()) continue;
      if (rt::Trim(r.PosDist[k]).empty() || !Usable(r.PosDist[k], kAny) ||
          !Usable(r.PosSpeed[k], kAny) || !Usable(r.PosTime[k], 0) || !Usable(r.PosAccTime[k], 0) ||
          !Usable(r.PosDecTime[k], 0) || !Usable(r.PosDwell[k], 0))
        return false;
    }
  } else if (r.PatternKind == 1 && r.SpdPatternDone == 1) {
    for (std::size_t k = 0; k < 10; ++k) {
      // Incomplete segments are skipped, as LoadSpeedPattern also leaves them unsplit.
      if (rt::Trim(r.SpdStart[k]).empty() || rt::Trim(r.SpdEnd[k]).empty() ||
          rt::Trim(r.SpdTime[k]).empty())
        continue;
      if (!Usable(r.SpdStart[k], kAny) || !Usable(r.SpdEnd[k], kAny) ||
          !Usable(r.SpdTime[k], 0, true))
        return false;
    }
  }
  return true;
}

void GetSettleTimeText(std::string& text) {
  const MechRecord* rec = CurrentRecord();
  // The series id is the low byte of AmpCode minus 1. For example, 0x0203 gives 2, and a low byte
  // of 0 clamps to 0.
  int id = rec ? (static_cast<uint16_t>(rec->AmpCode) & 0xFF) - 1 : 0;
  if (id < 0) id = 0;
  if (CAmpMaster* index = catalog::AmpIndex()) {
    CAmpMaster& amps = *index;
    // The scan copies every row into gAmpSeries until the id matches. If nothing matches, the last
    // row read stays there.
    for (int16_t i = 0; i < amps.count(); ++i) {
      amps.GetAmpIndxData(i);
      gAmpSeries = gAmpIndexRec;
      if (gAmpSeries.Id == id) break;
    }
  }
  double ts;
  if (gPosPattern.gRespLevel == 3) {
    ts = gUserSettleTime;
  } else {
    // The gain is picked by response level; level 3 never reaches this line because it uses the
    // user's time.
    const int16_t kp = rt::At(gAmpSeries.Kp, gPosPattern.gRespLevel);
    if (kp <= 0) {
      // No gain, no settling time: the text says so instead of a number.
      text = app::Text(1291);
      RightAlign(8, text);
      return;
    }
    // The settling time is 3/Kp. For example, Kp = 60 gives 0.050, shown as "   0.050".
    ts = 3.0 / kp;
  }
  text = rt::Format(ts, "0.000");
  RightAlign(8, text);
}

}  // namespace QTNMAIN
