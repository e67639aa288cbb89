/*
 * Tests the logic of the small dialogs without real windows: the version box texts, the title
 * editor, the load check's number entry and the web link opener. FakeUi records each message box
 * and supplies its queued answer. The shipped manager's window holds the status bar text and
 * colour that the tests read back. FakeDesktop records the addresses handed to the desktop and can
 * be told to fail. Each SmallDialogs test gets a fresh manager, fake UI and owner window.
 */
#include <gtest/gtest.h>

#include "app/small_dialogs.h"
#include "calc/state/calc_context.h"
#include "support/fake_desktop.h"
#include "support/fake_ui.h"
#include "support/shipped_manager.h"
#include "support/fake_owner.h"

namespace {

using testing_support::FakeDesktop;
using testing_support::FakeUi;
using testing_support::ShippedManager;

class SmallDialogs : public ::testing::Test {
 protected:
  ShippedManager m;
  FakeUi ui;
  const platform::WindowRef owner = testing_support::AnOwner();
};

TEST_F(SmallDialogs, VersionBoxShowsTheFixedValues) {
  // The first two values are fixed product strings compared literally; the rest come from the
  // shipped language texts through Langs.
  const app::VersionTexts t = app::MakeVersionTexts(*m);
  EXPECT_EQ(t.lblVALUE[0], "PXTUD6-KALVE402R");
  EXPECT_EQ(t.lblVALUE[1], "KTX-P52Q118");
  EXPECT_EQ(t.lblVALUE[2], m->Langs(4) + " D6");
  EXPECT_EQ(t.lblCAPS[5], m->Langs(5));
  EXPECT_EQ(t.lblCAPS[9], m->Langs(1190) + "\r" + m->Langs(1191) + "\r" + m->Langs(1192));
  EXPECT_EQ(t.caption, m->Langs(1181));
}

TEST_F(SmallDialogs, TitleWithADoubleQuoteIsCalculationError225) {
  // The error code is cleared first so that the status text checked below can only come from this
  // Ok call.
  MSIZCAL::gCalcError = 0;
  app::TitleEditor editor;
  EXPECT_FALSE(editor.Ok(owner, "Axis \"A\"", "Title"));
  EXPECT_FALSE(editor.resultNewTitle);
  // Calculation error 225 is shown as message 900 + 225, and the second check pins that shipped
  // text word for word.
  EXPECT_EQ(m.window.status, QTNMAIN::GetMsgText(900 + 225));
  EXPECT_EQ(m.window.status, "A text cannot contain double quotes.");
  EXPECT_EQ(m.window.statusBack, rt::kLightRed);
  // A valid title clears the status text and restores the button-face colour. Neither title raises
  // a message box, which the last check confirms.
  EXPECT_TRUE(editor.Ok(owner, "Axis A", "Title"));
  EXPECT_TRUE(editor.resultNewTitle);
  EXPECT_EQ(editor.strTitle, "Axis A");
  EXPECT_EQ(m.window.status, "");
  EXPECT_EQ(m.window.statusBack, rt::kSysButtonFace);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(SmallDialogs, BlankTitleIsAcceptedOnlyWhenConfirmed) {
  app::TitleEditor editor;
  // Answer sets the reply for the next message box: IDNO rejects the blank title, and IDYES keeps
  // it unchanged, spaces included.
  ui.Answer(platform::IDNO);
  EXPECT_FALSE(editor.Ok(owner, "   ", "Title"));
  EXPECT_FALSE(editor.resultNewTitle);
  ui.Answer(platform::IDYES);
  EXPECT_TRUE(editor.Ok(owner, "   ", "Title"));
  EXPECT_EQ(editor.strTitle, "   ");
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, m->Langs(3022) + "\r" + m->Langs(3023));
  EXPECT_EQ(ui.boxes[0].style, 65572);
  EXPECT_EQ(ui.boxes[0].title, "Title");
}

TEST_F(SmallDialogs, LoadCheckTakesNumbersAndFractions) {
  struct Case {
    const char* entry;
    int32_t code;
  } cases[] = {{" 12.5 ", 0}, {"1/4", 0},    {"-1/4", 0},       {"", 2002},
               {"abc", 2002}, {"1/0", 2004}, {"12345/2", 2193}, {"1/", 2002}};
  for (const auto& c : cases) EXPECT_EQ(app::NumberEntryCheck(c.entry), c.code) << c.entry;

  app::LoadCheck check;
  check.resultValue = "99999";
  // Activate moves the earlier result into fileValue and empties resultValue before any entry is
  // checked.
  check.Activate();
  EXPECT_EQ(check.fileValue, "99999");
  EXPECT_EQ(check.resultValue, "");
  EXPECT_FALSE(check.Ok(owner, "", "Read error"));
  EXPECT_EQ(m.window.statusBack, rt::kLightRed);  // code 2002 goes to the status bar
  EXPECT_FALSE(check.resultUpdate);
  EXPECT_TRUE(check.Ok(owner, " 1/4 ", "Read error"));
  EXPECT_TRUE(check.resultUpdate);
  // The accepted entry " 1/4 " is stored trimmed, as "1/4".
  EXPECT_EQ(check.resultValue, "1/4");
}

TEST(WebLink, OnlyWebAddressesAreOpened) {
  struct Case {
    const char* address;
    bool web;
  } cases[] = {{"https://www.example.com/kalve/", true},
               {"HTTP://example.com", true},
               {"iexplore", false},
               {"file:///etc/passwd", false},
               {"https://", false},
               {"https:///path", false},
               {"http://exa mple.com", false},
               {"javascript:alert(1)", false}};
  // Only http or https addresses with a host pass, in any letter case. Bare words, file and
  // javascript schemes, an empty host and a host with a space are refused.
  for (const auto& c : cases) EXPECT_EQ(app::WebLink::IsWebAddress(c.address), c.web) << c.address;
}

TEST_F(SmallDialogs, WebLinkReportsEveryFailure) {
  FakeDesktop desktop;
  EXPECT_TRUE(app::WebLink::Open(owner, "https://www.example.com/"));
  ASSERT_EQ(desktop.urls.size(), 1u);
  EXPECT_TRUE(ui.boxes.empty());
  // Not a web address: the desktop is not even asked.
  EXPECT_FALSE(app::WebLink::Open(owner, "C:\\data\\run.exe"));
  EXPECT_EQ(desktop.urls.size(), 1u);
  ASSERT_EQ(ui.boxes.size(), 1u);
  // A refused address shows text 3118 with the address on the next line and an information icon,
  // read through the 0xF0 icon mask.
  EXPECT_EQ(ui.boxes[0].text, m->Langs(3118) + "\rC:\\data\\run.exe");
  EXPECT_EQ(ui.boxes[0].title, m->Langs(1541));
  EXPECT_EQ(ui.boxes[0].style & 0xF0, platform::MB_ICONINFORMATION);
  desktop.succeed = false;
  // A desktop that fails also makes Open return false and adds a second message box.
  EXPECT_FALSE(app::WebLink::Open(owner, "https://www.example.com/"));
  EXPECT_EQ(ui.boxes.size(), 2u);
}

}  // namespace
