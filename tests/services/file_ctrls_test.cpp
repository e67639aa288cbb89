/*
 * Tests the file routines and the checked open and save boxes against fakes. The fixture's manager
 * supplies the language texts that titles and sentences are compared with, the fake UI records
 * each message box the routines raise, and a window reference stands as their owner. Fake file
 * dialogs hand out, in order, the queued picks or cancels, and record each box shown with its
 * settings. Box counts rely on every refusal or failure adding exactly one record to the fake UI
 * within a test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/help_viewer.h"
#include "services/com_dialogs.h"
#include "services/file_ctrls.h"
#include "support/fake_file_dialogs.h"
#include "support/fake_owner.h"
#include "support/fake_ui.h"
#include "support/shipped_manager.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FakeFileDialogs;
using testing_support::FakeUi;
using testing_support::ShippedManager;

class FileRoutines : public ::testing::Test {
 protected:
  ShippedManager m;
  FakeUi ui;
  const platform::WindowRef owner = testing_support::AnOwner();
};

// The two false rows each raise one refusal box, hence the two counted at the end. A blank list,
// or an empty candidate after a semicolon, accepts any name. Trailing spaces on the name and
// spaces around candidates are ignored, and only the final extension counts, so axis.kdf.txt fails
// against .KDF.
TEST_F(FileRoutines, ExtensionListAcceptsAnyListedExtension) {
  struct Case {
    const char* name;
    const char* list;
    bool accepted;
  } cases[] = {
      {"/home/u/axis.kdf", ".KDF;.QTN", true},
      {"/home/u/axis.QTN  ", ".KDF;.QTN", true},
      {"axis.txt", "   ", true},
      {"axis.txt", ".KDF;", true},  // empty candidate
      {"axis.txt", " .ADD ; .QSO ", false},
      {"axis.kdf.txt", ".KDF", false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(FileCtrls::CheckFileExtension(owner, c.name, c.list, false), c.accepted) << c.name;
  EXPECT_EQ(ui.boxes.size(), 2u);
}

TEST_F(FileRoutines, RefusalNamesTheTypesAsASentenceDoes) {
  // The last argument picks the wording. False gives the open title 3033 and the sentence ending
  // in opened; true gives the save title 3030 and a sentence built from texts 3028 and 3029 around
  // the bare extension.
  EXPECT_FALSE(FileCtrls::CheckFileExtension(owner, "notes.txt", ".KDF;.QTN", false));
  EXPECT_FALSE(FileCtrls::CheckFileExtension(owner, "notes.txt", ".KDF", true));
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].owner, owner);
  EXPECT_EQ(ui.boxes[0].title, m->Langs(3033));
  EXPECT_EQ(ui.boxes[0].style, 65600);
  EXPECT_EQ(ui.boxes[1].text, m->Langs(3028) + "KDF" + m->Langs(3029));
  EXPECT_EQ(ui.boxes[1].title, m->Langs(3030));
  EXPECT_EQ(ui.boxes[0].text, "The file must be of type .KDF or .QTN to be opened.");
  EXPECT_EQ(ui.boxes[1].text, "The file must be of type .KDF to be saved.");
}

// Candidates are trimmed and empty ones dropped; the last two join with " or " and earlier ones
// with ", ". For example, " .ADD ; .QSO ;.KDF" becomes ".ADD, .QSO or .KDF", and a list of nothing
// but semicolons gives an empty text.
TEST(FileCtrls, ExtensionListsAsASentenceNamesThem) {
  struct Case {
    const char* list;
    const char* text;
  };
  for (const Case& c : {Case{".KDF;.QTN", ".KDF or .QTN"}, Case{".QSO", ".QSO"},
                        Case{" .ADD ; .QSO ;.KDF", ".ADD, .QSO or .KDF"}, Case{".KDF;", ".KDF"},
                        Case{";;", ""}, Case{"", ""}})
    EXPECT_EQ(FileCtrls::ExtensionListText(c.list), c.text) << c.list;
}

TEST(FileCtrls, ExtensionTestAndCutting) {
  // Both tests ignore letter case, as A.kDf against .KDF and the cut at X for "x" show. An empty
  // extension matches any name, while an empty cutting text leaves nothing. Lengths come from
  // std::string, so a cut at an embedded NUL still keeps "ab".
  EXPECT_FALSE(FileCtrls::HasExtension("a", ".KDF"));
  EXPECT_TRUE(FileCtrls::HasExtension("A.kDf", ".KDF"));
  EXPECT_TRUE(FileCtrls::HasExtension("anything", ""));
  EXPECT_EQ(FileCtrls::CutAt("abcXdef", "x"), "abc");
  EXPECT_EQ(FileCtrls::CutAt("abc", "x"), "abc");
  EXPECT_EQ(FileCtrls::CutAt("abc", ""), "");
  EXPECT_EQ(FileCtrls::CutAt(std::string("ab\0cd", 5), std::string(1, '\0')), "ab");
}

// Folders, missing names and the empty path all count as absent; only an ordinary file is
// reported.
TEST(FileCtrls, FileExistsOnlyForOrdinaryFiles) {
  testing_support::TempDir dir;
  const std::string file = dir.Write("a.kdf", "x");
  EXPECT_TRUE(FileCtrls::FileExists(file));
  EXPECT_FALSE(FileCtrls::FileExists(dir.Path()));
  EXPECT_FALSE(FileCtrls::FileExists(dir.Path() + "missing.kdf"));
  EXPECT_FALSE(FileCtrls::FileExists(""));
}

TEST(CaptionWithFile, ReplacesTheFileAfterTheBar) {
  // With a bar, the text before it loses its trailing spaces and " | " plus the new name follow.
  // Without a bar, the caption stays whole, spaces included, and the bar and name are appended.
  EXPECT_EQ(QTNMAIN::CaptionWithFile("Sizing  | old.kdf", "new.kdf"), "Sizing | new.kdf");
  EXPECT_EQ(QTNMAIN::CaptionWithFile(" Sizing ", "new.kdf"), " Sizing  | new.kdf");
}

TEST_F(FileRoutines, CheckedOpenComesBackUntilTheExtensionFits) {
  FakeFileDialogs dialogs;
  dialogs.Pick("/data/notes.txt");
  dialogs.Pick("/data/axis.KDF");
  platform::FileDialog d;
  d.Filter = "User data (*.KDF;*.QTN)|*.KDF;*.QTN";
  EXPECT_TRUE(ComDialogs::ShowOpenChecked(owner, d, ".KDF;.QTN"));
  EXPECT_EQ(d.FileName, "/data/axis.KDF");
  ASSERT_EQ(dialogs.shown.size(), 2u);
  // The first pick is refused, so one open refusal box appears and the dialog is shown again; the
  // second pick fits and is returned.
  EXPECT_FALSE(dialogs.shown[0].save);
  // The box came back with the refused name in it.
  EXPECT_EQ(dialogs.shown[1].dialog.FileName, "/data/notes.txt");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, m->Langs(3033));
}

TEST_F(FileRoutines, CancelEndsTheCheckedBoxes) {
  FakeFileDialogs dialogs;
  dialogs.Pick("/data/sheet.ADD");
  dialogs.Cancel();
  platform::FileDialog d;
  // Cancelling the reshown box ends the loop with false, leaving only the one save refusal box.
  EXPECT_FALSE(ComDialogs::ShowSaveChecked(owner, d, ".QSO"));
  ASSERT_EQ(dialogs.shown.size(), 2u);
  EXPECT_TRUE(dialogs.shown[1].save);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, m->Langs(3030));
}

// A name saved without an extension gets the one the box saves, for each of
// the types saved; a name with another extension is still refused, and a
// completed name of a file that is there goes back to the box to be asked
// about, rather than replacing the file unasked.
TEST_F(FileRoutines, SaveAddsTheExtensionToANameTypedWithoutOne) {
  testing_support::TempDir dir;
  for (const char* extension : {".KDF", ".QSO", ".ADD"}) {
    SCOPED_TRACE(extension);
    FakeFileDialogs dialogs;
    // The picked name has no extension, so the saved one is appended and DefaultExt is set to it
    // without its dot, with no box raised.
    dialogs.Pick(dir.Path() + "axis 3");
    platform::FileDialog d;
    d.Flags = platform::OFN_OVERWRITEPROMPT;
    EXPECT_TRUE(ComDialogs::ShowSaveChecked(owner, d, extension));
    EXPECT_EQ(d.FileName, dir.Path() + "axis 3" + extension);
    ASSERT_EQ(dialogs.shown.size(), 1u);
    EXPECT_EQ(dialogs.shown[0].dialog.DefaultExt, std::string(extension).substr(1));
    EXPECT_TRUE(ui.boxes.empty());
  }

  FakeFileDialogs dialogs;
  dialogs.Pick(dir.Path() + "notes.txt");
  dialogs.Cancel();
  platform::FileDialog refused;
  EXPECT_FALSE(ComDialogs::ShowSaveChecked(owner, refused, ".KDF"));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].title, m->Langs(3030));

  const std::string there = dir.Write("plan.KDF", "old");
  FakeFileDialogs again;
  again.Pick(dir.Path() + "plan");
  again.Pick(there);
  platform::FileDialog d;
  d.Flags = platform::OFN_OVERWRITEPROMPT;
  EXPECT_TRUE(ComDialogs::ShowSaveChecked(owner, d, ".KDF"));
  ASSERT_EQ(again.shown.size(), 2u);
  EXPECT_EQ(again.shown[1].dialog.FileName, there);
  EXPECT_EQ(d.FileName, there);
}

// A help window that records the pages it was asked to show.
class RecordingHelp final : public platform::HelpViewer {
 public:
  // Installs itself as the help viewer for its lifetime and removes itself on destruction, so no
  // later test reaches it.
  RecordingHelp() { platform::InstallHelpViewer(this); }
  ~RecordingHelp() override { platform::InstallHelpViewer(nullptr); }
  bool ShowPage(platform::WindowRef, const std::string& path) override {
    pages.push_back(path);
    return succeed;
  }
  std::vector<std::string> pages;
  bool succeed = true;
};

TEST_F(FileRoutines, HelpOpensTheContentsPageOrSaysWhyNot) {
  RecordingHelp help;
  testing_support::TempDir dir;
  dir.Write("MAINFRM.CHR", "1,\"Sizing\"\r\n");
  dir.Write("MESGCHR.CHR", "901,\"No help file\"\r\n902,\"No viewer\"\r\n");
  // This manager points the data folder at dir, so its MESGCHR.CHR supplies the two failure texts
  // and the contents page is looked for under its help folder.
  ShippedManager local(dir.Path());
  const std::string contents = dir.Path() + "help/index.html";
  // No help pages: nothing is shown and the box says so.
  EXPECT_FALSE(FileCtrls::ShowHtmlHelp(owner, "helpfile.chm", FileCtrls::HH_DISPLAY_TOC, 0));
  EXPECT_TRUE(help.pages.empty());
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "No help file\r" + contents);
  dir.Write("help/index.html", "<html><body>Contents</body></html>");
  EXPECT_TRUE(FileCtrls::ShowHtmlHelp(owner, "helpfile.chm", FileCtrls::HH_DISPLAY_TOC, 0));
  ASSERT_EQ(help.pages.size(), 1u);
  EXPECT_EQ(help.pages[0], contents);
  // The viewer now reports failure: the page is still requested, and the box pairs the second text
  // with the path.
  help.succeed = false;
  EXPECT_FALSE(FileCtrls::ShowHtmlHelp(owner, "helpfile.chm", FileCtrls::HH_DISPLAY_TOC, 0));
  EXPECT_EQ(ui.boxes.back().text, "No viewer\r" + contents);
  // Closing and the set-up commands show nothing.
  EXPECT_FALSE(FileCtrls::ShowHtmlHelp(owner, "", FileCtrls::HH_CLOSE_ALL, 0));
  // The close command requests no page, so the count stays at the two earlier requests.
  EXPECT_EQ(help.pages.size(), 2u);
}

}  // namespace
