/*
 * Holds the installed masters as one file-local copy; the accessors read its pointers, and each
 * InstallMasters replaces all three and advances the generation count.
 */
#include "data/catalogs.h"

namespace catalog {

namespace {
Masters gMasters;
unsigned gGeneration = 0;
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
  ++gGeneration;
}

unsigned MastersGeneration() {
  return gGeneration;
}

}  // namespace catalog
