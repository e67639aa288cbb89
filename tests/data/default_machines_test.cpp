// The default data files: what they hold, and that they survive a round trip
// through the reader and the writer unchanged.
#include <cstdlib>
#include <filesystem>

#include "data/default_machines.h"
#include "data/kdf_file.h"
#include "data/records_env.h"
#include "runtime/item_stream.h"

namespace {

using testing_support::RecordsEnv;

class DefaultMachinesTest : public RecordsEnv {};

std::string DefaultName(int k) {
  return "INIDT" + std::to_string(k) + ".KDF";
}

TEST_F(DefaultMachinesTest, ShippedFilesAreTheExampleMachinesAsTheWriterWritesThem) {
  const bool regenerate = std::getenv("KALVE_WRITE_DEFAULTS") != nullptr;
  auto machines = testing_support::DefaultMachines();
  for (int k = 0; k < 12; ++k) {
    MechRecord r = machines[static_cast<std::size_t>(k)];
    const std::string target = regenerate ? Sysdata(DefaultName(k)) : dir.Path() + DefaultName(k);
    ASSERT_EQ(FileCtrls::WriteKdfFile(target, r), 0) << k;
    if (!regenerate) {
      EXPECT_EQ(Bytes(target), Bytes(Sysdata(DefaultName(k)))) << DefaultName(k);
    }
  }
}

TEST_F(DefaultMachinesTest, EveryShippedFileReadWrittenAndReadAgainGivesTheSameRecord) {
  auto machines = testing_support::DefaultMachines();
  for (int k = 0; k < 12; ++k) {
    SCOPED_TRACE(DefaultName(k));
    MechRecord first = FileCtrls::NewMechRecord();
    ASSERT_EQ(FileCtrls::ReadKdfFile(Sysdata(DefaultName(k)), 0, first), 0);
    EXPECT_EQ(first, machines[static_cast<std::size_t>(k)]);
    EXPECT_EQ(first.MechKind, k);

    MechRecord copy = first;
    const std::string path = dir.Path() + "copy.kdf";
    ASSERT_EQ(FileCtrls::WriteKdfFile(path, copy), 0);
    MechRecord second = FileCtrls::NewMechRecord();
    ASSERT_EQ(FileCtrls::ReadKdfFile(path, 0, second), 0);
    EXPECT_EQ(second, first);
    EXPECT_EQ(Bytes(path), Bytes(Sysdata(DefaultName(k))));
  }
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(DefaultMachinesTest, CodesAreStoredInTheFileNumbering) {
  // "QS-V8" (Id 0) in its normal variant 1 is file code 1, "RW-ZL" (Id 0) file
  // code 1, the first rated speed (3000 r/min) is rated-speed code 0, and the
  // output 0.4 kW is stored as 400.
  rt::ItemReader in(Bytes(Sysdata("INIDT0.KDF")));
  std::string kind, motor, amp;
  ASSERT_TRUE(in.Next(kind) && in.Next(motor) && in.Next(amp));
  EXPECT_EQ(kind, "0");
  EXPECT_EQ(motor, std::to_string(1 * 256 + 1 + 1));
  EXPECT_EQ(amp, std::to_string(1 * 256 + 1 + 1));
  EXPECT_NE(Bytes(Sysdata("INIDT0.KDF")).find("\r\n0,0,1,400,0\r\n"), std::string::npos);
}

}  // namespace
