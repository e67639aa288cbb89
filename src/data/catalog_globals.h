#pragma once
// Catalog rows that the main module keeps for everybody: the selected
// amplifier and motor series, the current motor, the index rows last fetched,
// and the names of the two index files.
#include <string>

#include "data/catalog_records.h"

namespace QTNMAIN {

extern AmpSeriesRecord gAmpSeries;
extern MotSeriesRecord gMotSeries;
extern MotorRecord gCurMotor;
extern AmpSeriesRecord gAmpIndexRec;
extern MotSeriesRecord gMotIndexRec;
// "AMPINDX_LM.ADT" / "MOTINDX_LM.MDT" while the linear motor kind is current,
// else "AMPINDX.ADT" / "MOTINDX.MDT"; the main window switches them.
extern std::string gAmpIndexFileName;
extern std::string gMotIndexFileName;
// Empty records and the standard index files.
void ResetCatalogGlobals();

void SetAmpIndexRec(const AmpSeriesRecord& row);
void SetMotIndexRec(const MotSeriesRecord& row);

// A series Id, or an index array position, as display position of the catalog
// that the selection dialog shows (motor catalog in its motor mode, else the
// amplifier catalog); negative values come back unchanged.
int16_t IdToDisplayIndex(int16_t id);
int16_t DataToDisplayIndex(int16_t dt);

}  // namespace QTNMAIN
