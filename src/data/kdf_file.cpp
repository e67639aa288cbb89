#include "data/kdf_file.h"

#include <cmath>
#include <limits>
#include <vector>

#include "data/amp_master.h"
#include "data/catalogs.h"
#include "data/code_table_files.h"
#include "data/mot_master.h"
#include "platform/message_box.h"
#include "runtime/index.h"
#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/project.h"

namespace FileCtrls {
namespace {

using QTNMAIN::CodeTableSet;
using QTNMAIN::CompRow;

using rt::U;

// Item input and output share the walk over the lines, so that the writer and
// the reader can never disagree about the order of the items.
class ItemOut {
 public:
  void Text(std::string& s, bool decimal = false) { w_.String(decimal ? ToFileNumber(s) : s); }
  void Int(int16_t& v) { w_.Int(v); }
  void Float(float& f) { w_.Single(f); }
  void End() { w_.EndLine(); }
  bool Ok() const { return w_.Ok(); }
  const std::string& Content() const { return w_.Text(); }

 private:
  rt::ItemWriter w_;
};

class ItemIn {
 public:
  explicit ItemIn(std::string content) : r_(std::move(content)) {}
  void Text(std::string& s, bool decimal = false) {
    if (!ok_) return;
    if (!r_.ReadString(s)) {
      ok_ = false;
      return;
    }
    if (!decimal) return;
    if (fileTexts_) fileTexts_->push_back(s);
    s = ToLocalNumber(s);
  }
  // Keeps the number texts read from here on as the file holds them; nullptr
  // stops.
  void KeepFileTexts(std::vector<std::string>* texts) { fileTexts_ = texts; }
  void Int(int16_t& v) {
    if (ok_ && !r_.ReadI16(v)) ok_ = false;
  }
  void Float(float& f) {
    if (!ok_) return;
    double d = 0;
    if (!r_.ReadDouble(d) || !std::isfinite(d) ||
        std::fabs(d) > static_cast<double>(std::numeric_limits<float>::max())) {
      ok_ = false;
      return;
    }
    f = static_cast<float>(d);
  }
  void End() {}
  bool Ok() const { return ok_; }
  void Fail() { ok_ = false; }
  bool AtEnd() { return r_.AtEnd(); }

 private:
  rt::ItemReader r_;
  bool ok_ = true;
  std::vector<std::string>* fileTexts_ = nullptr;
};

template <class IO>
void Line1(IO& io, MechRecord& r) {
  io.Int(r.MechKind);
  io.Int(r.MotorCode);
  io.Int(r.AmpCode);
  io.Int(r.UnitSystem);
  io.Text(r.Title);
  io.End();
  io.Int(r.GearCode);
  io.Int(r.BrakeOpt);
  io.End();
}

template <class IO>
void Params(IO& io, MechRecord& r) {
  for (int k = 0; k < 22; ++k) {
    io.Text(r.ParamText[U(k)], true);
    io.Int(r.ParamUnit[U(k)]);
    io.End();
  }
}

template <class IO>
void SettleAndMemo(IO& io, MechRecord& r, int calculators) {
  io.Int(r.RespLevel);
  io.Float(r.UserSettleTime);
  io.End();
  io.Int(r.SaveKind[0]);
  io.End();
  for (int c = 0; c < calculators; ++c)
    for (int i = 0; i < 6; ++i) {
      io.Text(r.InertiaMemo[U(c)][U(i)], true);
      io.End();
    }
}

template <class IO>
void ResultRow(IO& io, std::array<std::string, 3>& row) {
  io.Text(row[0], true);
  io.Text(row[1]);
  io.Text(row[2], true);
}

template <class IO>
void Results(IO& io, MechRecord& r) {
  io.Text(r.ResultMotor, true);
  io.Text(r.ResultAmp);
  io.End();
  ResultRow(io, r.ResultInertia);
  io.Text(r.ResultInertiaColor);
  io.End();
  ResultRow(io, r.ResultPeak);
  io.Text(r.ResultPeakColor);
  io.End();
  ResultRow(io, r.ResultRms);
  io.Text(r.ResultRmsColor);
  io.End();
  ResultRow(io, r.ResultRegen);
  io.End();
}

template <class IO>
void Line81(IO& io, MechRecord& r) {
  io.Int(r.Transmission);
  io.Int(r.PatternKind);
  io.Int(r.OutPowerMode);
  io.Int(r.OutPowerIndex);
  io.Int(r.NoMotor);
  io.End();
}

template <class IO>
void Lines82To152(IO& io, MechRecord& r) {
  io.Int(r.PosAccuracyOn);
  io.Text(r.PosAccuracy, true);
  io.End();
  for (int k = 0; k < 10; ++k) {
    const auto i = U(k);
    io.Int(r.PosRunOn[i]);
    io.Text(r.PosDist[i], true);
    io.Text(r.PosTime[i], true);
    io.Text(r.PosTimeColor[i]);
    io.End();
    io.Text(r.PosSpeed[i], true);
    io.Text(r.PosSpeedColor[i]);
    io.Text(r.PosAccTime[i], true);
    io.Text(r.PosAccColor[i]);
    io.End();
    io.Text(r.PosDecTime[i], true);
    io.Text(r.PosDecColor[i]);
    io.Text(r.PosDwell[i], true);
    io.End();
    io.Int(r.PosMass[i]);
    io.Int(r.PosThrust[i]);
    io.End();
  }
  io.Int(r.PosSpeedUnit);
  io.Int(r.PosGraphUnit);
  io.Int(r.PosPatternDone);
  io.End();
  for (int k = 0; k < 10; ++k) {
    const auto i = U(k);
    io.Text(r.SpdStart[i], true);
    io.Text(r.SpdEnd[i], true);
    io.Text(r.SpdTime[i], true);
    io.End();
    io.Int(r.SpdMass[i]);
    io.Int(r.SpdThrust[i]);
    io.End();
  }
  io.Int(r.SpdSpeedUnit);
  io.Int(r.SpdGraphUnit);
  io.Int(r.SpdPatternDone);
  io.End();
  io.Text(r.FaxNo1);
  io.Text(r.Company1);
  io.Text(r.Depamnt1);
  io.Text(r.Name1);
  io.End();
  io.Text(r.TelNo2);
  io.Text(r.FaxNo2);
  io.Text(r.Company2);
  io.Text(r.Depamnt2);
  io.Text(r.Name2);
  io.End();
  io.Text(r.FaxTitle);
  io.End();
  for (int k = 0; k < 4; ++k) {
    io.Text(r.FaxComment[U(k)]);
    io.End();
  }
  io.Text(r.ContNo);
  io.End();
}

template <class IO>
void Line153(IO& io, MechRecord& r) {
  io.Int(r.CoolingSel);
  io.End();
}

template <class IO>
void Line154(IO& io, MechRecord& r) {
  ResultRow(io, r.ResultCurrent);
  io.Text(r.ResultCurrentColor);
  io.Text(r.ResultCurrentOver);
  io.End();
}

template <class IO>
void Line155(IO& io, MechRecord& r) {
  io.Int(r.PrintNameNo);
  io.End();
}

template <class IO>
void Line156(IO& io, MechRecord& r) {
  io.Int(r.TorqueUp);
  io.End();
}

// Collects the texts that the walk marks as numbers.
class NumberTextsOut {
 public:
  void Text(std::string& s, bool decimal = false) {
    if (decimal) texts.push_back(&s);
  }
  void Int(int16_t&) {}
  void Float(float&) {}
  void End() {}
  std::vector<std::string*> texts;
};

// The first of the first `count` rows whose code in one numbering equals the
// value; nullptr when none does.
template <std::size_t N>
const CompRow* FindRow(const std::array<CompRow, N>& table, int16_t count, int16_t value,
                       bool byMemCode) {
  for (int i = 0; i < count && U(i) < N; ++i) {
    const CompRow& row = table[U(i)];
    if ((byMemCode ? row.MemCode : row.FileCode) == value) return &row;
  }
  return nullptr;
}

int16_t SeriesOf(int16_t code) {
  return static_cast<int16_t>((static_cast<uint16_t>(code) & 0xFF) - 1);
}

int16_t WithSeries(int16_t code, int16_t series) {
  return static_cast<int16_t>((static_cast<uint16_t>(code) & 0x0F00) + series + 1);
}

bool CurrentOverSet(const std::string& flag) {
  double v = 0;
  return rt::ParseFileNumber(flag, v) && v == 1;
}

// The rated-speed code of a motor series' rated-speed entry h (1-based), or -1
// when h is outside 1 to 7 or the motor catalog is not there.
int RatedSpeedCode(int16_t seriesId, int h) {
  if (h < 1 || h > 7 || !catalog::MotIndex()) return -1;
  const CMotMaster& mot = *catalog::MotIndex();
  const int16_t dsp = mot.GetMotIdToDsp(seriesId);
  const auto& rows = mot.IndexRows();
  if (dsp < 0 || U(dsp) >= rows.size()) return 0;
  return rows[U(dsp)].RpmCode[U(h - 1)];
}

// The rated-speed code a record kept from its file for its motor series, or
// -1 when it kept none.
int KeptRpmCode(const MechRecord& r) {
  const auto kept = static_cast<uint16_t>(r.KeptRpmCode);
  if (kept == 0 || (kept & 0xFF) != (static_cast<uint16_t>(r.MotorCode) & 0xFF)) return -1;
  return ((kept >> 8) & 0xFF) - 1;
}

// Line 153 and 154 rules of the version text: the reference is "A5" with the
// Japanese setting and "A2" otherwise.
struct VersionRules {
  std::string ref;
  unsigned char low;
};

VersionRules Rules() {
  const bool jp = app::Project() && app::Project()->Language() == "JP";
  return jp ? VersionRules{"A5", 'J'} : VersionRules{"A2", 'A'};
}

unsigned char Ch(const std::string& s, std::size_t i) {
  return static_cast<unsigned char>(s[i]);
}

bool Has153(const std::string& v, const VersionRules& rule) {
  const std::string& f = rule.ref;
  if (Ch(v, 0) > Ch(f, 0)) return true;
  if (Ch(v, 0) == Ch(f, 0) && Ch(v, 1) > Ch(f, 1)) return true;
  return Ch(v, 1) == Ch(f, 1) && v.size() > 2;
}

bool Has154(const std::string& v, const VersionRules& rule) {
  const std::string& f = rule.ref;
  if (Ch(v, 0) == Ch(f, 0) && Ch(v, 1) == Ch(f, 1) && v.size() > 2) {
    const unsigned char c = Ch(v, 2);
    return c >= rule.low && c <= 'Z';
  }
  return true;
}

const std::string kFiller = "0       ";

// The 22 parameter lines of the older type, taken apart by the kind. Pattern
// values are collected in `pattern` as the file holds them; `fileTexts` gets
// each parameter's text as the file holds it.
void OlderParams(ItemIn& in, MechRecord& r, std::vector<std::string>& pattern,
                 std::array<std::string, 22>& fileTexts) {
  std::array<std::string, 22> text{};
  std::array<int16_t, 22> unit{};
  for (int n = 0; n < 22; ++n) {
    in.Text(text[U(n)]);
    in.Int(unit[U(n)]);
  }
  if (!in.Ok()) return;
  int last = -1;
  // The older type wrote its values with "." as every desktop of its time
  // did; they cross the file boundary as the current type's do, so that a
  // value of the file is the same number on a desktop of decimal commas.
  auto param = [&](int k, int line) {
    fileTexts[U(k)] = text[U(line)];
    r.ParamText[U(k)] = ToLocalNumber(text[U(line)]);
    r.ParamUnit[U(k)] = unit[U(line)];
    last = std::max(last, k);
  };
  auto fixed = [&](int k, const std::string& value) {
    fileTexts[U(k)] = value;
    r.ParamText[U(k)] = ToLocalDecimal(value);
    r.ParamUnit[U(k)] = 0;
    last = std::max(last, k);
  };
  auto values = [&](int from) {
    for (int n = from; n < 22; ++n) pattern.push_back(text[U(n)]);
  };
  switch (r.MechKind) {
    case 0:
      for (int n = 0; n <= 12; ++n) param(n, n);
      values(13);
      break;
    case 1:
    case 4:
      for (int n = 0; n <= 13; ++n) param(n, n);
      values(14);
      break;
    case 2:
    case 5:
    case 7:
      for (int n = 0; n <= 10; ++n) param(n, n);
      values(11);
      break;
    case 3:
      for (int n = 0; n <= 7; ++n) param(n, n);
      fixed(8, "0.001   ");
      values(8);
      break;
    case 6:
      for (int n = 0; n <= 2; ++n) param(n, n);
      fixed(3, kFiller);
      fixed(4, kFiller);
      for (int n = 4; n <= 12; ++n) param(n + 1, n);
      values(13);
      break;
    case 8:
      param(0, 0);
      for (int k = 1; k <= 3; ++k) fixed(k, kFiller);
      for (int n = 2; n <= 5; ++n) param(n + 2, n);
      param(8, 7);
      fixed(9, "1.000   ");
      values(6);
      break;
    default:  // kinds 9 to 11, and any other kind, keep every line
      for (int n = 0; n < 22; ++n) param(n, n);
      break;
  }
  for (int k = last + 1; k < 22; ++k) fixed(k, kFiller);
}

// The pattern of the older type from its pattern values; false when a value
// that is used is not a number.
bool OlderPattern(MechRecord& r, const std::vector<std::string>& texts) {
  std::vector<double> s(texts.size(), 0.0);
  auto need = [&](std::size_t n) {
    if (texts.size() < n) return false;
    for (std::size_t i = 0; i < n; ++i)
      if (!rt::ParseFileNumber(rt::Trim(texts[i]), s[i])) return false;
    return true;
  };
  switch (r.MechKind) {
    case 0:
    case 2:
    case 3:
    case 4:
    case 5:
    case 7:
    case 1:
    case 6: {
      if (!need(4)) return false;
      const bool twoWay = r.MechKind == 1 || r.MechKind == 6;
      const double dwell = twoWay ? s[3] / 2 - s[2] : s[3] - s[2];
      r.PosDist[0] = rt::Format(s[1], "####0.000");
      r.PosTime[0] = rt::Format(s[2], "##0.000");
      r.PosSpeed[0] = rt::Format(s[0], "#####0.000");
      r.PosDwell[0] = rt::Format(dwell, "##0.000");
      if (twoWay) {
        r.PosDist[1] = rt::Format(-s[1], "####0.000");
        r.PosTime[1] = rt::Format(s[2], "##0.000");
        r.PosSpeed[1] = rt::Format(s[0], "#####0.000");
        r.PosDwell[1] = rt::Format(dwell, "##0.000");
      }
      return true;
    }
    case 8:
      if (!need(5)) return false;
      r.PosDist[0] = rt::Format(s[2], "####0.000");
      r.PosSpeed[0] = rt::Format(s[1] * s[0], "###0.000");
      r.PosAccTime[0] = rt::Format(s[3], "##0.000");
      r.PosDecTime[0] = rt::Format(s[4], "##0.000");
      return true;
    default:
      return true;
  }
}

std::string Message(int16_t n) {
  return QTNMAIN::GetMsgText(n);
}

std::string Text(int32_t n) {
  return app::Project() ? app::Project()->Texts().Strings(static_cast<int16_t>(n)) : std::string();
}

// The questions and the warning about the version, after the file is read.
int16_t AskVersion(const MechRecord& r, int16_t result) {
  const std::string v = rt::Trim(r.DataVersion);
  const std::string current = kKdfVersion;
  auto ask = [&](int16_t message) {
    const int answer = platform::Ui().ShowPlainMessage(
        Message(message), platform::MB_OKCANCEL | platform::MB_ICONQUESTION, Message(498));
    return answer == platform::IDCANCEL;
  };
  if (v > current) {
    if (ask(508)) result = -11;
  } else if (v < current && r.MechKind == 11) {
    if (ask(516)) result = -11;
  }
  if (r.DataVersion == "D4" && !r.ResultAmp.empty() &&
      (r.ResultInertia[2].find('{') != std::string::npos ||
       r.ResultInertia[2].find("\xE5\x80\x8D") != std::string::npos))
    platform::Ui().ShowPlainMessage(Text(3137) + "\r\n" + Text(3138) + "\r\n" + Text(3139),
                                    platform::MB_OK | platform::MB_ICONEXCLAMATION, Text(3098));
  return result;
}

}  // namespace

std::vector<std::string*> NumberTexts(MechRecord& record) {
  NumberTextsOut out;
  Line1(out, record);
  Params(out, record);
  SettleAndMemo(out, record, 8);
  Results(out, record);
  Line81(out, record);
  Lines82To152(out, record);
  Line153(out, record);
  Line154(out, record);
  Line155(out, record);
  Line156(out, record);
  return std::move(out.texts);
}

int16_t WriteKdfFile(const std::string& path, MechRecord& record) {
  if (rt::Trim(path).empty()) return -1;
  CodeTableSet tables;
  std::string ignored;
  // Missing tables leave the codes as they are, as an empty table does.
  QTNMAIN::ReadCodeTablesFor(QTNMAIN::gDataDir, record, tables, ignored);

  MechRecord w = QTNMAIN::AsFileKeepsIt(record);
  if (const CompRow* row = FindRow(tables.Amp, tables.AmpCount, SeriesOf(w.AmpCode), true))
    w.AmpCode = WithSeries(w.AmpCode, row->FileCode);
  if (const CompRow* row = FindRow(tables.Mot, tables.MotCount, SeriesOf(w.MotorCode), true)) {
    const int h = (static_cast<uint16_t>(w.MotorCode) >> 8) & 0xFF;
    // Entry 0 is a rated speed not chosen (or not listed by the series): the
    // file gets no code for it rather than one another entry may own, unless
    // the record kept its own file's code for this series.
    const int rpm = h == 0 ? KeptRpmCode(w) : RatedSpeedCode(SeriesOf(w.MotorCode), h);
    if (h != 0 && rpm < 0) return -7;
    w.MotorCode = static_cast<int16_t>((rpm + 1) * 256 + row->FileCode + 1);
  }
  if (const CompRow* row = FindRow(tables.Vol, tables.VolCount, w.OutPowerIndex, true))
    w.OutPowerIndex = row->FileCode;
  w.DataVersion = kKdfVersion;
  w.ResultCurrentOver = CurrentOverSet(record.ResultCurrentOver) ? "1" : "0";
  if (w.OutPowerMode == 1) w.PrintNameNo = -1;

  ItemOut out;
  Line1(out, w);
  Params(out, w);
  SettleAndMemo(out, w, 8);
  Results(out, w);
  out.Text(w.DataVersion);
  out.End();
  Line81(out, w);
  Lines82To152(out, w);
  Line153(out, w);
  Line154(out, w);
  Line155(out, w);
  Line156(out, w);
  if (!out.Ok()) return -7;

  const int rc = rt::ReplaceFileSafely(path, out.Content());
  if (rc != 0) return static_cast<int16_t>(rc);
  record.ResultCurrentOver = w.ResultCurrentOver;
  record.PrintNameNo = w.PrintNameNo;
  return 0;
}

int16_t ReadKdfFile(const std::string& path, int16_t isOlderType, MechRecord& record,
                    KdfReadNotes* notes) {
  if (notes) *notes = KdfReadNotes{};
  record.MechKind = -1;
  if (rt::Trim(path).empty()) return -1;
  std::string content;
  const int rc = rt::ReadWholeFile(path, content, rt::kUserFileLimit);
  if (rc == -4) {  // far too large to be a machine file
    record = NewMechRecord();
    return -4;
  }
  if (rc != 0) return static_cast<int16_t>(rc);

  const bool older = isOlderType != 0;
  MechRecord r = NewMechRecord();
  ItemIn in(std::move(content));
  auto fail = [&]() {
    record = NewMechRecord();
    return static_cast<int16_t>(-4);
  };
  int16_t result = -5;
  bool read153 = false;
  const VersionRules rules = Rules();
  CodeTableSet tables;
  std::string ignored;

  if (!in.AtEnd()) {
    Line1(in, r);
    std::vector<std::string> pattern;
    if (older) {
      std::array<std::string, 22> texts{};
      OlderParams(in, r, pattern, texts);
      if (notes) notes->paramFileText = texts;
    } else {
      std::vector<std::string> texts;
      in.KeepFileTexts(&texts);
      Params(in, r);
      in.KeepFileTexts(nullptr);
      if (notes)
        for (std::size_t k = 0; k < texts.size() && k < notes->paramFileText.size(); ++k)
          notes->paramFileText[k] = texts[k];
    }
    if (!in.Ok()) return fail();
    QTNMAIN::ReadCodeTablesFor(QTNMAIN::gDataDir, r, tables, ignored);
    if (const CompRow* row = FindRow(tables.Amp, tables.AmpCount, SeriesOf(r.AmpCode), false))
      r.AmpCode = WithSeries(r.AmpCode, row->MemCode);
    // The motor code's whole high byte is the file's rated-speed code, which
    // the main window turns into an entry or keeps: none may pass for another.
    if (const CompRow* row = FindRow(tables.Mot, tables.MotCount, SeriesOf(r.MotorCode), false))
      r.MotorCode =
          static_cast<int16_t>((static_cast<uint16_t>(r.MotorCode) & 0xFF00) + row->MemCode + 1);
    SettleAndMemo(in, r, older ? 6 : 8);
    if (!in.Ok()) return fail();
    if (r.SaveKind[0] >= 1) {
      result = 0;
      Results(in, r);
      if (!in.Ok()) return fail();
      if (older) {
        if (!OlderPattern(r, pattern)) return fail();
        r.PosAccuracy = rt::Format(0, "0.000");
      } else {
        in.Text(r.DataVersion);
        Line81(in, r);
        if (!in.Ok()) return fail();
        // The output table depends on the kind and the output mode just read.
        tables = CodeTableSet{};
        QTNMAIN::ReadCodeTablesFor(QTNMAIN::gDataDir, r, tables, ignored);
        // -1 is no output chosen, and a table without rows passes every code
        // as the writer did. A code the table does not hold opens with no
        // output chosen, and the caller says which: taking another output
        // for it would change the user's choice unseen, and refusing the
        // whole record would lose the rest of it.
        if (r.OutPowerIndex != -1 && tables.VolCount > 0) {
          if (const CompRow* row = FindRow(tables.Vol, tables.VolCount, r.OutPowerIndex, false)) {
            r.OutPowerIndex = row->MemCode;
          } else {
            if (notes) {
              notes->missingOutput = true;
              notes->outputCode = r.OutPowerIndex;
              notes->outputTable = tables.VolFileName;
            }
            r.OutPowerIndex = -1;
          }
        }
        Lines82To152(in, r);
        if (!in.Ok()) return fail();
        r.DataVersion = rt::UpperAscii(r.DataVersion);
        if (r.DataVersion.size() < 2) return fail();
        if (Has153(r.DataVersion, rules)) {
          Line153(in, r);
          read153 = true;
        }
        if (!in.Ok()) return fail();
      }
    }
  }

  const std::string& v = r.DataVersion;
  if (!in.AtEnd() && read153 && Has154(v, rules)) {
    Line154(in, r);
    double flag = 0;
    if (!in.Ok() || !rt::ParseFileNumber(r.ResultCurrentOver, flag)) return fail();
  }
  if (!in.AtEnd()) {
    if (v.empty()) return fail();
    if (Ch(v, 0) >= 'B') Line155(in, r);
    if (!in.Ok()) return fail();
  }
  if (in.AtEnd()) {
    r.TorqueUp = 0;
  } else {
    if (v.empty()) return fail();
    if (Ch(v, 0) >= 'C') Line156(in, r);
    if (!in.Ok()) return fail();
  }

  result = AskVersion(r, result);
  if (result == 0) FixLoadedRecord(r, isOlderType);
  record = std::move(r);
  return result;
}

void FixLoadedRecord(MechRecord& record, int16_t isOlderType) {
  if (isOlderType != 0) {
    if (record.MechKind == 8) record.MechKind = 11;
    if (catalog::MotIndex()) {
      record.AmpCode = catalog::AmpIndex()->IndexOfAmpComp(record.AmpCode);
      record.MotorCode = catalog::MotIndex()->IndexOfMotComp(record.MotorCode);
    }
    for (int i = 0; i < 6; ++i) {
      record.InertiaMemo[7][U(i)] = record.InertiaMemo[5][U(i)];
      record.InertiaMemo[5][U(i)].clear();
    }
  }
  auto colour = [](std::string& c) {
    if (!rt::IsNumeric(c)) c = "0";
  };
  colour(record.ResultInertiaColor);
  colour(record.ResultPeakColor);
  colour(record.ResultRmsColor);
  colour(record.ResultCurrentColor);
  for (int k = 0; k < 10; ++k) {
    colour(record.PosTimeColor[U(k)]);
    colour(record.PosSpeedColor[U(k)]);
    colour(record.PosAccColor[U(k)]);
    colour(record.PosDecColor[U(k)]);
  }
}

}  // namespace FileCtrls
