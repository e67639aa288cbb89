// The shipped data of the load calculators and the density list: the item
// table fits the formulas, every text the windows use has its wording, and
// every picture they show is there.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "data/tool_tables.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/lang_texts.h"
#include "support/shipped_manager.h"
#include "tools/inertia_calc.h"
#include "tools/inertia_formulas.h"

namespace {

const std::string kData = std::string(KALVE_SYSDATA) + "/";

TEST(ToolData, ItemTableHoldsTenEqualBlocksInTheFormulasOrder) {
  std::vector<CalcItemDef> rows;
  const int16_t n = FileCtrls::ReadCalwSetTable(kData + "CALWSET.TBL", rows);
  ASSERT_GT(n, 0);
  ASSERT_EQ(n % 10, 0);
  const int block = n / 10;
  // The quantity of each input row: l length, m mass, d density, f force,
  // c friction coefficient.
  const std::vector<std::string> expected = {"llld",  "llm",   "lllld", "lllm", "lllld",
                                             "lllmm", "llmmd", "lld",   "llld", "fc"};
  const auto quantity = [](const std::string& code) {
    if (code == "&HF001") return 'l';
    if (code == "&HF002") return 'm';
    if (code == "&HF005") return 'f';
    if (code == "&H0400") return 'c';
    if (tools::IsDensityCode(code)) return 'd';
    return '?';
  };
  for (int kind = 0; kind < 10; ++kind) {
    std::string got;
    for (int j = 0; j < block; ++j) {
      const CalcItemDef& row = rows[static_cast<std::size_t>(kind * block + j)];
      if (row.Label.find(' ') == std::string::npos) break;
      got += quantity(row.UnitCode);
    }
    EXPECT_EQ(got, expected[static_cast<std::size_t>(kind)]) << "kind " << kind;
    EXPECT_EQ(static_cast<int>(got.size()), tools::InertiaInputCount(kind)) << "kind " << kind;
  }
  EXPECT_TRUE(tools::IsDensityCode("&H060B"));
  EXPECT_FALSE(tools::IsDensityCode("&HF00B"));
}

// Each input row of a calculator is named apart from the others, not by its
// symbol alone ("Load mass W1", "Workpiece mass W2").
TEST(ToolData, EachInputOfACalculatorHasANameOfItsOwn) {
  std::vector<CalcItemDef> rows;
  const int16_t n = FileCtrls::ReadCalwSetTable(kData + "CALWSET.TBL", rows);
  ASSERT_GT(n, 0);
  const int block = n / 10;
  for (int kind = 0; kind < 10; ++kind) {
    std::set<std::string> names;
    for (int j = 0; j < block; ++j) {
      const std::string& label = rows[static_cast<std::size_t>(kind * block + j)].Label;
      const std::size_t blank = label.rfind(' ');
      if (blank == std::string::npos) break;
      EXPECT_TRUE(names.insert(label.substr(0, blank)).second) << "kind " << kind << ": " << label;
    }
  }
}

TEST(ToolData, DensityTableHasNamesAndNumbers) {
  std::vector<DensityEntry> rows;
  const int16_t n = FileCtrls::ReadDensityTable(kData + "DENCTBL.DAT", rows);
  ASSERT_GT(n, 0);
  for (int i = 0; i < n; ++i) {
    const DensityEntry& row = rows[static_cast<std::size_t>(i)];
    EXPECT_FALSE(row.DialogName.empty()) << row.ListName;
    // A material is spelt alike in the density list and the calculator.
    EXPECT_EQ(rt::Trim(row.DialogName), rt::Trim(row.ListName));
    EXPECT_GT(rt::Val(row.DensityMetric), 0) << row.ListName;
    EXPECT_GT(rt::Val(row.DensityInch), 0) << row.ListName;
  }
}

TEST(ToolData, EveryTextTheWindowsUseHasItsWording) {
  testing_support::ShippedManager m;
  std::vector<int> texts = {2001, 2002, 2003, 2004, 2022, 2145, 2193, 3016, 3018, 3021};
  for (int n = 107; n <= 114; ++n) texts.push_back(n);
  for (int n = 1041; n <= 1049; ++n) texts.push_back(n);
  for (int n = 1051; n <= 1057; ++n) texts.push_back(n);
  for (int n = 1061; n <= 1066; ++n) texts.push_back(n);
  // The picker, the ratio calculator, the coupling table and the travel
  // calculator (1502 is not used).
  for (int n : {1071, 1072, 1073, 1074, 1075, 1081, 1082, 1083, 1084, 1091, 1092, 1093,
                1094, 1095, 1103, 1104, 1105, 1106, 1533, 1534, 1535, 1546, 2235, 2236})
    texts.push_back(n);
  for (int n = 1481; n <= 1510; ++n)
    if (n != 1502) texts.push_back(n);
  // The ratio calculator's entry names and refusals.
  for (int n = 1096; n <= 1102; ++n) texts.push_back(n);
  for (int n = 1107; n <= 1109; ++n) texts.push_back(n);
  for (int n : texts) EXPECT_FALSE(m->Langs(n).empty()) << "text " << n;
  EXPECT_FALSE(QTNMAIN::GetMsgText(506).empty());
  EXPECT_FALSE(QTNMAIN::GetMsgText(435).empty());
}

TEST(ToolData, PicturesAreThere) {
  const auto size = [](const std::string& path, int32_t& w, int32_t& h) {
    std::ifstream in(path, std::ios::binary);
    char header[26] = {};
    if (!in.read(header, sizeof header) || header[0] != 'B' || header[1] != 'M') return false;
    std::memcpy(&w, header + 18, 4);
    std::memcpy(&h, header + 22, 4);
    return true;
  };
  int32_t w = 0, h = 0;
  for (int kind = 0; kind < 10; ++kind) {
    const std::string path = kData + "GD2PIC" + std::to_string(kind) + ".BMP";
    ASSERT_TRUE(size(path, w, h)) << path;
    EXPECT_EQ(w, 290) << path;
    EXPECT_EQ(h, 230) << path;
  }
  for (const char* picture : {"GEAR", "PURI"}) {
    ASSERT_TRUE(size(kData + picture + ".BMP", w, h)) << picture;
    EXPECT_EQ(w, 294) << picture;
    EXPECT_EQ(h, 255) << picture;
  }
  for (const char* button :
       {"60048", "60067", "60071", "60073", "60076", "60078", "60080", "60082", "60088"})
    EXPECT_TRUE(size(kData + button + ".BMP", w, h)) << button;
}

}  // namespace
