// Number entry and number texts: a typed text (fractions included) is checked
// and converted for every quantity code of the parameter list, and values are
// formatted by patterns, as the parameter list and the result texts do it. The
// input is split at the first NUL into the typed text and a format pattern.
#include "app/prj_manager.h"
#include "fuzz_support.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "services/units_master.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartShippedManager();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto input = fuzz::Text(data, size);
  const auto nul = input.find('\0');
  const std::string typed(input.substr(0, nul));
  const std::string pattern(nul == std::string_view::npos ? "" : input.substr(nul + 1));
  CUnitsMaster& units = QTNMAIN::gPrjManager->Units();

  double value = 0;
  units.StrtoDblChk(typed, value);
  for (const char* code :
       {"&H0001", "&H0011", "&H0117", "&H1000", "&H0400", "&H0005", "&HF00B", "&H0028", "&H0017"}) {
    for (int16_t system = 0; system < 3; ++system) {
      QTNMAIN::gMechKind = 0;
      QTNMAIN::gMechData[0].UnitSystem = system;
      std::string unit;
      units.ConvertValueUnits(typed, code, "", unit, 1);
      units.ConvertValueUnits(typed, code, "", unit, -1);
      units.CheckInputValueSize(value, code, true, 0);
    }
  }
  QTNMAIN::gMechKind = -1;

  double parsed = 0;
  rt::ParseLocaleNumber(typed, parsed);
  rt::ParseFileNumber(typed, parsed);
  rt::NumberText(rt::Val(typed));
  if (pattern.size() <= 64) {
    for (double v : {value, parsed, -0.0005, 1e300, 12345.6789}) rt::Format(v, pattern);
    rt::RoundAt(parsed, static_cast<int>(pattern.size()) - 8);
  }
  rt::ByteLen(typed);
  rt::LeftBytes(typed, static_cast<int>(pattern.size()));
  rt::MidBytes(typed, static_cast<int>(pattern.size() % 7), 5);
  return 0;
}
