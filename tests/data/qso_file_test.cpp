/*
 * Tests FileCtrls' option-file writer and reader end to end. Each test sets the global tool mode
 * and index, writes a MultiAxisOptionRecord into a temporary folder, then reads it back and checks
 * the fields and the return code. The tests expect these results: -12 for a file read under a
 * mode/index pair it does not belong to; -4 for truncated, oversized, overflowing or non-option
 * content; 0 otherwise. After any refusal the record must be a fresh one, not half-filled. Number
 * texts are written with a point and read back in the separator set through
 * rt::SetDecimalSeparator.
 */
#include "data/qso_file.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "runtime/item_stream.h"
#include "runtime/number_text.h"
#include "services/lang_texts.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

// Records the two callbacks ReadQsoFile makes into the option lists. A value left at -99 shows
// that callback was never made, which AnAxisCountBeyondAnyNumberIsADamagedFile relies on.
struct Lists : OptionToolLists {
  int axisPosition = -99;
  int16_t supply = -99;
  void SetAxisCountPosition(int p) override { axisPosition = p; }
  void SelectSupplyByItemData(int16_t d) override { supply = d; }
};

class QsoFile : public testing_support::SessionTest {
 protected:
  // Both the writer and the reader consult these globals, so each test sets them before each call;
  // a file written under one pair and read under another is refused in the cases below.
  void Mode(int16_t mode, int16_t index) {
    QTNMAIN::gOptionToolMode = mode;
    QTNMAIN::gOptionToolIndex = index;
  }
  // Motor[8] lies past the eight axes the tests look at (indices 0 to 7), and the round-trip test
  // checks that its text never reaches the file. The comma decimals exercise the separator
  // conversion.
  MultiAxisOptionRecord Sample() {
    auto r = FileCtrls::NewAxisOptionRecord();
    r.AxisCount = "2";
    r.SupplyVoltage = "200";
    r.UnitCycle = "1,5";
    r.Motor[0] = "HG-KR43";
    r.Energy[0] = "12,25";
    r.Motor[8] = "never written";
    r.NeedText = "Needed";
    r.RegenPower = "30,5";
    r.OptionModel = "RB-032";
    r.SupplySel = 3;
    return r;
  }
  // Yields the leading item as ItemReader splits it, e.g. "V8W2" for mode 2, index 0 and an axis
  // count of "2".
  std::string FirstItem(const std::string& path) {
    std::string content, item;
    rt::ReadWholeFile(path, content);
    rt::ItemReader(content).Next(item);
    return item;
  }
  TempDir dir;
};

TEST_F(QsoFile, RoundTripInTheUsersDecimalForm) {
  // With ',' as the desktop separator, "12,25" must be stored as "12.25" and come back as "12,25".
  rt::SetDecimalSeparator(',');
  Mode(2, 0);
  const std::string path = dir.Path() + "axes.QSO";
  ASSERT_EQ(FileCtrls::WriteQsoFile(path, Sample()), 0);
  EXPECT_EQ(FirstItem(path), "V8W2");
  std::string content;
  rt::ReadWholeFile(path, content);
  EXPECT_NE(content.find("\"12.25\""), std::string::npos);  // files carry "."
  EXPECT_EQ(content.find("never written"), std::string::npos);
  Lists lists;
  MultiAxisOptionRecord back;
  ASSERT_EQ(FileCtrls::ReadQsoFile(path, back, &lists), 0);
  EXPECT_EQ(back.AxisCount, "2");
  // The reader reports list position 0 for AxisCount "2" under mode 2.
  EXPECT_EQ(lists.axisPosition, 0);
  EXPECT_EQ(back.Energy[0], "12,25");
  EXPECT_EQ(back.RegenPower, "30,5");
  // The eighth axis reads back numbered "8", one-based.
  EXPECT_EQ(back.AxisNo[7], "8");
  EXPECT_EQ(back.SupplySel, 3);
}

// Each row writes under one mode/index pair with a count, then reads under another. For example,
// {2,1,"2"} read as {2,0} gives -12 because the index differs. Count "3" under {0,0} is refused
// even on its own pair. The non-numeric count "x" gives -4: damage, not another line.
TEST_F(QsoFile, AFileOfAnotherLineIsRefused) {
  struct {
    int16_t writeMode, writeIndex;
    std::string count;
    int16_t readMode, readIndex;
    int16_t expected;
    std::string countRead;
  } cases[] = {
      {2, 1, "2", 2, 0, -12, ""}, {2, 1, "2", 2, 1, 0, "2"},  {0, 0, "3", 0, 0, -12, ""},
      {0, 0, "2", 0, 0, 0, "2"},  {0, 0, "2", 1, 0, -12, ""}, {1, 0, "4", 1, 0, 0, "4"},
      {0, 1, "2", 0, 1, 0, "2"},  {2, 0, "x", 2, 0, -4, ""},
  };
  for (const auto& c : cases) {
    Mode(c.writeMode, c.writeIndex);
    auto r = Sample();
    r.AxisCount = c.count;
    const std::string path = dir.Path() + "f.QSO";
    ASSERT_EQ(FileCtrls::WriteQsoFile(path, r), 0);
    Mode(c.readMode, c.readIndex);
    // back starts filled from Sample, so only a reset record leaves Motor[0] empty after a refused
    // read.
    MultiAxisOptionRecord back = Sample();
    EXPECT_EQ(FileCtrls::ReadQsoFile(path, back), c.expected) << c.count << " " << c.readMode;
    EXPECT_EQ(back.AxisCount, c.countRead);
    if (c.expected != 0) {
      EXPECT_EQ(back.Motor[0], "");  // a new record, not half-read
    }
  }
}

TEST_F(QsoFile, OlderFilesWithoutTheSupplyLineAndDamagedFiles) {
  const std::string path = dir.Path() + "a.QSO";
  ASSERT_EQ(FileCtrls::WriteQsoFile(path, Sample()), 0);
  std::string content;
  rt::ReadWholeFile(path, content);
  // The supply selection 3 is the file's last line. Cutting off "3\r\n" imitates an older file,
  // which still reads, with SupplySel coming back as 1.
  const auto lastLine = content.rfind("3\r\n");
  dir.Write("old.QSO", content.substr(0, lastLine));
  MultiAxisOptionRecord back;
  EXPECT_EQ(FileCtrls::ReadQsoFile(dir.Path() + "old.QSO", back), 0);
  EXPECT_EQ(back.SupplySel, 1);
  // Half a file gives -4, a missing file -2 and a blank path -1.
  dir.Write("cut.QSO", content.substr(0, content.size() / 2));
  EXPECT_EQ(FileCtrls::ReadQsoFile(dir.Path() + "cut.QSO", back), -4);
  EXPECT_EQ(back.Motor[0], "");
  EXPECT_EQ(FileCtrls::ReadQsoFile(dir.Path() + "none.QSO", back), -2);
  EXPECT_EQ(FileCtrls::ReadQsoFile("  ", back), -1);
}

// A text as users type it: a quote (inch), commas, a line end and
// double-width characters with a full-width comma.
std::string Typed(int k) {
  // The number k makes each field's text distinct, so a field that shifted position would show in
  // the comparison.
  return "Lead 1/2\", 2 axes\r\n\xE5\x85\xA8\xE8\xA7\x92\xEF\xBC\x8C" + std::to_string(k);
}
// What such a text reads back as: the quote an apostrophe, the line end
// blanks; a numeric text also has its comma written as the decimal point.
std::string ReadBack(int k, bool numeric) {
  return std::string("Lead 1/2'") + (numeric ? "." : ",") +
         " 2 axes  \xE5\x85\xA8\xE8\xA7\x92\xEF\xBC\x8C" + std::to_string(k);
}

TEST_F(QsoFile, EveryTextReadsBackInPlace) {
  Mode(0, 1);
  // Pairs each text field with whether it is numeric. It is built the same way for the written and
  // the read record, so index k names the same field in both: 6 fields plus 7 per axis times 8
  // axes gives 62.
  auto fields = [](MultiAxisOptionRecord& r) {
    std::vector<std::pair<std::string*, bool>> f = {
        {&r.AxisCount, false}, {&r.SupplyVoltage, false}, {&r.UnitCycle, true},
        {&r.NeedText, false},  {&r.RegenPower, true},     {&r.OptionModel, false}};
    for (std::size_t i = 0; i < 8; ++i)
      for (auto p : {std::pair{&r.AxisNo[i], false},
                     {&r.Motor[i], false},
                     {&r.DriveUnit[i], false},
                     {&r.Energy[i], true},
                     {&r.PeakPct[i], true},
                     {&r.CycleTime[i], true},
                     {&r.Group[i], false}})
        f.push_back(p);
    return f;
  };
  MultiAxisOptionRecord r = FileCtrls::NewAxisOptionRecord();
  r.SupplySel = 2;
  auto written = fields(r);
  // Every field gets a quote, commas and a line end. Any item the writer left unescaped would
  // shift all later fields and break the comparison.
  for (std::size_t k = 0; k < written.size(); ++k) *written[k].first = Typed(static_cast<int>(k));
  const std::string path = dir.Path() + "quoted.QSO";
  ASSERT_EQ(FileCtrls::WriteQsoFile(path, r), 0);
  MultiAxisOptionRecord back;
  ASSERT_EQ(FileCtrls::ReadQsoFile(path, back), 0);
  auto read = fields(back);
  for (std::size_t k = 0; k < read.size(); ++k)
    EXPECT_EQ(*read[k].first, ReadBack(static_cast<int>(k), read[k].second)) << k;
  EXPECT_EQ(back.SupplySel, 2);  // the last item is still the last
}

// Fault mended: number fields damaged by hand ("4," on a point desktop, a
// line end before "0,", two commas) were saved as other texts at each save,
// some as numbers. Opened and saved twice, on either desktop, such a file
// gives the same bytes both times, and no field that opened as no number
// opens as one after the saves.
TEST_F(QsoFile, ADamagedFileOpenedAndSavedTwiceGivesTheSameBytesAndMakesNoNumber) {
  Mode(0, 0);
  std::string content = "\"2\",\"200\",\"4,\"\r\n";
  content += "\"1\",\"M1\",\"U1\",\"\r\n0,\",\",,\",\"1,,5\",\"A\"\r\n";
  for (int i = 2; i <= 8; ++i)
    content += "\"" + std::to_string(i) + "\",\"\",\"\",\"2.,\",\"1,5\",\"0,5 s\",\"\"\r\n";
  content += "\"Needed\",\"12,\",\"RB\"\r\n1\r\n";
  const std::string path = dir.Write("damaged.QSO", content);
  auto numbers = [](MultiAxisOptionRecord& r) {
    std::vector<std::string*> f = {&r.UnitCycle, &r.RegenPower};
    for (std::size_t i = 0; i < 8; ++i)
      for (auto* a : {&r.Energy, &r.PeakPct, &r.CycleTime}) f.push_back(&(*a)[i]);
    return f;
  };
  // Runs under both separators. record is written, read and written again, so the second save
  // starts from what the first one produced.
  for (const char desktop : {'.', ','}) {
    SCOPED_TRACE(std::string("desktop ") + desktop);
    rt::SetDecimalSeparator(desktop);
    MultiAxisOptionRecord opened;
    ASSERT_EQ(FileCtrls::ReadQsoFile(path, opened), 0);
    MultiAxisOptionRecord record = opened;
    std::string saved[2];
    for (int round = 0; round < 2; ++round) {
      const std::string again = dir.Path() + "again" + std::to_string(round) + ".QSO";
      ASSERT_EQ(FileCtrls::WriteQsoFile(again, record), 0);
      rt::ReadWholeFile(again, saved[round]);
      ASSERT_EQ(FileCtrls::ReadQsoFile(again, record), 0);
    }
    EXPECT_EQ(saved[0], saved[1]);
    auto before = numbers(opened);
    auto after = numbers(record);
    // IsLocalNumberField judges under the current separator: a field that failed it on opening
    // must still fail after the two saves.
    for (std::size_t k = 0; k < before.size(); ++k)
      if (!FileCtrls::IsLocalNumberField(*before[k])) {
        EXPECT_FALSE(FileCtrls::IsLocalNumberField(*after[k]))
            << k << " [" << *before[k] << "] became [" << *after[k] << "]";
      }
  }
  // Restores the point separator so later tests do not inherit the comma.
  rt::SetDecimalSeparator('.');
}

TEST_F(QsoFile, AnAxisCountBeyondAnyNumberIsADamagedFile) {
  Mode(2, 0);
  // Each count is beyond a 32-bit int (2147483650 is just past 2147483647). The read must give -4
  // before any list callback, leaving axisPosition at -99.
  for (const char* count : {"1e30", "-3e9", "2147483650"}) {
    auto r = Sample();
    r.AxisCount = count;
    const std::string path = dir.Path() + "count.QSO";
    ASSERT_EQ(FileCtrls::WriteQsoFile(path, r), 0);
    Lists lists;
    MultiAxisOptionRecord back = Sample();
    EXPECT_EQ(FileCtrls::ReadQsoFile(path, back, &lists), -4) << count;
    EXPECT_EQ(lists.axisPosition, -99);
    EXPECT_EQ(back.Motor[0], "");
  }
}

TEST_F(QsoFile, AFileFarLargerThanAnyOptionFileIsRefusedAtOnce) {
  const std::string path = dir.Write("huge.QSO", "");
  // 256 << 20 is 256 MiB. The read must give -4 and reset the record.
  std::filesystem::resize_file(path, 256u << 20);  // sparse: refused without reading
  MultiAxisOptionRecord back = Sample();
  EXPECT_EQ(FileCtrls::ReadQsoFile(path, back), -4);
  EXPECT_EQ(back.Motor[0], "");
}

// Reads each shipped fixture under all five mode/index pairs, a 5 by 5 grid. Only the pair a
// fixture belongs to gives 0; the other four give -12.
TEST_F(QsoFile, EachLineReadsItsOwnFilesOnly) {
  struct {
    const char* file;
    int16_t mode, index;
    const char* count;
    int16_t supplySel;
  } cases[] = {{"v6w.QSO", 0, 0, "2", 1},
               {"v6wk4.QSO", 0, 1, "2", 2},
               {"v5m.QSO", 1, 0, "4", 1},
               {"v8w.QSO", 2, 0, "3", 1},
               {"v8wk4.QSO", 2, 1, "2", 3}};
  for (const auto& file : cases) {
    const std::string path = std::string(KALVE_FIXTURES) + "/qso/" + file.file;
    for (const auto& line : cases) {
      Mode(line.mode, line.index);
      MultiAxisOptionRecord r;
      const bool own = line.mode == file.mode && line.index == file.index;
      EXPECT_EQ(FileCtrls::ReadQsoFile(path, r), own ? 0 : -12) << file.file << " " << line.file;
      if (!own) continue;
      EXPECT_EQ(r.AxisCount, file.count);
      EXPECT_EQ(r.SupplySel, file.supplySel);
      EXPECT_FALSE(r.Motor[0].empty());
      EXPECT_EQ(r.AxisNo[7], "8");
    }
  }
}

// A file that is no option file at all could not be read, for every line:
// it does not "belong to another line".
TEST_F(QsoFile, AFileThatIsNoOptionFileCouldNotBeReadOnEveryLine) {
  std::string machine;
  ASSERT_EQ(rt::ReadWholeFile(std::string(KALVE_SYSDATA) + "/INIDT0.KDF", machine), 0);
  std::string random;
  // The fixed seed makes the 3000 random bytes the same on every run.
  std::mt19937 gen(59);
  for (int i = 0; i < 3000; ++i) random += static_cast<char>(gen() % 256);
  const std::pair<const char*, std::string> files[] = {
      {"a machine file", machine},
      {"random bytes", random},
      {"a text", "Shopping list\r\nmilk, eggs, bread\r\n"},
      {"quoted words", std::string(80, ' ') + "\"a\",\"b\",\"c\"\r\n"},
  };
  for (const auto& [what, content] : files) {
    const std::string path = dir.Write("random.QSO", content);
    for (const auto& [mode, index] : {std::pair{0, 0}, {0, 1}, {1, 0}, {2, 0}, {2, 1}}) {
      Mode(static_cast<int16_t>(mode), static_cast<int16_t>(index));
      MultiAxisOptionRecord back = Sample();
      // The expected result is -4, never -12, on every pair.
      EXPECT_EQ(FileCtrls::ReadQsoFile(path, back), -4) << what << " line " << mode << index;
      EXPECT_EQ(back.Motor[0], "");
    }
  }
}

TEST_F(QsoFile, AFailedWriteKeepsThePreviousFile) {
  const std::string path = dir.Write("keep.QSO", "previous");
  // An empty path gives -1 and a path into a missing folder -6; neither call may touch keep.QSO.
  EXPECT_EQ(FileCtrls::WriteQsoFile("", Sample()), -1);
  EXPECT_EQ(FileCtrls::WriteQsoFile(dir.Path() + "no/such/x.QSO", Sample()), -6);
  std::string content;
  rt::ReadWholeFile(path, content);
  EXPECT_EQ(content, "previous");
}

}  // namespace
