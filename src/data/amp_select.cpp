// Which amplifier series fits a motor series, a rated-speed variant and an
// output, and the picture buttons of the series selection dialog.
#include "data/amp_master.h"
#include "data/catalog_links.h"
#include "data/entry_text.h"
#include "data/mot_master.h"
#include "platform/controls.h"
#include "services/globals.h"

// The Id is turned into its display position, and that row's output list is read in order: an
// exact match passes and a 0 ends the list. With outputs 0.1, 0.2, 0 and an output of 0.4, the
// test fails at the third element. An output of 0 passes without a lookup.
bool CAmpMaster::IsSeriesAmpOutSupport(int16_t id, double output) const {
  if (output == 0) return true;
  const int16_t dsp = GetAmpIdToDsp(id);
  if (dsp < 0 || dsp >= IndexCount) return false;
  const AmpSeriesRecord& row = mIndexRows[static_cast<std::size_t>(dsp)];
  for (std::size_t i = 0; i < 50; ++i) {
    if (row.Outputs[i] == 0) return false;
    if (row.Outputs[i] == output) return true;
  }
  return false;
}

int16_t CAmpMaster::InitSelectAmp(double output, int16_t motPos, int16_t rpmEntry) {
  if (IndexCount <= 0) return IndexCount;
  // Each series is judged at its display position. The output test comes first. When a motor is
  // given, each motor-series entry up to the first empty one is put to the linked motor catalog
  // until one passes. The flag keeps the last answer, which is false when no catalog is linked,
  // and a series whose first entry is empty keeps the output result.
  for (int16_t dt = 0; dt < IndexCount; ++dt) {
    const int16_t dsp = GetAmpDtToDsp(dt);
    bool ok = output == 0 || IsSeriesAmpOutSupport(GetAmpDtToId(dsp), output);
    if (ok && motPos >= 0 && dsp >= 0 && dsp <= IndexCount) {
      const AmpSeriesRecord& row = mIndexRows[static_cast<std::size_t>(dsp)];
      for (std::size_t i = 0; i < 14; ++i) {
        if (catalog::IsEmptyEntry(row.MotorSeries[i])) break;
        ok = mMotCatalog != nullptr &&
             mMotCatalog->CheckAmpSelect(row.SeriesName, output, motPos,
                                         catalog::CleanMotorEntry(row.MotorSeries[i]), rpmEntry);
        if (ok) break;
      }
    }
    QTNMAIN::SetSelectable(dsp, ok);
  }
  return IndexCount;
}

std::string CAmpMaster::MotSerchAmp(const std::string& motText) const {
  for (int16_t p = 0; p < IndexCount; ++p) {
    const AmpSeriesRecord& row = mIndexRows[static_cast<std::size_t>(p)];
    // The multi-axis line of the second generation is never offered here.
    if (row.SeriesName == "QS-V5M") continue;
    for (std::size_t i = 0; i < 14; ++i) {
      if (catalog::IsEmptyEntry(row.MotorSeries[i])) break;
      const std::string entry = catalog::CleanMotorEntry(row.MotorSeries[i]);
      // The motor text must begin the entry. When both end in "4", that "4" is dropped from the
      // motor text first, so "AB4" becomes "AB" and matches the entry "AB34".
      std::string m = motText;
      if (catalog::EndsWith(motText, "4") && catalog::EndsWith(entry, "4"))
        m = catalog::DropLastChar(motText);
      std::size_t n = m.size();
      // Linear motor entries end in their speed code: the series name alone
      // is compared.
      if (QTNMAIN::gMechKind == 11 && !catalog::EndsWith(entry, "4"))
        n = entry.empty() ? 0 : entry.size() - 1;
      // For a linear entry "LM1A", n is 3, so the motor text must be exactly "LM1".
      if (m == entry.substr(0, n)) return row.CatalogName;
    }
  }
  return std::string();
}

bool CAmpMaster::SetSelectPreview(int16_t dt, controls::PictureButtonPort& button,
                                  controls::TextBoxPort& box, int16_t motIndex, int16_t gearKindNo,
                                  const std::string& gearKindText) const {
  if (dt < 0 || dt >= IndexCount) return false;
  const int16_t dsp = GetAmpDtToDsp(dt);
  if (dsp < 0 || dsp > IndexCount) return false;
  const AmpSeriesRecord& row = mIndexRows[static_cast<std::size_t>(dsp)];
  box.SetText(catalog::PreviewText(row));
  box.SetSelStart(0);
  const std::string name = rt::Trim(row.SeriesName);
  const std::string picture = rt::Trim(row.Picture);
  button.SetTextButtonCaption(name, picture, picture + "D");
  // Each later rule can only disable the button that the selectable flag enabled.
  button.SetEnabled(QTNMAIN::IsSelectable(dsp));
  // The compact line has no gear-head motors.
  if (catalog::StartsWith(name, "QS-VR-A") && !gearKindText.empty() && motIndex != -1 &&
      gearKindNo == 0)
    button.SetEnabled(false);
  if (motIndex == -1 || catalog::CurrentTorqueUp() != 1) return true;
  // Multi-axis lines have no torque-up data for 750 W and 1 kW.
  const double output =
      mMotCatalog ? mMotCatalog->MotOutPowers(catalog::CurrentOutPowerIndex()) : 0.0;
  // Any series name that holds a "W" counts as a multi-axis line here.
  if ((output == 0.75 || output == 1.0) && row.SeriesName.find('W') != std::string::npos)
    button.SetEnabled(false);
  return true;
}

bool CAmpMaster::CheckMotSelect(const std::string& /*name*/, double output, int16_t ampPos,
                                const std::string& motText, int16_t /*rpmEntry*/) const {
  if (motText.empty()) return false;
  if (ampPos < 0 || ampPos >= IndexCount) return false;
  const AmpSeriesRecord& row = mIndexRows[static_cast<std::size_t>(ampPos)];
  bool result = false;
  // The result is that of the last entry tried. The scan stops at the first empty entry or the
  // first pass, so a series with no entries fails.
  for (std::size_t i = 0; i < 14; ++i) {
    if (catalog::IsEmptyEntry(row.MotorSeries[i])) break;
    const std::string entry = catalog::CleanMotorEntry(row.MotorSeries[i]);
    // "*" stands for exactly one character, the speed code.
    if (catalog::EndsWith(entry, "*"))
      result = catalog::DropLastChar(entry) == catalog::DropLastChar(motText);
    else
      result = entry == motText;
    // The output is checked through the Id of the row at ampPos, taken as a display position.
    if (result && output != 0) result = IsSeriesAmpOutSupport(GetAmpDspToId(ampPos), output);
    if (result) break;
  }
  return result;
}

bool CAmpMaster::CompareAmpSeriesRpm(int16_t ampPos, double output, const std::string& motName,
                                     const std::string& speedCode) const {
  bool result = ampPos < 0;
  // An empty motor name returns at once, true only when there is no amplifier.
  if (motName.empty()) return result;
  if (ampPos < 0 || ampPos >= IndexCount) return result;
  const AmpSeriesRecord& row = mIndexRows[static_cast<std::size_t>(ampPos)];
  // A 400 V motor is listed with its "4" after the speed code.
  const bool v400 = catalog::EndsWith(motName, "4");
  const std::string prefix = v400 ? catalog::DropLastChar(motName) : motName;
  for (std::size_t i = 0; i < 14; ++i) {
    // Unlike the other checks this one passes over empty entries.
    if (catalog::IsEmptyEntry(row.MotorSeries[i])) continue;
    const std::string entry = rt::UpperAscii(rt::Trim(FileCtrls::CutAt(row.MotorSeries[i], "[")));
    if (!catalog::StartsWith(entry, prefix)) continue;
    if (v400 && !catalog::EndsWith(entry, "4")) continue;
    // The speed code after the prefix is two characters when they are "10", else one. For motor
    // "AB", the entry "AB10" gives "10", checked against the first two characters of speedCode;
    // "AB2" gives "2"; "AB*" accepts any speed. For "AB4" the prefix is "AB", and only entries
    // ending in "4" count.
    const std::size_t len = entry.compare(prefix.size(), 2, "10") == 0 ? 2 : 1;
    const std::string code = entry.substr(prefix.size(), len);
    result = code == speedCode.substr(0, len) || code == "*";
    if (result && output != 0) result = IsSeriesAmpOutSupport(GetAmpDtToId(ampPos), output);
    if (result) break;
  }
  return result;
}
