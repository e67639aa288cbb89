#include "data/catalogs.h"

namespace catalog {

namespace {
Masters gMasters;
}  // namespace

CMotMaster* MotIndex() {
  return gMasters.mot;
}

CAmpMaster* AmpIndex() {
  return gMasters.amp;
}

CUserMaster* User() {
  return gMasters.user;
}

const Masters& CurrentMasters() {
  return gMasters;
}

void InstallMasters(const Masters& masters) {
  gMasters = masters;
}

}  // namespace catalog
