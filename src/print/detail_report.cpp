#include "print/detail_report.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "calc/winding/winding_steps.h"
#include "data/catalogs.h"
#include "data/mech_record.h"
#include "data/setup_state.h"
#include "data/user_master.h"
#include "platform/print_service.h"
#include "print/print_pages.h"
#include "print/print_state.h"
#include "results/calc_sheet/calc_sheet.h"
#include "results/calc_sheet/symbol_grid.h"
#include "results/judgement_warnings.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"
#include "services/units_master.h"

namespace printing {
namespace {

constexpr double kLeft = 900;
constexpr double kSecondHeading = 2600;
constexpr double kValueX = 6500;
constexpr double kPageNoX = 10660;
constexpr double kTop = 2;
constexpr double kHeadingPoints = 9;
constexpr int kGravity = 59;
constexpr int kRmsCurrent = 720;
// A continuation page of the second section prints seven heading lines and
// the line that broke the page, and counts four of them: it holds five lines
// more than its count. The two empty lines before the messages count as one.
constexpr int kUncountedLines = 6;
// A text too wide for the page is drawn smaller in steps of a quarter point.
constexpr double kFitStep = 0.25;
// The report's own limit of counted lines per page of the second section.
constexpr int16_t kLineLimit = 63;
constexpr int16_t kLineLimitJP = 70;
// An item of the calculation sheet that does not fit on its page keeps its
// caption with its formula and first filled-in line, and its result with the
// line before it; a shorter item moves to the next page whole. Inside an
// item, no break falls within the lines the sheet keeps together.
constexpr std::size_t kKeepHead = 3;
constexpr std::size_t kKeepTail = 2;

ReportWarnings& Warnings() {
  static ReportWarnings warnings = JudgementReportWarnings();
  return warnings;
}

using app::Text;

std::string Message(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

std::string Language() {
  return app::Project() ? app::Project()->Language() : std::string();
}

void Warn(const std::function<void(const std::string&)>& warning) {
  if (warning) warning("prt");
}

// The report's own text of a continuation page number: no blank from 10 on.
std::string ContinuationPageText(int16_t pageNo) {
  return "Page." + std::string(pageNo >= 0 && pageNo < 10 ? " " : "") + std::to_string(pageNo);
}

// The calculation sheet onto the report's page, counted by its LineChk.
class ReportSheet final : public calc_sheet::SheetSink {
 public:
  ReportSheet(DetailReport& report, platform::PageCanvas& canvas, int16_t& pageNo)
      : report_(report), canvas_(canvas), pageNo_(pageNo) {}

  void AddItem(const std::string&) override {}
  std::string UnitCnv() override { return calc_sheet::InertiaFractionText(); }
  void LineChk(int16_t& lineCount) override { report_.LineChk(lineCount, pageNo_); }
  void PrintLine(int16_t x, const std::string& text) override { report_.PrintAt(x, text); }
  void PrintBlankLine() override { canvas_.Print(""); }

  // An item that does not fit on this page is broken where its caption keeps
  // its formula and its results keep the lines they are worked out on, or
  // moves to the next page whole; a page started for it does not open with
  // its separator. Only a block longer than a whole page is broken inside.
  void PrintItem(int16_t& lineCount, const std::vector<Line>& lines) override {
    std::size_t i = 0;
    bool pageOfItsOwn = false;
    while (i < lines.size()) {
      const std::size_t rest = lines.size() - i;
      const auto left = static_cast<std::size_t>(std::max(report_.LinesLeft(lineCount), 0));
      if (rest <= left) {
        Print(lineCount, lines, i, rest);
        return;
      }
      std::size_t take = rest > kKeepTail ? std::min(left, rest - kKeepTail) : 0;
      // A block the sheet keeps together (a formula worked out to its
      // result, a row's filled-in line with its result) goes on the next
      // page whole.
      while (take > 0 && lines[i + take - 1].keepWithNext) --take;
      if (pageOfItsOwn) {
        // A page that holds less than the item's rule asks for takes what it holds.
        if (take == 0) take = std::max<std::size_t>(std::min(left, rest), 1);
      } else {
        const std::size_t head = i == 0 ? kKeepHead + (lines[0].blank ? 1 : 0) : 1;
        if (take < head) take = 0;
      }
      Print(lineCount, lines, i, take);
      i += take;
      report_.ContinuationPage(lineCount, pageNo_);
      pageOfItsOwn = true;
      if (i == 0 && lines[0].blank) i = 1;
    }
  }

 private:
  void Print(int16_t& lineCount, const std::vector<Line>& lines, std::size_t first,
             std::size_t count) {
    for (std::size_t k = first; k < first + count; ++k) {
      LineChk(lineCount);
      if (lines[k].blank)
        PrintBlankLine();
      else
        PrintLine(lines[k].x, lines[k].text);
    }
  }

  DetailReport& report_;
  platform::PageCanvas& canvas_;
  int16_t& pageNo_;
};

}  // namespace

ReportLayout ReportLayoutFor(const std::string& language) {
  ReportLayout l;
  if (language == "JP") {
    l.singleRule = 80;
    l.doubleRule = 80;
    l.rulePoints = 10;
    l.bodyPoints = 8;
    l.meaningX = 1750;
    l.thirdHeadingX = 6800;
    l.unitX = 7550;
    l.maxBytes = 80;
  }
  return l;
}

void InstallReportWarnings(ReportWarnings warnings) {
  Warnings() = std::move(warnings);
}

ReportWarnings JudgementReportWarnings() {
  ReportWarnings w;
  w.inertia = QTNMAIN::ShowInertiaWarning;
  w.torqueRatio = QTNMAIN::ShowTorqueRatioWarning;
  w.load = QTNMAIN::ShowLoadWarning;
  w.current = QTNMAIN::ShowCurrentWarning;
  w.power = QTNMAIN::ShowPowerWarning;
  w.over100 = QTNMAIN::ShowOver100Warning;
  return w;
}

DetailReport::DetailReport(platform::PageCanvas& canvas) : DetailReport(canvas, Language()) {}

DetailReport::DetailReport(platform::PageCanvas& canvas, std::string language)
    : canvas_(canvas), language_(std::move(language)), layout_(ReportLayoutFor(language_)) {
  if (const CUserMaster* user = catalog::User()) title_ = user->PriTitle();
}

void DetailReport::SetUp() {
  canvas_.SetFont(PrintFont(true).name, kHeadingPoints);
  canvas_.SetCurrentX(0);
  canvas_.SetCurrentY(kTop);
}

double DetailReport::LineHeight() {
  return canvas_.TextHeight("X");
}

void DetailReport::At(double x, const std::string& text, bool endLine) {
  if (firstSectionPage_ && !lineOpen_ && canvas_.CurrentY() + LineHeight() > canvas_.ScaleHeight())
    FirstSectionPage();
  PrintAt(x, text, endLine);
  lineOpen_ = !endLine;
}

void DetailReport::PrintAt(double x, const std::string& text, bool endLine) {
  canvas_.SetCurrentX(x);
  const double room = canvas_.ScaleWidth() - x;
  const double wide = canvas_.TextWidth(text);
  if (wide <= room || room <= 0) {
    canvas_.Print(text, endLine);
    return;
  }
  const platform::PageFont font = canvas_.Font();
  const double top = canvas_.CurrentY();
  const double height = canvas_.TextHeight(text);
  platform::PageFont smaller = font;
  smaller.points = std::floor(font.points * room / wide / kFitStep) * kFitStep;
  canvas_.SetPageFont(smaller);
  while (smaller.points > kFitStep && canvas_.TextWidth(text) > room) {
    smaller.points -= kFitStep;
    canvas_.SetPageFont(smaller);
  }
  canvas_.Print(text, endLine);
  canvas_.SetPageFont(font);
  // The next line keeps its distance, on this page or the one the text went to.
  if (endLine) canvas_.SetCurrentY(canvas_.CurrentY() > top ? top + height : height);
}

void DetailReport::Blank() {
  canvas_.Print("");
}

void DetailReport::Rule(char c, int length) {
  canvas_.SetFont("", layout_.rulePoints);
  // As long as the layout asks, but never past the printable width.
  std::string rule(static_cast<std::size_t>(std::max(length, 0)), c);
  while (!rule.empty() && kLeft + canvas_.TextWidth(rule) > canvas_.ScaleWidth()) rule.pop_back();
  At(kLeft, rule);
  canvas_.SetFont("", layout_.bodyPoints);
}

void DetailReport::Row(const std::string& symbol, const std::string& meaning,
                       const std::string& value, const std::string& unit) {
  std::string aligned = value;
  QTNMAIN::RightAlign(10, aligned);
  At(kLeft, symbol, false);
  At(layout_.meaningX, ":" + meaning, false);
  At(kValueX, aligned, false);
  At(layout_.unitX, unit);
}

void DetailReport::DetailPri(int16_t& PageNo) {
  if (!app::Project()) rt::Raise(91, "no project manager");
  if (!QTNMAIN::CurrentRecord()) rt::Raise(91, "no current record");
  firstSectionPage_ = &PageNo;
  lineOpen_ = false;
  FirstSection(PageNo);
  firstSectionPage_ = nullptr;
  if (!SecondSection(PageNo)) return;
  MessagesOrWarnings(PageNo);
  At(kLeft, Message(1302));
}

void DetailReport::FirstSectionHeading(int16_t& PageNo) {
  At(kLeft, "  [" + Message(215) + "]", false);
  if (QTNMAIN::gPrintPageNumbers == 1) {
    At(kPageNoX, PageNumberText(PageNo));
    Blank();
    ++PageNo;
  } else {
    Blank();
    Blank();
  }
  At(kLeft, "  " + Message(1361));
  At(kLeft, "(" + title_ + ")");
}

void DetailReport::FirstSectionPage() {
  // The rows go on on a page of their own, under the section's heading and
  // with its own number, in the size they were printed in.
  int16_t* const pageNo = firstSectionPage_;
  firstSectionPage_ = nullptr;
  const platform::PageFont font = canvas_.Font();
  canvas_.NewPage();
  SetUp();
  FirstSectionHeading(*pageNo);
  canvas_.SetPageFont(font);
  firstSectionPage_ = pageNo;
}

void DetailReport::FirstSection(int16_t& PageNo) {
  SetUp();
  FirstSectionHeading(PageNo);
  Rule('-', layout_.singleRule);
  At(kLeft, "   " + Message(1362), false);
  At(kSecondHeading, Message(1368), false);
  At(layout_.thirdHeadingX, Text(1369), false);
  At(layout_.unitX, Text(1522));
  Rule('=', layout_.doubleRule);
  Items();
  Notes();
}

void DetailReport::Items() {
  bool firstInput = true;
  const auto row = [this, &firstInput](const calc_sheet::SymbolRow& r) {
    std::string prefix = "   ";
    if (r.block == calc_sheet::SymbolBlock::Result)
      prefix = r.index == kGravity ? "   " : r.index == kRmsCurrent ? " **" : "  *";
    // The double rule stands above the first input row.
    if (r.block != calc_sheet::SymbolBlock::Parameter || !firstInput) Rule('-', layout_.singleRule);
    if (r.block == calc_sheet::SymbolBlock::Parameter) firstInput = false;
    Row(prefix + r.symbol, r.meaning, r.value, r.unit);
  };
  const calc_sheet::SymbolGridOutcome outcome = calc_sheet::ListSymbolRows({}, row);
  if (!outcome.complete)
    rt::Raise(53, outcome.Message().empty() ? outcome.reason : outcome.Message());
}

void DetailReport::Notes() {
  const int16_t kind = QTNMAIN::gMechKind;
  const std::string ref(128, '-');
  const auto wrap = [&](const std::string& text) {
    PrintWrappedText(ref, "   " + text, static_cast<int32_t>(kLeft), layout_.maxBytes);
  };
  Rule('-', layout_.singleRule);
  At(kLeft, "   " + Message(1376));
  if (QTNMAIN::gOutPowerAuto == 1) {
    wrap(Message(kind == 11 ? 1384 : 1363));
    wrap(Message(1364));
  } else {
    wrap(Message(kind == 11 ? 1385 : 1365));
  }
  At(kLeft, "   " + Message(1377));
  wrap(Message(1379));
  At(kLeft, "   " + Text(1537));
  wrap(FileCtrls::ToLocalDecimal(Text(1536)));
}

bool DetailReport::SecondSection(int16_t& PageNo) {
  const int16_t kind = QTNMAIN::gMechKind;
  canvas_.NewPage();
  lineCount_ = 0;
  SetUp();
  if (QTNMAIN::gPrintPageNumbers == 1) {
    At(kPageNoX, PageNumberText(PageNo));
    ++PageNo;
  } else {
    Blank();
    Blank();
  }
  At(kLeft, Message(1371));
  At(kLeft, "(" + title_ + ")");
  Blank();
  for (int n = 1294; n <= 1297; ++n) At(kLeft, Message(n));
  lineCount_ += 6;
  if (!calc_sheet::OnMultiAxisLine(kind) && kind != 8 && kind != 9) {
    for (int n = 1298; n <= 1301; ++n) At(kLeft, Message(n));
    lineCount_ += 4;
  } else if (language_ == "US") {
    At(kLeft, Message(1298));
    lineCount_ += 1;
  }
  At(kLeft, Message(1302));
  Blank();
  lineCount_ += 2;
  canvas_.SetFont("", kHeadingPoints);

  // The sheet gets the formula texts with the user's decimal separator; the
  // calculation's own texts stay as they are.
  const calc_sheet::FormulaTexts formulas =
      calc_sheet::LocalDecimalFormulas(MSIZCAL::gCalcFormulas);
  ReportSheet sheet(*this, canvas_, PageNo);
  const calc_sheet::SheetResult result = QTNMAIN::RenderCalcSheet(1, sheet, lineCount_, &formulas);
  if (!result.Succeeded()) {
    // An incomplete sheet says so where it stops; the report ends there and
    // the job closes the document.
    Blank();
    At(kLeft, result.Message());
    return false;
  }
  return true;
}

void DetailReport::MessagesOrWarnings(int16_t& PageNo) {
  const int16_t kind = QTNMAIN::gMechKind;
  const ReportWarnings& warn = Warnings();
  // The warnings print on the printer: it is this report's canvas (as it is
  // in a print job), so their blocks follow the report's lines on its page.
  const platform::PrinterScope printer(&canvas_);
  Blank();
  Blank();
  lineCount_ += 1;
  const auto& messages = MSIZCAL::gCalcMessages;
  if (!messages[0].empty()) {
    LineChk(lineCount_, PageNo);
    At(kLeft, Message(1367));
    LineChk(lineCount_, PageNo);
    Blank();
    LineChk(lineCount_, PageNo);
    for (const std::string& m : messages) {
      if (m.empty()) break;
      At(kLeft, m);
      LineChk(lineCount_, PageNo);
    }
    return;
  }
  if (kind == 8 || kind == 9) {
    if (QTNMAIN::gWindLimitOver1 == 1 || QTNMAIN::gWindLimitOver2 == 1) {
      lineCount_ += 3;
      LineChk(lineCount_, PageNo);
    }
    Warn(warn.over100);
    return;
  }
  // Each block asks for its lines first, so that it does not start at the
  // foot of a page.
  const auto reserve = [&](bool set, int16_t lines) {
    if (!set) return;
    lineCount_ = static_cast<int16_t>(lineCount_ + lines);
    LineChk(lineCount_, PageNo);
  };
  if (MSIZCAL::gJudgePeakWarn != 0) {
    reserve(true, 2);
    At(kLeft, "***** " + Message(1110) + " *****");
    At(kLeft, Message(1107) + MSIZCAL::gManualOutText + Message(1108));
    At(kLeft, Message(1109));
  }
  reserve(MSIZCAL::gJudgeInertia == 1, 5);
  Warn(warn.inertia);
  reserve(MSIZCAL::gJudgeNG == 1, 4);
  Warn(warn.torqueRatio);
  reserve(MSIZCAL::gJudgeWarn != 0, 3);
  Warn(warn.load);
  reserve(MSIZCAL::gJudgeCurrentNG != 0, 3);
  Warn(warn.current);
  reserve(MSIZCAL::gJudgePower != 0, 3);
  Warn(warn.power);
}

int16_t DetailReport::LinesPerPage() {
  if (linesPerPage_ > 0) return linesPerPage_;
  const platform::PageFont font = canvas_.Font();
  canvas_.SetFont(PrintFont(true).name, kHeadingPoints);
  const double height = LineHeight();
  canvas_.SetPageFont(font);
  const double lines = height > 0 ? std::floor((canvas_.ScaleHeight() - kTop) / height) : 0;
  const double limit = language_ == "JP" ? kLineLimitJP : kLineLimit;
  linesPerPage_ = static_cast<int16_t>(std::clamp(lines - kUncountedLines, 1.0, limit));
  return linesPerPage_;
}

int DetailReport::LinesLeft(int16_t LineCount) {
  const double height = LineHeight();
  const int byCount = LinesPerPage() - LineCount + 1;
  const int byPlace =
      height > 0
          ? static_cast<int>(std::floor((canvas_.ScaleHeight() - canvas_.CurrentY()) / height))
          : byCount;
  return std::max(0, std::min(byCount, byPlace));
}

void DetailReport::LineChk(int16_t& LineCount, int16_t& PageNo) {
  // The count decides; the place on the page only when lines went uncounted.
  if (LineCount <= LinesPerPage() && canvas_.CurrentY() + LineHeight() <= canvas_.ScaleHeight()) {
    ++LineCount;
    return;
  }
  ContinuationPage(LineCount, PageNo);
}

void DetailReport::ContinuationPage(int16_t& LineCount, int16_t& PageNo) {
  canvas_.NewPage();
  canvas_.SetCurrentY(kTop);
  if (QTNMAIN::gPrintPageNumbers == 1) {
    At(kPageNoX, ContinuationPageText(PageNo));
    Blank();
    ++PageNo;
  } else {
    Blank();
    Blank();
  }
  At(kLeft, Message(1294));
  At(kLeft, Message(1371));
  At(kLeft, "(" + title_ + ")");
  At(kLeft, Message(1294));
  Blank();
  LineCount = 4;
}

void DetailReport::PrintWrappedText(const std::string& RefLine, const std::string& WrapText,
                                    int32_t LeftX, int16_t MaxBytes) {
  const std::string t = rt::TrimRight(WrapText);
  const std::string p = rt::TrimLeft(t);
  if (p.empty()) return;
  const std::size_t indent = t.size() - p.size();
  const double left = LeftX + std::round(canvas_.TextWidth(std::string(indent, ' ')));
  // The lines end at the reference line's width, and on the paper.
  const double W =
      std::min(std::round(canvas_.TextWidth(RefLine)), std::floor(canvas_.ScaleWidth() - left));
  const auto print = [&](const std::string& line) { At(left, rt::TrimRight(line)); };

  std::string line;
  if (p.find(' ') != std::string::npos) {
    std::vector<std::string> words;
    std::size_t start = 0;
    for (std::size_t blank = p.find(' '); blank != std::string::npos; blank = p.find(' ', start)) {
      words.push_back(p.substr(start, blank - start));
      start = blank + 1;
    }
    words.push_back(p.substr(start));
    line = words[0] + " ";
    for (std::size_t i = 1; i < words.size(); ++i) {
      if (canvas_.TextWidth(line + words[i]) > W) {
        print(line);
        line.clear();
      }
      line += words[i] + " ";
    }
  } else if (canvas_.TextWidth(p) + left > W - left) {
    const int most = MaxBytes > 0 ? MaxBytes : 1;
    // Pieces of at most `most` bytes; a wide character that would end a piece
    // half-way goes to the next one. Cutting goes on until nothing is left,
    // so no character is lost however many were given back.
    std::vector<std::string> pieces;
    std::string_view rest = p;
    while (!rest.empty()) {
      std::string piece = QTNMAIN::LeftBytes(std::string(rest), most);
      if (piece.empty()) piece = QTNMAIN::LeftBytes(std::string(rest), 2);
      if (piece.empty()) piece = std::string(rest.substr(0, 1));
      rest.remove_prefix(piece.size());
      pieces.push_back(std::move(piece));
    }
    line = pieces[0] + " ";
    for (std::size_t i = 1; i < pieces.size(); ++i) {
      if (QTNMAIN::ByteLen(line + pieces[i]) > most) {
        print(line);
        line.clear();
      }
      line += pieces[i];
    }
  } else {
    line = p;
  }
  if (!rt::Trim(line).empty()) print(line);
}

void PrintDetailedReport(platform::PageCanvas& canvas, int16_t& pageNo) {
  DetailReport(canvas).DetailPri(pageNo);
}

}  // namespace printing
