// The catalog's source of the current record's choices: the program's reads
// the current record, and a member nobody installed is a fault, never a quiet
// default.
#include <gtest/gtest.h>

#include <functional>

#include "data/catalog_links.h"
#include "data/mech_record.h"
#include "runtime/fault.h"
#include "services/globals.h"
#include "support/session_test.h"

namespace {

using catalog::CurrentRecordSource;

class CatalogLinks : public testing_support::SessionTest {};

// Before any record is filled, the queries return their empty values: 0, "", -1 and false.
TEST_F(CatalogLinks, TheProgramsSourceReadsTheCurrentRecord) {
  EXPECT_EQ(catalog::CurrentTorqueUp(), 0);
  EXPECT_EQ(catalog::CurrentGearCode(), 0);
  EXPECT_EQ(catalog::CurrentResultMotor(), "");
  EXPECT_EQ(catalog::CurrentOutPowerIndex(), -1);
  EXPECT_EQ(catalog::CurrentAmpSeriesText(), "");  // no project manager
  EXPECT_FALSE(catalog::CurrentOutPowerAuto());
  // The record at index 3 is filled before gMechKind selects it, so the checks show that the
  // values are read at call time from the selected record.
  MechRecord& r = QTNMAIN::gMechData[3];
  r.TorqueUp = 1;
  r.GearCode = 0x0102;
  r.ResultMotor = "RW-ZL0403";
  r.OutPowerIndex = 4;
  QTNMAIN::gMechKind = 3;
  EXPECT_EQ(catalog::CurrentTorqueUp(), 1);
  EXPECT_EQ(catalog::CurrentGearCode(), 0x0102);
  EXPECT_EQ(catalog::CurrentResultMotor(), "RW-ZL0403");
  EXPECT_EQ(catalog::CurrentOutPowerIndex(), 4);
}

TEST_F(CatalogLinks, AMissingMemberIsAFault) {
  // drop[i] and ask[i] pair up by index: the i-th query must read the member that the i-th lambda
  // nulls, so both arrays must keep the same order.
  const std::function<void(CurrentRecordSource&)> drop[] = {
      [](CurrentRecordSource& s) { s.torqueUp = nullptr; },
      [](CurrentRecordSource& s) { s.ampSeriesText = nullptr; },
      [](CurrentRecordSource& s) { s.gearCode = nullptr; },
      [](CurrentRecordSource& s) { s.resultMotor = nullptr; },
      [](CurrentRecordSource& s) { s.outPowerIndex = nullptr; },
      [](CurrentRecordSource& s) { s.outPowerAuto = nullptr; },
  };
  const std::function<void()> ask[] = {
      [] { catalog::CurrentTorqueUp(); },      [] { catalog::CurrentAmpSeriesText(); },
      [] { catalog::CurrentGearCode(); },      [] { catalog::CurrentResultMotor(); },
      [] { catalog::CurrentOutPowerIndex(); }, [] { catalog::CurrentOutPowerAuto(); },
  };
  for (std::size_t i = 0; i < std::size(drop); ++i) {
    // Each round starts again from the program's full source, so exactly one member is null at a
    // time.
    CurrentRecordSource s = catalog::RecordSource();
    drop[i](s);
    catalog::InstallCurrentRecordSource(s);
    for (std::size_t j = 0; j < std::size(ask); ++j) {
      // Only the query for the dropped member must raise rt::RuntimeFault with kObjectNotSet.
      // Every other query must still answer without throwing.
      if (i == j) {
        try {
          ask[j]();
          // Reached only when the query returned without a fault.
          ADD_FAILURE() << "member " << i << " missing without a fault";
        } catch (const rt::RuntimeFault& f) {
          EXPECT_EQ(f.Number(), rt::kObjectNotSet);
        }
      } else {
        EXPECT_NO_THROW(ask[j]()) << i << " " << j;
      }
    }
  }
}

}  // namespace
