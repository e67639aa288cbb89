// User data files (.KDF and the older .QTN), on a desktop of decimal points
// and on one of decimal commas: any content reads to one of the reader's
// result codes, and a record that reads is written to a file that reads
// back whole and saves again as the same items, with no number made of a
// field that was none.
#include "data/kdf_file.h"
#include "fuzz_support.h"

namespace {

// Items that pass through the code tables each way: the motor and amplifier
// codes of line 1 and the output index of line 81. The motor code is not
// even meant to come back (its rated-speed part is mapped back by the main
// window), and odd codes need not survive a second translation.
constexpr std::size_t kMotorCode = 1, kAmpCode = 2, kOutPowerIndex = 123;

// An older file's values cross the file boundary as the current type's do,
// so the check that no number is made applies to both types.
void WrittenFileReadsBack(MechRecord record) {
  MechRecord first = record;
  const std::string a = fuzz::Scratch() + "first.kdf";
  // A record the catalog cannot name a motor for is refused before writing.
  if (FileCtrls::WriteKdfFile(a, first) != 0) return;
  MechRecord back = FileCtrls::NewMechRecord();
  fuzz::Require(FileCtrls::ReadKdfFile(a, 0, back) == 0, "a written machine file does not read");
  const std::string b = fuzz::Scratch() + "second.kdf";
  fuzz::Require(FileCtrls::WriteKdfFile(b, back) == 0,
                "a machine file read back cannot be written");
  fuzz::RequireSameItems(fuzz::ItemsOf(a), fuzz::ItemsOf(b),
                         {kMotorCode, kAmpCode, kOutPowerIndex});
  fuzz::RequireNoNumberMade(FileCtrls::NumberTexts(record), FileCtrls::NumberTexts(back));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::StartShippedManager();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("input.kdf", fuzz::Text(data, size));
  fuzz::ForEachDesktop([&path] {
    for (int16_t older : {0, 1}) {
      MechRecord r = FileCtrls::NewMechRecord();
      const int16_t rc = FileCtrls::ReadKdfFile(path, older, r);
      fuzz::Require(rc == 0 || rc == -4 || rc == -5 || rc == -11,
                    "an unknown result of the reader");
      if (rc == 0) WrittenFileReadsBack(r);
    }
  });
  return 0;
}
