#include "data/mech_record.h"

#include "services/globals.h"

namespace FileCtrls {

MechRecord NewMechRecord() {
  MechRecord r;
  // The colour texts of the used positioning rows start as the colour number 0;
  // row 10 is never used and stays empty.
  for (int k = 0; k < 10; ++k) {
    r.PosTimeColor[static_cast<std::size_t>(k)] = "0";
    r.PosSpeedColor[static_cast<std::size_t>(k)] = "0";
    r.PosAccColor[static_cast<std::size_t>(k)] = "0";
    r.PosDecColor[static_cast<std::size_t>(k)] = "0";
  }
  return r;
}

}  // namespace FileCtrls

namespace QTNMAIN {

std::array<MechRecord, 13> gMechData{};

void ResetMechData() {
  gMechData.fill(MechRecord{});
}

MechRecord* CurrentRecord() {
  if (gMechKind < 0 || gMechKind > 12) return nullptr;
  return &gMechData[static_cast<std::size_t>(gMechKind)];
}

}  // namespace QTNMAIN
