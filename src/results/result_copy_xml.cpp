/*
 * Cuts the amplifier model, the motor text and the regenerative option into parts and writes them
 * into an XML template put on the clipboard. CopyResultXml picks the template from the mechanism
 * kind and motor text, runs the amplifier and option parsers and one motor parser, and lays the
 * parts end to end. The template's second top-level text lists target nodes, blank-separated;
 * target n gets value n. The rotary parser reads the series selection and the catalog row that
 * SelectedMotorSeries leaves in gMotIndexRec.
 */
#include "results/result_copy_xml.h"

#include <cctype>
#include <vector>

#include "calc/state/run_results.h"
#include "data/catalog_globals.h"
#include "data/catalogs.h"
#include "data/mot_master.h"
#include "data/series_selection_current.h"
#include "platform/clipboard.h"
#include "platform/xml_document.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace QTNMAIN {

namespace {

// Written into a part that has no value, so its target node still receives a text.
constexpr const char* kNone = "None";

bool IsDigit(char c) {
  return c >= '0' && c <= '9';
}

// The leading run of decimal digits and "K" (a capacity such as "10" or "1K5").
std::string CapacityRun(const std::string& s) {
  std::size_t n = 0;
  while (n < s.size() && (IsDigit(s[n]) || s[n] == 'K')) ++n;
  return s.substr(0, n);
}

// Byte position of the second "-", npos when there is none.
std::size_t SecondDash(const std::string& s) {
  const std::size_t first = s.find('-');
  return first == std::string::npos ? first : s.find('-', first + 1);
}

std::string Remove(const std::string& s, const std::string& what) {
  return rt::ReplaceAll(s, what, "");
}

// The current record's motor series as the catalog index holds it; False
// when the record names none the index knows.
bool SelectedMotorSeries(const SeriesSelection& sel) {
  const CMotMaster* index = catalog::MotIndex();
  // Each GetMotIndxData call is followed by a check of gMotIndexRec; a match returns with that row
  // still loaded, the record ParseRotaryMotModel then reads.
  if (!index || sel.MotId < 0) return false;
  const CMotMaster& mot = *index;
  for (int16_t i = 0; i < mot.count(); ++i) {
    mot.GetMotIndxData(i);
    if (gMotIndexRec.Id == sel.MotId) return true;
  }
  return false;
}

std::string SpeedCode(const std::string& entry) {
  static const std::array<std::pair<const char*, const char*>, 6> kCodes = {{{"1000", "1"},
                                                                             {"1500", "1M"},
                                                                             {"2000", "2"},
                                                                             {"3000", "3"},
                                                                             {"6000", "6"},
                                                                             {"10000", "10"}}};
  for (const auto& [speed, code] : kCodes)
    if (entry == speed) return code;
  return kNone;
}

// Why a copy failed: the text shown under the template's name.
enum class CopyFault { Template = 3161, NoTargets = 3162, Target = 3163, Name = 3164 };

}  // namespace

bool ParseAmpModel(const std::string& model, AmpParts& parts) {
  const std::size_t p = SecondDash(model);
  if (p == std::string::npos) return false;
  parts[0] = model.substr(0, p);
  // Example: "QS-V8-20B4" gives series "QS-V8", capacity "20", remainder "B4", type "B" and
  // voltage digit "4".
  const std::string rest = model.substr(p + 1);
  parts[1] = CapacityRun(rest);
  const std::string rest2 = Remove(rest, parts[1]);
  parts[2] = rest2.find('/') != std::string::npos ? std::string(kNone) : rt::LeftChars(rest2, 1);
  parts[3] = !rest2.empty() && IsDigit(rest2.back()) ? std::string(1, rest2.back()) : kNone;
  return true;
}

bool ParseRotaryMotModel(const std::string& motor, MotorParts& parts) {
  SeriesSelection sel;
  if (!FormCtrls::GetSeriesSelection(0, sel) || !SelectedMotorSeries(sel)) return false;
  const std::string& name = gMotIndexRec.SeriesName;
  // A series name ending in "4" is split into the series and voltage "4".
  if (!name.empty() && name.back() == '4') {
    parts[0] = name.substr(0, name.size() - 1);
    parts[3] = "4";
  } else {
    parts[0] = name;
    parts[3] = kNone;
  }
  const std::string t = Remove(motor, parts[0]);

  // The speed comes from the first seven characters of the selected speed entry; an RpmNo outside
  // the entries gives "None".
  const std::string entry =
      sel.RpmNo >= 0 && static_cast<std::size_t>(sel.RpmNo) < gMotIndexRec.RpmEntries.size()
          ? rt::Trim(rt::LeftChars(gMotIndexRec.RpmEntries[static_cast<std::size_t>(sel.RpmNo)], 7))
          : std::string();
  parts[2] = SpeedCode(entry);
  // The suffix collects what follows the capacity in the motor text: speed code, brake mark, gear
  // kind and gear text.
  std::string suffix = parts[2];

  // The motor text carries the brake mark whenever the record asks for a brake.
  if (sel.BrkOpt != 0) {
    parts[4] = "B";
    suffix += "B";
  } else {
    parts[4] = kNone;
  }

  if (sel.GearDNo <= 0) {
    parts[5] = parts[6] = parts[7] = kNone;
  } else {
    const std::string& gear = MSIZCAL::gGearText;
    parts[5] = app::Text(134 + sel.GearDNo);
    const std::size_t open = gear.find('<');
    if (open != std::string::npos) {
      parts[6] = gear.substr(0, open);
      // Gear text before "<" is the ratio; the rest, without "<" with text 1544 and without ">",
      // is the note.
      parts[7] = Remove(Remove(Remove(gear, parts[6]), "<" + app::Text(1544)), ">");
    } else {
      parts[6] = gear;
      parts[7] = kNone;
    }
    suffix += parts[5] + "(" + gear + ")";
  }

  // The capacity is what the suffix leaves: t = "103B" with suffix "3B" gives "10". A suffix
  // longer than t fails.
  const std::size_t length = rt::CharCount(t), cut = rt::CharCount(suffix);
  if (cut > length) return false;
  parts[1] = rt::LeftChars(t, length - cut);
  parts[8] = sel.TorqueUp > 0 ? "YES" : kNone;
  return true;
}

bool ParseLinearMotModel(const std::string& motor, MotorParts& parts) {
  const std::size_t dash = SecondDash(motor);
  if (dash == std::string::npos) return false;
  // The series ends three characters before the second "-" ("LM-RG" of
  // "LM-RGNS-100M").
  const std::size_t p = rt::CharCount(motor.substr(0, dash)) + 1;
  if (p < 3) return false;
  parts[0] = rt::LeftChars(motor, p - 3);
  const std::string t1 = Remove(motor, parts[0]);
  parts[1] = rt::LeftChars(t1, 1);
  const std::string t2 = rt::MidChars(t1, 2);
  parts[2] = rt::LeftChars(t2, 1);
  const std::string t3 = rt::MidChars(t2, 3);
  parts[3] = CapacityRun(t3);
  parts[4] = rt::LeftChars(Remove(t3, parts[3]), 1);
  SeriesSelection sel;
  // Its result is not checked; only CoolSel is read, to choose the cooling word.
  FormCtrls::GetSeriesSelection(0, sel);
  parts[5] = sel.CoolSel != 0 ? "Liquid" : "Natural";
  return true;
}

void ParseDDMotModel(const std::string& motor, MotorParts& parts) {
  // The series is six characters for "DQ-NGW" names and seven otherwise; then come three capacity,
  // one voltage and two speed characters.
  parts[0] = rt::LeftChars(motor, motor.find("DQ-NGW") != std::string::npos ? 6 : 7);
  const std::string t1 = Remove(motor, parts[0]);
  parts[1] = rt::LeftChars(t1, 3);
  const std::string t2 = Remove(t1, parts[1]);
  parts[2] = rt::LeftChars(t2, 1);
  const std::string t3 = Remove(t2, parts[2]);
  parts[3] = rt::LeftChars(t3, 2);
}

void ParseRegenOption(const std::string& option, OptionParts& parts) {
  std::string text = option;
  if (const std::size_t o = text.find("or"); o != std::string::npos)
    text = rt::Trim(text.substr(0, o));
  std::string rest;
  if (text.find("QS-ZC") != std::string::npos) {
    parts[0] = "QS-ZC";
    rest = Remove(text, "QS-ZC");
  } else if (text.find("TVXB400") != std::string::npos) {
    parts[0] = "TVXB400";
    rest = Remove(text, "TVXB400-");
  } else {
    parts.fill(kNone);
    return;
  }
  // A "*" splits model from count: rest "30*2set" gives model "30" and set "2".
  if (const std::size_t star = rest.find('*'); star != std::string::npos) {
    parts[1] = rt::Trim(rest.substr(0, star));
    parts[2] = rt::Trim(Remove(rest.substr(star + 1), "set"));
  } else {
    parts[1] = rest;
    parts[2] = kNone;
  }
}

void SplitAmpResultName(const std::string& amp, std::string& model, std::string& option) {
  const std::size_t blank = amp.find(' ');
  model = amp;
  option.clear();
  if (blank == std::string::npos) return;
  model = rt::Trim(amp.substr(0, blank));
  // The brackets go but inner characters stay: "QS-V8-10A [QS-ZC30]" gives option "QS-ZC30".
  for (char ch : rt::Trim(amp.substr(blank)))
    if (ch != '[' && ch != ']') option += ch;
}

std::string ResultXmlTemplate(const std::string& motor) {
  // Mechanism kind 11 takes the linear template whatever the motor text.
  if (gMechKind == 11) return "XMLBaseForLMMot.xml";
  if (motor.find("DQ-N") != std::string::npos) return "XMLBaseForDDMot.xml";
  return "XMLBaseForRotaryMot.xml";
}

void CopyResultXml(const std::string& model, const std::string& motor, const std::string& option) {
  const std::string templateName = ResultXmlTemplate(motor);
  const auto fail = [&templateName](CopyFault why) {
    ComDialogs::ShowMessage(
        nullptr,
        app::Text(3160) + "\r\n" + templateName + "\r\n" + app::Text(static_cast<int32_t>(why)),
        platform::MB_ICONEXCLAMATION, GetMsgText(435));
  };

  AmpParts amp{};
  MotorParts mot{};
  OptionParts opt{};
  bool cut = ParseAmpModel(model, amp);
  ParseRegenOption(option, opt);
  if (gMechKind == 11) {
    // The motor parser stands before `&& cut` so it runs and fills its parts even when the
    // amplifier parse failed.
    cut = ParseLinearMotModel(motor, mot) && cut;
  } else if (templateName == "XMLBaseForDDMot.xml") {
    ParseDDMotModel(motor, mot);
  } else {
    cut = ParseRotaryMotModel(motor, mot) && cut;
  }
  if (!cut) return fail(CopyFault::Name);

  // Amplifier and option parts go in as they are; empty motor parts are skipped, so for a
  // direct-drive motor the option parts follow the fourth motor part.
  std::vector<std::string> values(amp.begin(), amp.end());
  for (const std::string& part : mot)
    if (!part.empty()) values.push_back(part);
  values.insert(values.end(), opt.begin(), opt.end());

  platform::XmlDocument doc;
  std::string error;
  if (!doc.LoadFile(gDataDir + templateName, error)) return fail(CopyFault::Template);
  if (doc.TopLevelCount() < 2) return fail(CopyFault::NoTargets);
  // The list is blank-separated; blanks and line ends around it are layout.
  std::string list = doc.TopLevelText(1);
  const auto layout = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n'; };
  while (!list.empty() && layout(list.front())) list.erase(list.begin());
  while (!list.empty() && layout(list.back())) list.pop_back();
  if (list.empty()) return fail(CopyFault::NoTargets);
  std::vector<std::string> targets;
  // Each blank ends a target name; the last name runs to the end of the list.
  for (std::size_t from = 0;;) {
    const std::size_t blank = list.find(' ', from);
    targets.push_back(list.substr(from, blank - from));
    if (blank == std::string::npos) break;
    from = blank + 1;
  }
  // More targets than the 16 values fail; with fewer values than targets, the extra targets get
  // empty text.
  if (targets.size() > static_cast<std::size_t>(kXmlValueCount)) return fail(CopyFault::Target);
  for (std::size_t n = 0; n < targets.size(); ++n)
    if (!doc.SetText(targets[n], n < values.size() ? values[n] : std::string()))
      return fail(CopyFault::Target);
  // The clipboard is written only after every target was set.
  platform::ClipboardService().SetText(doc.Xml());
}

}  // namespace QTNMAIN
