// The printer module: the kind of system that decides the printer dialog, the
// printer choice every printout asks for, and the amplifier lines of a page.
#include <gtest/gtest.h>

#include "data/setup_env.h"
#include "print/page_model.h"
#include "print/printer_choice.h"
#include "print/printer_module.h"
#include "runtime/fault.h"
#include "support/fake_owner.h"
#include "support/recording_canvas.h"

namespace {

// Each case feeds OsKindOf a platform id, a major and minor version, and the kind held before, and
// expects the kind back. Platform 2 at 5.1 gives 3 whatever came before. At 5.2 the earlier value
// is returned as it was, so 0 stays 0 and 3 stays 3. Platform 1 gives 0, and platform 3 hands back
// its earlier 4.
TEST(OsKind, ReportedVersionsMapToTheDialogKind) {
  struct Case {
    const char* name;
    int32_t platformId, major, minor;
    int16_t before, expected;
  };
  const Case cases[] = {
      {"NT 5.0", 2, 5, 0, 0, 2},
      {"NT 5.1", 2, 5, 1, 0, 3},
      {"NT 5.2 keeps 0", 2, 5, 2, 0, 0},
      {"NT 5.2 keeps 3", 2, 5, 2, 3, 3},
      {"NT 6.0", 2, 6, 0, 0, 4},
      {"NT 6.3", 2, 6, 3, 0, 4},
      {"NT 10", 2, 10, 0, 0, 1},
      {"NT 4", 2, 4, 0, 2, 1},
      {"9x", 1, 4, 10, 3, 0},
      {"other platform keeps", 3, 6, 1, 4, 4},
  };
  for (const Case& c : cases) {
    Print::OsVersionInfo v;
    v.platformId = c.platformId;
    v.major = c.major;
    v.minor = c.minor;
    EXPECT_EQ(Print::OsKindOf(v, c.before), c.expected) << c.name;
  }
}

// After a reset, GetOsKind leaves gOsKind at 0 and only fills gOsVersion.size with 148. A 3 set by
// hand survives a second call, so here the kind changes only when it is assigned.
TEST(OsKind, ThisPlatformReportsNoVersionSoTheKindStays) {
  Print::ResetPrintState();
  Print::GetOsKind();
  EXPECT_EQ(Print::gOsKind, 0);
  EXPECT_EQ(Print::gOsVersion.size, 148);
  Print::gOsKind = 3;
  Print::GetOsKind();
  EXPECT_EQ(Print::gOsKind, 3);
  // gOsKind is global, so it is put back to 0 before other tests run.
  Print::ResetPrintState();
}

// The fake print service records each printer request in choices and plays back queued answers.
// The TearDown reset matters because tests assign gOsKind, which would otherwise carry over into
// the next test.
class PrinterChoice : public testing_support::SetupEnv {
 protected:
  void TearDown() override {
    Print::ResetPrintState();
    SetupEnv::TearDown();
  }
  testing_support::FakePrintService printer;
};

// With no answer queued the fake confirms, so the first call returns true. A queued Cancelled
// makes the second call return false. Both requests are recorded, the first with flags 64, and
// neither outcome shows a message box.
TEST_F(PrinterChoice, ConfirmedOrCancelledWithoutAnyBox) {
  const platform::WindowRef owner = testing_support::AnOwner();
  EXPECT_TRUE(QTNMAIN::SelectPrinter(owner));
  printer.answers.push_back(platform::PrinterChoice::Cancelled);
  EXPECT_FALSE(QTNMAIN::SelectPrinter(owner));
  ASSERT_EQ(printer.choices.size(), 2u);
  EXPECT_EQ(printer.choices[0].flags, 64);
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(PrinterChoice, AFailedPrinterBoxIsSilentAFailedPrintDialogSaysSo) {
  const platform::WindowRef owner = testing_support::AnOwner();
  // Kind 0: the printer box turns every failure into "not chosen".
  printer.answers.push_back(platform::PrinterChoice::Failed);
  EXPECT_FALSE(QTNMAIN::SelectPrinter(owner));
  EXPECT_TRUE(ui.boxes.empty());
  // Any other kind: the print dialog, owned by the asking window.
  Print::gOsKind = 2;
  printer.answers.push_back(platform::PrinterChoice::Failed);
  EXPECT_FALSE(QTNMAIN::SelectPrinter(owner));
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, Text(3106));
  EXPECT_EQ(ui.boxes[0].title, Text(1));
  EXPECT_EQ(ui.boxes[0].owner, owner);
  // The print dialog request itself also carries the asking window as owner.
  EXPECT_EQ(printer.choices.back().owner, owner);
  printer.answers.push_back(platform::PrinterChoice::Confirmed);
  EXPECT_TRUE(QTNMAIN::SelectPrinter(owner));
}

// The text before the first blank becomes the model and the remainder becomes the rest, which gets
// line breaks. After a lower-case "or" the blank turns into a break. "RX-12 supported" is broken
// after 12 characters inside the word. "built-in resistor" ends with a break.
TEST(AmpResultSplit, ModelAndOptionParts) {
  struct Case {
    const char* text;
    const char* model;
    const char* rest;
  };
  const Case cases[] = {
      {"QS-V8-40A [RX-12] or [RX-20]", "QS-V8-40A", "[RX-12] or\r\n[RX-20]"},
      {"QS-V8-40A", "QS-V8-40A", ""},
      {"  QS-V8-40A  ", "", "QS-V8-40A"},  // the first blank leads: no model before it
      {"QS-V8-40A [RX-12]", "QS-V8-40A", "[RX-12]"},
      {"QS-V8-40A built-in resistor", "QS-V8-40A", "built-in resistor\r\n"},
      {"QS-V8-40A NL-PW for RX-12", "QS-V8-40A", "NL-PW for\r\nRX-12"},
      {"QS-V8-40A RX-12 supported", "QS-V8-40A", "RX-12 suppor\r\nted"},
      {"QS-V8-40A OR RX", "QS-V8-40A", "OR RX"},  // upper case is no "or"
  };
  for (const Case& c : cases) {
    std::string model, rest;
    Print::SplitAmpResult(c.text, model, rest);
    EXPECT_EQ(model, c.model) << c.text;
    EXPECT_EQ(rest, c.rest) << c.text;
  }
}

TEST_F(PrinterChoice, ResultLabelsFollowTheirCaptions) {
  ASSERT_TRUE(Show(0));
  testing_support::RecordingCanvas canvas;
  printing::Page page(canvas);
  // Value-initialised, so index 0 stays null; the labels are used from index 1 to 5, and label 5
  // is the only one not auto-sized.
  Print::ResultLabels labels{};
  for (std::size_t i = 1; i <= 5; ++i) {
    labels[i] = &page.AddLabel({100, 200.0 * static_cast<double>(i), 0, 0});
    labels[i]->SetAutoSize(i < 5);
  }
  // With index 1, labels 1 and 2 take ResultStatus(2) and (24), and the split model and rest go
  // into 3 and 4. Each of 3 and 4 is then placed at 100 plus the width of the caption label to its
  // left.
  Print::SetResultLabels("QS-V8-40A [RX-12] or [RX-20]", labels, 1);
  EXPECT_EQ(labels[1]->Caption(), User().ResultStatus(2));
  EXPECT_EQ(labels[2]->Caption(), User().ResultStatus(24));
  EXPECT_EQ(labels[3]->Caption(), "QS-V8-40A");
  EXPECT_EQ(labels[4]->Caption(), "[RX-12] or\r\n[RX-20]");
  EXPECT_DOUBLE_EQ(labels[3]->Left(), 100 + labels[1]->Width());
  EXPECT_DOUBLE_EQ(labels[4]->Left(), 100 + labels[2]->Width());
  // Two lines: the label is twice as high as one line.
  EXPECT_DOUBLE_EQ(labels[4]->rect.height, 2 * labels[3]->rect.height);
  // A text without a rest empties label 4.
  Print::SetResultLabels("QS-V8-40A", labels, 1);
  EXPECT_EQ(labels[3]->Caption(), "QS-V8-40A");
  EXPECT_EQ(labels[4]->Caption(), "");
  // A page without the labels is a fault of its caller.
  labels[5] = nullptr;
  EXPECT_THROW(Print::SetResultLabels("X", labels, 1), rt::RuntimeFault);
}

}  // namespace
