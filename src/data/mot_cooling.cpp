// Cooling variants of linear motor series and the choice among the models
// that share an output and rated speed.
#include <algorithm>

#include "data/catalog_files.h"
#include "data/catalog_globals.h"
#include "data/catalog_names.h"
#include "data/catalogs.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "runtime/text.h"
#include "services/globals.h"

// The count depends only on the size of a default record's CoolNames (one less than that size), so
// it is the same whether or not a series is selected.
int16_t CMotMaster::GetCoolDataNum() const {
  return static_cast<int16_t>(MotSeriesRecord{}.CoolNames.size() - 1);
}

// Copies the selected series' non-empty cooling names into the same slots of Clst. Slots whose
// name is empty keep what they held, so the returned count can be below the last slot written.
// Without a selection, nothing is written and 0 comes back.
int16_t CMotMaster::SetCoolDataList(std::array<std::string, 5>& Clst) const {
  const MotSeriesRecord* row = SelectedRow();
  if (row == nullptr) return 0;
  int16_t copied = 0;
  for (std::size_t i = 0; i < Clst.size(); ++i) {
    if (row->CoolNames[i].empty()) continue;
    Clst[i] = row->CoolNames[i];
    ++copied;
  }
  return copied;
}

int16_t CMotMaster::SetMotThrtDataList(int16_t ThrtPNum, int16_t Cspd, int16_t Ccool,
                                       std::vector<std::string>& Clst,
                                       std::vector<int16_t>& CNo) const {
  // Both lists start as one empty name with code 0. They stay that way when the output row is out
  // of range or no model matches.
  Clst.assign(1, std::string());
  CNo.assign(1, 0);
  if (ThrtPNum < 0 || ThrtPNum >= OutPowerCount) return 0;
  const double o = mOutPowerRows[static_cast<std::size_t>(ThrtPNum)].Output;
  std::vector<std::string> names;
  std::vector<int16_t> codes;
  for (int16_t v = 0; v < VariantCount; ++v) {
    const MotorVariant& variant = mVariants[static_cast<std::size_t>(v)];
    if (variant.RpmEntry != Cspd) continue;
    // m + 1 leaves out the empty last row of each data file.
    for (std::size_t m = 0; m + 1 < variant.Models.size(); ++m) {
      const MotorRecord& model = variant.Models[m];
      // The output is compared exactly, so a model matches only the very value of the table row.
      if (model.CoolingNo != Ccool || model.RatedOutput != o) continue;
      names.push_back(model.ModelName);
      codes.push_back(model.PrimaryCode);
    }
  }
  if (names.empty()) return 0;
  Clst = std::move(names);
  CNo = std::move(codes);
  return static_cast<int16_t>(Clst.size());
}

std::string CMotMaster::GetMotThrtName(int16_t MotIndex, int16_t& SelNo, int16_t ThrtPNum,
                                       int16_t Cspd, int16_t& Ccool) {
  ListIndex(MotIndex);
  if (SelectedId < 0) return std::string();
  // Rotary motors have one cooling only.
  if (QTNMAIN::gMechKind != 11) Ccool = 0;
  std::vector<std::string> names;
  std::vector<int16_t> codes;
  SetMotThrtDataList(ThrtPNum, Cspd, Ccool, names, codes);
  // With two or more models, -1 takes the first code and 0 the smallest: codes {12, 5, 9} give 12
  // and 5. With one model, -1 or any positive SelNo takes its code. When nothing matched, the
  // lists hold one empty name with code 0, so -1 or a positive SelNo becomes 0 and the result is
  // empty.
  if (codes.size() >= 2 && (SelNo == 0 || SelNo == -1))
    SelNo = SelNo == -1 ? codes[0] : *std::min_element(codes.begin(), codes.end());
  if (codes.size() == 1 && (SelNo > 0 || SelNo == -1)) SelNo = codes[0];
  // The search runs from the end, so with a repeated code the later model's name is returned.
  for (std::size_t i = codes.size(); i-- > 0;)
    if (codes[i] == SelNo) return names[i];
  return std::string();
}

namespace QTNMAIN {

int16_t FindMotDataKind(CMotMaster& mot, int16_t seriesPos, double output) {
  mot.GetMotSeriesNameRpmD(seriesPos, gSelRpmIndex, std::string());
  if (seriesPos < 0 || seriesPos > mot.count()) return 0;
  mot.GetMotIndxData(seriesPos);
  gMotSeries = gMotIndexRec;
  // The entry's speed text as the series names it: a linear entry ("2 m/s")
  // holds a blank of its own, so it is not the last word of the name text.
  const std::string speedText =
      gSelRpmIndex >= 0 && gSelRpmIndex < 6
          ? rt::Trim(
                rt::LeftChars(gMotSeries.RpmEntries[static_cast<std::size_t>(gSelRpmIndex)], 7))
          : std::string();
  std::string typeName;
  const std::string stem = MSIZCAL::GetMotListFileName(typeName, gMotSeries, speedText, "");
  std::vector<MotorRecord> models;
  const int16_t n =
      FileCtrls::ReadMotDataFile(gDataDir + stem + ".MDT", models, QTNMAIN::gMechKind);
  if (n <= 0) return 0;
  // state stays -1 while no model has the output, is 0 for cooling 0 only, 1 for cooling 1 only
  // and 2 for both. Matching models with cooling 0 then 1 go -1, 0, 2, and the loop stops at 2. A
  // position past count or an unreadable file returns 0, the same value as cooling 0 alone.
  int16_t state = -1;
  for (int16_t m = 0; m < n && state != 2; ++m) {
    const MotorRecord& model = models[static_cast<std::size_t>(m)];
    if (model.RatedOutput != output) continue;
    if (model.CoolingNo == 0)
      state = state == 1 ? 2 : 0;
    else if (model.CoolingNo == 1)
      state = state == 0 ? 2 : 1;
    else if (state != 1)
      state = 2;  // another cooling number counts as both
  }
  return state;
}

int16_t FindMotDataKind(int16_t seriesPos, double output) {
  // Without a motor catalog the answer is 0.
  if (catalog::MotIndex() == nullptr) return 0;
  return FindMotDataKind(*catalog::MotIndex(), seriesPos, output);
}

}  // namespace QTNMAIN
