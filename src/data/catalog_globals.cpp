/*
 * Holds the catalog rows that the main module shares, and turns series Ids or index array
 * positions into display positions. ResetCatalogGlobals puts back empty records and the standard
 * index file names. Both conversions ask the motor index while the selection dialog is in its
 * motor mode, else the amplifier index.
 */
#include "data/catalog_globals.h"

#include "data/amp_master.h"
#include "data/catalog_links.h"
#include "data/catalogs.h"
#include "data/mot_master.h"
#include "services/globals.h"

namespace QTNMAIN {

AmpSeriesRecord gAmpSeries;
MotSeriesRecord gMotSeries;
MotorRecord gCurMotor;
AmpSeriesRecord gAmpIndexRec;
MotSeriesRecord gMotIndexRec;
std::string gAmpIndexFileName = "AMPINDX.ADT";
std::string gMotIndexFileName = "MOTINDX.MDT";

void ResetCatalogGlobals() {
  gAmpSeries = AmpSeriesRecord{};
  gMotSeries = MotSeriesRecord{};
  gCurMotor = MotorRecord{};
  gAmpIndexRec = AmpSeriesRecord{};
  gMotIndexRec = MotSeriesRecord{};
  gAmpIndexFileName = "AMPINDX.ADT";
  gMotIndexFileName = "MOTINDX.MDT";
}

void SetAmpIndexRec(const AmpSeriesRecord& row) {
  gAmpIndexRec = row;
}
void SetMotIndexRec(const MotSeriesRecord& row) {
  gMotIndexRec = row;
}

int16_t IdToDisplayIndex(int16_t id) {
  // A negative value, or no loaded motor index, passes through unchanged, so callers may convert
  // before any catalog is read.
  if (id < 0 || catalog::MotIndex() == nullptr) return id;
  if (gSelectDialogMotorMode != 0) return catalog::MotIndex()->GetMotIdToDsp(id);
  return catalog::AmpIndex()->GetAmpIdToDsp(id);
}

int16_t DataToDisplayIndex(int16_t dt) {
  if (dt < 0 || catalog::MotIndex() == nullptr) return dt;
  if (gSelectDialogMotorMode != 0) return catalog::MotIndex()->GetMotDtToDsp(dt);
  return catalog::AmpIndex()->GetAmpDtToDsp(dt);
}

}  // namespace QTNMAIN
