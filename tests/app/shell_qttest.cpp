/*
 * Drives the Qt dialogs and helpers of the program shell under a running application. It covers
 * message boxes, the checked open box, the splash window and the version, title, load-check and
 * web-link forms, plus button pictures, form fonts, placement and a modal window's status line.
 * Each blocking call is preceded by WhenModal, whose callback gets the modal window, reads what
 * the test needs and closes it so the call can return. Positions are compared with those CentredOn
 * works out against the primary screen.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt/load_check_form.h"
#include "app/qt/owned_dialog.h"
#include "app/qt/picture_box.h"
#include "app/qt/prj_widgets.h"
#include "app/qt/splash_form.h"
#include "app/qt/status_line.h"
#include "app/qt/title_form.h"
#include "app/qt/version_form.h"
#include "app/qt/web_connect_form.h"
#include "platform/qt/qt_file_dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "services/com_dialogs.h"
#include "services/lang_texts.h"
#include "support/drop_text_qt.h"
#include "support/fake_desktop.h"
#include "support/fake_ui.h"
#include "support/screenshots_qt.h"
#include "support/shipped_manager.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"

namespace {

using testing_support::WhenModal;

using testing_support::FakeDesktop;
using testing_support::FakeUi;
using testing_support::ShippedManager;
using testing_support::TempDir;

// CentredOn clamps to this geometry's width and height only, as if the screen began at 0,0.
QRect ScreenRect() {
  return QGuiApplication::primaryScreen()->geometry();
}

// Where a window of this size sits when centred on the owner and kept on screen.
QPoint CentredOn(const QWidget& owner, QSize size) {
  const QRect o = owner.frameGeometry();
  // An owner at 60,50 sized 500 by 400 and a box of 300 by 100 give x = 60 + 250 - 150 = 160 and y
  // = 50 + 200 - 50 = 200.
  int x = o.x() + o.width() / 2 - size.width() / 2;
  int y = o.y() + o.height() / 2 - size.height() / 2;
  // A box that would cross the right or bottom edge is pulled back onto the screen, and 0 is the
  // floor on the left and top.
  x = std::max(0, std::min(x, ScreenRect().width() - size.width()));
  y = std::max(0, std::min(y, ScreenRect().height() - size.height()));
  return {x, y};
}

class Shell : public ::testing::Test {
 protected:
  // Each test starts with the owner shown at 60,50 and 500 by 400, the geometry most cases use.
  void SetUp() override {
    owner.setWindowTitle(QStringLiteral("Owner"));
    owner.setGeometry(60, 50, 500, 400);
    owner.show();
  }
  ShippedManager m;
  QWidget owner;
};

TEST_F(Shell, MessageBoxIsCentredOnItsOwnerAndAnswersTheButtonNumber) {
  platform::QtUserInterface ui;
  platform::InstallUi(&ui);
  struct Case {
    QRect ownerAt;
    int32_t style;
    QMessageBox::StandardButton press;
    int expected;
  } cases[] = {
      {{60, 50, 500, 400}, 65572, QMessageBox::No, platform::IDNO},
      {{60, 50, 500, 400}, platform::MB_YESNOCANCEL, QMessageBox::Yes, platform::IDYES},
      {{60, 50, 500, 400}, platform::MB_OKCANCEL, QMessageBox::Cancel, platform::IDCANCEL},
      // Owner dragged beyond the right edge: the box stops at the screen's edge.
      {{ScreenRect().width() - 80, 50, 300, 200}, platform::MB_OK, QMessageBox::Ok, platform::IDOK},
  };
  // Events are processed after each move so the owner's frame geometry is current before the box
  // centres on it.
  for (const auto& c : cases) {
    owner.setGeometry(c.ownerAt);
    QApplication::processEvents();
    QRect at;
    QString title;
    // Geometry and title are taken before the click, since the box goes away once a button answers
    // it.
    WhenModal([&](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      ASSERT_NE(box, nullptr);
      at = box->frameGeometry();
      title = box->windowTitle();
      box->button(c.press)->click();
    });
    EXPECT_EQ(
        ComDialogs::ShowMessage(platform::ToRef(&owner), "Save the changes?", c.style, "Question"),
        c.expected);
    EXPECT_EQ(title, QStringLiteral("Question"));
    EXPECT_EQ(at.topLeft(), CentredOn(owner, at.size())) << c.style;
  }
  EXPECT_EQ(ui.WindowCaption(platform::ToRef(&owner)), "Owner");
  platform::InstallUi(nullptr);
}

// A dialog still out of sight while it loads (its launcher shows it beyond
// the screen first) owns a box about a damaged table: the box opens over the
// program, not in a corner of the screen, and names the file and the fault.
TEST_F(Shell, ABoxOfADialogStillOutOfSightOpensOverTheProgram) {
  platform::QtUserInterface ui;
  platform::InstallUi(&ui);
  QDialog loading(&owner);
  loading.resize(300, 200);
  // Moved to the screen's bottom right corner, so the whole dialog lies beyond the screen.
  loading.move(ScreenRect().width(), ScreenRect().height());
  loading.show();
  QApplication::processEvents();
  QRect at;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    ASSERT_NE(box, nullptr);
    at = box->frameGeometry();
    testing_support::SaveGrab(*box, "box_damaged_table_over_program");
    box->button(QMessageBox::Ok)->click();
  });
  ComDialogs::ShowMessage(platform::ToRef(&loading),
                          app::DataFileFailureText(m->DataPath() + "DENCTBL.DAT", -4),
                          platform::MB_OK | platform::MB_ICONEXCLAMATION, m->Langs(1061));
  // The box centres on the hidden dialog's owner rather than on the dialog, and stays inside the
  // screen.
  EXPECT_EQ(at.topLeft(), CentredOn(owner, at.size()));
  EXPECT_TRUE(ScreenRect().contains(at));
  platform::InstallUi(nullptr);
}

TEST_F(Shell, OpenBoxRefusesATextFileUntilTheExtensionFits) {
  FakeUi ui;  // answers the refusal box
  platform::QtFileDialogs fileDialogs;
  platform::InstallFileDialogs(&fileDialogs);
  TempDir dir;
  const std::string txt = dir.Write("notes.txt", "x");
  const std::string kdf = dir.Write("axis.kdf", "x");
  QString secondShowed;
  // The user types the path into the name box, which has the focus (a box
  // with the focus keeps its text when the dialog selects a file).
  const auto nameBox = [](QFileDialog* box) {
    return box->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  };
  WhenModal([&](QWidget* w) {
    auto* first = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(first, nullptr);
    // The text file's full path is typed and accepted; the checked open call refuses it, and the
    // FakeUi records that refusal box.
    nameBox(first)->setText(QString::fromStdString(txt));
    static_cast<QDialog*>(first)->accept();
    // The box comes back after the refusal.
    WhenModal([&](QWidget* w2) {
      auto* second = qobject_cast<QFileDialog*>(w2);
      ASSERT_NE(second, nullptr);
      // Records the name the reopened box shows, checked below to be the refused file's name
      // without its folder.
      secondShowed = nameBox(second)->text();
      nameBox(second)->setText(QString::fromStdString(kdf));
      static_cast<QDialog*>(second)->accept();
    });
  });
  platform::FileDialog d;
  d.DialogTitle = "Open";
  d.Filter = "User data (*.KDF;*.QTN)|*.KDF;*.kdf;*.QTN|All files|*";
  // Index 2 picks the second description and pattern pair, All files, so the filter itself does
  // not hide the text file.
  d.FilterIndex = 2;
  d.Flags = platform::OFN_FILEMUSTEXIST;
  // The last argument lists the accepted extensions; the lower-case axis.kdf passes against .KDF,
  // so the check ignores letter case.
  const bool opened = ComDialogs::ShowOpenChecked(platform::ToRef(&owner), d, ".KDF;.QTN");
  platform::InstallFileDialogs(nullptr);
  EXPECT_TRUE(opened);
  EXPECT_EQ(d.FileName, kdf);
  ASSERT_EQ(ui.boxes.size(), 1u);
  // The refusal text joins two language texts around the list of accepted extensions.
  EXPECT_EQ(ui.boxes[0].text, m->Langs(3031) + "KDF or .QTN" + m->Langs(3032));
  EXPECT_EQ(secondShowed, QStringLiteral("notes.txt"));
}

TEST_F(Shell, SplashWaitsForItsTimeOrADoubleClick) {
  QElapsedTimer clock;
  clock.start();
  // 300 is the least time in milliseconds the splash stays; CloseSplash does not return before it
  // has passed.
  FormCtrls::ShowSplash(300);
  QWidget* splash = nullptr;
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmINITS") && w->isVisible()) splash = w;
  ASSERT_NE(splash, nullptr);
  EXPECT_EQ(splash->size(), QSize(500, 320));
  EXPECT_EQ(splash->pos(),
            QPoint((ScreenRect().width() - 500) / 2, (ScreenRect().height() - 320) / 2));
  FormCtrls::CloseSplash();
  EXPECT_GE(clock.elapsed(), 300);
  EXPECT_FALSE(FormCtrls::SplashLoaded());

  // A double-click lets the start go on at once.
  clock.restart();
  // The one-minute wait is cut short: the timer fires while CloseSplash waits, and its
  // double-click on the picture ends the wait well under the ten-second bound.
  FormCtrls::ShowSplash(60000);
  for (QWidget* w : QApplication::topLevelWidgets())
    if (w->objectName() == QLatin1String("frmINITS") && w->isVisible()) splash = w;
  QTimer::singleShot(
      50, [splash] { QTest::mouseDClick(splash->findChild<app::PictureBox*>(), Qt::LeftButton); });
  FormCtrls::CloseSplash();
  EXPECT_LT(clock.elapsed(), 10000);
}

// The folder holds a MAINFRM.CHR file but no splash picture, so the splash stays hidden and
// closing it returns at once despite a one-minute wait.
TEST(Splash, WithoutItsPictureItIsNotShownAndDoesNotWait) {
  TempDir dir;
  dir.Write("MAINFRM.CHR", "1,\"Sizing\"\r\n");
  ShippedManager local(dir.Path());
  QElapsedTimer clock;
  clock.start();
  FormCtrls::ShowSplash(60000);
  for (QWidget* w : QApplication::topLevelWidgets())
    EXPECT_FALSE(w->objectName() == QLatin1String("frmINITS") && w->isVisible());
  FormCtrls::CloseSplash();
  EXPECT_LT(clock.elapsed(), 10000);
}

TEST_F(Shell, VersionBoxShowsItsFixedValuesOverItsOwner) {
  QStringList values;
  QRect at;
  QString closeTip;
  bool hasIcon = false;
  WhenModal([&](QWidget* w) {
    auto* box = qobject_cast<app::VersionForm*>(w);
    ASSERT_NE(box, nullptr);
    for (QLabel* l : box->lblVALUE) values << l->text();
    at = box->frameGeometry();
    closeTip = box->btnCLOSE->toolTip();
    // The close button shows a picture and no text, its caption moved to the tooltip.
    hasIcon = !box->btnCLOSE->icon().isNull() && box->btnCLOSE->text().isEmpty();
    QTest::keyClick(box, Qt::Key_Return);  // Close is the default button
  });
  FormCtrls::ShowVersionForm(platform::ToRef(&owner));
  ASSERT_EQ(values.size(), 5);
  EXPECT_EQ(values[0], QStringLiteral("PXTUD6-KALVE402R"));
  EXPECT_EQ(values[1], QStringLiteral("KTX-P52Q118"));
  EXPECT_EQ(values[2], QString::fromStdString(m->Langs(4)) + QStringLiteral(" D6"));
  // Placed in twips, so a pixel may go either way of the centre.
  const QPoint centred = CentredOn(owner, at.size());
  EXPECT_LE(std::abs(at.x() - centred.x()), 1);
  EXPECT_LE(std::abs(at.y() - centred.y()), 1);
  EXPECT_EQ(closeTip, QStringLiteral("Close"));
  EXPECT_TRUE(hasIcon);
}

TEST_F(Shell, TitleWithADoubleQuoteIsRefusedWithCalculationError225) {
  std::string title = "Old title";
  bool stayedOpen = false;
  std::string refusal;
  int typedLength = 0;
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<app::frmTITL*>(w);
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->lblTITLE->text(), QStringLiteral("Old title"));
    form->txtTITLE->clear();
    // Thirty characters are typed; only 24 stay, the box's length limit.
    QTest::keyClicks(form->txtTITLE, QStringLiteral("abcdefghijklmnopqrstuvwxyz0123"));
    typedLength = static_cast<int>(form->txtTITLE->text().size());
    form->txtTITLE->clear();
    QTest::keyClicks(form->txtTITLE, QStringLiteral("Axis \"7\""));
    // The first button accepts; with a double quote in the title the form stays open and the
    // status shows message text 900 + 225.
    form->cmdBUTTON[0]->click();
    stayedOpen = form->isVisible();
    refusal = m.window.status;
    // A title without quotes is then accepted, closing the form; the status is cleared, as checked
    // after the call.
    form->txtTITLE->clear();
    QTest::keyClicks(form->txtTITLE, QStringLiteral("Axis 7"));
    form->cmdBUTTON[0]->click();
  });
  EXPECT_TRUE(FormCtrls::ShowTitleForm(platform::ToRef(&owner), title));
  EXPECT_EQ(typedLength, 24);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(refusal, QTNMAIN::GetMsgText(900 + 225));
  EXPECT_FALSE(refusal.empty());
  EXPECT_EQ(title, "Axis 7");
  EXPECT_EQ(m.window.status, "");

  // Cancel leaves the title alone even after editing.
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<app::frmTITL*>(w);
    QTest::keyClicks(form->txtTITLE, QStringLiteral(" changed"));
    // The second button cancels; the call returns false and the title keeps its earlier value
    // despite the typing.
    form->cmdBUTTON[1]->click();
  });
  EXPECT_FALSE(FormCtrls::ShowTitleForm(platform::ToRef(&owner), title));
  EXPECT_EQ(title, "Axis 7");
}

TEST_F(Shell, LoadCheckCanBeClosedAndTakesAFraction) {
  std::string value = "99999";
  QString shownFileValue, caption;
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<app::frmLOADCHK*>(w);
    ASSERT_NE(form, nullptr);
    shownFileValue = form->txtDEFVAL->text();
    caption = form->windowTitle();
    // Closing by the close box makes the call return false, set closed and leave the value as it
    // was; txtDEFVAL showed that value.
    form->close();  // the window's close box
  });
  bool closed = false;
  EXPECT_FALSE(
      FormCtrls::ShowLoadCheckForm(platform::ToRef(&owner), "Load mass", "kg", value, closed));
  EXPECT_TRUE(closed);
  EXPECT_EQ(value, "99999");
  EXPECT_EQ(shownFileValue, QStringLiteral("99999"));
  EXPECT_EQ(caption, QString::fromUtf8("読み込みデータエラー"));

  bool refusedStayed = false;
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<app::frmLOADCHK*>(w);
    // Letters are refused on Enter: the form stays open and the status background turns light red;
    // a fraction such as 1/4 is then accepted and kept as typed.
    QTest::keyClicks(form->txtDATSET, QStringLiteral("abc"));
    QTest::keyClick(form->txtDATSET, Qt::Key_Return);
    refusedStayed = form->isVisible() && m.window.statusBack == rt::kLightRed;
    form->txtDATSET->clear();
    QTest::keyClicks(form->txtDATSET, QStringLiteral("1/4"));
    QTest::keyClick(form->txtDATSET, Qt::Key_Return);
  });
  EXPECT_TRUE(
      FormCtrls::ShowLoadCheckForm(platform::ToRef(&owner), "Load mass", "kg", value, closed));
  EXPECT_FALSE(closed);
  EXPECT_TRUE(refusedStayed);
  EXPECT_EQ(value, "1/4");

  // A value dropped on the box replaces the one typed there; Enter takes it.
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<app::frmLOADCHK*>(w);
    QTest::keyClicks(form->txtDATSET, QStringLiteral("12"));
    // The drop reports a copy and replaces the typed 12, so 3/4 is taken rather than a mix of
    // both.
    EXPECT_EQ(testing_support::DroppedAs(form->txtDATSET, QStringLiteral("3/4")), Qt::CopyAction);
    QTest::keyClick(form->txtDATSET, Qt::Key_Return);
  });
  EXPECT_TRUE(
      FormCtrls::ShowLoadCheckForm(platform::ToRef(&owner), "Load mass", "kg", value, closed));
  EXPECT_EQ(value, "3/4");
}

TEST_F(Shell, WebLinkOpensOnlyItsOwnAddress) {
  FakeDesktop desktop;
  FakeUi ui;
  QString afterEdit;
  WhenModal([&](QWidget* w) {
    auto* form = qobject_cast<app::frmWEBCONNECT*>(w);
    ASSERT_NE(form, nullptr);
    // Setting another address does not stick: the field keeps language text 1545, and OK opens
    // only that address, with no message box.
    form->txtURL->setText(QStringLiteral("file:///etc/passwd"));
    afterEdit = form->txtURL->text();
    form->OKButton[0]->click();
  });
  FormCtrls::ShowWebConnectForm(platform::ToRef(&owner));
  EXPECT_EQ(afterEdit.toStdString(), m->Langs(1545));
  ASSERT_EQ(desktop.urls.size(), 1u);
  EXPECT_EQ(desktop.urls[0], m->Langs(1545));
  EXPECT_TRUE(ui.boxes.empty());
}

TEST_F(Shell, PictureButtonsAndPictures) {
  QPushButton button;
  // A present main picture is enough for an icon even when the disabled picture is missing; the
  // caption then becomes the tooltip and the text stays empty.
  app::SetTextButtonCaption(*m, &button, "Close", "60048", "59999");  // no disabled picture
  EXPECT_FALSE(button.icon().isNull());
  EXPECT_EQ(button.toolTip(), QStringLiteral("Close"));
  EXPECT_TRUE(button.text().isEmpty());
  app::SetTextButtonCaption(*m, &button, "Close", "", "");
  EXPECT_TRUE(button.icon().isNull());
  EXPECT_EQ(button.text(), QStringLiteral("Close"));
  EXPECT_TRUE(button.toolTip().isEmpty());
  // A missing main picture falls back to the plain caption, as with no picture names.
  app::SetTextButtonCaption(*m, &button, "Close", "59999", "");  // picture missing
  EXPECT_EQ(button.text(), QStringLiteral("Close"));
  // A picture larger than its placed button is drawn inside the button's
  // edges, its shape kept; an unplaced button takes the picture's own size.
  QPushButton unplaced;
  app::SetTextButtonCaption(*m, &unplaced, "Close", "60048", "");
  const QSize own = unplaced.iconSize();
  QPushButton low;
  // The button is 6 pixels taller than half the picture's own height, and the icon comes out at
  // exactly half; for a 32-pixel picture the button is 22 and the icon 16.
  low.setGeometry(0, 0, 100, own.height() / 2 + 6);
  app::SetTextButtonCaption(*m, &low, "Close", "60048", "");
  EXPECT_EQ(low.iconSize().height(), own.height() / 2);
  // The width keeps the picture's shape: the cross products of width and height may differ by one
  // picture height, a pixel of rounding.
  EXPECT_NEAR(low.iconSize().width() * own.height(), own.width() * low.iconSize().height(),
              own.height());

  app::PictureBox box;
  QLabel label;
  label.setText(QStringLiteral("keep"));
  // A plain label is not accepted as a target and keeps its text; a PictureBox loads the picture.
  EXPECT_FALSE(FileCtrls::LoadPictureFile(&label, m->DataPath() + "KALVE40.BMP"));
  EXPECT_EQ(label.text(), QStringLiteral("keep"));
  EXPECT_TRUE(FileCtrls::LoadPictureFile(&box, m->DataPath() + "KALVE40.BMP"));
  EXPECT_FALSE(box.pixmap().isNull());
  // A missing file reports failure and clears the picture; an empty path reports success.
  EXPECT_FALSE(FileCtrls::LoadPictureFile(&box, m->DataPath() + "MISSING.BMP"));
  EXPECT_TRUE(box.pixmap().isNull());
  EXPECT_TRUE(FileCtrls::LoadPictureFile(&box, ""));
}

TEST_F(Shell, FormFontAndPlacement) {
  QWidget main;
  main.setObjectName(QStringLiteral("frmMAIN"));
  auto* list = new QWidget(&main);
  list->setObjectName(QStringLiteral("lstDAT"));
  auto* label = new QLabel(&main);
  // Inside a form named frmMAIN the child named lstDAT gets 8 points and other children 9.
  app::SetFormFont(*m, &main, false);
  EXPECT_EQ(list->font().pointSize(), 8);
  EXPECT_EQ(label->font().pointSize(), 9);

  QWidget dialog;
  dialog.resize(300, 200);
  owner.setGeometry(ScreenRect().width() - 100, 100, 400, 300);
  // With the owner mostly past the right edge, the dialog is moved back so its frame ends exactly
  // at the screen's right edge.
  app::ShowMoveWindow(&owner, &dialog, 0);
  EXPECT_EQ(dialog.pos().x() + dialog.frameGeometry().width(), ScreenRect().width());
}

TEST_F(Shell, AModalWindowsStatusLineShowsTheBarsTextsOnlyWhileItIsShown) {
  app::OwnedDialog dialog(&owner);
  auto* line = new app::StatusLine(&dialog);
  line->setGeometry(0, 0, 300, 40);
  dialog.resize(300, 60);
  // No status line is the top one until its modal dialog is shown, and none is again after it is
  // hidden.
  EXPECT_EQ(app::TopStatusLine(), nullptr);
  dialog.show();
  EXPECT_EQ(app::TopStatusLine(), line);
  // While shown, the status bar's text and background colour reach the dialog's line; after
  // hiding, new texts no longer do.
  m->SetStatusBar("Out of range", rt::kLightRed);
  EXPECT_EQ(line->text().toStdString(), "Out of range");
  EXPECT_EQ(line->palette().color(QPalette::Window), platform::ToQColor(rt::kLightRed));
  dialog.hide();
  EXPECT_EQ(app::TopStatusLine(), nullptr);
  m->SetStatusBar("After it closed", rt::kLightRed);
  EXPECT_EQ(line->text().toStdString(), "Out of range");
  // Shown again, it starts empty rather than with a stale refusal.
  dialog.show();
  EXPECT_EQ(line->text().toStdString(), "");
  dialog.hide();
}

}  // namespace
