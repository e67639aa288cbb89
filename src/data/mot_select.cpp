// Which motor series may be chosen for an output and an amplifier series, and
// the picture buttons of the series selection dialog in its motor mode.
#include "data/amp_master.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/entry_text.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "platform/controls.h"
#include "runtime/text.h"

namespace {

std::string TypeName(const MotSeriesRecord& row, const std::string& entry) {
  std::string typeName;
  // The type name is built from the series record and one rated-speed entry, with an empty last
  // argument.
  MSIZCAL::GetMotListFileName(typeName, row, entry, std::string());
  return typeName;
}

}  // namespace

bool CMotMaster::IsSeriesMotOutSupport(const std::string& Motseries, double MotOutPower) const {
  // An output of 0 fits every series, even when the output table is empty.
  if (MotOutPower == 0) return true;
  if (OutPowerCount <= 0) return false;
  // The table keys carry the speed code trimmed, as a two-character code of a
  // short entry ("2 m/s" gives "2 ") would otherwise never match.
  const std::string item =
      "\t" + rt::UpperAscii(rt::Trim(Motseries) + rt::Trim(rt::LeftChars(QTNMAIN::gSpeedCode, 2))) +
      "\t";
  for (int16_t j = 0; j < OutPowerCount; ++j) {
    const MotOutPowerRecord& row = mOutPowerRows[static_cast<std::size_t>(j)];
    if (row.Output == MotOutPower && rt::FindNoCase(row.SeriesList, item) != std::string::npos)
      return true;
  }
  return false;
}

int16_t CMotMaster::InitSelectMotor(double MotOutPower, int16_t SelectAmpIndex, int16_t RpmDIndex) {
  if (IndexCount <= 0) return IndexCount;
  std::string ampText;
  // Both filters are kept in members so that later calls can see them.
  NoAmpFilter = SelectAmpIndex < 0;
  if (!NoAmpFilter && mAmpCatalog != nullptr) ampText = mAmpCatalog->AmpSNames(SelectAmpIndex);
  AmpFilter = ampText;
  for (int16_t dt = 0; dt < IndexCount; ++dt) {
    // Selectability is stored per converted position, and the series is loaded by that position.
    const int16_t dsp = GetMotDtToDsp(dt);
    // No amplifier and no output enables every series without loading it.
    if (ampText.empty() && MotOutPower == 0) {
      QTNMAIN::SetSelectable(dsp, true);
      continue;
    }
    ListIndex(dsp);
    // With an output given, a series passes only when one of its variants has a model of exactly
    // that output.
    bool ok = MotOutPower == 0;
    for (int16_t v = 0; v < VariantCount && !ok; ++v) {
      const std::vector<MotorRecord>& models = mVariants[static_cast<std::size_t>(v)].Models;
      for (std::size_t m = 0; m + 1 < models.size() && !ok; ++m)
        ok = models[m].RatedOutput == MotOutPower;
    }
    // When the first entry is already empty, the loop breaks at once and the series keeps the
    // result of the output check.
    if (ok && SelectAmpIndex >= 0 && dsp >= 0 && dsp <= IndexCount) {
      const MotSeriesRecord& row = mIndexRows[static_cast<std::size_t>(dsp)];
      // This walk ends at a "0" entry, while the amplifier side's check
      // passes over it.
      for (std::size_t e = 0; e < 6; ++e) {
        const std::string entry = rt::Trim(row.RpmEntries[e]);
        if (catalog::IsEmptyEntry(entry)) break;
        // Without an amplifier catalog, any entry that is checked makes the series unselectable.
        // The first entry that passes ends the walk.
        ok = mAmpCatalog != nullptr &&
             mAmpCatalog->CheckMotSelect(ampText, MotOutPower, SelectAmpIndex,
                                         rt::UpperAscii(TypeName(row, entry)), RpmDIndex);
        if (ok) break;
      }
    }
    QTNMAIN::SetSelectable(dsp, ok);
  }
  return IndexCount;
}

bool CMotMaster::SetSelectPreview(int16_t position, controls::PictureButtonPort& button,
                                  controls::TextBoxPort& box) const {
  if (position < 0 || position >= IndexCount) return false;
  // The same conversion as InitSelectMotor is applied, so the enabled state read below is the one
  // stored for this series.
  const int16_t p = GetMotDtToDsp(position);
  if (p < 0 || p > IndexCount) return false;
  const MotSeriesRecord& row = mIndexRows[static_cast<std::size_t>(p)];
  box.SetText(catalog::PreviewText(row));
  box.SetSelStart(0);
  const std::string picture = rt::Trim(row.Picture);
  // The second picture name is the first with "D" appended.
  button.SetTextButtonCaption(rt::Trim(row.SeriesName), picture, picture + "D");
  // This reflects the last InitSelectMotor call; it must run after that call to be current.
  button.SetEnabled(QTNMAIN::IsSelectable(p));
  return true;
}

bool CMotMaster::CheckAmpSelect(const std::string& /*AmpSeries*/, double MotOutPower,
                                int16_t SelectMotorIndex, const std::string& MotorSerise,
                                int16_t RpmDIndex) {
  if (SelectMotorIndex < 0 || SelectMotorIndex >= IndexCount) return false;
  const MotSeriesRecord& row = mIndexRows[static_cast<std::size_t>(SelectMotorIndex)];
  const std::string S = rt::UpperAscii(rt::Trim(row.SeriesName));
  bool result = false;
  for (int16_t i = 0; i < 6; ++i) {
    const std::string& entry = row.RpmEntries[static_cast<std::size_t>(i)];
    // Empty entries are skipped, unlike InitSelectMotor, which stops at the first one.
    if (catalog::IsEmptyEntry(entry)) continue;
    // "*" stands for any speed code of the series.
    if (catalog::EndsWith(MotorSerise, "*"))
      result = catalog::DropLastChar(MotorSerise) == S;
    else
      result = MotorSerise == rt::UpperAscii(TypeName(row, entry));
    // An entry that fails goes on to the next; the first entry that passes ends the loop.
    if (!result) continue;
    if (RpmDIndex >= 0) {
      // With RpmDIndex given, only the entry at that index can pass.
      result = i == RpmDIndex;
      if (result && MotOutPower != 0) {
        std::string type = MotorSerise;
        // A trailing "4" is dropped before the "1M" test: "XYZ1M4" gives "XYZ1M" and the code
        // "15".
        if (catalog::EndsWith(type, "4")) type = catalog::DropLastChar(type);
        // The output table knows 1500 r/min by its first two digits.
        QTNMAIN::gSpeedCode =
            catalog::EndsWith(type, "1M") ? "15" : rt::Trim(rt::LeftChars(entry, 2));
        // The speed code set above stays in gSpeedCode after the call, whatever the result.
        result = IsSeriesMotOutSupport(S, MotOutPower);
      }
    }
    if (result) break;
  }
  return result;
}
