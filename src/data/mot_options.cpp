// The option lists of the selected motor series (output, rated speed, gear
// kind, gear ratio, brake), the lookups of the chosen options and the
// selection state they share with the dialogs.
#include <cmath>

#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalogs.h"
#include "data/entry_text.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "platform/controls.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace QTNMAIN {

// Set from the first two characters of a trimmed rated-speed entry by GetMotSeriesNameRpmD, and by
// CheckAmpSelect before it tests an output; IsSeriesMotOutSupport appends it to the series name to
// build its table key, so it must be set for the right variant before that call.
std::string gSpeedCode;
int16_t gSelRpmIndex = 0;
int16_t gSelRpmIndexSaved = 0;
// Sized to VariantCount by SetRpmDataList; slot n gets the rated-speed entry of the variant that
// adds list line n (counted from 0).
std::vector<int16_t> gRpmItemMap;
int16_t gDefaultRpmPos = 0;
std::vector<int16_t> gGearKindFlags;
// Slot i belongs to ratio slot i of the model's ratio list, not to a list line; SetGearRateList
// empties every slot before it refills them.
std::array<std::string, 31> gGearRateCodes{};
std::string gGearNote;
std::array<std::string, 5> gLastMotOptionSave{};
int16_t gBrakeFixed = 0;

void ResetMotorOptions() {
  gSpeedCode.clear();
  gSelRpmIndex = 0;
  gSelRpmIndexSaved = 0;
  gRpmItemMap.clear();
  gDefaultRpmPos = 0;
  gGearKindFlags.clear();
  // The arrays keep their fixed sizes; only their texts are emptied.
  gGearRateCodes.fill(std::string());
  gGearNote.clear();
  gLastMotOptionSave.fill(std::string());
  gBrakeFixed = 0;
}

int16_t GearKindFlagCount() {
  // Element 0 is never a flag, so the count is size minus one; the empty check keeps an unparsed
  // state at 0 instead of letting the unsigned size wrap.
  return gGearKindFlags.empty() ? int16_t{0} : static_cast<int16_t>(gGearKindFlags.size() - 1);
}

void ParseGearKindFlags(std::string& text) {
  gGearKindFlags.clear();
  if (text.empty() || text == "0") return;
  // The padding makes every flag a full pair. For example "302" becomes "0302", and the caller
  // sees the padded text because it is passed by reference.
  if (text.size() % 2 != 0) text.insert(0, "0");
  const std::size_t n = text.size() / 2;
  // One slot more than there are pairs, so that flags can be indexed from 1.
  gGearKindFlags.assign(n + 1, 0);
  for (std::size_t k = 1; k <= n; ++k) {
    // Pair k is taken from the right: "0302" gives flag 1 = 2 (from "02") and flag 2 = 3 (from
    // "03").
    rt::ToInt16(rt::Val(text.substr(text.size() - 2 * k, 2)), gGearKindFlags[k]);
  }
}

int16_t GetGearRateOffset(int16_t& ratioNumber) {
  const int16_t g = catalog::CurrentGearCode();
  // The gear code packs two numbers: 517 gives ratio number 2 (high byte) and kind 5 (low byte).
  ratioNumber = static_cast<int16_t>(g / 256);
  const int16_t kind = static_cast<int16_t>(g & 255);
  const int16_t n = GearKindFlagCount();
  if (kind == 0 || n == 0) return 0;
  // A kind the model does not offer (flag 0) counts every offered kind.
  const bool offered = kind <= n && gGearKindFlags[static_cast<std::size_t>(kind)] != 0;
  // For an offered kind, the entries of all kinds before it are summed. With flags 2, 3, 4 and
  // kind 3 the result is 2 + 3 = 5, the index of kind 3's first ratio. A kind that is beyond the
  // flags or not offered sums all of them, giving 9.
  const int16_t last = offered ? static_cast<int16_t>(kind - 1) : n;
  int32_t sum = 0;
  for (int16_t k = 1; k <= last; ++k) sum += gGearKindFlags[static_cast<std::size_t>(k)];
  // The sum is built in 32 bits and narrowed to 16 bits on return.
  return static_cast<int16_t>(sum);
}

int16_t GetGearDNo(const CMotMaster& mot, const std::string& text) {
  const int16_t kind = static_cast<int16_t>(catalog::CurrentGearCode() & 255);
  // When the record has its own gear kind, the series lookup below is skipped.
  if (kind != 0) return kind;
  const std::string head = rt::LeftChars(text, 4);
  for (int16_t p = 0; p <= mot.count(); ++p) {
    // The series record is read through gMotIndexRec, which this call fills for position p before
    // the name is compared.
    mot.GetMotIndxData(p);
    if (rt::LeftChars(gMotIndexRec.SeriesName, 4) != head) continue;
    // Without the word every geared series would count as precision.
    const std::string word = GetMsgText(1223);
    // Only the first series whose name shares the four leading characters decides the result;
    // later series are not examined.
    return !word.empty() && gMotIndexRec.GearNames[0].find(word) != std::string::npos ? 1 : 0;
  }
  // No series with that name prefix gives 0, the same as a series without the precision word.
  return 0;
}

int16_t GetGearDNo(const std::string& text) {
  // Without a loaded motor catalog, only the record's own gear kind can be reported, and 0 is
  // returned when it has none.
  if (catalog::MotIndex() == nullptr) return static_cast<int16_t>(catalog::CurrentGearCode() & 255);
  return GetGearDNo(*catalog::MotIndex(), text);
}

}  // namespace QTNMAIN

namespace {

// Text 1544 stands for every "*" of a ratio note.
std::string StarWord() {
  return app::Text(1544);
}

std::string ReplaceStars(const std::string& text, const std::string& word) {
  std::string out;
  // Each "*" becomes the whole word. With word "X", "1/5<*>" gives "1/5<X>".
  for (char c : text) {
    if (c == '*')
      out += word;
    else
      out += c;
  }
  return out;
}

// The text between "(" and ")", trimmed.
std::string RateCode(const std::string& text) {
  const std::size_t open = text.find('(');
  // A text without "(" has no code.
  if (open == std::string::npos) return std::string();
  // When ")" is missing, the code runs to the end of the text: "1/5(AB" gives "AB".
  const std::size_t close = text.find(')', open);
  return rt::Trim(
      text.substr(open + 1, close == std::string::npos ? std::string::npos : close - open - 1));
}

bool IsRateEntry(const GearRateEntry& e) {
  // Empty and "0" mark unused ratio slots, which every walk over the ratio list skips.
  return !e.RateText.empty() && e.RateText != "0";
}

// The ratio number of a ratio text such as 1/5(code)<note>: its denominator.
// A record keeps its ratio as a position in its kind's list, so a kind lists
// its ratios in the order stored records were written with; an exact ratio
// such as 3/35 stands after 1/20 by its denominator and still belongs to its
// kind.
int32_t RatioNumber(const std::string& rateText) {
  // The code and the note are cut off first, so "1/20(AB)<n>" leaves "1/20" and yields 20. A ratio
  // with no "/", such as "5", is read whole.
  const std::string ratio = FileCtrls::CutAt(catalog::WithoutCode(rateText), "<");
  const std::size_t slash = ratio.find('/');
  int32_t number = 0;  // a denominator beyond the range counts as none
  rt::ToInt32(rt::Val(slash == std::string::npos ? ratio : ratio.substr(slash + 1)), number);
  return number;
}

// Numbers the ratio groups of a model: one group per gear kind, a new one
// where the denominator falls, or where the same ratio is written again.
class GroupCounter {
 public:
  // Groups are numbered from 1, because the first call always opens a group. Ratios 1/5, 1/10,
  // 1/20, 1/5, 1/10 give groups 1, 1, 1, 2, 2: the drop from 20 to 5 starts group 2. Writing "1/5"
  // twice in a row also starts a new group.
  int32_t Next(const GearRateEntry& e) {
    const int32_t number = RatioNumber(e.RateText);
    if (group_ == 0 || number < previous_ || (number == previous_ && e.RateText == previousText_))
      ++group_;
    previous_ = number;
    previousText_ = e.RateText;
    return group_;
  }

 private:
  int32_t group_ = 0;
  int32_t previous_ = 0;
  std::string previousText_;
};

// A gear name ends in its rated-speed mask: two decimal digits whose bit i
// stands for rated-speed entry i, or "A" for every entry.
bool GearFitsEntry(const std::string& gearName, int16_t entry) {
  const std::string name = rt::Trim(gearName);
  // Only the last two characters form the mask. A name of fewer than two characters is taken
  // whole.
  const std::string mask = name.size() >= 2 ? name.substr(name.size() - 2) : name;
  // Trimming the mask lets a name ending in " A" match as well.
  if (rt::Trim(mask) == "A") return true;
  int32_t bits = 0;
  rt::ToInt32(rt::Val(mask), bits);
  // The mask is read as a decimal number. "05" is bits 0 and 2, so the gear fits entries 0 and 2.
  // The range check keeps the shift inside 32 bits.
  return entry >= 0 && entry < 31 && (bits & (int32_t{1} << entry)) != 0;
}

std::string GearShownName(const std::string& gearName) {
  const std::string name = rt::Trim(gearName);
  // The two mask characters are removed and the rest is trimmed: "Name 05" is shown as "Name". A
  // name shorter than two characters shows nothing.
  return rt::Trim(name.size() >= 2 ? name.substr(0, name.size() - 2) : std::string());
}

bool IsSpeedText(const std::string& h) {
  return !h.empty() && h != "0";
}

}  // namespace

int16_t CMotMaster::SetOutPowerList(controls::ListPort& OutPListBox, const std::string& WUnit,
                                    const std::string& KWUnit, int16_t DD_flg) const {
  // An empty index or output table adds no lines and returns 0.
  if (IndexCount <= 0 || OutPowerCount <= 0) return 0;
  for (int16_t j = 0; j < OutPowerCount; ++j) {
    const MotOutPowerRecord& row = mOutPowerRows[static_cast<std::size_t>(j)];
    const double v = row.Output;
    std::string line;
    // For mechanism kind 11 the output is read in watts, so 1500 is shown as 1.5 with the kW unit.
    // In every other case it is read in kW.
    if (QTNMAIN::gMechKind == 11)
      line = v >= 1000 ? rt::Format(v / 1000, "####.0##") + KWUnit : rt::NumberText(v) + WUnit;
    else if (DD_flg == 1)
      line = v >= 1000 ? rt::Format(row.Output2 / 1000, "####.0##") + KWUnit
                       : rt::NumberText(row.Output2) + WUnit;
    else if (v < 1)
      line = rt::Format(v * 1000, "####") + WUnit;
    else if (v < 11)
      line = rt::Format(v, "####.0##") + KWUnit;
    else
      line = rt::Format(v, "####") + KWUnit;
    // The item data is the row index in the output table, not a power value.
    OutPListBox.AddItem(line, j);
  }
  return OutPowerCount;
}

std::string CMotMaster::GetMotSeriesNameRpmD(int16_t MotIndex, int16_t RpmDIndex,
                                             const std::string& UnitName) {
  // The option text is cleared before any exit, so a failed lookup leaves no stale rated-speed
  // text.
  LastOptions[0].clear();
  if (MotIndex < 0 || MotIndex >= IndexCount) return std::string();
  const MotSeriesRecord& row = mIndexRows[static_cast<std::size_t>(MotIndex)];
  // A rated-speed index outside the six entries returns the series name alone and leaves
  // gSpeedCode unchanged.
  if (RpmDIndex < 0 || RpmDIndex >= 6) return row.SeriesName;
  const std::string h =
      rt::Trim(rt::LeftChars(row.RpmEntries[static_cast<std::size_t>(RpmDIndex)], 7));
  // The speed code is set before the entry is tested, so an entry of "0" still sets it.
  QTNMAIN::gSpeedCode = rt::LeftChars(h, 2);
  if (!IsSpeedText(h)) return row.SeriesName;
  LastOptions[0] = catalog::SpeedEntryText(h, UnitName);
  return row.SeriesName + "   " + LastOptions[0];
}

int16_t CMotMaster::SetRpmDataList(double MotOutPower, int16_t AmpIndex, int16_t MotIndex,
                                   controls::ListPort& RpmListBox, const std::string& UnitName) {
  // The list is built from the variants of the loaded series (SelectedId and mVariants), while row
  // supplies the entry texts for MotIndex.
  if (IndexCount < 1 || SelectedId < 0 || VariantCount <= 0) return 0;
  if (MotIndex < 0 || MotIndex >= IndexCount) return 0;
  const MotSeriesRecord& row = mIndexRows[static_cast<std::size_t>(MotIndex)];
  const std::string S = rt::UpperAscii(rt::Trim(row.SeriesName));
  QTNMAIN::gRpmItemMap.assign(static_cast<std::size_t>(VariantCount), 0);
  int16_t n = 0;
  std::string previous;
  bool defaultChosen = false;
  for (int16_t v = 0; v < VariantCount; ++v) {
    const MotorVariant& variant = mVariants[static_cast<std::size_t>(v)];
    const int16_t e = variant.RpmEntry;
    const std::string h = rt::Trim(rt::LeftChars(row.RpmEntries[static_cast<std::size_t>(e)], 7));
    if (!IsSpeedText(h)) continue;
    if (MotOutPower != 0) {
      // The output row depends only on MotOutPower. When the output is not in the table, every
      // variant is skipped.
      const int16_t j = GetMotOutPowerIndex(MotOutPower);
      if (j < 0) continue;
      const std::string& models = mOutPowerRows[static_cast<std::size_t>(j)].ModelList;
      bool listed = false;
      // The last element of Models is not examined, here as in FindVariantModel and
      // InitSelectMotor.
      for (std::size_t m = 0; m + 1 < variant.Models.size() && !listed; ++m) {
        // Tabs around the name prevent partial matches: "\tAB\t" cannot be found inside
        // "\tXAB1\t".
        const std::string item =
            "\t" + rt::UpperAscii(rt::Trim(variant.Models[m].ModelName)) + "\t";
        listed = rt::FindNoCase(models, item) != std::string::npos;
      }
      if (!listed) continue;
    }
    if (mAmpCatalog == nullptr) {
      if (AmpIndex >= 0) continue;  // without an amplifier catalog only "no amplifier" passes
    } else if (!mAmpCatalog->CompareAmpSeriesRpm(AmpIndex, MotOutPower, S, h)) {
      continue;
    }
    QTNMAIN::gRpmItemMap[static_cast<std::size_t>(n)] = e;
    // Only the first variant that passes sets the chosen rated speed.
    if (!defaultChosen) {
      const std::string o = LastMotOption(0);
      const bool automatic = catalog::CurrentOutPowerAuto();
      if (o.empty() && automatic) {
        // DefaultRpm counts from 1, while entry indices count from 0.
        QTNMAIN::gSelRpmIndex = static_cast<int16_t>(row.DefaultRpm - 1);
      } else if (!o.empty()) {
        // The walk stops at the first empty entry. A later matching entry overwrites an earlier
        // one, and when nothing matches, gSelRpmIndex keeps its previous value.
        for (int16_t k = 0; k < 6; ++k) {
          const std::string& entry = row.RpmEntries[static_cast<std::size_t>(k)];
          if (entry.empty()) break;
          if (entry.compare(0, o.size(), o) == 0) QTNMAIN::gSelRpmIndex = k;
        }
      } else {
        QTNMAIN::gSelRpmIndex = e;
      }
      QTNMAIN::gSelRpmIndexSaved = QTNMAIN::gSelRpmIndex;
      defaultChosen = true;
    }
    // Consecutive variants with the same speed text share one line, whose item data is the entry
    // of the first of them.
    if (h != previous) {
      ++n;
      RpmListBox.AddItem(catalog::SpeedEntryText(h, UnitName), e);
    }
    // This runs after the line count is raised, so the position counts from 1. A default variant
    // that shares a line points to that line.
    if (row.DefaultRpm == e + 1) QTNMAIN::gDefaultRpmPos = n;
    previous = h;
  }
  return n;
}

int16_t CMotMaster::SetGearDataList(int16_t RpmIndex, controls::ListPort& GearDListBox) const {
  const MotSeriesRecord* row = SelectedRow();
  // RpmIndex is a variant position. It is turned into that variant's rated-speed entry for the
  // mask test.
  if (row == nullptr || !IsVariantPos(RpmIndex)) return 0;
  const int16_t e = mVariants[static_cast<std::size_t>(RpmIndex)].RpmEntry;
  int16_t lines = 0;
  for (int16_t g = 0; g < 5; ++g) {
    const std::string& name = row->GearNames[static_cast<std::size_t>(g)];
    if (!GearFitsEntry(name, e)) continue;
    // The item data is the gear slot counted from 1, so slot 0 is passed as 1.
    GearDListBox.AddItem(GearShownName(name), g + 1);
    ++lines;
  }
  return lines;
}

std::string CMotMaster::GetMotGearName(int16_t MotIdx, int16_t GrIdx) const {
  if (MotIdx < 0 || MotIdx >= IndexCount || GrIdx < 0 || GrIdx > 4) return std::string();
  return GearShownName(
      mIndexRows[static_cast<std::size_t>(MotIdx)].GearNames[static_cast<std::size_t>(GrIdx)]);
}

std::string CMotMaster::GetMotSeriesGearD(int16_t MotIndex, int16_t RpmDIndex, int16_t GearNo) {
  LastOptions[1].clear();
  if (MotIndex < 0 || MotIndex >= IndexCount) return std::string();
  // ListIndex runs before the variant checks below, which read mVariants.
  ListIndex(MotIndex);
  // Only gear numbers 1 to 4 are accepted.
  if (RpmDIndex < 0 || RpmDIndex >= 6 || !IsVariantPos(RpmDIndex) || GearNo <= 0 || GearNo >= 5)
    return std::string();
  const MotorVariant& variant = mVariants[static_cast<std::size_t>(RpmDIndex)];
  const MotSeriesRecord& row = mIndexRows[static_cast<std::size_t>(MotIndex)];
  std::string text = variant.Models[0].GearKindText;
  // This replaces the shared flags, which GetGearRateOffset reads later.
  QTNMAIN::ParseGearKindFlags(text);
  int16_t x = 0;
  for (int16_t i = 1; i <= QTNMAIN::GearKindFlagCount(); ++i) {
    // x counts the offered kinds seen so far and indexes the gear names. The name test happens
    // before the flag test, so a kind that is not offered still needs the current name to fit.
    // Example: flags 2, 0, 3 and GearNo 3 give gear name slot 1.
    if (x > 4 || !GearFitsEntry(row.GearNames[static_cast<std::size_t>(x)], variant.RpmEntry))
      return std::string();
    if (QTNMAIN::gGearKindFlags[static_cast<std::size_t>(i)] == 0) continue;
    if (i == GearNo) {
      LastOptions[1] = GetMotGearName(MotIndex, x);
      return LastOptions[1];
    }
    ++x;
  }
  return std::string();
}

bool CMotMaster::IsBrkOptStatus() const {
  const MotSeriesRecord* row = SelectedRow();
  return row != nullptr && row->BrakeOpt != 0;
}

const MotorRecord* CMotMaster::FindVariantModel(int16_t variantPos, double output) const {
  if (!IsVariantPos(variantPos)) return nullptr;
  const std::vector<MotorRecord>& models = mVariants[static_cast<std::size_t>(variantPos)].Models;
  for (std::size_t m = 0; m + 1 < models.size(); ++m)
    if (output == 0 || models[m].RatedOutput == output) return &models[m];
  return nullptr;
}

int16_t CMotMaster::SetGearRateList(double MotOutP, int16_t RpmIndex, int32_t GearIndex,
                                    controls::ListPort& GearRateListBox) const {
  QTNMAIN::gGearRateCodes.fill(std::string());
  GearRateListBox.Clear();
  if (SelectedRow() == nullptr || !IsVariantPos(RpmIndex) || GearIndex < 0) return 0;
  const MotorRecord* model = FindVariantModel(RpmIndex, MotOutP);
  if (model == nullptr) return 0;
  std::string kinds = model->GearKindText;
  // This replaces the shared flags with those of the model that is listed.
  QTNMAIN::ParseGearKindFlags(kinds);
  const std::string word = StarWord();
  GroupCounter groups;
  int16_t lines = 0;
  for (std::size_t i = 0; i < static_cast<std::size_t>(catalog::kGearRatesRead); ++i) {
    const GearRateEntry& e = model->GearRates[i];
    if (!IsRateEntry(e)) continue;
    const int32_t group = groups.Next(e);
    // Codes are stored for every entry read before the loop breaks, whatever its group. Slots
    // after the break stay empty.
    QTNMAIN::gGearRateCodes[i] = RateCode(e.RateText);
    if (group == GearIndex) {
      // The shown line is the ratio without its code, followed by the note with each "*" replaced.
      // The item data is the line number, counted from 0.
      std::string line = rt::Trim(FileCtrls::CutAt(e.RateText, "("));
      const std::size_t note = e.RateText.find('<');
      if (note != std::string::npos) line += ReplaceStars(e.RateText.substr(note), word);
      GearRateListBox.AddItem(line, lines);
      ++lines;
    }
    // Group numbers only rise, so the first entry past the chosen group ends the walk.
    if (group > GearIndex) break;
  }
  return lines;
}

std::string CMotMaster::GetMotSeriesGearRate(int16_t& GMaxRpm, int16_t MotIndex, int16_t RpmDIndex,
                                             int16_t GearDIndex, int16_t GearRateIndex,
                                             double MotOutPower, const std::string& Selgr,
                                             double& MGrInt) {
  LastOptions[2].clear();
  if (MotIndex < 0 || MotIndex >= IndexCount) return std::string();
  ListIndex(MotIndex);
  if (!IsVariantPos(RpmDIndex)) return std::string();
  const std::string r =
      FindGearRateEntry(GMaxRpm, RpmDIndex, GearDIndex, GearRateIndex, MotOutPower, Selgr, MGrInt);
  if (!IsSpeedText(r)) return std::string();
  // The stored option text keeps the ratio and its note but drops the code. Its stars were already
  // replaced by the lookup.
  LastOptions[2] = FileCtrls::CutAt(r, "(");
  const std::size_t note = r.find('<');
  if (note != std::string::npos) LastOptions[2] += r.substr(note);
  // The caller receives the full entry text, code included.
  return r;
}

std::string CMotMaster::FindGearRateEntry(int16_t& GMaxRpm, int16_t RpmDIndex, int16_t GearDIndex,
                                          int16_t GearRateIndex, double MotOutPower,
                                          const std::string& Selgr, double& MGrInt) const {
  if (SelectedRow() == nullptr || !IsVariantPos(RpmDIndex) || GearDIndex < 0) return std::string();
  // The ratio of the motor in the record's result text, as in "name(1/5)".
  std::string wanted;
  const std::string result =
      QTNMAIN::gMechKind >= 0 ? rt::Trim(catalog::CurrentResultMotor()) : std::string();
  if (!result.empty() && result.find('(') != std::string::npos) {
    const std::string after = rt::Trim(result.substr(result.find('(') + 1));
    const std::size_t close = after.find(')');
    // "XYZ(1/5)" yields "1/5". At least two characters must stand before ")".
    if (close != std::string::npos && close >= 2) wanted = rt::Trim(after.substr(0, close));
  }
  // The chosen ratio text is used only when an output is given and the result text names no ratio.
  if (wanted.empty() && MotOutPower != 0 && !Selgr.empty()) wanted = Selgr;

  const MotorRecord* model = FindVariantModel(RpmDIndex, MotOutPower);
  if (model == nullptr) return std::string();
  int16_t start = 0;
  if ((catalog::CurrentGearCode() & 255) != 0) {
    std::string kinds = model->GearKindText;
    // An empty kinds text keeps the flags parsed last.
    if (!kinds.empty()) QTNMAIN::ParseGearKindFlags(kinds);
    int16_t ratioNumber = 0;
    // When the record has a gear kind, the walk starts at that kind's first ratio, and groups are
    // counted from there.
    start = QTNMAIN::GetGearRateOffset(ratioNumber);
  }
  const std::string word = StarWord();
  GroupCounter groups;
  int16_t c = 0;
  for (int16_t i = start < 0 ? int16_t{0} : start; i < catalog::kGearRatesRead; ++i) {
    const GearRateEntry& e = model->GearRates[static_cast<std::size_t>(i)];
    if (!IsRateEntry(e)) continue;
    const int32_t group = groups.Next(e);
    // Once the walk passes group GearDIndex, nothing further can match.
    if (group > GearDIndex) return std::string();
    const std::string t = ReplaceStars(e.RateText, word);
    const std::string t2 = catalog::WithoutCode(t);
    // The first entry that matches wins. A text match compares the entry without its code. c
    // counts every rate entry since the start across groups, so GearRateIndex is that running
    // position.
    if ((!wanted.empty() && wanted == t2) || c == GearRateIndex) {
      // The three outputs are set only on a hit; on a miss they keep whatever the caller passed
      // in.
      GMaxRpm = e.MaxRpm;
      MGrInt = e.AllowInertiaRatio;
      QTNMAIN::gGearNote = e.Note;
      return t;
    }
    ++c;
  }
  return std::string();
}
