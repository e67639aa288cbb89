// The series choice of the current machine record, as the status texts, the
// gear-ratio check and the selection dialogs take it.
#include "app/globals.h"
#include "app/prj_manager.h"
#include "app/series_exchange.h"
#include "data/mech_record.h"

namespace FormCtrls {

// Passed on every call to SelectionFromRecord, so state it keeps lasts between calls.
OptionDialogPositions gOptionDialogPositions;

bool GetSeriesSelection(double OutPower, SeriesSelection& selection) {
  MechRecord* r = QTNMAIN::CurrentRecord();
  // With no current record, or a machine kind at or above kMechDataUpper, false is returned and
  // selection is left untouched.
  if (!r || QTNMAIN::gMechKind >= QTNMAIN::kMechDataUpper) return false;
  SeriesLookups lookups;
  // Without a project manager the lookups stay default-constructed and the selection is still
  // built from the record codes.
  if (CPrjManager* pm = QTNMAIN::gPrjManager) {
    CAmpMaster& amp = pm->AmpIndex();
    CMotMaster& mot = pm->MotIndex();
    // The lambdas hold references to the manager's indexes, so they are only valid while the
    // manager lives.
    lookups.ChkAmpIdIn = [&amp](int16_t id) { return amp.ChkAmpIdIn(id); };
    lookups.GetAmpIdToDsp = [&amp](int16_t id) { return amp.GetAmpIdToDsp(id); };
    lookups.ChkMotIdIn = [&mot](int16_t id) { return mot.ChkMotIdIn(id); };
    lookups.GetMotIdToDsp = [&mot](int16_t id) { return mot.GetMotIdToDsp(id); };
  }
  // Only these eight record fields reach the selection.
  SeriesRecordCodes codes;
  codes.AmpCode = r->AmpCode;
  codes.MotorCode = r->MotorCode;
  codes.GearCode = r->GearCode;
  codes.BrakeOpt = r->BrakeOpt;
  codes.CoolingSel = r->CoolingSel;
  codes.PrintNameNo = r->PrintNameNo;
  codes.TorqueUp = r->TorqueUp;
  codes.NoMotor = r->NoMotor;
  SelectionFromRecord(codes, OutPower, selection, lookups, gOptionDialogPositions);
  return true;
}

}  // namespace FormCtrls
