#include <gtest/gtest.h>

#include <algorithm>

#include "data/mech_set.h"
#include "runtime/item_stream.h"
#include "services/units_master.h"
#include "support/comma_locale.h"
#include "support/fake_owner.h"
#include "support/temp_dir.h"
#include "support/units_env.h"

namespace {

using testing_support::UnitsEnv;

struct Combo : app::ListTarget {
  std::vector<std::string> items;
  int index = -9;
  void Clear() override {
    items.clear();
    index = -1;
  }
  void AddItem(const std::string& text) override { items.push_back(text); }
  void SetListIndex(int i) override { index = i; }
};

class Converter : public UnitsEnv {
 protected:
  void SetUp() override {
    UnitsEnv::SetUp();
    for (const char* f : {"UNITCHR0.CHR", "UNITCHR1.CHR", "UNITSUB.CHR"}) {
      std::string content;
      ASSERT_EQ(rt::ReadWholeFile(std::string(KALVE_SYSDATA) + "/" + f, content), 0);
      dir.Write(f, content);
    }
    dir.Write("UNITCNV.DAT",
              "\"mm\",\"&H2011\"\r\n\"g\",\"&H3011\"\r\n\"cm\",\"&H2021\"\r\n\"m\",\"&H2F31\"\r\n"
              "\"in\",\"&H2012\"\r\n\"ft\",\"&H2022\"\r\n\"kg\",\"&H3021\"\r\n"
              "\"kg·m²\",\"&H0F13\"\r\n\"kg·cm²\",\"&H0023\"\r\n\"mm2\",\"&H2001\"\r\n");
    ASSERT_TRUE(Units().loadUnitsFiles(dir.Path()));
  }
  std::string Run(int16_t kind, const std::string& typed, int16_t from, int16_t to,
                  int16_t& result) {
    Combo a, b;
    Units().SetUnitsCnvList(kind, a, b);
    std::string out;
    result = Units().CalcUnitCnvMain(typed, from, to, out);
    return out;
  }
  testing_support::TempDir dir;
};

TEST_F(Converter, ListsTheKindsUnitsInFileOrderWithTheDefault) {
  Combo src, des;
  EXPECT_EQ(Units().SetUnitsCnvList(2, src, des), 6);
  EXPECT_EQ(src.items, (std::vector<std::string>{"mm", "cm", "m", "in", "ft", "mm2"}));
  EXPECT_EQ(des.items, src.items);
  EXPECT_EQ(src.index, 2);
  EXPECT_EQ(des.index, 2);
  EXPECT_EQ(Units().CnvKind(), 2);
  // A kind without rows gives no list.
  EXPECT_EQ(Units().SetUnitsCnvList(5, src, des), 0);
  EXPECT_TRUE(src.items.empty());
  EXPECT_EQ(Units().CnvKind(), -1);
}

struct CnvCase {
  int16_t kind;
  const char* typed;
  int16_t from, to;  // entries of the kind's list
  int16_t result;
  const char* text;
};

class ConverterCases : public Converter, public ::testing::WithParamInterface<CnvCase> {};

TEST_P(ConverterCases, ConvertsAndWritesTheResult) {
  const CnvCase& c = GetParam();
  int16_t result = -1;
  EXPECT_EQ(Run(c.kind, c.typed, c.from, c.to, result), c.text);
  EXPECT_EQ(result, c.result);
}

const CnvCase kCnvCases[] = {
    {2, "1", 3, 0, 0, "25.4"},             // in to mm
    {2, "1", 4, 3, 0, "12"},               // ft to in
    {2, "100", 0, 2, 0, "0.1"},            // mm to m
    {2, "1", 4, 0, 0, "304.8"},            // ft to mm
    {2, "1.00", 4, 3, 0, "12.00"},         // decimals of the typed text
    {2, "2.50", 3, 0, 0, "63.5"},          // the result's own decimals
    {3, "0.001", 0, 1, 2249, "0.000..."},  // g to kg: too small
    {3, "1.5", 1, 0, 0, "1500.0"},
    {0, "1", 0, 1, 0, "10000"},  // kg·m² to kg·cm²
    {2, "0", 0, 1, 2003, ""},
    {2, "-1", 0, 1, 2003, ""},
    {2, "1/2", 0, 1, 2002, ""},
    {2, "x", 0, 1, 2002, ""},
    {2, "1", 0, 6, 2004, ""},
    {2, "1", -1, 0, 2004, ""},
    {2, "1", 5, 0, 0, "0"},  // a unit the calculator has not
    // A separator that no digit follows typed no decimals: the answer is a
    // whole number, with no separator of its own.
    {0, "5.", 0, 1, 0, "50000"},
    {2, ".5", 4, 3, 0, "6.0"},
    {2, "1E308", 4, 0, 2446, "*.***"},
};

INSTANTIATE_TEST_SUITE_P(Panel, ConverterCases, ::testing::ValuesIn(kCnvCases));

// On a desktop that writes a decimal comma the same, with commas.
TEST_F(Converter, EveryCaseAlikeOnACommaDesktop) {
  testing_support::CommaLocale comma;
  KALVE_REQUIRE_COMMA_LOCALE(comma);
  rt::SetDecimalSeparator(',');
  // A point before a digit is the decimal point; the user types every one
  // of them as a comma.
  const auto withComma = [](std::string text) {
    for (std::size_t i = 0; i + 1 < text.size(); ++i)
      if (text[i] == '.' && text[i + 1] >= '0' && text[i + 1] <= '9') text[i] = ',';
    return text;
  };
  for (const CnvCase& c : kCnvCases) {
    SCOPED_TRACE(c.typed);
    std::string typed = c.typed;
    std::replace(typed.begin(), typed.end(), '.', ',');
    int16_t result = -1;
    EXPECT_EQ(Run(c.kind, typed, c.from, c.to, result), withComma(c.text));
    EXPECT_EQ(result, c.result);
  }
  rt::ResetNumberText();
}

TEST_F(Converter, ACodeThatIsNoSixteenBitCodeIsADamagedTable) {
  // A code too large for any integer, one beyond 16 bits, and no number at
  // all: the reader fails, the start-up load with it.
  for (const char* code : {"1E30", "-1E30", "70000", "&H12345", "mm"}) {
    dir.Write("UNITCNV.DAT", std::string("\"mm\",\"&H2011\"\r\n\"bad\",\"") + code + "\"\r\n");
    std::vector<UnitCnvRow> rows(3);
    EXPECT_EQ(FileCtrls::ReadUnitCnvTable(dir.Path() + "UNITCNV.DAT", rows), -4) << code;
    EXPECT_TRUE(rows.empty());
    EXPECT_FALSE(Units().loadUnitsFiles(dir.Path())) << code;
  }
  // Decimal codes and the largest 16-bit ones are codes.
  dir.Write("UNITCNV.DAT", "\"mm\",\"8209\"\r\n\"x\",\"65535\"\r\n\"y\",\"&HF00B\"\r\n");
  EXPECT_TRUE(Units().loadUnitsFiles(dir.Path()));
  Combo a, b;
  EXPECT_EQ(Units().SetUnitsCnvList(2, a, b), 1);
}

TEST_F(Converter, NoListNoConversion) {
  Combo a, b;
  Units().SetUnitsCnvList(2, a, b);
  Units().ResetUnitsCnv();
  std::string out = "old";
  EXPECT_EQ(Units().CalcUnitCnvMain("1", 0, 1, out), 2004);
  EXPECT_EQ(out, "");
}

TEST_F(Converter, TransferNeedsTheUnitTheParameterIsShownIn) {
  // Kind 10 parameter 3: load inertia, shown in kg·m² with unit choice 1.
  MechRecord& r = Use(10, 0);
  r.ParamUnit[3] = 1;
  Combo a, b;
  Units().SetUnitsCnvList(0, a, b);
  const platform::WindowRef owner = testing_support::AnOwner();
  EXPECT_TRUE(Units().CheckUnitMach(owner, 3, 0));  // 0F13: the default mark does not count
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_FALSE(Units().CheckUnitMach(owner, 3, 1));  // kg·cm²
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].owner, owner);
  EXPECT_EQ(ui.boxes[0].style, 65584);
  EXPECT_EQ(ui.boxes[0].text, manager->Langs(3047));
  EXPECT_EQ(ui.boxes[0].title, manager->Langs(3048));
  EXPECT_FALSE(ui.boxes[0].text.empty());
}

TEST_F(Converter, InchMillimetreLengthTransfersAsMillimetres) {
  // Kind 4 parameter 2 (table diameter, sub-unit 4) in the inch system with
  // unit choice 1 is shown in mm and stored as typed; a value in inches must
  // not pass, or it would be stored as that many mm.
  MechRecord& r = Use(4, 2);
  r.ParamUnit[2] = 1;
  Combo a, b;
  Units().SetUnitsCnvList(2, a, b);
  const platform::WindowRef owner = testing_support::AnOwner();
  EXPECT_TRUE(Units().CheckUnitMach(owner, 2, 0));   // mm
  EXPECT_FALSE(Units().CheckUnitMach(owner, 2, 3));  // in
  r.ParamUnit[2] = 0;
  EXPECT_TRUE(Units().CheckUnitMach(owner, 2, 3));
  EXPECT_FALSE(Units().CheckUnitMach(owner, 2, 0));
}

TEST_F(Converter, TransferCodeAgreesWithTheDisplayForEveryQuantity) {
  // One shown unit, stored through the entry conversion and brought to the
  // calculator's base unit, is the calculator's own size of the expected unit.
  struct Q {
    const char* code;
    double storedToBase;  // base units per stored unit
  };
  const Q quantities[] = {{"&H0001", 1}, {"&H0011", 10},     {"&H0021", 1},    {"&H0031", 0.001},
                          {"&H0041", 1}, {"&H0051", 1},      {"&H0002", 1000}, {"&H0005", 1},
                          {"&H0006", 1}, {"&H0017", 0.0001}, {"&H0028", 1}};
  for (const Q& q : quantities)
    for (int16_t system = 0; system < 3; ++system)
      for (int16_t choice = 0; choice < 2; ++choice) {
        MechRecord& r = Use(0, system);
        QTNMAIN::gMechSet[0].UnitCode = q.code;
        r.ParamUnit[0] = choice;
        const int32_t code = QTNMAIN::ShownUnitCode(0);
        if (code == 0x2001) continue;  // µm: no calculator unit
        double base = 0;
        ASSERT_TRUE(CUnitsMaster::ToBaseUnit(code, 1.0, base))
            << q.code << " system " << system << " choice " << choice;
        const double viaEntry = Units().ChangeInputDefaultValue(1.0, 0) * q.storedToBase;
        EXPECT_NEAR(base / viaEntry, 1.0, 1e-4) << q.code << " system " << system << " choice "
                                                << choice << " code " << std::hex << code;
      }
}

TEST_F(UnitsEnv, ShippedConversionTableHoldsEveryTransferUnit) {
  // The parameter list's units all appear in the shipped panel lists.
  std::vector<int32_t> listed;
  for (int16_t kind = 0; kind < 6; ++kind) {
    Combo a, b;
    ASSERT_GT(Units().SetUnitsCnvList(kind, a, b), 0);
    for (int16_t c : Units().CnvCodes()) listed.push_back(static_cast<uint16_t>(c) & ~0x0F00);
  }
  for (int16_t kind = 0; kind < 12; ++kind)
    for (int16_t system = 0; system < 3; ++system)
      for (int16_t choice = 0; choice < 2; ++choice) {
        MechRecord& r = Use(kind, system);
        for (int16_t k = 0; k < 22 && QTNMAIN::MechSetOf(kind, k).Slot != 0; ++k) {
          r.ParamUnit[static_cast<std::size_t>(k)] = choice;
          const int32_t code = QTNMAIN::ShownUnitCode(k);
          if (code == 0 || code == 0x2001) continue;
          EXPECT_NE(std::find(listed.begin(), listed.end(), code), listed.end())
              << "kind " << kind << " param " << k << " code " << std::hex << code;
        }
      }
}

}  // namespace
