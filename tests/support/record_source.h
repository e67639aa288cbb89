#pragma once
// The program's source of the current record's choices for the catalog, with
// the torque-up choice and the amplifier series text a test gives.
#include <cstdint>
#include <string>

#include "data/catalog_links.h"

namespace testing_support {

inline catalog::CurrentRecordSource RecordSourceWith(int16_t torqueUp, std::string ampSeriesText) {
  catalog::CurrentRecordSource s = catalog::RecordSource();
  s.torqueUp = [torqueUp] { return torqueUp; };
  s.ampSeriesText = [text = std::move(ampSeriesText)] { return text; };
  return s;
}

}  // namespace testing_support
