// The linear-motor travel calculator: its table, the check of a count, the
// travel, and what is kept between openings.
#include "tools/distance_calc.h"
#include "services/lang_texts.h"

#include <gtest/gtest.h>

#include <string>

#include "support/fake_owner.h"
#include "tools/tool_folder_env.h"
#include "tools/tool_state.h"

namespace {

using tools::DistanceCalc;

const char* const kTable =
    "\"P-1000\",1000,\"S-500\",500,\"S-250\",250,\"\",\"\",\"\",\"\"\r\n"
    "\"P-100\", 100 ,\"S-120\",120,\"S-240\",240,\"S-480\",480,\"S-960\",960\r\n";

class DistanceCalcTest : public testing_support::ToolFolderEnv {
 protected:
  void SetUp() override {
    ToolFolderEnv::SetUp();
    QTNMAIN::gDistancePrimaryIndex = 0;
    QTNMAIN::gDistanceCounts.fill("");
  }
  void TearDown() override {
    QTNMAIN::gDistancePrimaryIndex = 0;
    QTNMAIN::gDistanceCounts.fill("");
    ToolFolderEnv::TearDown();
  }
  DistanceCalc& Open() {
    calc = DistanceCalc();
    calc.Load(testing_support::AnOwner());
    return calc;
  }
  // Types a count and leaves the box: True when the focus may go.
  bool Count(int row, const std::string& text) {
    calc.SetCount(row, text);
    return calc.Validate(row);
  }
  DistanceCalc calc;
};

TEST_F(DistanceCalcTest, TheTravelIsThePiecesLessThePrimary) {
  OwnFolder({{"LENGTH_LM.MDT", kTable}});
  Open();
  ASSERT_TRUE(calc.HasModels());
  EXPECT_EQ(calc.PrimaryLength(), "1000");
  EXPECT_EQ(calc.Rows()[0].Name, "S-500");
  EXPECT_EQ(calc.Rows()[1].Length, "250");
  EXPECT_TRUE(calc.Rows()[1].Enabled);
  EXPECT_FALSE(calc.Rows()[2].Enabled);
  EXPECT_FALSE(calc.Rows()[3].Enabled);
  EXPECT_EQ(calc.Rows()[2].Name, "");

  EXPECT_TRUE(Count(0, "3"));
  EXPECT_EQ(calc.Travel(), "500");
  EXPECT_EQ(window.status, "");
  EXPECT_TRUE(Count(0, "2"));  // 1000 mm of pieces under a 1000 mm primary
  EXPECT_EQ(calc.Travel(), "");
  EXPECT_EQ(window.status, Text(2235));
  EXPECT_TRUE(Count(1, "1"));
  EXPECT_EQ(calc.Travel(), "250");
  EXPECT_EQ(window.status, "");
  // Typing empties the travel until the box is validated again.
  EXPECT_TRUE(calc.KeyPressed(1, false));
  EXPECT_EQ(calc.Travel(), "");
  calc.SetCount(1, "2");
  EXPECT_TRUE(calc.KeyPressed(1, true));
  EXPECT_EQ(calc.Travel(), "500");
}

TEST_F(DistanceCalcTest, CountsAreCheckedInTheirOrder) {
  struct Case {
    const char* text;
    int code;
    std::string status;
  };
  OwnFolder({{"LENGTH_LM.MDT", kTable}});
  Open();
  const std::string range = Text(2022);
  for (const Case& c :
       {Case{"", 1, ""}, Case{"0", 0, ""}, Case{"999", 0, ""}, Case{"12.5", 3, Text(2236)},
        Case{"1.", 3, Text(2236)}, Case{"-3", 4, range + " ( 0 > )"},
        Case{"1000", 5, range + " ( > 999 )"}, Case{"1e2", 2, Text(2002)},
        Case{"12a", 2, Text(2002)}, Case{" 5", 2, Text(2002)}, Case{"--1", 2, Text(2002)}}) {
    EXPECT_EQ(calc.DataChk(0, c.text), c.code) << c.text;
    window.status = "old";
    EXPECT_EQ(Count(0, c.text), c.code <= 1) << c.text;
    EXPECT_EQ(window.status, c.status) << c.text;
  }
  // Where the comma separates decimals, "1,5" is the fraction and "1.5" text.
  rt::SetDecimalSeparator(',');
  EXPECT_EQ(calc.DataChk(0, "1,5"), 3);
  EXPECT_EQ(calc.DataChk(0, "1.5"), 2);
}

TEST_F(DistanceCalcTest, EmptyOrZeroCountsShowNothingAndSayNothing) {
  OwnFolder({{"LENGTH_LM.MDT", kTable}});
  Open();
  EXPECT_TRUE(Count(0, "0"));
  EXPECT_TRUE(Count(1, ""));
  EXPECT_EQ(calc.Travel(), "");
  EXPECT_EQ(window.status, "");
}

TEST_F(DistanceCalcTest, AGoodClosingIsKeptAndABadOneKeepsTheOldValues) {
  OwnFolder({{"LENGTH_LM.MDT", kTable}});
  Open();
  calc.SelectModel(1);
  EXPECT_EQ(calc.PrimaryLength(), "100");
  EXPECT_TRUE(Count(0, "2"));
  EXPECT_EQ(calc.Travel(), "140");
  calc.Unload();
  EXPECT_EQ(QTNMAIN::gDistancePrimaryIndex, 1);
  EXPECT_EQ(QTNMAIN::gDistanceCounts[0], "2");

  window.status = "";
  Open();
  EXPECT_EQ(calc.ModelIndex(), 1);
  EXPECT_EQ(calc.Rows()[0].Count, "2");
  EXPECT_EQ(calc.Travel(), "140");
  EXPECT_EQ(window.status, "");  // shown again without a message

  calc.SelectModel(0);
  calc.SetCount(0, "12.5");  // closed without leaving the box
  calc.Unload();
  EXPECT_EQ(QTNMAIN::gDistancePrimaryIndex, 1);
  EXPECT_EQ(QTNMAIN::gDistanceCounts[0], "2");
}

TEST_F(DistanceCalcTest, AKeptModelBeyondAShorterTableStaysOnTheList) {
  OwnFolder({{"LENGTH_LM.MDT", kTable}});
  QTNMAIN::gDistancePrimaryIndex = 7;
  QTNMAIN::gDistanceCounts = {"3", "1", "4", "4"};
  Open();
  EXPECT_EQ(calc.ModelIndex(), 1);
  EXPECT_EQ(calc.Rows()[0].Count, "3");
  EXPECT_EQ(calc.Travel(), std::to_string(3 * 120 + 240 + 4 * 480 + 4 * 960 - 100));
  // Counts of slots the model does not have are not taken.
  QTNMAIN::gDistancePrimaryIndex = 0;
  Open();
  EXPECT_EQ(calc.Rows()[2].Count, "");
  EXPECT_EQ(calc.Travel(), std::to_string(3 * 500 + 250 - 1000));
}

TEST_F(DistanceCalcTest, WithoutAUsableTableTheWindowIsInertAndKeepsNothing) {
  struct Case {
    const char* content;  // nullptr: no file
    const int message;
  };
  // Besides a missing, empty or cut-short table, a damaged one: a length
  // beyond what a 32-bit number of millimetres holds, a negative one, one
  // that is no number, and a named piece without its length.
  const std::string tail = ",\"\",\"\",\"\",\"\",\"\",\"\"\r\n";
  const std::string beyond = "\"P\",100,\"S\",2147483648" + tail;
  const std::string primary = "\"P\",3000000000,\"S\",50" + tail;
  const std::string negative = "\"P\",100,\"S\",-5" + tail;
  const std::string letters = "\"P\",abc,\"S\",50" + tail;
  const std::string missing = "\"P\",100,\"S\",\"\"" + tail;
  for (const Case& c :
       {Case{nullptr, 3021}, Case{"", 3018}, Case{"\"P\",100,\"S\",50\r\n", 3018},
        Case{beyond.c_str(), 3018}, Case{primary.c_str(), 3018}, Case{negative.c_str(), 3018},
        Case{letters.c_str(), 3018}, Case{missing.c_str(), 3018}}) {
    ui.boxes.clear();
    if (c.content)
      OwnFolder({{"LENGTH_LM.MDT", c.content}});
    else
      OwnFolder({});
    QTNMAIN::gDistancePrimaryIndex = 3;
    QTNMAIN::gDistanceCounts[0] = "2";
    Open();
    EXPECT_FALSE(calc.HasModels());
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The box names the table and, when it is there, what is wrong with it.
    EXPECT_EQ(ui.boxes[0].text,
              Text(c.message) + "\r\n" + folder.Path() + "LENGTH_LM.MDT" +
                  (c.message == 3018 ? "\r\n" + Text(app::kDamagedFileText) : std::string()));
    EXPECT_EQ(calc.ModelIndex(), -1);
    for (const tools::DistanceRowView& row : calc.Rows()) EXPECT_FALSE(row.Enabled);
    calc.SetCount(0, "5");
    EXPECT_EQ(calc.Rows()[0].Count, "");
    EXPECT_TRUE(calc.Calculate());
    EXPECT_EQ(calc.Travel(), "");
    calc.Unload();
    EXPECT_EQ(QTNMAIN::gDistancePrimaryIndex, 3);
    EXPECT_EQ(QTNMAIN::gDistanceCounts[0], "2");
    std::filesystem::remove(folder.Path() + "LENGTH_LM.MDT");
  }
}

TEST_F(DistanceCalcTest, ShippedTableHasThePrimariesOfTheLinearCatalog) {
  std::vector<tools::LinearLengthEntry> table;
  ASSERT_GT(tools::ReadLinearLengthTable(std::string(KALVE_SYSDATA) + "/LENGTH_LM.MDT", table), 0);
  for (const tools::LinearLengthEntry& e : table) {
    EXPECT_EQ(e.PrimaryName.rfind("LM-RG", 0), 0u) << e.PrimaryName;
    EXPECT_GT(std::stoi(e.PrimaryLength), 0) << e.PrimaryName;
    EXPECT_FALSE(e.SecondaryName[0].empty()) << e.PrimaryName;
    for (std::size_t s = 0; s < 4; ++s)
      EXPECT_EQ(e.SecondaryName[s].empty(), e.SecondaryLength[s].empty()) << e.PrimaryName;
  }
}

}  // namespace
