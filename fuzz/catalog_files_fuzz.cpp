// Catalog files: the six readers in every layout they have (rotary and linear
// index, motor rows with and without the effective-load limit, for the linear
// motor kind and the others). Whatever the content, a reader gives a count or
// -4, the array holds count + 1 elements (one after a failure), an index
// holds display positions inside itself, and names of data files stay plain.
#include "data/catalog_files.h"
#include "fuzz_support.h"
#include "runtime/files.h"
#include "runtime/text.h"
#include "services/globals.h"

namespace {

template <typename Row>
void RequireShape(int16_t rc, const std::vector<Row>& rows) {
  fuzz::Require(rc >= 0 || rc == -4, "an unknown result of a catalog reader");
  fuzz::Require(rows.size() == static_cast<std::size_t>(rc < 0 ? 0 : rc) + 1,
                "a catalog array of the wrong size");
}

bool FileField(const std::string& name) {
  const std::string t = rt::Trim(name);
  return t.empty() || rt::IsPlainFileName(t);
}

template <typename Row>
void RequireIndex(int16_t rc, const std::vector<Row>& rows) {
  RequireShape(rc, rows);
  for (int i = 0; i < rc; ++i) {
    const Row& r = rows[static_cast<std::size_t>(i)];
    fuzz::Require(r.Dsp >= 0 && r.Dsp <= rc, "a display position outside the index");
    fuzz::Require(FileField(r.DatFil) && FileField(r.Picture),
                  "a file name that leaves the folder");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const auto text = fuzz::Text(data, size);
  {
    std::vector<AmpSeriesRecord> rows;
    RequireIndex(FileCtrls::ReadAmpIndexFile(fuzz::WriteScratch("AMPINDX.ADT", text), rows), rows);
  }
  for (const char* name : {"MOTINDX.MDT", "MOTINDX_LM.MDT"}) {
    std::vector<MotSeriesRecord> rows;
    RequireIndex(FileCtrls::ReadMotIndexFile(fuzz::WriteScratch(name, text), rows), rows);
  }
  {
    std::vector<CombRecord> rows;
    const int16_t rc = FileCtrls::ReadAmpDataFile(fuzz::WriteScratch("QSV8.ADT", text), rows);
    RequireShape(rc, rows);
    for (const CombRecord& r : rows)
      fuzz::Require(FileField(r.OptionFile), "an option file name that leaves the folder");
  }
  {
    std::vector<RegenOptionRecord> rows;
    RequireShape(FileCtrls::ReadRegenOptionFile(fuzz::WriteScratch("QSZC.RDT", text), rows), rows);
  }
  {
    std::vector<MigrationRow> rows;
    RequireShape(FileCtrls::ReadMigrationTable(fuzz::WriteScratch("AMPMCOMP.ADT", text), rows),
                 rows);
  }
  for (int16_t kind : {0, 11})
    for (const char* name : {"RWZL3.MDT", "RMZWV6.MDT"}) {
      QTNMAIN::gMechKind = kind;
      std::vector<MotorRecord> rows;
      RequireShape(
          FileCtrls::ReadMotDataFile(fuzz::WriteScratch(name, text), rows, QTNMAIN::gMechKind),
          rows);
    }
  QTNMAIN::gMechKind = -1;
  return 0;
}
