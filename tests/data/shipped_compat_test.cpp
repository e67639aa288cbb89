/*
 * Cross-checks the shipped catalogs for compatibility between amplifiers and motors. The fixture
 * links each catalog to the other and loads the amplifier index. Offers restates the selection
 * rule from the raw rows, and Variants expands each motor series into its rated-speed variants
 * with their outputs. The tests compare the selectable flags, the rated-speed lists, the output
 * and gear lists and the speed texts that the classes produce with that rule and with the data.
 * Several checks go through globals (gSelectable, the record source, the machine kind, the index
 * file name), which are reset or restored around use.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "data/amp_master.h"
#include "data/catalog_globals.h"
#include "data/catalog_links.h"
#include "data/catalog_names.h"
#include "data/mot_master.h"
#include "data/motor_options.h"
#include "runtime/number_text.h"
#include "runtime/text.h"
#include "services/globals.h"
#include "support/fake_controls.h"
#include "support/session_test.h"

using testing_support::FakeList;

namespace {

const std::string kData = std::string(KALVE_SYSDATA) + "/";

class ShippedCompat : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    QTNMAIN::gDataDir = kData;
    QTNMAIN::gMechKind = 0;
    // The links are set in both directions before loading, since selection on either side consults
    // the other catalog.
    amp.LinkMotorCatalog(&mot);
    mot.LinkAmpCatalog(&amp);
    ASSERT_TRUE(amp.loadIndex(kData));
  }

  CAmpMaster amp;
  CMotMaster mot;
};

// One loaded variant: series row, position among its variants, rated-speed entry, motor type name
// and the rated outputs of its models.
struct Variant {
  int16_t series;
  int16_t pos;    // among the loaded variants
  int16_t entry;  // rated-speed entry
  std::string type;
  std::set<double> outputs;
};

// Trims, uppercases and cuts at the first '[', then trims again: " rw-zl* [x] " becomes "RW-ZL*".
std::string Cleaned(const std::string& entry) {
  std::string t = rt::UpperAscii(rt::Trim(entry));
  return rt::Trim(t.substr(0, t.find('[')));
}

// What the catalog means by its lists: an amplifier serves the output and
// names the motor type, or the series with "*" for its speed code.
bool Offers(const AmpSeriesRecord& a, const std::string& series, const std::string& type,
            double output) {
  // An output of 0 accepts any amplifier; otherwise the output must appear before the first 0 in
  // the amplifier's list.
  bool serves = output == 0;
  for (double o : a.Outputs) {
    if (o == 0) break;
    serves = serves || o == output;
  }
  if (!serves) return false;
  // The motor list ends at an empty entry or "0"; an entry matches the exact type, or it is the
  // series name followed by "*", as "RW-ZL*" for series RW-ZL.
  for (const std::string& raw : a.MotorSeries) {
    const std::string e = Cleaned(raw);
    if (e.empty() || e == "0") break;
    if (e == rt::UpperAscii(type)) return true;
    if (e.back() == '*' && e.substr(0, e.size() - 1) == rt::UpperAscii(series)) return true;
  }
  return false;
}

std::vector<Variant> Variants(CMotMaster& mot, int16_t ddFlag) {
  std::vector<Variant> out;
  for (int16_t m = 0; m < mot.count(); ++m) {
    const MotSeriesRecord& row = mot.IndexRows()[static_cast<std::size_t>(m)];
    if (row.DDFlag != ddFlag) continue;
    mot.ListIndex(m);
    for (int16_t v = 0; v < mot.SubCount(); ++v) {
      const MotorVariant& variant = mot.Variants()[static_cast<std::size_t>(v)];
      Variant x{m, v, variant.RpmEntry, "", {}};
      MSIZCAL::GetMotListFileName(x.type, row,
                                  row.RpmEntries[static_cast<std::size_t>(variant.RpmEntry)], "");
      // Every model except the last in each variant contributes its rated output.
      for (std::size_t k = 0; k + 1 < variant.Models.size(); ++k)
        x.outputs.insert(variant.Models[k].RatedOutput);
      out.push_back(x);
    }
  }
  return out;
}

TEST_F(ShippedCompat, AmplifiersOfferedForEveryMotorVariantFitItsOutputsAndSpeed) {
  int checked = 0;
  for (int16_t dd = 0; dd <= 1; ++dd) {
    ASSERT_TRUE(mot.loadIndex(kData, dd));
    for (const Variant& v : Variants(mot, dd)) {
      const std::string series = mot.IndexRows()[static_cast<std::size_t>(v.series)].SeriesName;
      for (double o : v.outputs) {
        const std::string what = v.type + " " + rt::NumberText(o);
        // The flags are cleared and sized to the amplifier count before each selection, so any
        // leftover flag from an earlier call cannot pass.
        QTNMAIN::gSelectable.assign(static_cast<std::size_t>(amp.count()), false);
        // InitSelectAmp returns the count of rows it considered, which must be every amplifier.
        ASSERT_EQ(amp.InitSelectAmp(o, v.series, v.entry), amp.count());
        const std::vector<bool> flags = QTNMAIN::gSelectable;
        int offered = 0;
        for (int16_t a = 0; a < amp.count(); ++a) {
          const AmpSeriesRecord& row = amp.IndexRows()[static_cast<std::size_t>(a)];
          const bool expected = Offers(row, series, v.type, o);
          EXPECT_EQ(flags[static_cast<std::size_t>(a)], expected)
              << what << " on " << row.SeriesName;
          if (!expected) continue;
          ++offered;
          ++checked;
          // The motor side answers the same question the other way round.
          QTNMAIN::gSelectable.assign(static_cast<std::size_t>(mot.count()), false);
          mot.InitSelectMotor(o, a, v.entry);
          EXPECT_TRUE(QTNMAIN::IsSelectable(v.series)) << what << " from " << row.SeriesName;
        }
        EXPECT_GT(offered, 0) << what << " has no amplifier";
      }
    }
  }
  // More than 100 amplifier and motor pairs must have been checked, so an empty or truncated
  // catalog does not pass unnoticed.
  EXPECT_GT(checked, 100);
}

TEST_F(ShippedCompat, RatedSpeedListFollowsTheAmplifierList) {
  ASSERT_TRUE(mot.loadIndex(kData, 0));
  for (int16_t m = 0; m < mot.count(); ++m) {
    const MotSeriesRecord& row = mot.IndexRows()[static_cast<std::size_t>(m)];
    for (int16_t a = 0; a < amp.count(); ++a) {
      const AmpSeriesRecord& arow = amp.IndexRows()[static_cast<std::size_t>(a)];
      mot.ListIndex(m);
      std::set<int32_t> offered;
      for (int16_t v = 0; v < mot.SubCount(); ++v) {
        const int16_t e = mot.Variants()[static_cast<std::size_t>(v)].RpmEntry;
        std::string type;
        MSIZCAL::GetMotListFileName(type, row, row.RpmEntries[static_cast<std::size_t>(e)], "");
        // With output 0 any amplifier output counts, so an entry is expected when the amplifier
        // names its type or its series with "*".
        if (Offers(arow, row.SeriesName, type, 0)) offered.insert(e);
      }
      FakeList list;
      mot.SetRpmDataList(0, a, m, list, "r/min");
      // The list's item data hold rated-speed entry numbers, compared as a set, regardless of
      // order.
      const std::set<int32_t> listed(list.data.begin(), list.data.end());
      EXPECT_EQ(listed, offered) << row.SeriesName << " on " << arow.SeriesName;
    }
  }
}

TEST_F(ShippedCompat, OutputListAndDefaultSpeed) {
  ASSERT_TRUE(mot.loadIndex(kData, 0));
  FakeList list;
  ASSERT_GT(mot.SetOutPowerList(list, " W", " kW", 0), 0);
  for (const char* line : {"50 W", "100 W", "750 W", "1.0 kW", "3.5 kW", "11 kW", "15 kW"})
    EXPECT_NE(std::find(list.lines.begin(), list.lines.end(), line), list.lines.end()) << line;

  // RW-ZM's default rated speed is its second entry, 1500 r/min.
  catalog::CurrentRecordSource source = catalog::RecordSource();
  // An automatic-output record source and a cleared last option make the default entry decide the
  // selection.
  source.outPowerAuto = [] { return true; };
  catalog::InstallCurrentRecordSource(source);
  mot.ClearLastMotOption();
  mot.ListIndex(1);
  FakeList speeds;
  // Series 1 lists three speeds; the default is reported as position 2 in gDefaultRpmPos and as
  // index 1 in gSelRpmIndex.
  EXPECT_EQ(mot.SetRpmDataList(0, -1, 1, speeds, "r/min"), 3);
  EXPECT_EQ(QTNMAIN::gDefaultRpmPos, 2);
  EXPECT_EQ(QTNMAIN::gSelRpmIndex, 1);
  // The default record source is put back so later tests do not inherit automatic output.
  catalog::InstallCurrentRecordSource(catalog::RecordSource());
}

TEST_F(ShippedCompat, GearListsAgreeWithTheGearKindNames) {
  ASSERT_TRUE(mot.loadIndex(kData, 0));
  EXPECT_EQ(mot.GetMotGearKindnum(), 4);
  int kinds = 0;
  for (int16_t m = 0; m < mot.count(); ++m) {
    mot.ListIndex(m);
    const int16_t variants = mot.SubCount();
    for (int16_t v = 0; v < variants; ++v) {
      // The series is selected again before each variant's gear list is built.
      mot.ListIndex(m);
      FakeList gears;
      mot.SetGearDataList(v, gears);
      for (std::size_t i = 0; i < gears.lines.size(); ++i) {
        const auto g = static_cast<int16_t>(gears.data[i]);
        ++kinds;
        EXPECT_EQ(mot.GetMotSeriesGearD(m, v, g), gears.lines[i]) << m << " " << v << " " << g;
        FakeList ratios;
        // SetGearRateList's return value must equal the gear kind's flag from gGearKindFlags.
        EXPECT_EQ(mot.SetGearRateList(0, v, g, ratios),
                  QTNMAIN::gGearKindFlags[static_cast<std::size_t>(g)])
            << m << " " << v << " " << g;
      }
    }
  }
  // The ten gear lines come from two series: 4 + 2 for RW-ZG and 1 + 1 + 2 for RG-PX.
  EXPECT_EQ(kinds, 10);  // RW-ZG 4 + 2, RG-PX 1 + 1 + 2
}

TEST_F(ShippedCompat, PrecisionGearWord) {
  ASSERT_TRUE(mot.loadIndex(kData, 0));
  // The "RG-PX" gear name maps to gear kind 1; the other model name maps to 0.
  EXPECT_EQ(QTNMAIN::GetGearDNo(mot, "RG-PX0103"), 1);
  EXPECT_EQ(QTNMAIN::GetGearDNo(mot, "DQ-NGW002E30"), 0);
}

}  // namespace

// A linear series' rated-speed entries carry their unit ("2 m/s"): the option
// list and the series label show it once, as a rotary entry shows its r/min.
TEST_F(ShippedCompat, RatedSpeedTextsNameTheirUnitOnce) {
  struct Case {
    int16_t kind;
    const char* index;
    const char* unit;
    std::vector<std::string> lines;
    std::string label;
  } cases[] = {
      {11, "MOTINDX_LM.MDT", "m/s", {"2 m/s", "3 m/s"}, "LM-RG   2 m/s"},
      {0, "MOTINDX.MDT", "r/min", {"3000 r/min", "2000 r/min"}, "RW-ZL   3000 r/min"},
  };
  // The machine kind and the index file name are globals read by loadIndex, so each case sets them
  // before loading.
  for (const Case& c : cases) {
    QTNMAIN::gMechKind = c.kind;
    QTNMAIN::gMotIndexFileName = c.index;
    CMotMaster m;
    ASSERT_TRUE(m.loadIndex(kData, 0)) << c.index;
    m.ListIndex(0);
    FakeList list;
    EXPECT_EQ(m.SetRpmDataList(0, -1, 0, list, c.unit), static_cast<int16_t>(c.lines.size()));
    EXPECT_EQ(list.lines, c.lines) << c.index;
    EXPECT_EQ(m.GetMotSeriesNameRpmD(0, 0, c.unit), c.label);
    // The remembered speed is the entry's number, which finds its line again.
    EXPECT_EQ(m.LastMotOption(0), c.lines[0].substr(0, c.lines[0].find(' ')));
  }
  // Both globals are restored to machine kind 0 and MOTINDX.MDT, so later tests load the rotary
  // index.
  QTNMAIN::gMechKind = 0;
  QTNMAIN::gMotIndexFileName = "MOTINDX.MDT";
}
