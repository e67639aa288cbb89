/*
 * Builds data file names for motor lists and amplifier combinations from catalog texts, the
 * selected series and the current torque-up choice. GetMotListFileName adds the speed code and
 * then the voltage, compact-line and UP marks. If the data folder lacks that file, it drops marks
 * again. GetCombFileName falls back to the amplifier series' own data file.
 */
#include "data/catalog_names.h"

#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace MSIZCAL {
namespace {

std::string Left(const std::string& s, std::size_t n) {
  return s.substr(0, n);
}

bool EndsWith(const std::string& s, char c) {
  return !s.empty() && s.back() == c;
}

std::string RemoveAll(std::string s, const std::string& what) {
  for (std::size_t p = s.find(what); p != std::string::npos; p = s.find(what, p))
    s.erase(p, what.size());
  return s;
}

// Names are built from catalog texts; one that would leave the data folder
// names no file of it.
bool DataFileExists(const std::string& name) {
  return rt::IsPlainFileName(name) && rt::FileExists(QTNMAIN::gDataDir + name);
}

}  // namespace

std::string MotFileSpeedCode(const std::string& entryText) {
  // The four-character check comes before the first-character rule: "1500" gives "1M", whereas
  // that rule would give "1". "10000" gives "10", and "3000" gives "3".
  if (rt::Trim(Left(entryText, 4)) == "1500") return "1M";
  if (rt::Trim(Left(entryText, 5)) == "10000") return "10";
  return rt::Trim(Left(entryText, 1));
}

std::string GetMotListFileName(std::string& typeName, const MotSeriesRecord& series,
                               const std::string& entryText, const std::string& ampText) {
  typeName.clear();
  std::string code = MotFileSpeedCode(entryText);
  // A 400 V series carries a "4" after the speed code in its names; its code
  // is never "0" then, so even such an entry has a file.
  const bool v400 = EndsWith(series.DatFil, '4') && !code.empty();
  if (v400) code += "4";
  if (code == "0" || code.empty()) return std::string();

  // Only one voltage mark is added: the 100 V flag wins when there is an amplifier text, then "48"
  // gives F, then "24" gives T.
  if (!ampText.empty() && QTNMAIN::gAmp100V == 1)
    code += "1";
  else if (ampText.find("48") != std::string::npos)
    code += "F";
  else if (ampText.find("24") != std::string::npos)
    code += "T";

  std::string stem;
  if (v400) {
    // The trailing '4' of the series name and the data file is dropped, because code already ends
    // in "4". DatFil "XY4" with speed code "3" gives stem "XY34".
    typeName =
        series.SeriesName.substr(0, series.SeriesName.empty() ? 0 : series.SeriesName.size() - 1) +
        code;
    stem = series.DatFil.substr(0, series.DatFil.size() - 1) + code;
  } else if (ampText.rfind("QS-VR-A", 0) != 0) {
    typeName = series.SeriesName + code;
    stem = series.DatFil + code;
  } else {
    typeName = series.SeriesName + "VR" + code;
    stem = series.DatFil + "VR" + code;
    // The compact line has files of its own only for some series.
    if (!DataFileExists(stem + ".MDT")) {
      typeName = RemoveAll(typeName, "VR");
      stem = RemoveAll(stem, "VR");
    }
  }

  if ((!ampText.empty() && series.UpFlag != "0" && catalog::CurrentTorqueUp() == 1) ||
      EndsWith(entryText, 'U'))
    stem += "UP";
  // The UP name is kept only when its file exists. Otherwise the name without UP is returned, even
  // if that file is absent, provided it is a plain name.
  if (DataFileExists(stem + ".MDT")) return stem;
  stem = RemoveAll(stem, "UP");
  return rt::IsPlainFileName(stem + ".MDT") ? stem : std::string();
}

std::string GetCombFileName(const std::string& ampStem, const std::string& motSeriesName,
                            int16_t dashPos, int16_t rpmEntry) {
  std::string base = ampStem;
  std::string suffix;
  if (!ampStem.empty()) {
    char last = ampStem.back();
    // A trailing voltage mark of the amplifier stem is moved to the end of the name.
    if (last == '4' || last == '1' || last == 'F' || last == 'T') {
      suffix = std::string(1, last);
      base.pop_back();
    }
  }
  // The two characters before the dash and everything after it.
  std::string name = base;
  // dashPos is the dash's 1-based position: for "AB12-345" it is 5, so "12" and "345" are
  // appended.
  if (dashPos >= 3 && static_cast<std::size_t>(dashPos) <= motSeriesName.size()) {
    name += motSeriesName.substr(static_cast<std::size_t>(dashPos) - 3, 2);
    name += motSeriesName.substr(static_cast<std::size_t>(dashPos));
  }
  // With a 400 V mark, the last character of the built name is dropped before the speed code.
  if (suffix == "4" && !name.empty()) name.pop_back();

  std::string t;
  if (rpmEntry >= 1 && rpmEntry <= 7)
    t = QTNMAIN::gMotSeries.RpmEntries[static_cast<std::size_t>(rpmEntry - 1)];
  const bool linear = QTNMAIN::gMechKind == 11;
  const std::string t4 = Left(t, 4);
  const std::string t4trim = rt::Trim(t4);
  const char* code = "";
  // "10000" is tested before "1000", and the linear first-character tests come before the trimmed
  // three-digit values.
  if (Left(t, 5) == "10000")
    code = "10";
  else if (t4 == "1000")
    code = "1";
  else if (t4 == "1500")
    code = "1m";
  else if (t4 == "2000")
    code = "2";
  else if (t4 == "3000")
    code = "3";
  else if (t4 == "6000")
    code = "6";
  else if (linear && Left(t, 1) == "2")
    code = "2";
  else if (linear && Left(t, 1) == "3")
    code = "3";
  else if (t4trim == "200")
    code = "2";
  else if (t4trim == "100")
    code = "1";
  else if (t4trim == "300")
    code = "3";
  name += code;
  name += suffix;
  if (catalog::CurrentTorqueUp() == 1) name += "UP";
  // Without that file, the amplifier series' own data file name is used.
  if (!DataFileExists(name + ".ADT")) name = QTNMAIN::gAmpSeries.DatFil;
  return name + ".ADT";
}

}  // namespace MSIZCAL
