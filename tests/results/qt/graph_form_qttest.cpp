// The graph window on its real widgets, opened through its launcher after a
// run of a shipped machine: the drawing, the speed axis and the typed time per
// division, kept for the next opening until the next calculation. Grabs go to
// build/screenshots/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <functional>

#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_user_interface.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "results/graph_state.h"
#include "results/qt/graph_form.h"
#include "results/qt/graph_view.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"

namespace {

using results::frmTRGRA;

// Opens the window over `owner`, runs `act` once it is up and closes it.
void OpenGraph(QWidget& owner, std::function<void(frmTRGRA&)> act) {
  testing_support::WhenModalOf<frmTRGRA>([act](frmTRGRA* w) {
    act(*w);
    w->cmdQUIT->click();
  });
  FormCtrls::ShowGraphForm(&owner);
}

int RedPixels(const QImage& image) {
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) {
      const QColor c = image.pixelColor(x, y);
      if (c.red() > 200 && c.green() < 80 && c.blue() < 80) ++n;
    }
  return n;
}

class GraphForm : public testing_support::ShippedSheetEnv {
 protected:
  void SetUp() override {
    ShippedSheetEnv::SetUp();
    owner.setWindowTitle(QStringLiteral("Kalve"));
    owner.setGeometry(40, 30, 720, 520);
    owner.show();
  }
  // The shipped machine of `kind` sized as the calculate command does it,
  // which also forgets the graph window's choices.
  void Calculate(int kind) {
    StartFor(kind);
    QTNMAIN::gGraphAxisChoice = 0;
    QTNMAIN::gGraphUserStep = 0;
    RunIn(Shipped(kind), 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ui.boxes.clear();  // the run's own notes
  }

  QWidget owner;
};

TEST_F(GraphForm, TheChoicesOfAxisAndStepReturnUntilTheNextCalculation) {
  Calculate(0);
  bool opened = false;
  std::string automatic;
  OpenGraph(owner, [&](frmTRGRA& w) {
    opened = true;
    automatic = w.CmbXDiv->currentText().toStdString();
    EXPECT_EQ(automatic, GRAPH::PlainNumber(GRAPH::AutoStep(QTNMAIN::gPatternTime)));
    EXPECT_EQ(w.windowTitle().toStdString(), app::Text(1311));
    EXPECT_EQ(w.cmbTRGRA->count(), 2);
    EXPECT_EQ(w.cmbTRGRA->currentIndex(), 0);
    EXPECT_EQ(w.lblWSCAL[0]->text().toStdString(), "0");
    EXPECT_FALSE(w.lblHSCAL[0]->text().isEmpty());
    EXPECT_FALSE(w.lblHSCAL[5]->text().isEmpty());
    EXPECT_EQ(w.Line2->Colour(), rt::RGB(255, 0, 0));
    // The drawing area shows the red torque steps.
    EXPECT_GT(RedPixels(w.PicGra->grab().toImage()), 20);
    testing_support::SaveGrab(w, "graph-window");

    const double machine = QTNMAIN::gGraphSpeed[0];
    w.cmbTRGRA->setCurrentIndex(1);
    emit w.cmbTRGRA->activated(1);
    EXPECT_EQ(QTNMAIN::gGraphAxisChoice, 1);
    EXPECT_NE(QTNMAIN::gGraphSpeed[0], machine);

    // Typing a time per division and pressing Enter: the key goes no further.
    w.CmbXDiv->lineEdit()->setFocus();
    w.CmbXDiv->setEditText(QStringLiteral("0.5"));
    QTest::keyClick(w.CmbXDiv->lineEdit(), Qt::Key_Return);
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.5);
    EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), "0.5");
    EXPECT_EQ(w.HScroll1->maximum(), QTNMAIN::gGraphDivCount - 5);
    QApplication::processEvents();
    testing_support::SaveGrab(w, "graph-window-rpm-0.5s");

    if (w.HScroll1->maximum() > 0) {
      w.HScroll1->setValue(1);
      EXPECT_EQ(w.lblWSCAL[0]->text().toStdString(), "0.5");
    }
  });
  ASSERT_TRUE(opened);

  OpenGraph(owner, [&](frmTRGRA& w) {
    EXPECT_EQ(w.cmbTRGRA->currentIndex(), 1);
    EXPECT_EQ(w.CmbXDiv->currentText().toStdString(), "0.5");
    EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), "0.5");
    EXPECT_EQ(w.HScroll1->value(), 0);
  });

  // The next calculation starts both afresh.
  Calculate(0);
  OpenGraph(owner, [&](frmTRGRA& w) {
    EXPECT_EQ(w.cmbTRGRA->currentIndex(), 0);
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0);
    EXPECT_EQ(w.CmbXDiv->currentText().toStdString(), automatic);
  });
  for (const auto& b : ui.boxes) ADD_FAILURE() << b.text;
}

TEST_F(GraphForm, LeavingTheStepBoxTakesTheTypedValue) {
  Calculate(0);
  OpenGraph(owner, [&](frmTRGRA& w) {
    w.CmbXDiv->lineEdit()->setFocus();
    QApplication::processEvents();
    w.CmbXDiv->setEditText(QStringLiteral("0.2"));
    w.cmbTRGRA->setFocus();  // the focus moves on inside the window
    QApplication::processEvents();
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.2);
    EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), "0.2");
    EXPECT_EQ(w.HScroll1->maximum(), QTNMAIN::gGraphDivCount - 5);
    // Choosing from the list acts at once.
    w.CmbXDiv->setCurrentIndex(w.CmbXDiv->findText(QStringLiteral("1")));
    emit w.CmbXDiv->activated(w.CmbXDiv->currentIndex());
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 1);
    EXPECT_EQ(w.lblWSCAL[5]->text().toStdString(), "5");
  });
}

TEST(QtClipboard, PutsPlainTextOnTheDesktopsClipboard) {
  platform::QtClipboard clipboard;
  clipboard.SetText("<a>1</a>");
  EXPECT_EQ(clipboard.Text(), "<a>1</a>");
  EXPECT_EQ(QGuiApplication::clipboard()->text().toStdString(), "<a>1</a>");
}

TEST_F(GraphForm, ASpeedPatternMachineDrawsItsParts) {
  for (int kind : {0, 1, 2, 3, 4, 5, 6, 7, 10}) {
    StartFor(kind);
    MechRecord r = Shipped(kind);
    if (r.PatternKind != 1) continue;
    RunIn(r, 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    OpenGraph(owner, [&](frmTRGRA& w) {
      EXPECT_GT(RedPixels(w.PicGra->grab().toImage()), 20);
      testing_support::SaveGrab(w, "graph-window-speed-pattern");
    });
    return;
  }
  GTEST_SKIP() << "no shipped machine has a speed pattern";
}

}  // namespace
