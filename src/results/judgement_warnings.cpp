// The six judgement warnings: one box or printed block each, and the colour
// of its judgement label kept in the record.
#include "results/judgement_warnings.h"

#include <cstdint>
#include <functional>
#include <vector>

#include "calc/state/calc_context.h"
#include "calc/winding/winding_steps.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/user_master.h"
#include "platform/message_box.h"
#include "platform/page_canvas.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/main_window_port.h"

namespace QTNMAIN {

namespace {

// Where printed warning lines start, in twips from the page's left edge.
constexpr double kPrintLeft = 900;

// A judgement label of the result panel and the record field that keeps its
// colour.
struct Judged {
  int label;
  std::string MechRecord::*colour;
};
constexpr Judged kInertia{7, &MechRecord::ResultInertiaColor};
constexpr Judged kPeak{11, &MechRecord::ResultPeakColor};
constexpr Judged kRms{15, &MechRecord::ResultRmsColor};
constexpr Judged kCurrent{19, &MechRecord::ResultCurrentColor};

struct Warning {
  std::string title;
  std::vector<std::string> lines;
};

using app::Text;

// A colour number as the record keeps it: the decimal text of its 32-bit
// value.
std::string ColourText(rt::Colour colour) {
  return std::to_string(static_cast<int32_t>(colour));
}

void Colour(const Judged& j, rt::Colour colour) {
  if (app::MainWindowPort* w = app::MainWindow()) w->SetResultLabelForeColor(j.label, colour);
  if (MechRecord* r = CurrentRecord()) r->*j.colour = ColourText(colour);
}

// The record takes the colour the label shows now.
void KeepLabelColour(const Judged& j) {
  app::MainWindowPort* w = app::MainWindow();
  MechRecord* r = CurrentRecord();
  if (w && r) r->*j.colour = ColourText(w->ResultLabelForeColor(j.label));
}

void ShowBox(const Warning& w) {
  std::string text;
  for (const std::string& line : w.lines) text += (text.empty() ? "" : "\n") + line;
  platform::Ui().ShowPlainMessage(text, platform::MB_OK | platform::MB_ICONEXCLAMATION, w.title);
}

// The block of the detailed report: a title line and one line per text, from
// the printer's current line on; the caller keeps room for it.
void PrintBlock(const Warning& w) {
  platform::PageCanvas* printer = platform::Printer();
  if (!printer) return;
  printer->SetCurrentX(kPrintLeft);
  printer->Print("***** " + w.title + " *****");
  for (const std::string& line : w.lines) {
    printer->SetCurrentX(kPrintLeft);
    printer->Print(line);
  }
}

Warning Message(int16_t title, std::initializer_list<int16_t> lines) {
  Warning w{GetMsgText(title), {}};
  for (int16_t n : lines) w.lines.push_back(GetMsgText(n));
  return w;
}

// The common course of a warning: in "dsp" the labels of `reset` turn black
// first; when `shown`, the box (then the labels of `red` turn red) or the
// printed block; finally the record keeps the colours of the labels of
// `keep`. The texts are read only when the warning is shown.
void Judge(const std::string& mode, bool shown, const std::function<Warning()>& texts,
           const std::vector<Judged>& reset, const std::vector<Judged>& red,
           const std::vector<Judged>& keep) {
  const bool display = mode == "dsp";
  if (display)
    for (const Judged& j : reset) Colour(j, rt::QBColor(0));
  if (shown) {
    const Warning w = texts();
    if (display) {
      ShowBox(w);
      for (const Judged& j : red) Colour(j, rt::QBColor(12));
    } else {
      PrintBlock(w);
    }
  }
  for (const Judged& j : keep) KeepLabelColour(j);
}

// The first line of the load warning by the effective-load code. The
// automatic runs set codes 1 and 2 only; codes 3 and 4 name their cause the
// same way whatever chose the output.
int16_t LoadWarningFirstLine(bool automatic, int16_t code) {
  switch (code) {
    case 1:
      return automatic ? 972 : 997;
    case 2:
      return automatic ? 996 : 998;
    case 3:
      return 1113;
    case 4:
      return 1127;
    default:
      return 0;
  }
}

}  // namespace

void ShowInertiaWarning(const std::string& mode) {
  Judge(mode, MSIZCAL::gJudgeInertia == 1,
        [] {
          return Message(929, {960, 961, 947, 948, 949});
        },
        {kInertia}, {kInertia}, {kInertia});
}

void ShowTorqueRatioWarning(const std::string& mode) {
  Judge(mode, MSIZCAL::gJudgeNG == 1,
        [] {
          return Message(966, {967, 968, 969, 970});
        },
        {kPeak}, {kPeak}, {kPeak});
}

void ShowLoadWarning(const std::string& mode) {
  const auto texts = [] {
    const bool automatic = catalog::User() && catalog::User()->MachOutPowerAuto();
    Warning w{GetMsgText(971), {}};
    if (const int16_t first = LoadWarningFirstLine(automatic, MSIZCAL::gJudgeWarn); first != 0)
      w.lines.push_back(GetMsgText(first));
    w.lines.push_back(GetMsgText(973));
    w.lines.push_back(GetMsgText(974));
    return w;
  };
  Judge(mode, MSIZCAL::gJudgeWarn != 0, texts, {kRms}, {kRms}, {kRms});
}

void ShowCurrentWarning(const std::string& mode) {
  // Label 19 starts black like the other judgement labels, so that the red
  // of an earlier run does not stay after a run whose current passes.
  const auto texts = [] {
    return Warning{Text(2241), {Text(2242), Text(2243), Text(2244), Text(2245)}};
  };
  Judge(mode, MSIZCAL::gJudgeCurrentNG == 1, texts, {kCurrent}, {kCurrent}, {});
}

void ShowPowerWarning(const std::string& mode) {
  const auto texts = [] { return Warning{Text(2239), {Text(2238), Text(2073), Text(2074)}}; };
  Judge(mode, MSIZCAL::gJudgePower == 1, texts, {}, {}, {});
}

void ShowOver100Warning(const std::string& mode) {
  const bool first = gWindLimitOver1 == 1;
  const bool second = gWindLimitOver2 == 1;
  const auto texts = [] {
    Warning w = Message(1095, {1096, 1079});
    if (gMechKind == 8) w.lines.push_back(GetMsgText(1080));
    if (gMechKind == 9) w.lines.push_back(GetMsgText(1081));
    return w;
  };
  std::vector<Judged> red;
  if (first) red.push_back(kPeak);
  if (second) red.push_back(kRms);
  Judge(mode, first || second, texts, {kPeak, kRms}, red, {kPeak, kRms});
}

void ShowRunWarnings(bool manual) {
  if (gMechKind == 8 || gMechKind == 9) return ShowOver100Warning("dsp");
  ShowInertiaWarning("dsp");
  ShowTorqueRatioWarning("dsp");
  ShowLoadWarning("dsp");
  if (!manual) return;
  ShowCurrentWarning("dsp");
  ShowPowerWarning("dsp");
}

}  // namespace QTNMAIN
