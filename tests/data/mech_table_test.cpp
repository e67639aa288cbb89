/*
 * Checks the shipped machine parameter table against the inputs each calculation kind reads, and
 * tests how MECHSET.TBL, comment files, machine list items and new machine records are loaded or
 * built. FormulaReads builds a slot-to-quantity-code map for each kind, either from Common plus
 * that kind's extras or from Winding. Serves then decides whether a table row's code can feed a
 * formula code. The table test walks each kind's rows through MechSetOf and matches them to those
 * maps. The loader tests write files into a temporary directory and check row counts, the negative
 * return codes and what is left in the global gMechSet.
 */
#include <gtest/gtest.h>

#include <map>

#include "data/mech_record.h"
#include "data/mech_set.h"
#include "runtime/item_stream.h"
#include "services/units_master.h"
#include "support/temp_dir.h"
#include "support/units_env.h"

namespace {

using testing_support::TempDir;
using testing_support::UnitsEnv;

// The calculation's reading of each kind's inputs: slot (input index + 1) and
// the quantity code its formula texts format the value with.
using Reads = std::map<int, const char*>;

// Slots shared by kinds 0 to 7 and 10. Kinds 8 and 9 use Winding instead, and kind 10 drops slot
// 12 after merging.
Reads Common() {
  return {{4, "&H1000"}, {5, "&HF017"},  {6, "&HF017"},
          {7, "&HF017"}, {11, "&H0300"}, {12, "&H0400"}};
}

// Takes r by value, so each call works on a fresh copy of Common. Any entry in more replaces an
// entry of r with the same slot.
Reads With(Reads r, const Reads& more) {
  for (const auto& m : more) r[m.first] = m.second;
  return r;
}

// Kinds 8 and 9 read only these slots and nothing from Common, so they have no slot 4 ratio row.
Reads Winding() {
  return {{171, "&HF011"}, {172, "&HF011"}, {173, "&HF028"}, {174, "&HF028"}, {175, "&HF005"},
          {176, "&HF005"}, {177, "&HF002"}, {178, "&HF002"}, {179, "&HF002"}, {180, "&H0400"},
          {181, "&H0400"}, {182, "&H0300"}, {183, "&HF00A"}};
}

// Kind 11 and every kind outside 0 to 10 get an empty map, so the slot check below passes them
// without lookups. Kind 11 is checked separately, by parameter index.
Reads FormulaReads(int kind) {
  switch (kind) {
    case 0:
      return With(Common(), {{1, "&HF002"},
                             {2, "&HF002"},
                             {3, "&HF005"},
                             {8, "&HF001"},
                             {9, "&HF001"},
                             {10, "&HF001"},
                             {48, "&HF005"}});
    case 1:
      return With(Common(), {{1, "&HF002"},
                             {2, "&HF002"},
                             {3, "&HF005"},
                             {8, "&HF001"},
                             {9, "&HF001"},
                             {10, "&HF001"},
                             {34, "&HF002"},
                             {48, "&HF005"},
                             {50, "&HF005"}});
    case 2:
      return With(Common(),
                  {{1, "&HF002"}, {2, "&HF002"}, {3, "&HF005"}, {18, "&HF001"}, {19, "&HF001"}});
    case 3:
      return With(
          Common(),
          {{20, "&HF005"}, {21, "&HF001"}, {22, "&HF217"}, {152, "&HF005"}, {153, "&HF001"}});
    case 4:
      return With(Common(), {{1, "&HF002"},
                             {2, "&HF002"},
                             {23, "&HF041"},
                             {24, "&HF041"},
                             {25, "&HF041"},
                             {26, "&HF041"},
                             {27, "&HF041"},
                             {49, "&HF017"}});
    case 5:
      return With(Common(),
                  {{2, "&HF002"}, {29, "&HF002"}, {30, "&HF001"}, {31, "&HF002"}, {32, "&HF000"}});
    case 6:
      return With(Common(), {{2, "&HF002"},
                             {3, "&HF005"},
                             {33, "&HF002"},
                             {34, "&HF002"},
                             {35, "&HF002"},
                             {36, "&HF001"},
                             {37, "&HF001"},
                             {38, "&HF000"},
                             {50, "&HF005"}});
    case 7:
      return With(Common(), {{1, "&HF002"},
                             {2, "&HF002"},
                             {39, "&HF001"},
                             {40, "&HF017"},
                             {41, "&HF000"},
                             {101, "&HF004"}});
    case 8:
    case 9:
      return Winding();
    case 10: {
      Reads r =
          With(Common(),
               {{42, "&HF006"}, {43, "&HF017"}, {45, "&HF00D"}, {154, "&HF006"}, {155, "&HF006"}});
      r.erase(12);  // no friction
      return r;
    }
    default:
      return {};
  }
}

// A table code serves a formula code when the value is typed and stored in the
// unit the formula expects: the same base kind (and length sub-unit), or the
// very same plain code; a plain number ("&H1000" outside the ratio slot) takes
// any dimensionless row.
bool Serves(const std::string& table, const std::string& formula) {
  const QuantityCode t = QTNMAIN::ReadQuantityCode(table);
  const QuantityCode f = QTNMAIN::ReadQuantityCode(formula);
  if ((static_cast<uint16_t>(t.raw) >> 12) == 0xF) return false;  // tables hold plain codes
  // The formula code is a plain code, because its top nibble is not 0xF. 0x1000 accepts any table
  // row whose base kind is 0; every other plain code needs the identical raw value.
  if ((static_cast<uint16_t>(f.raw) >> 12) != 0xF) {
    if (f.raw == 0x1000) return t.baseKind == 0;
    return t.raw == f.raw;
  }
  // Both codes are now class codes. Their base kinds must agree, and for base kind 1 the sub-unit
  // must match as well.
  if (t.baseKind != f.baseKind) return false;
  if (t.baseKind == 1 && t.sub != f.sub) return false;
  if (t.baseKind == 0 && t.high != 0) return false;  // a count, not a class of numbers
  return true;
}

// The shipped table has 264 rows, read as 12 kinds of 22 parameters each.
TEST_F(UnitsEnv, ShippedTableFeedsEveryInputTheCalculationReads) {
  EXPECT_EQ(manager->User().AllMechCount(), 264);
  EXPECT_EQ(manager->User().MechCount(), 22);
  for (int kind = 0; kind < 12; ++kind) {
    // The rows the input preparation reaches: up to the first slot 0.
    std::map<int, std::pair<int, std::string>> bySlot;  // slot -> (param, code)
    int n = 0;
    // A kind's used rows end at the first row with slot 0. Within those rows a slot may appear
    // only once, since emplace reports a duplicate through .second.
    for (; n < 22 && QTNMAIN::MechSetOf(kind, n).Slot != 0; ++n) {
      const MechSetRow& row = QTNMAIN::MechSetOf(kind, n);
      EXPECT_TRUE(bySlot.emplace(row.Slot, std::make_pair(n, row.UnitCode)).second)
          << "kind " << kind << " slot " << row.Slot << " twice";
      EXPECT_NE(row.Caption.find(' '), std::string::npos) << "kind " << kind << " row " << n;
    }
    // Every kind, kind 11 included, must have at least one used row.
    ASSERT_GT(n, 0) << "kind " << kind;
    // The parameter list ends at the first caption without a blank.
    if (n < 22) {
      EXPECT_EQ(QTNMAIN::MechSetOf(kind, n).Caption.find(' '), std::string::npos);
    }
    // Every slot a kind's formulas read must have a row whose unit code Serves accepts. The
    // message turns the slot back into the input index, slot - 1.
    for (const auto& [slot, code] : FormulaReads(kind)) {
      auto it = bySlot.find(slot);
      ASSERT_NE(it, bySlot.end()) << "kind " << kind << " has no row for input " << slot - 1;
      EXPECT_TRUE(Serves(it->second.second, code))
          << "kind " << kind << " slot " << slot << ": table " << it->second.second << ", formula "
          << code;
    }
    // The ratio row: found by the travel step from parameter 1 on, typed as a ratio.
    auto ratio = bySlot.find(4);
    // Kinds 0 to 7 and 10 need the slot 4 row at parameter 1 or later, with the plain code &H1000.
    // Kinds 8, 9 and 11 must have no slot 4 row.
    if (kind <= 7 || kind == 10) {
      ASSERT_NE(ratio, bySlot.end());
      EXPECT_GE(ratio->second.first, 1);
      EXPECT_EQ(ratio->second.second, "&H1000");
    } else {
      EXPECT_EQ(ratio, bySlot.end()) << "kind " << kind;
    }
  }
  // Kind 11 reads its parameters 0 to 5 directly.
  const char* linear[] = {"&HF002", "&HF002", "&HF005", "&HF005", "&H1000", "&H1000"};
  // Kind 11's first six parameters are matched to formula codes by index, because FormulaReads
  // gives it no slot map.
  for (int k = 0; k < 6; ++k)
    EXPECT_TRUE(Serves(QTNMAIN::MechSetOf(11, k).UnitCode, linear[k])) << "kind 11 param " << k;
  // Kind 10 gives its travel per revolution as parameter 8; its first three
  // parameters are the torques the form test reads.
  EXPECT_EQ(QTNMAIN::MechSetOf(10, 8).Slot, 45);
  EXPECT_EQ(QTNMAIN::MechSetOf(10, 0).Slot, 42);
  EXPECT_EQ(QTNMAIN::MechSetOf(10, 1).Slot, 154);
  // Parameters that may be negative forces hold forces or torques.
  const int negative[][2] = {{0, 2},  {1, 3},  {1, 14}, {2, 2},  {3, 0}, {6, 3},
                             {6, 14}, {10, 0}, {10, 1}, {10, 2}, {11, 2}};
  // Each listed pair is (kind, parameter), and its unit code must have base kind 5 or 6.
  for (const auto& p : negative) {
    const int base = QTNMAIN::ReadQuantityCode(QTNMAIN::MechSetOf(p[0], p[1]).UnitCode).baseKind;
    EXPECT_TRUE(base == 5 || base == 6) << p[0] << "," << p[1];
  }
  // Inertia captions keep a blank before the symbol once J becomes GD2 or WK2.
  Use(0, 1);
  // Across all 264 rows, any caption the replacement changes must keep its length and contain "
  // GD2".
  for (int i = 0; i < 264; ++i) {
    std::string caption = QTNMAIN::gMechSet[static_cast<std::size_t>(i)].Caption;
    const std::string before = caption;
    QTNMAIN::ReplaceInertiaSymbol(caption, QTNMAIN::gMechSet[static_cast<std::size_t>(i)].UnitCode,
                                  "dsp");
    if (caption != before) {
      EXPECT_EQ(caption.size(), before.size());
      EXPECT_NE(caption.find(" GD2"), std::string::npos) << caption;
    }
  }
}

// Builds n CSV rows, each ending in CR LF. Row i has slot i % 22 + 1, so i = 23 gives slot 2 and
// no generated row has slot 0.
std::string Rows(int n) {
  std::string s;
  for (int i = 0; i < n; ++i)
    s += "\"Row " + std::to_string(i) + " R" + std::to_string(i) + "\",\"&H0002\"," +
         std::to_string(i % 22 + 1) + ",1\r\n";
  return s;
}

// Of 300 rows only the first 264 reach gMechSet, and entry 264 stays empty. MechRows still holds
// all 300 plus one empty row at the end.
TEST(MechTable, LongTableUsesTheFirst264Rows) {
  TempDir dir;
  dir.Write("MECHSET.TBL", Rows(300));
  CUserMaster user;
  EXPECT_TRUE(user.loadMechFile(dir.Path()));
  EXPECT_EQ(user.AllMechCount(), 264);
  EXPECT_EQ(user.MechCount(), 22);
  EXPECT_EQ(user.MechRows().size(), 301u);  // every row read, plus the empty one
  EXPECT_EQ(QTNMAIN::gMechSet[263].Caption, "Row 263 R263");
  EXPECT_EQ(QTNMAIN::gMechSet[264], MechSetRow{});
}

// Loads 264 rows, then 30, so the second load has to clear what the first one left behind.
TEST(MechTable, ShortTableLeavesTheMissingRowsEmpty) {
  TempDir dir;
  dir.Write("MECHSET.TBL", Rows(264));
  CUserMaster user;
  ASSERT_TRUE(user.loadMechFile(dir.Path()));
  dir.Write("MECHSET.TBL", Rows(30));
  EXPECT_TRUE(user.loadMechFile(dir.Path()));
  EXPECT_EQ(user.AllMechCount(), 30);
  EXPECT_EQ(user.MechCount(), 2);
  EXPECT_EQ(QTNMAIN::gMechSet[29].Caption, "Row 29 R29");
  for (std::size_t i = 30; i < QTNMAIN::gMechSet.size(); ++i)
    EXPECT_EQ(QTNMAIN::gMechSet[i], MechSetRow{}) << i;
  // With only 30 rows loaded, this kind 11 parameter reads as an empty row with slot 0.
  EXPECT_EQ(QTNMAIN::MechSetOf(11, 21).Slot, 0);
}

TEST(MechTable, MissingDamagedAndOddlyLaidOutTables) {
  TempDir dir;
  CUserMaster user;
  // A missing file makes the load fail and leaves AllMechCount at -2. A blank path makes
  // ReadMechSetTable return -1.
  EXPECT_FALSE(user.loadMechFile(dir.Path()));
  EXPECT_EQ(user.AllMechCount(), -2);
  EXPECT_EQ(user.MechCount(), 0);
  std::vector<MechSetRow> rows;
  EXPECT_EQ(FileCtrls::ReadMechSetTable("  ", rows), -1);
  // A row over two lines and a quoted comma read as one row each.
  dir.Write("MECHSET.TBL",
            "\"Mass, moved  WA \",\r\n\" &H0002 \",1,\r\n7\r\n\"B x\",\"&H1000\",4,2\r\n");
  EXPECT_EQ(FileCtrls::ReadMechSetTable(dir.Path() + "MECHSET.TBL", rows), 2);
  // The two rows read are followed by one appended empty row.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0], (MechSetRow{"Mass, moved  WA", "&H0002", 1, 7}));
  EXPECT_EQ(rows[1].Slot, 4);
  EXPECT_EQ(rows[2], MechSetRow{});
  // A truncated row or a slot that is no number is a read error.
  dir.Write("MECHSET.TBL", "\"A a\",\"&H0002\",1,1\r\n\"B b\",\"&H0002\",2\r\n");
  // The second row is missing its last field, so the read stops with -4. Only the first row is
  // kept, with no empty row appended.
  EXPECT_EQ(FileCtrls::ReadMechSetTable(dir.Path() + "mechset.tbl", rows), -4);
  EXPECT_EQ(rows.size(), 1u);
  dir.Write("MECHSET.TBL", "\"A a\",\"&H0002\",x,1\r\n");
  // A slot that is not a number makes loadMechFile fail, and the read error -4 is stored in
  // AllMechCount.
  EXPECT_FALSE(user.loadMechFile(dir.Path()));
  EXPECT_EQ(user.AllMechCount(), -4);
}

// ReadTextFile empties text even when it fails, returns 0 on success, and joins items with a
// single CR. In the second file the leading empty quoted item is dropped, while the later ""
// leaves an empty item between two CRs.
TEST(CommentFile, ItemsJoinedByCarriageReturns) {
  TempDir dir;
  std::string text = "x";
  EXPECT_EQ(FileCtrls::ReadTextFile(dir.Path() + "MCHCOME1.CHR", text), -2);
  EXPECT_EQ(text, "");
  EXPECT_EQ(FileCtrls::ReadTextFile("", text), -1);
  dir.Write("C.CHR", "A\r\nB\r\n");
  EXPECT_EQ(FileCtrls::ReadTextFile(dir.Path() + "C.CHR", text), 0);
  EXPECT_EQ(text, "A\rB");
  dir.Write("C.CHR", "\"\",A,B\r\n\"x, y\"\r\n\"\"\r\nC\r\n");
  EXPECT_EQ(FileCtrls::ReadTextFile(dir.Path() + "C.CHR", text), 0);
  EXPECT_EQ(text, "A\rB\rx, y\r\rC");
}

// After InitStatusCaptions there are 12 items and no selection (-1). Some caption indexes, such as
// CtrlModeCaption(3) and ResultStatus(20), give an empty string.
TEST_F(UnitsEnv, MachineItemsAndCaptions) {
  CUserMaster& user = manager->User();
  user.InitStatusCaptions();
  EXPECT_EQ(user.count(), 12);
  EXPECT_EQ(user.ListIndex(), -1);
  EXPECT_EQ(user.MachItem(0).Name, manager->Langs(74));
  EXPECT_EQ(user.MachItem(7).Name, manager->Langs(81));
  EXPECT_EQ(user.MachItem(10).Name, manager->Langs(84));
  EXPECT_EQ(user.MachItem(11).Name, manager->Langs(130));
  EXPECT_NE(user.MachItem(11).Name, user.CupGenCaption(0));
  EXPECT_EQ(user.CupGenCaption(0), manager->Langs(85));
  EXPECT_EQ(user.CupGenCaption(3), manager->Langs(131));
  EXPECT_EQ(user.CtrlModeCaption(2), manager->Langs(90));
  EXPECT_EQ(user.CtrlModeCaption(3), "");
  EXPECT_EQ(user.SeriesStatus(0), manager->Langs(62));
  EXPECT_EQ(user.SeriesStatus(2), manager->Langs(61));
  EXPECT_EQ(user.ResultStatus(24), manager->Langs(156));
  EXPECT_EQ(user.ResultStatus(20), "");
  // Item m uses the stems numbered m + 1, so item 0 uses MCHPIC1 and MCHCOME1. Items 8 and 9 have
  // mode mask 4 and the rest have 3, and each comment file must exist in the data path and not be
  // empty.
  for (int16_t m = 0; m < 12; ++m) {
    const MachListItem& item = user.MachItem(m);
    EXPECT_FALSE(item.Name.empty()) << m;
    EXPECT_EQ(item.PictureStem, "MCHPIC" + std::to_string(m + 1));
    EXPECT_EQ(item.CommentStem, "MCHCOME" + std::to_string(m + 1));
    EXPECT_EQ(item.ModeMask, (m == 8 || m == 9) ? 4 : 3);
    EXPECT_EQ(item.ComboIndex, -1);
    EXPECT_EQ(item.HiddenRatioRow, -1);
    std::string comment;
    EXPECT_EQ(FileCtrls::ReadTextFile(manager->DataPath() + item.CommentStem + ".CHR", comment), 0);
    EXPECT_FALSE(comment.empty()) << m;
  }
}

// The four positioning colour arrays hold "0" in entries 0 to 9 and an empty string in entry 10.
TEST(MachineRecord, NewRecordDefaults) {
  const MechRecord r = FileCtrls::NewMechRecord();
  EXPECT_EQ(r.MechKind, -1);
  EXPECT_EQ(r.OutPowerIndex, -1);
  EXPECT_EQ(r.SaveKind[0], 1);
  EXPECT_EQ(r.SaveKind[1], 0);
  EXPECT_EQ(r.DataVersion, "");
  EXPECT_EQ(r.ResultCurrentOver, "");
  EXPECT_EQ(r.ResultInertiaColor, "0");
  EXPECT_EQ(r.ResultPeakColor, "0");
  EXPECT_EQ(r.ResultRmsColor, "0");
  EXPECT_EQ(r.ResultCurrentColor, "0");
  EXPECT_EQ(r.PosAccuracy, "0");
  EXPECT_EQ(r.ContNo, "KTX-P52Q118");
  for (std::size_t k = 0; k < 10; ++k) {
    EXPECT_EQ(r.PosTimeColor[k], "0");
    EXPECT_EQ(r.PosSpeedColor[k], "0");
    EXPECT_EQ(r.PosAccColor[k], "0");
    EXPECT_EQ(r.PosDecColor[k], "0");
  }
  EXPECT_EQ(r.PosTimeColor[10], "");
  EXPECT_EQ(r.PosDecColor[10], "");
  EXPECT_EQ(r.UnitSystem, 0);
  EXPECT_EQ(r.ParamText[21], "");
  // A record is a value: copies are independent.
  MechRecord copy = r;
  copy.ParamText[0] = "5";
  EXPECT_NE(copy, r);
}

}  // namespace
