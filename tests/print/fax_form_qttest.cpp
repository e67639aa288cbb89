// The inquiry-sheet editor's window: the boxes, Enter and the focus check,
// the menu, OK and Cancel, driven as a user would.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QTest>

#include "data/setup_env.h"
#include "platform/qt/qt_user_interface.h"
#include "print/qt/frm_fax.h"
#include "support/fake_file_dialogs.h"
#include "support/screenshots_qt.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"

namespace {

using printing::frmFAX;

class FaxWindow : public testing_support::SetupEnv {
 protected:
  void SetUp() override {
    SetupEnv::SetUp();
    QTNMAIN::gMechKind = 0;
    MechRecord& r = Record(0);
    r.FaxNo1 = "0301234";
    r.Company1 = "Acme, Inc. with a name longer than twenty";
    r.Name1 = "Ms. Lee";
    r.FaxTitle = "Axis 3";
    owner.setGeometry(40, 40, 900, 600);
    owner.show();
  }
  static QLineEdit* Title(frmFAX* f) { return f->boxes[9]; }
  static std::string FocusName() {
    QWidget* w = QApplication::focusWidget();
    return w ? w->objectName().toStdString() : "none";
  }
  // Types `text` into the box and presses Enter.
  static void Enter(QLineEdit* box, const QString& text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
  }
  std::string Error(int n) const { return Text(2000 + n); }

  testing_support::FakeFileDialogs dialogs;
  QWidget owner;
};

TEST_F(FaxWindow, AQuoteHoldsTheFocusDisablesSavingAndIsRefusedByOk) {
  bool ran = false;
  testing_support::WhenModalOf<frmFAX>([&](frmFAX* f) {
    ran = true;
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1021));
    EXPECT_EQ(f->boxes[0]->text(), QStringLiteral("0301234"));
    // A text the program puts in is shown whole, even past the typing limit.
    EXPECT_EQ(f->boxes[1]->text().toStdString(), Record(0).Company1);
    // and read from its start, not from where a typing cursor would end.
    EXPECT_EQ(f->boxes[1]->cursorPosition(), 0);
    EXPECT_EQ(f->lblFAX[2]->text().toStdString(), Text(1024));
    EXPECT_EQ(f->mnuSub2->text().toStdString(), Text(1126));
    testing_support::SaveGrab(*f, "frmFAX");

    Enter(Title(f), QStringLiteral("Axis \"3\""));
    EXPECT_EQ(window.status, Error(225));
    EXPECT_TRUE(Title(f)->hasFocus()) << FocusName();
    EXPECT_FALSE(f->mnuSub2->isEnabled());

    // Gone from the text but not yet left: saving stays off.
    Title(f)->selectAll();
    QTest::keyClicks(Title(f), QStringLiteral("Axis 3"));
    EXPECT_FALSE(f->mnuSub2->isEnabled());
    // The menu's title moves the focus first, which checks the box.
    emit f->mnuMAIN->aboutToShow();
    QApplication::processEvents();
    EXPECT_TRUE(f->mnuSub2->isEnabled());
    EXPECT_EQ(window.status, "");

    // Typing stops at the box's limit.
    f->boxes[0]->setFocus();
    f->boxes[0]->clear();
    QTest::keyClicks(f->boxes[0], QStringLiteral("12345678901234567890"));
    EXPECT_EQ(f->boxes[0]->text(), QStringLiteral("123456789012345"));

    // Enter runs on through the sheet.
    Enter(f->boxes[13], QStringLiteral("last comment"));
    EXPECT_EQ(FocusName(), "txtContNo");
    QTest::keyClick(f->boxes[14], Qt::Key_Return);
    EXPECT_EQ(FocusName(), "txtFaxNo1");

    // OK with a quote is refused, whatever box the quote is in.
    f->boxes[12]->setText(QStringLiteral("say \"hi\""));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(window.status, Error(225));
    EXPECT_EQ(FocusName(), "txtComent(2)");
    EXPECT_EQ(Record(0).FaxComment[3], "");

    f->boxes[12]->setText(QStringLiteral("say hi"));
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
  });
  EXPECT_TRUE(FormCtrls::ShowFaxForm(platform::ToRef(&owner)));
  EXPECT_TRUE(ran);
  EXPECT_EQ(Record(0).FaxTitle, "Axis 3");
  EXPECT_EQ(Record(0).FaxNo1, "123456789012345");
  EXPECT_EQ(Record(0).FaxComment[2], "say hi");
  EXPECT_EQ(Record(0).FaxComment[3], "last comment");
}

TEST_F(FaxWindow, AnOpenedFileReachesTheRecordOnlyThroughOk) {
  testing_support::TempDir dir;
  FaxSheetData sheet;
  sheet.Company1 = "Other, Ltd.";
  sheet.Title = "From the file";
  sheet.ContNo = "DOC-9";
  const std::string path = dir.Path() + "other.ADD";
  ASSERT_EQ(FileCtrls::WriteAddFile(path, sheet), 0);

  const MechRecord before = Record(0);
  dialogs.Pick(path);
  testing_support::WhenModalOf<frmFAX>([&](frmFAX* f) {
    f->mnuSub1->trigger();
    EXPECT_EQ(f->boxes[1]->text(), QStringLiteral("Other, Ltd."));
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1021) + " | " + path);
    testing_support::SaveGrab(*f, "frmFAX_opened");
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  EXPECT_FALSE(FormCtrls::ShowFaxForm(platform::ToRef(&owner)));
  EXPECT_EQ(Record(0), before);

  dialogs.Pick(path);
  testing_support::WhenModalOf<frmFAX>([&](frmFAX* f) {
    f->mnuSub1->trigger();
    QTest::mouseClick(f->cmdOK, Qt::LeftButton);
  });
  EXPECT_TRUE(FormCtrls::ShowFaxForm(platform::ToRef(&owner)));
  EXPECT_EQ(Record(0).Company1, "Other, Ltd.");
  EXPECT_EQ(Record(0).FaxNo1, "");
  EXPECT_EQ(Record(0).FaxTitle, "From the file");
  EXPECT_EQ(Record(0).ContNo, "DOC-9");
}

// The menu bar is a normal one: as high as its title needs, the title on it,
// and a click on the title and then on the open entry opens an address file.
TEST_F(FaxWindow, TheMenuBarIsSeenAndOpensAnAddressFile) {
  testing_support::TempDir dir;
  FaxSheetData sheet;
  sheet.Company1 = "Menu, Ltd.";
  sheet.ContNo = "DOC-12";
  const std::string path = dir.Path() + "menu.ADD";
  ASSERT_EQ(FileCtrls::WriteAddFile(path, sheet), 0);
  dialogs.Pick(path);
  bool ran = false;
  testing_support::WhenModalOf<frmFAX>([&](frmFAX* f) {
    ran = true;
    const QRect title = f->menuBar->actionGeometry(f->mnuMAIN->menuAction());
    EXPECT_GE(f->menuBar->height(), f->menuBar->fontMetrics().height());
    EXPECT_GE(title.height(), f->menuBar->fontMetrics().height());
    EXPECT_TRUE(f->menuBar->rect().contains(title)) << title.height();
    EXPECT_GE(title.width(), f->menuBar->fontMetrics().horizontalAdvance(f->mnuMAIN->title()));
    // The boxes start below the bar.
    EXPECT_GE(f->boxes[0]->mapTo(f, QPoint(0, 0)).y(), f->menuBar->geometry().bottom());
    testing_support::SaveGrab(*f, "frmFAX_menu_bar");

    QTest::mouseClick(f->menuBar, Qt::LeftButton, {}, title.center());
    EXPECT_TRUE(f->mnuMAIN->isVisible());
    if (f->mnuMAIN->isVisible()) {
      EXPECT_TRUE(testing_support::ShowActive(f->mnuMAIN));
      QTest::mouseClick(f->mnuMAIN, Qt::LeftButton, {},
                        f->mnuMAIN->actionGeometry(f->mnuSub1).center());
    }
    EXPECT_EQ(f->boxes[1]->text(), QStringLiteral("Menu, Ltd."));
    EXPECT_EQ(f->boxes[14]->text(), QStringLiteral("DOC-12"));
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1021) + " | " + path);
    QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
  });
  EXPECT_FALSE(FormCtrls::ShowFaxForm(platform::ToRef(&owner)));
  EXPECT_TRUE(ran);
  ASSERT_EQ(dialogs.shown.size(), 1u);
}

}  // namespace
