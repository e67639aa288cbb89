// Option files (.QSO) of every multi-axis line, on a desktop of decimal
// points and on one of decimal commas: any content reads to one of the
// reader's result codes, and a record that reads is written to a file that
// reads back whole and saves again as the same items, with no number made of
// a field that was none.
#include "data/qso_file.h"
#include "fuzz_support.h"

namespace {

struct Lists : OptionToolLists {
  void SetAxisCountPosition(int position) override { last = position; }
  void SelectSupplyByItemData(int16_t itemData) override { last = itemData; }
  int last = 0;
};

std::vector<std::string*> NumberTexts(MultiAxisOptionRecord& r) {
  std::vector<std::string*> texts = {&r.UnitCycle, &r.RegenPower};
  for (std::size_t i = 0; i < 8; ++i)
    for (auto* a : {&r.Energy, &r.PeakPct, &r.CycleTime}) texts.push_back(&(*a)[i]);
  return texts;
}

void ReadWriteReadWrite(const std::string& path) {
  const int16_t lines[][2] = {{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}};
  for (const auto& line : lines) {
    QTNMAIN::gOptionToolMode = line[0];
    QTNMAIN::gOptionToolIndex = line[1];
    Lists lists;
    MultiAxisOptionRecord r;
    const int16_t rc = FileCtrls::ReadQsoFile(path, r, &lists);
    fuzz::Require(rc == 0 || rc == -4 || rc == -12, "an unknown result of the reader");
    if (rc != 0) continue;
    const std::string a = fuzz::Scratch() + "first.QSO";
    fuzz::Require(FileCtrls::WriteQsoFile(a, r) == 0, "a record read cannot be written");
    MultiAxisOptionRecord back;
    fuzz::Require(FileCtrls::ReadQsoFile(a, back, &lists) == 0,
                  "a written option file does not read");
    const std::string b = fuzz::Scratch() + "second.QSO";
    fuzz::Require(FileCtrls::WriteQsoFile(b, back) == 0,
                  "an option file read back cannot be written");
    fuzz::RequireSameItems(fuzz::ItemsOf(a), fuzz::ItemsOf(b));
    fuzz::RequireNoNumberMade(NumberTexts(r), NumberTexts(back));
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
  const std::string path = fuzz::WriteScratch("input.QSO", fuzz::Text(data, size));
  fuzz::ForEachDesktop([&path] { ReadWriteReadWrite(path); });
  return 0;
}
