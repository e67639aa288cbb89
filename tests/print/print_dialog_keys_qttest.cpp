// The print dialog on the keyboard: Enter on a focused button presses it, as
// Space does; there is no default button that Enter elsewhere would press.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QTest>
#include <optional>

#include "platform/qt/qt_user_interface.h"
#include "print/print_env.h"
#include "print/qt/frm_print.h"
#include "support/scoped_launchers.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"

namespace {

using testing_support::WhenModal;

class PrintDialogKeys : public testing_support::PrintEnv {
 protected:
  void SetUp() override {
    PrintEnv::SetUp();
    launchers.emplace(testing_support::WithoutInquiryEditor());
    owner.setGeometry(40, 40, 800, 600);
    owner.show();
  }
  QWidget owner;
  std::optional<testing_support::ScopedLaunchers> launchers;
};

// Enter on the focused Print button prints (it once did nothing there while
// Space printed); on Cancel it closes the dialog; on a page box it neither
// prints nor closes.
TEST_F(PrintDialogKeys, EnterPressesTheFocusedButtonOnly) {
  enum class Target { Print, Cancel, PageBox };
  struct Case {
    const char* name;
    Target target;
    Qt::Key key;
    bool closes;
    bool prints;
  };
  const Case cases[] = {
      {"Return on Print", Target::Print, Qt::Key_Return, true, true},
      {"Enter on Print", Target::Print, Qt::Key_Enter, true, true},
      {"Return on Cancel", Target::Cancel, Qt::Key_Return, true, false},
      {"Return on the page-number box", Target::PageBox, Qt::Key_Return, false, false},
  };
  Calculate(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const std::size_t jobs = printer.jobs.size();
    bool closed = false;
    WhenModal([&](QWidget* w) {
      auto* form = qobject_cast<printing::frmPRINT*>(w);
      ASSERT_NE(form, nullptr);
      // The standard page alone.
      form->chkPRISEL[0]->click();
      form->chkPRISEL[1]->click();
      QWidget* target = c.target == Target::Print    ? static_cast<QWidget*>(form->cmdOK)
                        : c.target == Target::Cancel ? static_cast<QWidget*>(form->cmdQUIT)
                                                     : static_cast<QWidget*>(form->chkPAGE);
      target->setFocus(Qt::TabFocusReason);
      ASSERT_EQ(QApplication::focusWidget(), target);
      const QPointer<printing::frmPRINT> dialog(form);
      QTest::keyClick(target, c.key);
      QApplication::processEvents();
      closed = !dialog || !dialog->isVisible();
      if (!closed) form->cmdQUIT->click();
    });
    FormCtrls::ShowPrintForm(platform::ToRef(&owner));
    EXPECT_EQ(closed, c.closes);
    EXPECT_EQ(printer.jobs.size(), jobs + (c.prints ? 1 : 0));
    EXPECT_TRUE(ui.boxes.empty());
  }
}

}  // namespace
