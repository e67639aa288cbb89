// The inquiry-sheet editor's rules: the boxes start from the current record,
// the check that keeps double quotes out, the address files through the open
// and save commands, and OK as the only way into the record.
#include "print/fax_form.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "calc/state/calc_context.h"
#include "data/setup_env.h"
#include "runtime/item_stream.h"
#include "services/lang_texts.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_owner.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

class FaxForm : public testing_support::SetupEnv {
 protected:
  void SetUp() override {
    SetupEnv::SetUp();
    QTNMAIN::gMechKind = 0;
    MechRecord& r = Record(0);
    r.FaxNo1 = "0301234";
    r.Company1 = "Acme, Inc.";
    r.Name1 = "Ms. Lee";
    r.FaxTitle = "Axis 3";
    r.FaxComment = {"one", "two", "three", "four", "fifth stays"};
    form.Load();
  }
  std::string Error(int n) const { return Text(2000 + n); }

  testing_support::FakeFileDialogs dialogs;
  printing::FaxForm form{testing_support::AnOwner()};
};

TEST_F(FaxForm, TheBoxesStartFromTheCurrentRecord) {
  EXPECT_EQ(form.caption, Text(1021));
  EXPECT_EQ(form.txt[0], "0301234");
  EXPECT_EQ(form.txt[1], "Acme, Inc.");
  EXPECT_EQ(form.txt[9], "Axis 3");
  EXPECT_EQ(form.txt[13], "four");
  EXPECT_EQ(form.txt[14], "KTX-P52Q118");
  EXPECT_TRUE(form.mnuSub2Enabled);
  EXPECT_EQ(form.mErrorLineNo, 0);
  // Enter runs through the sheet and from the document number back to the top.
  EXPECT_EQ(printing::FaxForm::NextField(10), 11);
  EXPECT_EQ(printing::FaxForm::NextField(14), 15);
  EXPECT_EQ(printing::FaxForm::NextField(15), 1);
}

TEST_F(FaxForm, OnlyLeavingTheFlaggedFieldWithoutAQuoteEnablesSavingAgain) {
  form.txt[9] = "Axis \"3\"";
  EXPECT_TRUE(form.BoxLeft(10));
  EXPECT_EQ(window.status, Error(225));
  EXPECT_FALSE(form.mnuSub2Enabled);
  EXPECT_EQ(form.mErrorLineNo, 10);
  // Another field left clean changes nothing.
  EXPECT_FALSE(form.BoxLeft(1));
  EXPECT_FALSE(form.mnuSub2Enabled);
  EXPECT_EQ(window.status, Error(225));
  form.txt[9] = "Axis 3";
  EXPECT_FALSE(form.BoxLeft(10));
  EXPECT_TRUE(form.mnuSub2Enabled);
  EXPECT_EQ(window.status, "");
  EXPECT_EQ(form.mErrorLineNo, 10);
}

TEST_F(FaxForm, OkStoresTheFifteenTextsAndRefusesAQuote) {
  form.txt[12] = "a \"quoted\" comment";
  form.txt[3] = "also \"bad\"";
  const MechRecord before = Record(0);
  EXPECT_EQ(form.cmdOK_Click(), 4);  // the first bad box
  EXPECT_EQ(Record(0), before);
  EXPECT_FALSE(form.resultUpdate);
  EXPECT_FALSE(form.unloaded);
  EXPECT_EQ(window.status, Error(225));
  EXPECT_FALSE(form.mnuSub2Enabled);

  form.txt[12] = "comment";
  form.txt[3] = "Mr. Ito";
  form.txt[14] = "DOC-2";
  EXPECT_EQ(form.cmdOK_Click(), 0);
  EXPECT_TRUE(form.resultUpdate);
  EXPECT_TRUE(form.unloaded);
  EXPECT_EQ(Record(0).Name1, "Mr. Ito");
  EXPECT_EQ(Record(0).FaxComment[2], "comment");
  EXPECT_EQ(Record(0).FaxComment[4], "fifth stays");
  EXPECT_EQ(Record(0).ContNo, "DOC-2");
}

TEST_F(FaxForm, CancelStoresNothing) {
  form.txt[0] = "changed";
  form.cmdQUIT_Click();
  EXPECT_TRUE(form.unloaded);
  EXPECT_FALSE(form.resultUpdate);
  EXPECT_EQ(Record(0).FaxNo1, "0301234");
}

TEST_F(FaxForm, SavedAndOpenedFilesShowInTheCaption) {
  TempDir dir;
  const std::string first = dir.Path() + "first.ADD";
  dialogs.Pick(first);
  ASSERT_TRUE(form.SaveAddFile());
  ASSERT_EQ(dialogs.shown.size(), 1u);
  EXPECT_TRUE(dialogs.shown[0].save);
  EXPECT_EQ(dialogs.shown[0].dialog.Filter, "ADD files (*.ADD)|*.add|All files (*.*)|*.*");
  EXPECT_EQ(dialogs.shown[0].dialog.Flags, 0x280806);
  EXPECT_EQ(dialogs.shown[0].dialog.FileName, "");
  EXPECT_EQ(form.caption, Text(1021) + " | " + first);
  EXPECT_EQ(form.mFileName, first);

  // Another sheet in a second file, opened over the boxes.
  FaxSheetData other;
  other.Company1 = "Other, Ltd.";
  other.ContNo = "DOC-9";
  const std::string second = dir.Path() + "second.add";
  ASSERT_EQ(FileCtrls::WriteAddFile(second, other), 0);
  dialogs.Pick(second);
  form.OpenAddFile();
  EXPECT_EQ(dialogs.shown[1].dialog.Flags, 0x281804);
  EXPECT_EQ(dialogs.shown[1].dialog.FileName, first);
  EXPECT_EQ(form.txt[1], "Other, Ltd.");
  EXPECT_EQ(form.txt[0], "");
  EXPECT_EQ(form.txt[14], "DOC-9");
  EXPECT_EQ(form.caption, Text(1021) + " | " + second);
  // The record is not touched until OK.
  EXPECT_EQ(Record(0).Company1, "Acme, Inc.");
  EXPECT_TRUE(ui.boxes.empty());
  // The first file holds what the boxes held.
  dialogs.Pick(first);
  form.OpenAddFile();
  EXPECT_EQ(form.txt[1], "Acme, Inc.");
  EXPECT_EQ(form.txt[13], "four");
}

TEST_F(FaxForm, AFailedOpenOrSaveChangesNothing) {
  TempDir dir;
  const std::string good = dir.Path() + "good.ADD";
  dialogs.Pick(good);
  ASSERT_TRUE(form.SaveAddFile());
  const auto boxes = form.txt;
  const std::string caption = form.caption;

  struct Case {
    const char* what;
    std::string content;
  };
  std::string machine;
  ASSERT_EQ(rt::ReadWholeFile(std::string(KALVE_SYSDATA) + "/INIDT0.KDF", machine), 0);
  const Case cases[] = {
      {"empty", ""},
      {"two lines", "\"a\",\"b\",\"c\",\"d\"\r\n\"e\",\"f\",\"g\",\"h\",\"i\",\"j\"\r\n"},
      {"broken quote", "\"a\r\n"},
      // A machine file renamed: its first fifteen items would read as texts.
      {"a machine file", machine},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ui.boxes.clear();
    const std::string bad = dir.Write("bad.ADD", c.content);
    dialogs.Pick(bad);
    form.OpenAddFile();
    ASSERT_EQ(ui.boxes.size(), 1u);
    // The damaged-file box names the file and what is wrong with it.
    EXPECT_EQ(ui.boxes[0].text, Text(3018) + "\r\n" + bad + "\r\n" + Text(app::kDamagedFileText));
    EXPECT_EQ(ui.boxes[0].title, Text(3018));
    EXPECT_EQ(form.txt, boxes);
    EXPECT_EQ(form.caption, caption);
    EXPECT_EQ(form.mFileName, good);
  }

  // A file that cannot be replaced keeps its content, and the caption its name.
  const std::string locked = dir.Write("locked.ADD", "old");
  ASSERT_EQ(::chmod(locked.c_str(), 0444), 0);
  ui.boxes.clear();
  dialogs.Pick(locked);
  EXPECT_FALSE(form.SaveAddFile());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3016) + "\r\n" + locked);
  EXPECT_EQ(ui.boxes[0].title, Text(3008));
  EXPECT_EQ(form.caption, caption);
  EXPECT_EQ(form.mFileName, good);
  ::chmod(locked.c_str(), 0644);

  // Cancelled boxes do nothing.
  ui.boxes.clear();
  dialogs.Cancel();
  form.OpenAddFile();
  dialogs.Cancel();
  EXPECT_FALSE(form.SaveAddFile());
  EXPECT_TRUE(ui.boxes.empty());
  EXPECT_EQ(form.txt, boxes);
}

}  // namespace
