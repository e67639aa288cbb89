// The comments under the amplifier and motor results, and the fixed warning of
// the result panel.
#include "results/result_comments.h"

#include <cctype>

#include "calc/state/calc_context.h"
#include "data/catalogs.h"
#include "data/code_tables.h"
#include "data/mech_record.h"
#include "data/motor_options.h"
#include "data/user_master.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"
#include "services/project.h"

namespace {

// Blue with bold marks an informative comment; red without bold marks a failed current or power
// judgement.
constexpr rt::Colour kBlue = rt::RGB(0, 0, 255);
constexpr rt::Colour kRed = rt::RGB(255, 0, 0);

// Each code other than None picks one text, or two joined by a line break, in the closing switch.
enum class Comment { None, C0, C1, C2, C4, C5, C6, C7 };

// The capacity part of a "QS-V6" amplifier name qualifies for the comments
// when it is a number of 350 or less followed by a letter other than "K".
bool SmallV6Capacity(const std::string& ampName) {
  // The capacity starts after the first six characters and ends at the first blank: "QS-V6-200A x"
  // gives "200A", three digits then "A", and 200 is at most 350.
  std::string part = ampName.size() > 6 ? ampName.substr(6) : std::string();
  if (const auto blank = part.find(' '); blank != std::string::npos) part.erase(blank);
  if (rt::StartsWithNoCase(part, "DU")) return false;
  std::size_t digits = 0;
  while (digits < part.size() && std::isdigit(static_cast<unsigned char>(part[digits])) != 0)
    ++digits;
  // No digits, or digits with nothing after them, fail: the rule needs a letter after the number.
  if (digits == 0 || digits == part.size()) return false;
  if (part[digits] == 'K') return false;
  // More digits than any capacity has cannot be 350 or less.
  if (digits > 6) return false;
  return std::stoi(part.substr(0, digits)) <= 350;
}

// The part of the name after its second "-"; empty when it has fewer.
std::string AfterSecondDash(const std::string& ampName) {
  const auto first = ampName.find('-');
  if (first == std::string::npos) return {};
  const auto second = ampName.find('-', first + 1);
  if (second == std::string::npos) return {};
  return ampName.substr(second + 1);
}

// Text n as read, without the linear motor's word replacement.
std::string RawText(int16_t n) {
  // Without a running project every text is empty.
  const app::ProjectPort* project = app::Project();
  return project ? project->Texts().Strings(n) : std::string();
}

using app::Text;

}  // namespace

namespace QTNMAIN {

std::string ResultWarningMessage() {
  // The four lines are joined by bare carriage returns.
  return RawText(70) + "\r" + RawText(71) + "\r" + RawText(72) + "\r" + RawText(73);
}

std::string ResultComent(const std::string& AmpName, const std::string& EffData, int16_t Dispflg) {
  const MechRecord* rec = QTNMAIN::CurrentRecord();
  // The amplifier series is the low byte of AmpCode less one: 0x0115 gives 20. Without a current
  // record the series is 0.
  const int16_t id =
      rec ? static_cast<int16_t>((static_cast<uint16_t>(rec->AmpCode) & 0xFF) - 1) : int16_t{0};
  const QTNMAIN::CompRow& row =
      QTNMAIN::gAmpCompTable[static_cast<std::size_t>(QTNMAIN::FindAmpCompRow(id))];
  // CommentType chooses the rule of the blue comment; Flag enables the red judgement comments.
  const int16_t T = row.CommentType;
  const int16_t F = row.Flag;
  app::MainWindowPort* window = app::MainWindow();
  Comment code = Comment::None;

  // The blue comment needs a name, a comment type, display flag 1 and an efficiency text.
  if (!AmpName.empty() && T != 0 && Dispflg == 1 && !EffData.empty()) {
    const std::size_t chars = rt::CharCount(EffData);
    double v = 0;
    // The last character of the efficiency text is dropped before parsing: "82.5%" gives 82.5.
    // Text that does not parse counts as 0.
    if (!rt::ParseLocaleNumber(rt::Trim(rt::LeftChars(EffData, chars - 1)), v)) v = 0;
    bool s = false;
    int b = 0;
    switch (T) {
      case 1:
        s = SmallV6Capacity(AmpName);
        break;
      case 3: {
        const std::string part = AfterSecondDash(AmpName);
        s = !((part == "444B" || part == "44B") && v > 90);
        break;
      }
      case 6: {
        const std::string head = rt::LeftChars(rec ? rec->ResultMotor : std::string(), 9);
        // Threshold b is 0 for RN-YU0136 motors, which then always get C0, 75 for RN-YU0236 and 50
        // otherwise, so v = 60 with another motor gives C5.
        b = head == "RN-YU0136" ? 0 : (head == "RN-YU0236" ? 75 : 50);
        break;
      }
      case 7:
        s = AmpName.find("200") != std::string::npos || AmpName.find("100") != std::string::npos;
        break;
      default:
        break;
    }
    if ((T == 1 && s) || T == 2)
      code = v > 75 ? Comment::C1 : Comment::C0;
    else if (T == 4)
      code = v <= 75 ? Comment::C1 : Comment::None;
    else if (T == 3 && s)
      code = Comment::C0;
    else if (T == 5)
      code = Comment::C1;
    else if (T == 6)
      code = b != 0 && v > b ? Comment::C5 : Comment::C0;
    else if (T == 7)
      code = v > 75 ? (s ? Comment::C7 : Comment::C1) : (s ? Comment::C6 : Comment::C0);
    // The blue style is set whenever a type rule ran, even when it chose no comment, as type 4
    // does above 75.
    if (window) window->SetAmpCommentStyle(kBlue, true);
  }
  if (!AmpName.empty() && F == 1 && MSIZCAL::gJudgeCurrentNG == 1) {
    code = Comment::C4;
    if (window) window->SetAmpCommentStyle(kRed, false);
  }
  // Checked after the current judgement, so a power failure replaces the current comment when both
  // flags are set.
  if (!AmpName.empty() && F == 1 && MSIZCAL::gJudgePower == 1) {
    code = Comment::C2;
    if (window) window->SetAmpCommentStyle(kRed, false);
  }

  switch (code) {
    case Comment::C0:
      return Text(128);
    case Comment::C1:
      return Text(129);
    case Comment::C2:
      return Text(2240);
    case Comment::C4:
      return Text(2246);
    case Comment::C5:
      return Text(158) + "\r\n" + Text(159);
    case Comment::C6:
      return Text(128) + "\r\n" + Text(161);
    case Comment::C7:
      return Text(160) + "\r\n" + Text(161);
    case Comment::None:
      break;
  }
  return {};
}

std::string ResultMotComent(int16_t /*Dispflg*/) {
  const CUserMaster* user = catalog::User();
  // The motor comment needs a gear note and status text 1; the display flag plays no part.
  if (QTNMAIN::gGearNote.empty() || !user || user->ResultStatus(1).empty()) return {};
  if (app::MainWindow()) app::MainWindow()->SetMotCommentStyle(kBlue, true);
  return Text(142);
}

}  // namespace QTNMAIN
