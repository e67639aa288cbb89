// The result copied as XML: the parsers' cuts, the values each motor family
// gives, the document on the clipboard after a run of a shipped machine, and
// every damaged template or uncuttable name reported without touching the
// clipboard.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <pugixml.hpp>
#include <string>
#include <vector>

#include "calc/runs/run_calculation.h"
#include "calc/state/run_results.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "results/result_copy_xml.h"
#include "results/result_presentation.h"
#include "support/fake_clipboard.h"
#include "ui/main/main_state.h"

namespace {

using Texts = std::vector<std::string>;

template <std::size_t N>
Texts Of(const std::array<std::string, N>& parts) {
  return Texts(parts.begin(), parts.end());
}

TEST(ResultCopyParsers, AmplifierModels) {
  struct Case {
    const char* model;
    Texts parts;
  };
  // The four parts are series, capacity, type letter and voltage. For example, "QS-V8-1K5B1" cuts
  // into "QS-V8", "1K5", "B" and "1". A missing voltage reads "None", a missing capacity or type
  // reads "", and "/B/C" after the capacity turns the type into "None".
  const Case cases[] = {
      {"QS-V8-10A", {"QS-V8", "10", "A", "None"}},
      {"QS-V8-10A/B/C", {"QS-V8", "10", "None", "None"}},
      {"QS-V8-04A4", {"QS-V8", "04", "A", "4"}},
      {"QS-V8-1K5B1", {"QS-V8", "1K5", "B", "1"}},
      {"QS-V8-A", {"QS-V8", "", "A", "None"}},
      {"QS-V8-", {"QS-V8", "", "", "None"}},
  };
  for (const Case& c : cases) {
    QTNMAIN::AmpParts parts{};
    EXPECT_TRUE(QTNMAIN::ParseAmpModel(c.model, parts)) << c.model;
    EXPECT_EQ(Of(parts), c.parts) << c.model;
  }
  // Names with no hyphen after the series part are rejected.
  for (const char* bad : {"QS", "QSV8", "QS-V8"}) {
    QTNMAIN::AmpParts parts{};
    EXPECT_FALSE(QTNMAIN::ParseAmpModel(bad, parts)) << bad;
  }
}

TEST(ResultCopyParsers, RegenerativeOptions) {
  struct Case {
    const char* option;
    Texts parts;
  };
  // The three parts are family, model and set count. The count comes from a "*" suffix, with or
  // without blanks, and text after a space following the model is dropped. Names not cut into
  // these parts, the empty one included, give "None" in all three.
  const Case cases[] = {
      {"QS-ZC30", {"QS-ZC", "30", "None"}},
      {"QS-ZC30 or a larger option", {"QS-ZC", "30", "None"}},
      {"TVXB400-1.5K", {"TVXB400", "1.5K", "None"}},
      {"TVXB400-1.5K*2set", {"TVXB400", "1.5K", "2"}},
      {"QS-ZC100 * 2 set", {"QS-ZC", "100", "2"}},
      {"NL-GK1200", {"None", "None", "None"}},
      {"Built-in resistor", {"None", "None", "None"}},
      {"", {"None", "None", "None"}},
  };
  for (const Case& c : cases) {
    QTNMAIN::OptionParts parts{};
    // Its return value is not checked; the outcome is read only through the parts.
    QTNMAIN::ParseRegenOption(c.option, parts);
    EXPECT_EQ(Of(parts), c.parts) << c.option;
  }
}

TEST(ResultCopyParsers, DirectDriveAndLinearModels) {
  struct Case {
    const char* motor;
    Texts parts;
  };
  // "DQ-NGW004E30" cuts into series "DQ-NGW", capacity "004", letter "E" and "30", leaving the
  // last five of the nine motor parts empty; a bare "DQ" fills only the series.
  for (const Case& c : {Case{"DQ-NGW004E30", {"DQ-NGW", "004", "E", "30", "", "", "", "", ""}},
                        Case{"DQ-NLRS012E10", {"DQ-NLRS", "012", "E", "10", "", "", "", "", ""}},
                        Case{"DQ", {"DQ", "", "", "", "", "", "", "", ""}}}) {
    QTNMAIN::MotorParts parts{};
    QTNMAIN::ParseDDMotModel(c.motor, parts);
    EXPECT_EQ(Of(parts), c.parts) << c.motor;
  }
  QTNMAIN::MotorParts parts{};
  ASSERT_TRUE(QTNMAIN::ParseLinearMotModel("LM-RGNS-100M", parts));
  // "LM-RGNS-100M" becomes "LM-RG", "N", "S", "100", "M" and "Natural", and the last three parts
  // stay empty.
  EXPECT_EQ(Of(parts), (Texts{"LM-RG", "N", "S", "100", "M", "Natural", "", "", ""}));
  // Linear names without the parts after the series, or with an empty series, are rejected.
  for (const char* bad : {"LM", "LM-RG", "--RG"}) {
    QTNMAIN::MotorParts p{};
    EXPECT_FALSE(QTNMAIN::ParseLinearMotModel(bad, p)) << bad;
  }
}

// Runs shipped machines through the real calculation, points the data folder at an overlay when a
// test rewrites a template, and catches what the copy puts on the clipboard.
class ResultCopy : public testing_support::ShippedSheetEnv {
 protected:
  // The shipped machine of `kind` checked with a chosen output and shown,
  // as the calculate command runs it.
  void ManualRun(int kind, double output) {
    StartFor(kind);
    MechRecord r = Shipped(kind);
    // OutPowerMode 2 with gOutPowerAuto 0 makes the run use gSelMotPower, so `output` is that
    // motor output: 0.05 for kind 0 and 100 for the linear kind 11.
    r.OutPowerMode = 2;
    MakeCurrent(r);
    QTNMAIN::gOutPowerAuto = 0;
    QTNMAIN::gSelMotPower = output;
    QTNMAIN::gPowerUnitSmall = kind == 11 ? " N" : " W";
    QTNMAIN::gPowerUnitLarge = kind == 11 ? " kN" : " kW";
    ASSERT_TRUE(MSIZCAL::RunCalculation(MSIZCAL::RunMode::ChosenOutput, nullptr,
                                        [] { QTNMAIN::ShowResults("on"); }));
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    // Cleared so a test sees only the boxes the copy itself shows.
    ui.boxes.clear();  // the run's own warnings
  }
  // What the hidden menu command copies.
  void Copy() {
    std::string model, option;
    // Copies the shown amplifier line, cut into model and regenerative option exactly as a test
    // must cut it to predict the parts.
    QTNMAIN::SplitAmpResultName(QTNMAIN::gShownAmpName, model, option);
    QTNMAIN::CopyResultXml(model, QTNMAIN::gShownMotorName, option);
  }
  // A data folder whose template `name` holds `content`.
  void TemplateHolds(const std::string& name, const std::string& content) {
    // The overlay is made once per fixture and reused, so every template a test writes lands in
    // the same folder, and gDataDir is pointed at it each time.
    if (folder_.empty()) folder_ = Overlay("") + "/";
    QTNMAIN::gDataDir = folder_;
    // Removing first lets empty content mean a missing file; binary mode writes the content byte
    // for byte.
    std::filesystem::remove(folder_ + name);
    if (!content.empty()) std::ofstream(folder_ + name, std::ios::binary) << content;
  }

  testing_support::FakeClipboard clipboard;

 private:
  std::string folder_;
};

TEST_F(ResultCopy, AManualRunOfAQsV8MachineCopiesItsPartsIntoTheDocument) {
  ManualRun(0, 0.05);
  ASSERT_EQ(QTNMAIN::gShownAmpName.rfind("QS-V8-", 0), 0u) << QTNMAIN::gShownAmpName;
  Copy();
  ASSERT_EQ(clipboard.copies, 1);
  pugi::xml_document doc;
  // The templates keep their target list in an XML comment, so comments are parsed as nodes too.
  ASSERT_TRUE(doc.load_string(clipboard.text.c_str(), pugi::parse_default | pugi::parse_comments))
      << clipboard.text;

  std::string model, option;
  QTNMAIN::SplitAmpResultName(QTNMAIN::gShownAmpName, model, option);
  QTNMAIN::AmpParts amp{};
  ASSERT_TRUE(QTNMAIN::ParseAmpModel(model, amp));
  QTNMAIN::MotorParts mot{};
  ASSERT_TRUE(QTNMAIN::ParseRotaryMotModel(QTNMAIN::gShownMotorName, mot));
  QTNMAIN::OptionParts opt{};
  QTNMAIN::ParseRegenOption(option, opt);
  const auto at = [&doc](const char* path) {
    // A path that selects nothing gives a null node whose text is "", so a missing entry fails as
    // an empty value.
    return std::string(doc.select_node(path).node().text().get());
  };
  EXPECT_EQ(at("/SizingResult/AmplifierSeries"), "QS-V8");
  EXPECT_EQ(at("/SizingResult/AmplifierCapacity"), amp[1]);
  EXPECT_EQ(at("/SizingResult/AmplifierType"), amp[2]);
  EXPECT_EQ(at("/SizingResult/AmplifierVoltage"), amp[3]);
  // The motor's parts put back together give the model shown.
  EXPECT_EQ(at("/SizingResult/MotorSeries") + at("/SizingResult/MotorCapacity") +
                at("/SizingResult/MotorSpeedCode"),
            QTNMAIN::gShownMotorName)
      << clipboard.text;
  EXPECT_EQ(at("/SizingResult/MotorBrake"), "None");
  EXPECT_EQ(at("/SizingResult/GearKind"), "None");
  EXPECT_EQ(at("/SizingResult/TorqueUp"), "None");
  EXPECT_EQ(at("/SizingResult/OptionFamily"), opt[0]);
  EXPECT_EQ(at("/SizingResult/OptionModel"), opt[1]);
  EXPECT_EQ(at("/SizingResult/OptionSet"), opt[2]);
  // Any message box during the copy fails the test and prints its text.
  for (const auto& b : ui.boxes) ADD_FAILURE() << b.text;
}

TEST_F(ResultCopy, BrakeAndGearHeadAreCutOffTheCapacity) {
  ManualRun(0, 0.05);
  const std::string plain = QTNMAIN::gShownMotorName;
  MechRecord& rec = QTNMAIN::gMechData[0];
  rec.BrakeOpt = 1;
  rec.TorqueUp = 1;
  // Low byte 1 and high byte 2, taken as given.
  rec.GearCode = 1 + 256 * 2;
  MSIZCAL::gGearText = "1/5<" + app::Text(1544) + ">";
  QTNMAIN::MotorParts parts{};
  ASSERT_TRUE(QTNMAIN::ParseRotaryMotModel(
      plain + "B" + app::Text(135) + "(" + MSIZCAL::gGearText + ")", parts));
  QTNMAIN::MotorParts bare{};
  rec.BrakeOpt = 0;
  rec.GearCode = 0;
  rec.TorqueUp = 0;
  ASSERT_TRUE(QTNMAIN::ParseRotaryMotModel(plain, bare));
  EXPECT_EQ(parts[1], bare[1]);
  EXPECT_EQ(parts[4], "B");
  EXPECT_EQ(parts[5], app::Text(135));
  EXPECT_EQ(parts[6], "1/5");
  EXPECT_EQ(parts[7], "");
  EXPECT_EQ(parts[8], "YES");
  // A text shorter than what its options add cannot be cut.
  rec.BrakeOpt = 1;
  rec.GearCode = 1;
  // With brake and gear set, "RW" is shorter than the marks these options add, so parsing fails.
  EXPECT_FALSE(QTNMAIN::ParseRotaryMotModel("RW", parts));
}

// Every template entry gets the value of its place: 16 for a rotary motor, 13
// for a linear and 11 for a direct-drive motor; entries past the values get
// empty texts.
TEST_F(ResultCopy, EachMotorFamilyFillsItsShareOfTheEntries) {
  std::string list, body;
  for (int n = 0; n < 16; ++n) {
    // Builds a template whose comment lists /R/V0 to /R/V15 with single blanks and whose body has
    // sixteen entries holding "old", so an entry left unwritten shows up.
    list += (n ? " " : "") + std::string("/R/V") + std::to_string(n);
    body += "<V" + std::to_string(n) + ">old</V" + std::to_string(n) + ">";
  }
  const std::string full = "<?xml version=\"1.0\"?>\n<!--" + list + "-->\n<R>" + body + "</R>\n";
  struct Case {
    int kind;
    double output;
    const char* file;
    std::size_t values;
  };
  for (const Case& c :
       {Case{0, 0.05, "XMLBaseForRotaryMot.xml", 16}, Case{11, 100, "XMLBaseForLMMot.xml", 13}}) {
    SCOPED_TRACE(c.file);
    ManualRun(c.kind, c.output);
    TemplateHolds(c.file, full);
    clipboard.copies = 0;
    Copy();
    // On failure, prints the last box, which says why nothing was copied.
    ASSERT_EQ(clipboard.copies, 1) << (ui.boxes.empty() ? "" : ui.boxes.back().text);
    pugi::xml_document doc;
    ASSERT_TRUE(doc.load_string(clipboard.text.c_str()));
    std::size_t filled = 0;
    for (int n = 0; n < 16; ++n) {
      const std::string v = doc.child("R").child(("V" + std::to_string(n)).c_str()).text().get();
      // Every entry is overwritten, the ones past the family's values too, with "".
      EXPECT_NE(v, "old");
      if (!v.empty()) ++filled;
      if (static_cast<std::size_t>(n) >= c.values) {
        EXPECT_EQ(v, "") << n;
      }
    }
    EXPECT_EQ(filled, c.values);
  }
  // A direct-drive motor, by its name.
  TemplateHolds("XMLBaseForDDMot.xml", full);
  // The family is taken from the motor name "DQ-...", not the kind, so kind 0 still picks
  // XMLBaseForDDMot.xml. Its 11 values are four amplifier parts, four motor parts and three option
  // parts.
  QTNMAIN::gMechKind = 0;
  clipboard.copies = 0;
  QTNMAIN::CopyResultXml("QS-V8-04A", "DQ-NGW004E30", "QS-ZC30");
  ASSERT_EQ(clipboard.copies, 1);
  pugi::xml_document doc;
  ASSERT_TRUE(doc.load_string(clipboard.text.c_str()));
  const Texts expected = {"QS-V8", "04", "A",    "None", "DQ-NGW", "004", "E", "30",
                          "QS-ZC", "30", "None", "",     "",       "",    "",  ""};
  for (std::size_t n = 0; n < 16; ++n)
    EXPECT_EQ(doc.child("R").child(("V" + std::to_string(n)).c_str()).text().get(), expected[n]);
}

TEST_F(ResultCopy, ADamagedTemplateOrAnUncuttableNameIsReportedAndTheClipboardKept) {
  ManualRun(0, 0.05);
  const std::string name = "XMLBaseForRotaryMot.xml";
  struct Case {
    const char* what;
    std::string content;  // empty: the file is missing
    int32_t reason;
  };
  // Reasons by fault: 3161 when the file is missing or cannot be parsed, 3162 when there is no
  // list comment or it is blank, and 3163 when the list is wrong: a target matching no node, an
  // invalid path, an empty target between two blanks, or 17 targets against a limit of 16.
  const Case cases[] = {
      {"missing", "", 3161},
      {"not XML", "<?xml version=\"1.0\"?><!--/R/A--><R><A></R>", 3161},
      {"cut short", "<?xml version=\"1.0\"?>\n<!--/R/A-->\n<R>\n<A/>\n", 3161},
      {"no list node", "<R><A/></R>", 3162},
      {"an empty list", "<?xml version=\"1.0\"?><!-- --><R/>", 3162},
      {"a target naming nothing", "<?xml version=\"1.0\"?><!--/R/A /R/B--><R><A/></R>", 3163},
      {"an invalid path", "<?xml version=\"1.0\"?><!--/R/A /R/[--><R><A/></R>", 3163},
      {"a double blank", "<?xml version=\"1.0\"?><!--/R/A  /R/A--><R><A/></R>", 3163},
      {"17 targets",
       "<?xml version=\"1.0\"?><!--/R/A /R/A /R/A /R/A /R/A /R/A /R/A /R/A /R/A /R/A /R/A /R/A "
       "/R/A /R/A /R/A /R/A /R/A--><R><A/></R>",
       3163},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TemplateHolds(name, c.content);
    // Preset text proves that a failed copy leaves the clipboard as it was.
    clipboard.text = "kept";
    clipboard.copies = 0;
    ui.boxes.clear();
    Copy();
    EXPECT_EQ(clipboard.copies, 0);
    EXPECT_EQ(clipboard.text, "kept");
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The single box names both the template file and the reason text.
    EXPECT_NE(ui.boxes[0].text.find(name), std::string::npos) << ui.boxes[0].text;
    EXPECT_NE(ui.boxes[0].text.find(app::Text(c.reason)), std::string::npos) << ui.boxes[0].text;
  }
  // A name the parsers cannot cut.
  ui.boxes.clear();
  // A model without its series hyphen cannot be cut, and the copy reports Text(3164) without
  // copying.
  QTNMAIN::CopyResultXml("QSV8", QTNMAIN::gShownMotorName, "");
  EXPECT_EQ(clipboard.copies, 0);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_NE(ui.boxes[0].text.find(app::Text(3164)), std::string::npos);
}

}  // namespace
