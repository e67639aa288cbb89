/*
 * Works out the first four sizing steps from the current mechanism record and the global input
 * arrays: the load's travel per motor revolution (lead times reduction times gear ratio), the
 * travel per encoder pulse, the motor speed of each pattern row or segment, and the settling time.
 * Results go to gCalcRaw, gCalcResults and gCalcFormulas, and each step advances gFormulaStep. The
 * gear ratio comes from a catalog entry text found through the installed GearEntryServices, so
 * InstallGearEntryServices must run before any step. CalcTravelPerRev must run before
 * CalcFeedPerPulse and CalcMotorSpeeds, because both read gCalcRaw[0].
 */
#include "calc/load/travel_speed.h"

#include <cmath>
#include <utility>

#include "calc/state/calc_context.h"
#include "calc/state/formula_utils.h"
#include "data/catalog_globals.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/mech_set.h"
#include "data/mot_master.h"
#include "data/user_master.h"
#include "runtime/fault.h"
#include "runtime/files.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace MSIZCAL {

namespace {

// Holds both lookups for every step. It is empty until InstallGearEntryServices runs, and
// OutputAuto and GearEntryText raise a fault when the member they need is missing.
GearEntryServices gServices;

// Raises a fault when no record is current, so every step can work on a reference.
const MechRecord& Record() {
  const MechRecord* r = QTNMAIN::CurrentRecord();
  if (!r) rt::Raise(rt::kSubscriptOutOfRange, "No mechanism kind is current.");
  return *r;
}

[[noreturn]] void NotInstalled() {
  rt::Raise(rt::kObjectNotSet, "No gear-entry lookup is installed for the travel steps.");
}

// Whether the motor output is chosen automatically. This decides how GearEntryText looks up the
// entry and which output GuideTravelPerRevCur passes.
bool OutputAuto() {
  if (!gServices.outputAuto) NotInstalled();
  return gServices.outputAuto();
}

// Positions of the first "(" and the first ")" of a gear entry text; a text
// without both, in that order, cannot be read.
void CodeBrackets(const std::string& entry, std::size_t& open, std::size_t& close) {
  // For "1/5(G105)<flange>", open is 3 and close is 8.
  open = entry.find('(');
  close = entry.find(')');
  if (open == std::string::npos || close == std::string::npos || close < open)
    rt::Raise(rt::kTypeMismatch,
              "The gear-ratio entry \"" + entry + "\" has no code in parentheses.");
}

// The ratio of a catalog gear entry written as ratio, code in parentheses and
// an optional note ("1/5(G105)<flange>"): the text without the code and the note.
std::string GearRatioOfEntry(const std::string& entry) {
  std::size_t open = 0, close = 0;
  CodeBrackets(entry, open, close);
  // Continuing the example, "1/5" joined to "<flange>" gives "1/5<flange>"; cutting it at '<' and
  // trimming leaves "1/5".
  std::string ratio = entry.substr(0, open) + entry.substr(close + 1);
  const std::size_t note = ratio.find('<');
  if (note != std::string::npos) ratio.resize(note);
  return rt::Trim(ratio);
}

// The catalog's gear-ratio entry text for the current record and a motor of
// the given output.
std::string GearEntryText(const MechRecord& rec, double output) {
  // Both codes pack two fields. The gear code's low byte is the gear kind and its high byte the
  // gear-ratio number. The motor code's high byte is a rated-speed entry counted from 1, so it is
  // lowered by 1 (0 stays 0), and its low byte minus 1 is the motor id mapped to a display
  // position. Example: motor code 0x0203 gives rpm entry 1 and motor id 2.
  const auto motorCode = static_cast<uint16_t>(rec.MotorCode);
  const auto gearCode = static_cast<uint16_t>(rec.GearCode);
  const auto gearKind = static_cast<int16_t>(gearCode & 0xFF);
  const auto gearNo = static_cast<int16_t>(gearCode >> 8);
  int16_t rpm = static_cast<int16_t>(motorCode >> 8);
  rpm = rpm == 0 ? 0 : static_cast<int16_t>(rpm - 1);
  // Stays -1 when there is no motor index.
  int16_t seriesPos = -1;
  if (CMotMaster* motors = catalog::MotIndex())
    seriesPos = motors->GetMotIdToDsp(static_cast<int16_t>((motorCode & 0xFF) - 1));
  if (!gServices.gearRate) NotInstalled();
  auto lookup = [&](double out, const std::string& wanted) {
    return gServices.gearRate(seriesPos, rpm, gearKind, gearNo, out, wanted);
  };
  // When the output is chosen by hand, a single lookup with the given output is made. Otherwise
  // the entry for output 0 is fetched first, its parenthesised code is removed, and that text is
  // wanted from a second lookup at the given output. Example: "1/5(G105)" gives the code "(G105)",
  // so "1/5" is wanted.
  if (!OutputAuto()) return lookup(output, "");
  const std::string first = lookup(0, "");
  // An empty first entry gives an empty text, which the callers treat as having no gear.
  if (first.empty()) return {};
  std::size_t open = 0, close = 0;
  CodeBrackets(first, open, close);
  const std::string code = rt::Trim(first.substr(open, close - open + 1));
  return lookup(output, rt::ReplaceAll(first, code, ""));
}

// A lead input with the format code of its text. When diameter is set, the travel per turn is
// 3.1416 times the input.
struct Lead {
  double value = 0;  // the input, before the factor
  std::string code = "&HF001";
  bool diameter = false;  // the lead is 3.1416 times the input
  double Travel() const { return diameter ? 3.1416 * value : value; }
};

// Picks the input that holds the lead for each mechanism kind. Kind 4 uses a fixed 360 with its
// own text code. Unlisted kinds, 11 among them, give 0, which the callers override with travel 1
// for kind 11.
Lead LeadOfKind(int kind) {
  const auto& I = gCalcInputs;
  switch (kind) {
    case 0:
    case 1:
      return {I[7], "&HF001", false};
    case 2:
      return {I[17], "&HF001", true};
    case 3:
      return {I[20], "&HF001", true};
    case 4:
      return {360, "&HF004", false};
    case 5:
      return {I[29], "&HF001", true};
    case 6:
      return {I[35], "&HF001", true};
    case 7:
      return {I[38], "&HF001", true};
    case 10:
      return {I[44], "&HF00D", false};
    default:
      return {0, "&HF001", false};
  }
}

// The reduction-ratio text of the current record: the parameter of the first
// row with slot 4 among the kind's own rows after the first, as the mechanism
// table file lists them.
std::string ReadRatioText(const MechRecord& rec, int kind) {
  // A missing or unreadable table file raises kFileNotFound.
  const std::string path = rt::ResolvePath(QTNMAIN::gDataDir + "mechset.tbl");
  std::string content;
  if (rt::ReadWholeFile(path, content) != 0)
    rt::Raise(rt::kFileNotFound, "File not found: " + QTNMAIN::gDataDir + "mechset.tbl");
  rt::ItemReader in(std::move(content));
  // Each row holds four items: caption, code, slot and type. Only the slot is kept.
  auto readRow = [&in](int16_t& slot) {
    std::string caption, code;
    int16_t type = 0;
    return in.ReadString(caption) && in.ReadString(code) && in.ReadI16(slot) && in.ReadI16(type);
  };
  int16_t slot = 0;
  // Skips the rows of every earlier kind and the kind's own first row. Example: kind 2 skips 2 ×
  // kMechRowsPerKind + 1 rows. A file that ends first raises kInputPastEnd.
  for (int i = 0; i < kind * QTNMAIN::kMechRowsPerKind + 1; ++i)
    if (!readRow(slot)) rt::Raise(rt::kInputPastEnd);
  // n is the row's position within its kind and indexes ParamText. Reaching the end of the file,
  // or finding no row with slot 4, gives an empty text.
  for (int n = 1; n < QTNMAIN::kMechRowsPerKind; ++n) {
    if (in.AtEnd() || !readRow(slot)) break;
    if (slot == 4) return rt::Trim(rec.ParamText[static_cast<std::size_t>(n)]);
  }
  return {};
}

// Motor speed of a load speed (mm/min, degrees/min for kind 4) and its text.
double MotorSpeed(double v, int kind, std::string& text) {
  // The text divides the load speed by the travel per revolution in gCalcRaw[0], using degree
  // codes for kind 4. The returned number comes from ApplyFactorText and is not computed here.
  text = FormatCalcValue(v, kind == 4 ? "&HF009" : "&HF028") + "/" +
         FormatCalcValue(gCalcRaw[0], kind == 4 ? "&HF50F" : "&HF00D");
  return ApplyFactorText(v, 1);
}

// The multiplier for the record's start and end speed texts: unit 1 gives 60, unit 2 gives 1000,
// unit 3 gives 60000 and any other gives 1. Example: "5" in unit 2 becomes 5000.
double SpeedUnitFactor(int16_t unit) {
  switch (unit) {
    case 1:
      return 60;
    case 2:
      return 1000;
    case 3:
      return 60000;
    default:
      return 1;
  }
}

}  // namespace

// outputAuto is false when there is no user master. gearRate asks the motor catalog and discards
// the maximum speed and the gear inertia it also returns. Without a catalog, gear kind 0 gives an
// empty text and any other gear kind raises a fault.
GearEntryServices CatalogGearEntries() {
  GearEntryServices s;
  s.outputAuto = [] { return catalog::User() ? catalog::User()->MachOutPowerAuto() : false; };
  s.gearRate = [](int16_t seriesPos, int16_t rpm, int16_t gearKind, int16_t gearNo, double out,
                  const std::string& wanted) -> std::string {
    if (CMotMaster* motors = catalog::MotIndex()) {
      int16_t maxRpm = 0;
      double gearInertia = 0;
      return motors->GetMotSeriesGearRate(maxRpm, seriesPos, rpm, gearKind, gearNo, out, wanted,
                                          gearInertia);
    }
    if (gearKind != 0)
      rt::Raise(rt::kSubscriptOutOfRange,
                "The gear-ratio entries of the motor catalog cannot be looked up.");
    return {};
  };
  return s;
}

// Replaces both lookups at once.
void InstallGearEntryServices(GearEntryServices services) {
  gServices = std::move(services);
}

void CalcTravelPerRev(double ratedOutput, int16_t textFlag) {
  const MechRecord& rec = Record();
  const int kind = QTNMAIN::gMechKind;
  const std::string entry = GearEntryText(rec, ratedOutput);
  const Lead lead = LeadOfKind(kind);
  std::string leadText = FormatCalcValue(lead.value, lead.code);
  // A diameter lead's text becomes "3.1416 * " followed by the input's text.
  if (lead.diameter) leadText = rt::Format(3.1416, "0.0000 ") + "* " + leadText;

  gRatioText = ReadRatioText(rec, kind);
  // Kind 11 always travels 1 per revolution. The other kinds multiply I[3] by the lead's travel.
  const double travel = kind == 11 ? 1 : gCalcInputs[3] * lead.Travel();
  // The product is read back with the user's separator, which the ratio row's
  // text carries: a lead written with "." would not read on a comma desktop.
  gTravelFormula = rt::NumberText(lead.Travel()) + " * " + gRatioText;

  // A gear counts only when the gear kind is nonzero and the lookup returned text. Otherwise the
  // ratio stays 1 and its text is "1.000".
  const bool gear = (static_cast<uint16_t>(rec.GearCode) & 0xFF) != 0 && !entry.empty();
  double g = 1, gRounded = 1;
  std::string ratioText;
  if (gear) {
    ratioText = GearRatioOfEntry(entry);
    gGearRatioText = ratioText;
    ParseRatioText(ratioText, g, gRounded);
  } else {
    gGearRatioText = "1.000";
  }
  // The rounded ratio is shown and the raw one is used for the arithmetic. Example: I[3] = 1, lead
  // 10 without diameter and gear 1/5 give gCalcRaw[0] = 2.
  gCalcResults[23] = gRounded;
  gCalcRaw[23] = g;
  gCalcRaw[0] = g * travel;
  QTNMAIN::StoreCalcResult(0, gCalcRaw[0]);
  // The formula text and the step counter are written only for text flag 1.
  if (textFlag == 1) {
    gCalcFormulas[0] = leadText + " * " + gRatioText + " * " + gGearRatioText;
    gFormulaStep = 1;
  }
  gTravelFormula += " * " + (gear ? ratioText : rt::NumberText(g));
}

void CalcFeedPerPulse(double encoderRes) {
  const MechRecord& rec = Record();
  const int kind = QTNMAIN::gMechKind;
  gCalcResults[55] = encoderRes;
  std::string text = "(" + FormatCalcValue(gCalcRaw[0], kind == 4 ? "&HF50F" : "&HF00D") + "/" +
                     FormatCalcValue(encoderRes, "&HF00E") + ") ";
  // Example: travel 2 with 10000 pulses gives 0.0002, which becomes 0.2 when scaled by 1000.
  double f = rt::Div(gCalcRaw[0], encoderRes);
  // The ×1000 scaling is skipped for unit system 2, for kind 4, and for kind 10 when ParamUnit[8]
  // is 1.
  const bool perMetre =
      !(rec.UnitSystem == 2 || kind == 4 || (kind == 10 && rec.ParamUnit[8] == 1));
  if (perMetre) {
    f *= 1000;
    text += "*";
    text += " 1000 ";
  }
  gCalcRaw[1] = f;
  // The shown result is the value rounded through a nine-decimal text.
  gCalcResults[1] = rt::ToNumber(rt::Format(f, "0.000000000"));
  gCalcFormulas[1] = text;
  gFormulaStep = 2;
}

bool CalcMotorSpeeds(int16_t maxSpeed) {
  const MechRecord& rec = Record();
  const int kind = QTNMAIN::gMechKind;
  gFormulaStep = 3;
  bool ok = true;
  // For a positioning pattern, each of rows 0–9 with a positive input speed gets a motor speed and
  // is tested. A row with zero or negative speed is cleared.
  if (rec.PatternKind == 0) {
    for (std::size_t k = 0; k < 10; ++k) {
      const double v = gCalcInputs[50 + k];
      if (v > 0) {
        const double n = MotorSpeed(v, kind, gCalcFormulas[40 + k]);
        gCalcRaw[70 + k] = n;
        QTNMAIN::StoreCalcResult(static_cast<int16_t>(70 + k), n);
        if (std::fabs(n) > maxSpeed) ok = false;
      } else {
        gCalcFormulas[40 + k].clear();
        gCalcRaw[70 + k] = 0;
        gCalcResults[70 + k] = 0;
      }
    }
  } else if (rec.PatternKind == 1) {
    const double unit = SpeedUnitFactor(rec.SpdSpeedUnit);
    for (std::size_t k = 0; k < 10; ++k) {
      if (rec.SpdStart[k].empty()) continue;
      const double start = rt::ToNumber(rec.SpdStart[k]) * unit;
      const double n = MotorSpeed(start, kind, gCalcFormulas[40 + k]);
      gCalcRaw[70 + k] = n;
      QTNMAIN::StoreCalcResult(static_cast<int16_t>(70 + k), n);
      const double end = rec.SpdEnd[k].empty() ? 0 : rt::ToNumber(rec.SpdEnd[k]) * unit;
      const double m = MotorSpeed(end, kind, gCalcFormulas[170 + k]);
      gCalcRaw[150 + k] = m;
      QTNMAIN::StoreCalcResult(static_cast<int16_t>(150 + k), m);
      if (std::fabs(m) > maxSpeed) ok = false;
    }
  }
  return ok;
}

void CalcSettlingTime(int16_t gain) {
  const MechRecord& rec = Record();
  double ts;
  // A speed pattern has no settling time. Response level 3 takes the user's time with a message
  // text. Any other level uses 3/gain; example: gain 30 gives 0.1.
  if (rec.PatternKind == 1) {
    ts = 0;
    gCalcFormulas[4].clear();
  } else if (rec.RespLevel == 3) {
    ts = static_cast<double>(rec.UserSettleTime);
    gCalcFormulas[4] = QTNMAIN::GetMsgText(1288);
  } else {
    ts = 3 * rt::Div(1, gain);
    gCalcFormulas[4] = "3 * 1/" + FormatCalcValue(gain, "&HF00E");
  }
  gCalcRaw[3] = ts;
  QTNMAIN::StoreCalcResult(3, ts);
  gFormulaStep = 4;
}

// Repeats step 1's travel with the raw gear ratio and stores nothing. The catalog lookup still
// runs for kind 11, so a missing lookup still raises a fault before the 1 is returned.
double GuideTravelPerRev(double output) {
  const MechRecord& rec = Record();
  const int kind = QTNMAIN::gMechKind;
  const std::string entry = GearEntryText(rec, output);
  double g = 1;
  if ((static_cast<uint16_t>(rec.GearCode) & 0xFF) != 0 && !entry.empty()) {
    std::string ratio = GearRatioOfEntry(entry);
    double rounded = 0;
    ParseRatioText(ratio, g, rounded);
  }
  if (kind == 11) return 1;
  return LeadOfKind(kind).Travel() * gCalcInputs[3] * g;
}

double GuideTravelPerRevCur() {
  // Passes output 0 when the output is automatic, matching the first lookup in GearEntryText.
  return GuideTravelPerRev(OutputAuto() ? 0 : QTNMAIN::gCurMotor.RatedOutput);
}

}  // namespace MSIZCAL
