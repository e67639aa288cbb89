/*
 * Tests how the project manager reports a message by its code: codes below 3000 go to the main
 * window's status bar in light red, higher ones and file codes go to a box, and a stack of modal
 * status lines also receives what the bar shows. The fixture writes the text files into a
 * temporary folder and installs a recording main window before any manager exists. Manager then
 * builds a CPrjManager that finds that folder and loads the two message files at their offsets, so
 * each case can be traced from a file entry to its code.
 */
#include <gtest/gtest.h>

#include "app/prj_manager.h"
#include "runtime/item_stream.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "support/fake_main_window.h"
#include "support/fake_owner.h"
#include "support/fake_settings.h"
#include "support/fake_ui.h"
#include "support/session_test.h"
#include "support/temp_dir.h"

namespace {

using testing_support::FakeSettings;
using testing_support::FakeUi;
using testing_support::TempDir;

// Each test starts from a fresh session with its own texts, settings and recording window, so what
// one test installs or writes does not reach the next.
class Messages : public testing_support::SessionTest {
 protected:
  void SetUp() override {
    SessionTest::SetUp();
    // MAINFRM.CHR in the working folder is what lets the manager's folder search settle on this
    // folder.
    dir.Write("MAINFRM.CHR", "1,\"Sizing\"\r\n");
    // Loaded at offset 2000, so entry 999 answers code 2999.
    dir.Write("ERRMESG.CHR", "999,\"Value too small\"\r\n");
    // Loaded at offset 3000: entry 8 answers code 3008, entry 16 answers 3016.
    dir.Write("MESGCHR.CHR",
              "0,\"File box\"\r\n8,\"Save\"\r\n16,\"Cannot open\"\r\n18,\"Read error\"\r\n"
              "21,\"No file\"\r\n30,\"Write error\"\r\n115,\"Refused\"\r\n"
              "170,\"Folder not writable\"\r\n171,\"Damaged\"\r\n172,\"Cut short\"\r\n"
              "180,\"Disk full\"\r\n");
    // Installed before any manager is made, so status-bar texts land in window's fields.
    app::InstallMainWindow(&window);
  }
  std::unique_ptr<CPrjManager> Manager() {
    app::DataFolderProbe probe;
    // A root that does not exist makes the search fall through to the working folder.
    probe.root = dir.Path() + "none";
    probe.current = dir.Path();
    auto m = std::make_unique<CPrjManager>(probe);
    // The offset is added to each entry's number, so the codes of the two files do not overlap.
    m->LangList().loadLangFile(dir.Path() + "ERRMESG.CHR", 2000);
    m->LangList().loadLangFile(dir.Path() + "MESGCHR.CHR", 3000);
    return m;
  }
  FakeSettings settings;
  FakeUi ui;
  testing_support::RecordingMainWindow window;
  TempDir dir;
};

// 2999 is the last code that still goes to the status bar; 3008 is the first one here that goes to
// a box.
TEST_F(Messages, CodesBelow3000GoToTheStatusBarAndAboveToABox) {
  auto m = Manager();
  const platform::WindowRef owner = testing_support::AnOwner();
  m->ErrorMessage(owner, 2999, "");
  EXPECT_EQ(window.status, "Value too small");
  EXPECT_EQ(window.statusBack, rt::kLightRed);
  EXPECT_EQ(window.statusFore, rt::kSysHighlightText);
  EXPECT_TRUE(ui.boxes.empty());

  // With no title given, the box takes its owner's caption; a given title replaces it.
  ui.caption = "Owner caption";
  m->ErrorMessage(owner, 3008, "");
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, "Save");
  EXPECT_EQ(ui.boxes[0].title, "Owner caption");
  EXPECT_EQ(ui.boxes[0].owner, owner);
  EXPECT_EQ(ui.boxes[0].style, platform::MB_ICONINFORMATION | platform::MB_SETFOREGROUND);
  m->ErrorMessage(owner, 3016, "Given");
  EXPECT_EQ(ui.boxes[1].title, "Given");
}

// 125 characters keep size 9 and 126 drop the bar's font to 8, while a Japanese setting leaves the
// size untouched, seen as the 0 written before it.
TEST_F(Messages, StatusFontShrinksForLongTextsExceptInJapanese) {
  {
    auto m = Manager();
    m->SetStatusBar(std::string(125, 'x'), rt::kSysButtonFace);
    EXPECT_EQ(window.statusFontSize, 9);
    EXPECT_EQ(window.statusFore, rt::kSysButtonText);
    m->SetStatusBar(std::string(126, 'x'), rt::kSysButtonFace);
    EXPECT_EQ(window.statusFontSize, 8);
  }
  // The setting is read when the manager is built, so it goes in before the second manager; the
  // first one's scope has already ended.
  settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, "Language", "JP");
  window.statusFontSize = 0;
  auto m = Manager();
  m->SetStatusBar(std::string(200, 'x'), rt::kLightRed);
  EXPECT_EQ(window.statusFontSize, 0);
}

// Each negative file code picks a text and a title from MESGCHR; -6 and -7 are write errors titled
// "Save", the rest read errors.
TEST_F(Messages, FileCodesChooseTheirTexts) {
  auto m = Manager();
  struct {
    int16_t code;
    const char* text;
    const char* title;
  } cases[] = {{-1, "No file", "Read error"},     {-2, "No file", "Read error"},
               {-3, "Cannot open", "Read error"}, {-5, "Read error", "Read error"},
               {-6, "Cannot open", "Save"},       {-7, "Write error", "Save"},
               {-12, "Refused", "Read error"}};
  for (auto c : cases) {
    ui.boxes.clear();
    m->ErrorFileMessage(nullptr, c.code);
    ASSERT_EQ(ui.boxes.size(), 1u) << c.code;
    EXPECT_EQ(ui.boxes[0].text, c.text) << c.code;
    EXPECT_EQ(ui.boxes[0].title, c.title) << c.code;
    EXPECT_EQ(ui.boxes[0].style, platform::MB_ICONEXCLAMATION | platform::MB_SETFOREGROUND);
  }
  ui.boxes.clear();
  // -8 shows nothing at all.
  m->ErrorFileMessage(nullptr, -8);
  EXPECT_TRUE(ui.boxes.empty());
  // A negative result puts the window's result field in mode 1; zero puts it back to 0.
  m->UpdateResultValue(-1);
  EXPECT_EQ(window.resultMode, 1);
  m->UpdateResultValue(0);
  EXPECT_EQ(window.resultMode, 0);
}

// A box that is given the file names it on a line of its own and, for a
// damaged file, says what is wrong with it; a folder that takes no file is
// said to be one.
TEST_F(Messages, FileBoxesNameTheFileAndWhatIsWrong) {
  auto m = Manager();
  struct {
    int16_t code;
    const char* text;
    const char* title;
  } cases[] = {{-2, "No file\r\n/data/axis.KDF", "Read error"},
               {-4, "Read error\r\n/data/axis.KDF\r\nDamaged", "Read error"},
               {-5, "Read error\r\n/data/axis.KDF\r\nCut short", "Read error"},
               {-7, "Write error\r\n/data/axis.KDF", "Save"},
               {rt::kFolderNotWritable, "Folder not writable\r\n/data/axis.KDF", "Save"},
               {rt::kDiskFull, "Disk full\r\n/data/axis.KDF", "Save"}};
  for (auto c : cases) {
    ui.boxes.clear();
    // The blanks around the name are trimmed before it is put on its own line under the text.
    m->ErrorFileMessage(nullptr, c.code, " /data/axis.KDF ");
    ASSERT_EQ(ui.boxes.size(), 1u) << c.code;
    EXPECT_EQ(ui.boxes[0].text, c.text) << c.code;
    EXPECT_EQ(ui.boxes[0].title, c.title) << c.code;
  }
  // Without a file the folder's box and the full disk's still say what happened.
  ui.boxes.clear();
  // Without a name these two codes still show their own text alone.
  m->ErrorFileMessage(nullptr, rt::kFolderNotWritable);
  m->ErrorFileMessage(nullptr, rt::kDiskFull);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, "Folder not writable");
  EXPECT_EQ(ui.boxes[1].text, "Disk full");
  ui.boxes.clear();
  m->ErrorFileMessage(nullptr, -8, "/data/axis.KDF");
  EXPECT_TRUE(ui.boxes.empty());
}

// The linear motor's words replace the rotary ones in the texts the windows
// show, but an input error and a file's box show their text as it was read.
TEST_F(Messages, InputAndFileErrorsKeepTheirWordsForTheLinearMotor) {
  // Each pair swaps a rotary word for the linear one: "small" for "low", "open" for "read".
  dir.Write("CHGLNR.CHR", "\"1\",\"small\",\"low\"\r\n\"2\",\"open\",\"read\"\r\n");
  auto m = Manager();
  // These globals choose the linear terms; they are set by hand here and put back at the end so
  // later tests see none.
  QTNMAIN::gDataDir = dir.Path();
  QTNMAIN::gLinearTerms.clear();
  QTNMAIN::gLinearTermsLoaded = false;
  QTNMAIN::gMechKind = 11;
  // The lookup itself applies the swap, so this proves the linear terms are active before the
  // errors are shown unswapped.
  ASSERT_EQ(m->Langs(2999), "Value too low");
  m->ErrorMessage(testing_support::AnOwner(), 2999, "");
  EXPECT_EQ(window.status, "Value too small");
  m->ErrorMessage(testing_support::AnOwner(), 3016, "Given");
  m->ErrorFileMessage(nullptr, -3);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, "Cannot open");
  EXPECT_EQ(ui.boxes[1].text, "Cannot open");
  QTNMAIN::gMechKind = -1;
  QTNMAIN::gLinearTerms.clear();
  QTNMAIN::gLinearTermsLoaded = false;
}

// What a modal window's own status line receives.
struct RecordingLine : app::StatusLinePort {
  // Only the text and the back colour are kept; the fore colour is ignored.
  void ShowStatusLine(const std::string& text, rt::Colour colour, rt::Colour) override {
    shown = text;
    back = colour;
  }
  // "-" tells a line that was never written from one given an empty text.
  std::string shown = "-";
  rt::Colour back = 0;
};

// Status texts go to the most recently pushed line; popping it hands them back to the one below.
TEST_F(Messages, ARefusalReachesTheTopmostModalLineAsWellAsTheStatusBar) {
  auto m = Manager();
  RecordingLine editor, box;
  app::PushStatusLine(&editor);
  m->ErrorMessage(testing_support::AnOwner(), 2999, "");
  EXPECT_EQ(editor.shown, "Value too small");
  EXPECT_EQ(editor.back, rt::kLightRed);
  EXPECT_EQ(window.status, "Value too small");

  // A window opened over the editor takes the texts until it closes.
  app::PushStatusLine(&box);
  m->SetStatusBar("Over the editor", rt::kSysButtonFace);
  EXPECT_EQ(box.shown, "Over the editor");
  EXPECT_EQ(editor.shown, "Value too small");
  app::PopStatusLine(&box);
  // An empty text reaches the editor too, so clearing the bar clears its line.
  m->SetStatusBar("", rt::kSysButtonFace);
  EXPECT_EQ(editor.shown, "");

  // Without a main window (a tool run alone) the line still shows it.
  app::InstallMainWindow(nullptr);
  m->ErrorMessage(testing_support::AnOwner(), 2999, "");
  EXPECT_EQ(editor.shown, "Value too small");
  app::PopStatusLine(&editor);
  // Each push has been popped, so no line is left to receive texts.
  EXPECT_EQ(app::TopStatusLine(), nullptr);
}

}  // namespace
