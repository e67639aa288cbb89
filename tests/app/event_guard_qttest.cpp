// The guard at the event boundary: a fault that escapes a slot, in a window
// or in a modal dialog's own event loop, ends that event with the fault box,
// and the program goes on taking events.
#include <gtest/gtest.h>

#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <stdexcept>

#include "app/qt/event_guard.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/fault.h"
#include "runtime/item_stream.h"
#include "services/lang_texts.h"
#include "support/fake_ui.h"
#include "support/shipped_manager.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"

namespace {

TEST(EventGuard, AFaultInASlotShowsTheFaultBoxAndTheProgramGoesOn) {
  testing_support::FakeUi ui;
  testing_support::ShippedManager shipped;
  ASSERT_NE(dynamic_cast<app::GuardedApplication*>(QApplication::instance()), nullptr);

  QWidget window;
  auto* fails = new QPushButton(QStringLiteral("fails"), &window);
  auto* works = new QPushButton(QStringLiteral("works"), &window);
  works->move(0, 40);
  int faults = 0, clicks = 0;
  QObject::connect(fails, &QPushButton::clicked, [&faults] {
    ++faults;
    throw rt::RuntimeFault(6, "Overflow");
  });
  QObject::connect(works, &QPushButton::clicked, [&clicks] { ++clicks; });
  window.show();

  QTest::mouseClick(fails, Qt::LeftButton);
  EXPECT_EQ(faults, 1);
  ASSERT_EQ(ui.boxes.size(), 1u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
  EXPECT_EQ(ui.boxes[0].title, QTNMAIN::GetMsgText(435));
  EXPECT_FALSE(ui.boxes[0].text.empty());
  QTest::mouseClick(works, Qt::LeftButton);
  EXPECT_EQ(clicks, 1);

  // Inside a modal dialog's loop: its owner gets the box, the dialog stays
  // open until it is closed as usual.
  QDialog dialog(&window);
  auto* inside = new QPushButton(QStringLiteral("inside"), &dialog);
  QObject::connect(inside, &QPushButton::clicked, [] { throw std::runtime_error("bad value"); });
  bool stillOpen = false;
  testing_support::WhenModalOf<QDialog>([&](QDialog* d) {
    QTest::mouseClick(inside, Qt::LeftButton);
    stillOpen = d->isVisible();
    d->accept();
  });
  EXPECT_EQ(dialog.exec(), QDialog::Accepted);
  EXPECT_TRUE(stillOpen);
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[1].owner, platform::ToRef(&dialog));
}

// A caught fault is not lost: its text goes to standard error and to the
// fault log beside the user's settings, one line a fault.
TEST(EventGuard, ACaughtFaultIsWrittenToStandardErrorAndTheFaultLog) {
  testing_support::FakeUi ui;
  testing_support::ShippedManager shipped;
  testing_support::TempDir dir;
  auto* guard = dynamic_cast<app::GuardedApplication*>(QApplication::instance());
  ASSERT_NE(guard, nullptr);
  const std::string log = app::FaultLogBeside(dir.Path() + "settings/kalve402r.ini");
  EXPECT_EQ(log, dir.Path() + "settings/kalve402r.log");
  guard->SetFaultLog(log);

  QWidget window;
  auto* fails = new QPushButton(QStringLiteral("fails"), &window);
  QObject::connect(fails, &QPushButton::clicked, [] {
    throw rt::RuntimeFault(rt::kSubscriptOutOfRange, "Subscript out of range: row 17");
  });
  window.show();
  testing::internal::CaptureStderr();
  QTest::mouseClick(fails, Qt::LeftButton);
  QTest::mouseClick(fails, Qt::LeftButton);
  const std::string err = testing::internal::GetCapturedStderr();
  guard->SetFaultLog({});

  EXPECT_NE(err.find("Subscript out of range: row 17"), std::string::npos) << err;
  std::string logged;
  ASSERT_EQ(rt::ReadWholeFile(log, logged), 0);
  std::size_t lines = 0, at = 0;
  while ((at = logged.find("row 17\n", at)) != std::string::npos) ++lines, ++at;
  EXPECT_EQ(lines, 2u) << logged;
  // The box still tells the user, as before.
  ASSERT_EQ(ui.boxes.size(), 2u);
  EXPECT_EQ(ui.boxes[0].text, QTNMAIN::GetMsgText(452));
}

}  // namespace
