// The operation-pattern pages: the cells as the record holds them (inch
// converted cell by cell), marks and italics, columns by kind, notes, the
// graph only for a finished pattern, and the page number.
#include <gtest/gtest.h>

#include "print/pattern_pages.h"
#include "print/print_env.h"
#include "print/print_state.h"
#include "support/fake_owner.h"

namespace {

using testing_support::PrintEnv;
using testing_support::RecordingCanvas;

// A cell colour value that marks a cell; on paper, marked cells come out in italics.
constexpr const char* kCyan = "16776960";

std::string Msg(int n) {
  return QTNMAIN::GetMsgText(static_cast<int16_t>(n));
}

class PatternPages : public PrintEnv {
 protected:
  // Makes `kind` current with an empty positioning (or speed) pattern.
  MechRecord& Machine(int16_t kind, int16_t unitSystem, int16_t patternKind = 0) {
    // Resets Record(kind) in place by clearing both done flags and all 11 rows, so nothing from an
    // earlier test or case reaches the page. Colours are set to "0", which leaves a cell upright.
    QTNMAIN::gMechKind = kind;
    MechRecord& r = Record(kind);
    r.UnitSystem = unitSystem;
    r.PatternKind = patternKind;
    r.PosPatternDone = 0;
    r.SpdPatternDone = 0;
    for (std::size_t k = 0; k < 11; ++k) {
      r.PosRunOn[k] = 0;
      r.PosDist[k] = r.PosTime[k] = r.PosSpeed[k] = r.PosAccTime[k] = r.PosDecTime[k] =
          r.PosDwell[k] = "";
      r.PosTimeColor[k] = r.PosSpeedColor[k] = r.PosAccColor[k] = r.PosDecColor[k] = "0";
      r.PosMass[k] = r.PosThrust[k] = 0;
      r.SpdStart[k] = r.SpdEnd[k] = r.SpdTime[k] = "";
      r.SpdMass[k] = r.SpdThrust[k] = 0;
    }
    return r;
  }
  std::unique_ptr<printing::frmpriichi> Positioning() {
    // Each call builds and loads a new page on the shared canvas, so the page reflects the record
    // at that moment; Speed does the same for the speed page.
    auto page = std::make_unique<printing::frmpriichi>(out, testing_support::AnOwner());
    page->Load();
    return page;
  }
  std::unique_ptr<printing::frmprispeed> Speed() {
    auto page = std::make_unique<printing::frmprispeed>(out, testing_support::AnOwner());
    page->Load();
    return page;
  }
  RecordingCanvas out;
};

TEST_F(PatternPages, InchCellsAreConvertedEachByItsOwnText) {
  MechRecord& r = Machine(0, 2);
  r.PosSpeedUnit = 2;
  // Unit system 2 divides distance texts by 25.4, so "100.000" shows as "3.937 " and "25.4" as
  // "1.000 ". Filled cells end in a blank, and an empty cell is a single blank.
  r.PosDist[0] = "100.000";
  // Speed unit 2 turns "12" into "39.370 ". Row 1 shows that the speed is converted even with no
  // distance beside it.
  r.PosSpeed[0] = "12";
  r.PosDist[1] = "";  // a speed without a distance is still converted
  r.PosSpeed[1] = "12";
  r.PosDist[2] = "25.4";  // a distance without a speed: the speed cell stays empty
  QTNMAIN::gPrintPageNumbers = 1;
  // The page takes number 2 and the counter moves on to 3.
  QTNMAIN::gPrintPageNo = 2;
  auto page = Positioning();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(page->lblDstan[0]->Caption(), "3.937 ");
  EXPECT_EQ(page->lblSend[0]->Caption(), "39.370 ");
  EXPECT_EQ(page->lblSend[1]->Caption(), "39.370 ");
  EXPECT_EQ(page->lblDstan[1]->Caption(), " ");
  EXPECT_EQ(page->lblDstan[2]->Caption(), "1.000 ");
  EXPECT_EQ(page->lblSend[2]->Caption(), " ");
  EXPECT_EQ(page->lblSpTab->Caption(), "[" + Msg(1468) + "]");
  EXPECT_EQ(page->lblIchi[5]->Caption(), Text(1465));
  EXPECT_EQ(page->lblPageNo->Caption(), "Page. 2");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 3);
}

TEST_F(PatternPages, SpeedUnitsAndHeadingsFollowKindAndUnitSystem) {
  struct Case {
    int16_t kind, system, unit;
    std::string table;
    std::string distance, speed;  // cells of "100" / "60"
  };
  // The cells checked are distance "100" and speed "60". System 0 keeps both under heading 1447,
  // and system 1 shows no heading. System 2 gives a distance of 3.937, with a speed of 2.362 for
  // unit 1 or 196.850 for unit 3, while unit 4 leaves both cells as typed.
  for (const Case& c : {
           Case{0, 0, 1, "[" + Msg(1447) + "]", "100 ", "60 "},
           Case{0, 1, 1, "", "100 ", "60 "},
           Case{0, 2, 1, "[" + Msg(1467) + "]", "3.937 ", "2.362 "},
           Case{0, 2, 3, "[" + Msg(1469) + "]", "3.937 ", "196.850 "},
           Case{4, 2, 4, "[" + Msg(1450) + "]", "100 ", "60 "},
           // Kind 10 in its own unit keeps it in every system, distances too.
           Case{10, 2, 4, "[" + Msg(1450) + "]", "100 ", "60 "},
       }) {
    SCOPED_TRACE(testing::Message() << "kind " << c.kind << " system " << c.system);
    MechRecord& r = Machine(c.kind, c.system);
    r.PosSpeedUnit = c.unit;
    if (c.unit == 4) r.ParamUnit[8] = 1;  // the kind's own unit, degrees
    r.PosDist[0] = "100";
    r.PosSpeed[0] = "60";
    auto page = Positioning();
    EXPECT_EQ(page->lblSpTab->Caption(), c.table);
    EXPECT_EQ(page->lblDstan[0]->Caption(), c.distance);
    EXPECT_EQ(page->lblSend[0]->Caption(), c.speed);
    // Kinds 4 and 10 also change column headings, and for kind 4 the graph heading repeats the
    // table heading.
    if (c.kind == 4) {
      EXPECT_EQ(page->lblIchi[4]->Caption(), Text(1290));
      EXPECT_EQ(page->lblIchi[5]->Caption(), Text(1267));
      EXPECT_EQ(page->lblSpGra->Caption(), c.table);
    }
    if (c.kind == 10) {
      EXPECT_EQ(page->lblIchi[5]->Caption(), Text(1267));
      EXPECT_EQ(page->lblIchi[15]->Caption(), Text(1455));
      EXPECT_EQ(page->lblIchi[16]->Caption(), Text(1456));
    }
  }
}

TEST_F(PatternPages, RunOnMarksItalicsAndTheNegativeSpeedNote) {
  MechRecord& r = Machine(0, 0);
  // Row 0 runs on, so it is marked "+" and its deceleration and dwell cells show asterisks
  // whatever they hold.
  r.PosRunOn[0] = 1;
  r.PosDist[0] = "50";
  r.PosSpeed[0] = "100";
  r.PosSpeedColor[0] = kCyan;
  r.PosDecTime[0] = "0.1";
  r.PosDecColor[0] = "garbage";  // not looked at on a run-on row
  r.PosDist[1] = "-50";
  r.PosSpeed[1] = "-100";
  // Row 1's time colour marks it, so its position cell is set in italics; its negative speed
  // brings in note 513.
  r.PosTime[1] = "0.5";
  r.PosTimeColor[1] = kCyan;
  r.PosDecTime[1] = "0.1";
  r.PosDwell[1] = "0.2";
  // Mass and thrust flags of 1 show as "+" in their columns.
  r.PosMass[1] = 1;
  r.PosThrust[1] = 1;
  auto page = Positioning();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(page->lblChang[0]->Caption(), "+");
  EXPECT_EQ(page->lblDown[0]->Caption(), "  *****");
  EXPECT_EQ(page->lblDwell[0]->Caption(), "  *****");
  EXPECT_TRUE(page->lblSend[0]->italic);
  EXPECT_FALSE(page->lblSend[1]->italic);
  EXPECT_TRUE(page->lblPosi[1]->italic);
  EXPECT_FALSE(page->lblDwell[1]->italic);
  EXPECT_EQ(page->lblDown[1]->Caption(), "0.1 ");
  EXPECT_EQ(page->lblMass[1]->Caption(), "+");
  EXPECT_EQ(page->lblRepu[1]->Caption(), "+");
  EXPECT_EQ(page->lblChang[1]->Caption(), "");
  EXPECT_EQ(page->lblSndCmt->Caption(), Msg(513));
  EXPECT_EQ(page->lblComent->Caption(), Msg(1424));
  EXPECT_EQ(page->lblNo[9]->Caption(), "10");
  // The note says what the paper shows: italics, not the editor's colours.
  EXPECT_EQ(page->lblStCmt->Caption(), Text(1575));
  EXPECT_NE(page->lblStCmt->Caption().find("italic"), std::string::npos);
  EXPECT_EQ(page->lblStCmt->Caption().find("yan"), std::string::npos);

  // The italic cell reaches the sheet in an italic font.
  page->Sheet().Draw(out);
  const auto texts = testing_support::TextsOf(out.Pages().at(0));
  bool italic = false;
  // Only row 0's speed is drawn as "100 ", since row 1 reads "-100 ".
  for (const auto& t : texts)
    if (t.text == "100 ") italic = t.font.italic;
  EXPECT_TRUE(italic);

  // With no negative speed left, a new page has no speed note.
  r.PosSpeed[1] = "100";
  EXPECT_EQ(Positioning()->lblSndCmt->Caption(), "");
}

TEST_F(PatternPages, MarkColumnsVanishByKind) {
  struct Case {
    int16_t kind;
    bool workpiece, force;
  };
  // For each kind, whether the workpiece and force columns show: kind 3 hides both, kinds 4, 5 and
  // 7 hide only force, and the rest show both.
  for (const Case& c :
       {Case{0, true, true}, Case{3, false, false}, Case{4, true, false}, Case{5, true, false},
        Case{7, true, false}, Case{10, true, true}, Case{11, true, true}}) {
    SCOPED_TRACE(c.kind);
    // Pattern 0 fills the positioning page and pattern 1 the speed page, and each has its own
    // heading labels.
    for (int16_t pattern : {0, 1}) {
      Machine(c.kind, 0, pattern);
      // Mass is set on both patterns' first row, so a shown workpiece column reads "+".
      Record(c.kind).PosMass[0] = Record(c.kind).SpdMass[0] = 1;
      // The page is held through the base type so the shared labels and lines are checked the same
      // way on both pages; the heading pointers are taken before the move.
      std::unique_ptr<printing::PatternPageBase> page;
      printing::Label* workHeading = nullptr;
      printing::Label* forceHeading = nullptr;
      if (pattern == 0) {
        auto p = Positioning();
        workHeading = p->lblIchi[15];
        forceHeading = p->lblIchi[16];
        page = std::move(p);
      } else {
        auto p = Speed();
        workHeading = p->lblSpeed[7];
        forceHeading = p->lblSpeed[8];
        page = std::move(p);
      }
      // A column's heading, its mark label and its lines hide or show together.
      EXPECT_EQ(workHeading->visible, c.workpiece);
      EXPECT_EQ(page->lblMass[0]->visible, c.workpiece);
      EXPECT_EQ(page->Line7[0]->visible, c.workpiece);
      EXPECT_EQ(page->Line5[11]->visible, c.workpiece);
      EXPECT_EQ(forceHeading->visible, c.force);
      EXPECT_EQ(page->lblRepu[0]->visible, c.force);
      EXPECT_EQ(page->Line6[0]->visible, c.force);
      EXPECT_EQ(page->Line7[1]->visible, c.force);
      if (c.workpiece) {
        EXPECT_EQ(page->lblMass[0]->Caption(), "+");
      }
    }
  }
}

TEST_F(PatternPages, TheGraphOnlyForAFinishedPattern) {
  MechRecord& r = Machine(0, 2);
  r.PosSpeedUnit = 0;
  r.PosDist[0] = "254";
  r.PosSpeed[0] = "254";
  // While the pattern is unfinished, the graph box is hidden, its captions are empty and no graph
  // is drawn.
  auto open = Positioning();
  EXPECT_FALSE(open->Shape1->visible);
  EXPECT_EQ(open->lblIchi[17]->Caption(), "");
  EXPECT_EQ(open->lblSpGra->Caption(), "");
  EXPECT_EQ(graph.draws, 0);

  // Once the pattern is finished, a new page draws the graph once for the positioning page. A
  // speed of 254 under system 2 reaches the graph as 10, and the second speed and the pattern time
  // stay 0.
  r.PosPatternDone = 1;
  auto done = Positioning();
  EXPECT_TRUE(done->Shape1->visible);
  EXPECT_EQ(done->lblIchi[17]->Caption(), Msg(1252));
  EXPECT_EQ(done->lblIchi[18]->Caption(), Msg(1253));
  EXPECT_EQ(done->lblSpGra->Caption(), "[" + Msg(1466) + "]");
  ASSERT_EQ(graph.draws, 1);
  EXPECT_EQ(graph.patternKind, 0);
  EXPECT_EQ(graph.page, printing::GraphPage::PositioningPattern);
  EXPECT_DOUBLE_EQ(QTNMAIN::gGraphSpeed[0], 10);
  EXPECT_EQ(QTNMAIN::gGraphSpeed[1], 0);
  EXPECT_EQ(QTNMAIN::gPatternTime, 0);
}

TEST_F(PatternPages, ANumberThatDoesNotReadStopsTheFillWithoutAPageNumber) {
  MechRecord& r = Machine(0, 2);
  // Row 3's distance does not read as a number. One message box is shown, and the load stops after
  // numbering that row "4", before the page number is taken, so the label stays empty and the
  // counter stays at 4.
  r.PosDist[3] = "12x";
  QTNMAIN::gPrintPageNumbers = 1;
  QTNMAIN::gPrintPageNo = 4;
  auto page = Positioning();
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Msg(452));
  EXPECT_EQ(page->lblNo[3]->Caption(), "4");
  EXPECT_EQ(page->lblPageNo->Caption(), "");
  EXPECT_EQ(QTNMAIN::gPrintPageNo, 4);
}

TEST_F(PatternPages, SpeedPageCellsUnitsAndGraph) {
  // On the speed page under system 2 with unit 1, "254" shows as "10.000 " and "0" as "0.000 ",
  // while the time "0.5" is left unconverted.
  MechRecord& r = Machine(0, 2, 1);
  r.SpdSpeedUnit = 1;
  r.SpdStart[0] = "0";
  r.SpdEnd[0] = "254";
  r.SpdTime[0] = "0.5";
  r.SpdStart[1] = "254";  // a start without an end
  // Numbers are off, so the page number label stays empty.
  QTNMAIN::gPrintPageNumbers = 0;
  auto page = Speed();
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(page->lblIni[0]->Caption(), "0.000 ");
  EXPECT_EQ(page->lblEnd[0]->Caption(), "10.000 ");
  EXPECT_EQ(page->lblTime[0]->Caption(), "0.5 ");
  EXPECT_EQ(page->lblIni[1]->Caption(), "10.000 ");
  EXPECT_EQ(page->lblEnd[1]->Caption(), " ");
  EXPECT_EQ(page->lblNo[4]->Caption(), "5");
  EXPECT_EQ(page->lblSpeed[2]->Caption(), "[" + Msg(1467) + "]");
  EXPECT_EQ(page->lblSpeed[4]->Caption(), "[" + Msg(1467) + "]");
  EXPECT_EQ(page->lblSpeed[5]->Caption(), Msg(1435));
  EXPECT_EQ(page->lblPageNo->Caption(), "");
  EXPECT_FALSE(page->Shape1->visible);
  EXPECT_EQ(page->lblSpeed[10]->Caption(), "");
  EXPECT_EQ(graph.draws, 0);

  // Finishing the speed pattern fills the graph captions and draws the graph once for the speed
  // page.
  r.SpdPatternDone = 1;
  auto done = Speed();
  EXPECT_EQ(done->lblSpeed[10]->Caption(), Msg(1252));
  EXPECT_EQ(done->lblSpeed[11]->Caption(), "[" + Msg(1467) + "]");
  EXPECT_EQ(graph.draws, 1);
  EXPECT_EQ(graph.page, printing::GraphPage::SpeedPattern);

  // Under system 1 the unit heading is empty.
  Machine(0, 1, 1);
  auto gravitational = Speed();
  EXPECT_EQ(gravitational->lblSpeed[2]->Caption(), "");
}

TEST_F(PatternPages, SpeedGraphPointsPassThroughStandstillAndStopAtTheFirstEmptySegment) {
  struct Case {
    std::vector<std::pair<double, double>> segments;
    std::vector<double> points;
  };
  for (const Case& c : {
           // Each segment gives its end value, with a 0 before it when start and end have opposite
           // signs. So {200, -200} gives 0 and then -200, while {100, 0} and {0, 100} give only
           // their ends.
           Case{{{100, -50}}, {0, -50}},
           Case{{{100, 0}}, {0}},
           Case{{{100, 100}}, {100}},
           Case{{{-20, 30}, {30, 30}, {30, 0}}, {0, 30, 30, 0}},
           Case{{{0, 100}, {100, 200}, {200, -200}, {-200, 0}}, {100, 200, 0, -200, 0}},
       }) {
    SpdPatternWork& w = QTNMAIN::gSpdPattern;
    // Reset to defaults, so the segment just after each case's last one is empty.
    w = SpdPatternWork{};
    for (std::size_t k = 0; k < c.segments.size(); ++k) {
      w.gSpdStart[k] = c.segments[k].first;
      w.gSpdEnd[k] = c.segments[k].second;
      // Every filled segment has a rise or a fall text, and the two alternate.
      w.gSpdRiseText[k] = k % 2 == 0 ? "0.1" : "";
      w.gSpdFallText[k] = k % 2 == 0 ? "" : "0.1";
    }
    // A segment past the empty one is not looked at.
    w.gSpdStart[c.segments.size() + 1] = 500;
    w.gSpdEnd[c.segments.size() + 1] = -500;
    w.gSpdRiseText[c.segments.size() + 1] = "0.1";
    std::array<double, 20> points;
    // Filled with 7 so that points past the last one can be seen to be set to 0.
    points.fill(7);
    printing::SpeedPatternGraphPoints(points);
    for (std::size_t i = 0; i < 20; ++i)
      EXPECT_EQ(points[i], i < c.points.size() ? c.points[i] : 0) << i;
  }
  // Ten segments that all change direction give twenty points.
  SpdPatternWork& w = QTNMAIN::gSpdPattern;
  // All ten segments cross zero, so each gives two points, and the last, from -10 to 10, ends the
  // array with 10.
  for (std::size_t k = 0; k < 10; ++k) {
    w.gSpdStart[k] = k % 2 == 0 ? 10 : -10;
    w.gSpdEnd[k] = -w.gSpdStart[k];
    w.gSpdRiseText[k] = "0.1";
  }
  std::array<double, 20> points{};
  printing::SpeedPatternGraphPoints(points);
  EXPECT_EQ(points[19], 10);
}

}  // namespace
