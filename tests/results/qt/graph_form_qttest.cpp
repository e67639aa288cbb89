// The graph window on its real widgets, opened through its launcher after a
// run of a shipped machine: the drawing, the speed axis and the typed time per
// division, kept for the next opening until the next calculation. Grabs go to
// build/screenshots/.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <functional>

#include "app/qt/status_line.h"
#include "platform/qt/qt_clipboard.h"
#include "platform/qt/qt_user_interface.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "results/graph_state.h"
#include "results/qt/graph_form.h"
#include "results/qt/graph_view.h"
#include "runtime/fault.h"
#include "support/drop_text_qt.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/qt/form_ctrls.h"

namespace {

using results::frmTRGRA;
using testing_support::SaveGrab;

// Opens the window over `owner`, runs `act` once it is up and closes it.
void OpenGraph(QWidget& owner, std::function<void(frmTRGRA&)> act) {
  testing_support::WhenModalOf<frmTRGRA>([act](frmTRGRA* w) {
    act(*w);
    w->cmdQUIT->click();
  });
  FormCtrls::ShowGraphForm(platform::ToRef(&owner));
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
    // The Close button beside the scroll bar names itself, so it reads as a
    // button and not as a part of the bar.
    EXPECT_EQ(w.cmdQUIT->text().toStdString(), app::Text(1320));
    EXPECT_FALSE(w.cmdQUIT->geometry().intersects(w.HScroll1->geometry()));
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

// Fault mended: the torque unit of the gravitational system showed cut
// ("[kgf·cm"). Every unit label holds its text, measured with the window's
// own font, in every unit system, and the headings neither overlap nor leave
// the window.
TEST_F(GraphForm, TheUnitLabelsHoldTheirTextsInEveryUnitSystem) {
  const std::pair<int, int16_t> cases[] = {{0, 0}, {0, 1}, {0, 2}, {11, 1}, {11, 2}};
  for (const auto& [kind, system] : cases) {
    SCOPED_TRACE("kind " + std::to_string(kind) + ", unit system " + std::to_string(system));
    StartFor(kind);
    QTNMAIN::gGraphAxisChoice = 0;
    QTNMAIN::gGraphUserStep = 0;
    RunIn(Shipped(kind), system);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
    ui.boxes.clear();
    bool opened = false;
    OpenGraph(owner, [&](frmTRGRA& w) {
      opened = true;
      for (int i : {0, 2, 3, 5, 8, 9, 10}) {
        const QLabel* l = w.lblGRA[static_cast<std::size_t>(i)];
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_FALSE(l->text().isEmpty()) << i;
        EXPECT_GE(l->contentsRect().width(), l->fontMetrics().horizontalAdvance(l->text())) << i;
        EXPECT_GE(l->x(), 0) << i;
        EXPECT_LE(l->geometry().right(), w.width() - 1) << i;
      }
      const auto apart = [&w](int a, int b) {
        return !w.lblGRA[static_cast<std::size_t>(a)]->geometry().intersects(
            w.lblGRA[static_cast<std::size_t>(b)]->geometry());
      };
      EXPECT_TRUE(apart(2, 3));
      EXPECT_TRUE(apart(3, 8));
      EXPECT_TRUE(apart(8, 9));
      EXPECT_FALSE(w.lblGRA[2]->geometry().intersects(w.cmbTRGRA->geometry()));
      EXPECT_EQ(w.lblGRA[3]->text().toStdString(), QTNMAIN::TorqueAxisCaption(system));
      SaveGrab(w, "graph-window-kind" + std::to_string(kind) + "-units" + std::to_string(system));
    });
    ASSERT_TRUE(opened);
  }
}

// The scale numbers keep the window's designed places (in twips, 15 to a
// pixel), and at those places each number's text is nearer to the grid line
// it names than to any other, so a curve read against them gives its value.
TEST_F(GraphForm, TheScaleNumbersStandAtTheirDesignedPlacesNearestTheirOwnLines) {
  const auto twips = [](int left, int top, int width, int height) {
    return QRect(left / 15, top / 15, width / 15, height / 15);
  };
  const int speedTops[5] = {600, 1200, 1800, 2520, 3120};
  const int timeLefts[6] = {780, 1425, 2505, 3465, 4545, 5505};
  // The text as the label draws it, in the window's coordinates.
  const auto textCentre = [](const frmTRGRA& w, const QLabel* l) {
    const QRect text = l->fontMetrics().boundingRect(l->contentsRect(),
                                                     static_cast<int>(l->alignment()), l->text());
    return l->mapTo(&w, text.center());
  };
  const auto nearest = [](double at, double first, double step, int count) {
    int best = 0;
    for (int j = 1; j < count; ++j)
      if (std::abs(at - (first + j * step)) < std::abs(at - (first + best * step))) best = j;
    return best;
  };
  for (int kind : {0, 11}) {
    SCOPED_TRACE("kind " + std::to_string(kind));
    Calculate(kind);
    OpenGraph(owner, [&](frmTRGRA& w) {
      const QRect area = w.PicGra->geometry();
      for (std::size_t i = 0; i < 5; ++i) {
        const int top = 600 + 600 * static_cast<int>(i);
        EXPECT_EQ(w.lblHSCAL[i]->geometry(), twips(75, speedTops[i], 675, 270)) << i;
        EXPECT_EQ(w.lblHSCAL[5 + i]->geometry(), twips(6225, top, 600, 270)) << i;
        EXPECT_EQ(w.lblHSCAL[10 + i]->geometry(), twips(6960, top, 1095, 270)) << i;
      }
      for (std::size_t i = 0; i < 6; ++i)
        EXPECT_EQ(w.lblWSCAL[i]->geometry(), twips(timeLefts[i], 3360, 600, 270)) << i;
      for (std::size_t i = 0; i < w.lblHSCAL.size(); ++i) {
        const QLabel* l = w.lblHSCAL[i];
        if (l->text().isEmpty()) continue;
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_EQ(nearest(textCentre(w, l).y(), area.top(), area.height() / 4.0, 5),
                  static_cast<int>(i % 5))
            << i;
      }
      for (std::size_t i = 0; i < w.lblWSCAL.size(); ++i) {
        const QLabel* l = w.lblWSCAL[i];
        SCOPED_TRACE(l->text().toStdString());
        EXPECT_FALSE(l->text().isEmpty()) << i;
        EXPECT_EQ(nearest(textCentre(w, l).x(), area.left(), area.width() / 5.0, 6),
                  static_cast<int>(i))
            << i;
      }
      SaveGrab(w, "graph-window-scale-kind" + std::to_string(kind));
    });
  }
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

// A time per division dropped on the box replaces the one shown, never
// joining its digits, and is taken as a typed one when the focus moves on.
TEST_F(GraphForm, ADroppedTimePerDivisionReplacesTheShownOne) {
  Calculate(0);
  OpenGraph(owner, [&](frmTRGRA& w) {
    ASSERT_FALSE(w.CmbXDiv->currentText().isEmpty());
    w.cmbTRGRA->setFocus();
    EXPECT_EQ(testing_support::DroppedAs(w.CmbXDiv->lineEdit(), QStringLiteral("0.2")),
              Qt::CopyAction);
    EXPECT_EQ(w.CmbXDiv->currentText(), QStringLiteral("0.2"));
    QApplication::processEvents();
    ASSERT_TRUE(w.CmbXDiv->hasFocus());
    w.cmbTRGRA->setFocus();
    QApplication::processEvents();
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.2);
    EXPECT_EQ(testing_support::DroppedAs(w.CmbXDiv->lineEdit(), QStringLiteral("0.2\n0.5")),
              Qt::IgnoreAction);
    EXPECT_EQ(w.CmbXDiv->currentText(), QStringLiteral("0.2"));
  });
}

// A time per division typed into the box with real keys is checked and
// applied, or refused with its message in the window itself, whether Enter,
// a click on the graph or Tab ends the typing.
TEST_F(GraphForm, ATypedTimePerDivisionIsTakenOrRefusedOnEnterAClickOnTheGraphOrTab) {
  Calculate(0);
  ASSERT_LT(QTNMAIN::gPatternTime / 0.001, 32767);  // 0.001 s is the smallest step offered
  const std::string refused =
      app::Text(2155) + " " + rt::Format(0.001, "#####0.000") + app::Text(2269);
  struct Case {
    const char* typed;
    double step;          // gGraphUserStep afterwards
    const char* label1;   // the second time label, nullptr: as drawn before
    std::string message;  // the window's status line
  };
  const Case cases[] = {
      {"0.25", 0.25, "0.25", ""},
      {"0.2", 0.2, "0.2", ""},
      {"0.0001", 0, nullptr, refused},
      {"abc", 0, nullptr, QTNMAIN::GetMsgText(902)},
  };
  enum class End { Enter, ClickOnGraph, Tab };
  for (const End end : {End::Enter, End::ClickOnGraph, End::Tab}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.typed) + (end == End::Enter          ? " Enter"
                                           : end == End::ClickOnGraph ? " click"
                                                                      : " Tab"));
      QTNMAIN::gGraphUserStep = 0;
      bool opened = false;
      OpenGraph(owner, [&](frmTRGRA& w) {
        opened = true;
        ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
        const QString before = w.lblWSCAL[1]->text();
        QTest::mouseClick(w.CmbXDiv->lineEdit(), Qt::LeftButton);
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), w.CmbXDiv);
        QTest::keyClick(w.CmbXDiv, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(w.CmbXDiv, QString::fromLatin1(c.typed));
        ASSERT_EQ(w.CmbXDiv->currentText().toStdString(), c.typed);
        if (end == End::Enter) QTest::keyClick(w.CmbXDiv, Qt::Key_Return);
        if (end == End::ClickOnGraph) QTest::mouseClick(w.PicGra, Qt::LeftButton);
        if (end == End::Tab) QTest::keyClick(w.CmbXDiv, Qt::Key_Tab);
        QApplication::processEvents();
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(QTNMAIN::gGraphUserStep, c.step);
        EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), c.label1 ? c.label1 : before.toStdString());
        EXPECT_EQ(w.statusLine->text().toStdString(), c.message);
        EXPECT_EQ(window.status, c.message);
        if (c.step != 0) {
          EXPECT_EQ(w.HScroll1->maximum(), QTNMAIN::gGraphDivCount - 5);
        }
        if (end == End::Enter && c.step == 0.25) SaveGrab(w, "graph-window-typed-0.25s");
        if (end == End::Enter && c.message == refused) SaveGrab(w, "graph-window-step-refused");
      });
      ASSERT_TRUE(opened);
    }
  }
  for (const auto& b : ui.boxes) ADD_FAILURE() << b.text;
}

// The scroll bar is reached by the keyboard: Tab stops on it after the Close
// button and goes on to the step box, and the arrow keys move the view a
// division at a time.
TEST_F(GraphForm, TabReachesTheScrollBarAndTheArrowKeysMoveIt) {
  Calculate(0);
  bool opened = false;
  OpenGraph(owner, [&](frmTRGRA& w) {
    opened = true;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    QTest::mouseClick(w.CmbXDiv->lineEdit(), Qt::LeftButton);
    QTest::keyClick(w.CmbXDiv, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(w.CmbXDiv, QStringLiteral("0.2"));
    QTest::keyClick(w.CmbXDiv, Qt::Key_Return);
    QApplication::processEvents();
    ASSERT_EQ(QTNMAIN::gGraphUserStep, 0.2);
    ASSERT_GT(w.HScroll1->maximum(), 1);

    w.cmdQUIT->setFocus();
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.cmdQUIT);
    QTest::keyClick(w.cmdQUIT, Qt::Key_Tab);
    QApplication::processEvents();
    ASSERT_EQ(QApplication::focusWidget(), w.HScroll1);
    // Right and Down move the view on, Left and Up back.
    QTest::keyClick(w.HScroll1, Qt::Key_Right);
    QTest::keyClick(w.HScroll1, Qt::Key_Down);
    QTest::keyClick(w.HScroll1, Qt::Key_Right);
    QApplication::processEvents();
    EXPECT_EQ(w.HScroll1->value(), 3);
    QTest::keyClick(w.HScroll1, Qt::Key_Up);
    QApplication::processEvents();
    EXPECT_EQ(w.HScroll1->value(), 2);
    EXPECT_EQ(w.lblWSCAL[0]->text().toStdString(), "0.4");
    QTest::keyClick(w.HScroll1, Qt::Key_Left);
    QApplication::processEvents();
    EXPECT_EQ(w.HScroll1->value(), 1);
    EXPECT_EQ(w.lblWSCAL[0]->text().toStdString(), "0.2");
    EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), "0.4");
    EXPECT_TRUE(w.isVisible());
    SaveGrab(w, "graph-window-scroll-bar-by-keys");

    QTest::keyClick(w.HScroll1, Qt::Key_Tab);
    QApplication::processEvents();
    EXPECT_EQ(QApplication::focusWidget(), w.CmbXDiv);
    // Leaving the bar for the box changed neither the step nor the view.
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.2);
    EXPECT_EQ(w.HScroll1->value(), 1);
  });
  ASSERT_TRUE(opened);
  for (const auto& b : ui.boxes) ADD_FAILURE() << b.text;
}

// After a refused time per division the window goes on as it was: the box
// shows the time per division the graph is drawn with, its list opens at that
// value, and the scroll bar's arrows scroll that scale.
TEST_F(GraphForm, ARefusedTimePerDivisionKeepsTheScaleTheBoxAndTheScrollBar) {
  Calculate(0);
  bool opened = false;
  OpenGraph(owner, [&](frmTRGRA& w) {
    opened = true;
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    const auto type = [&](const char* text) {
      QTest::mouseClick(w.CmbXDiv->lineEdit(), Qt::LeftButton);
      QTest::keyClick(w.CmbXDiv, Qt::Key_A, Qt::ControlModifier);
      QTest::keyClicks(w.CmbXDiv, QString::fromLatin1(text));
      QTest::keyClick(w.CmbXDiv, Qt::Key_Return);
      QApplication::processEvents();
    };
    type("0.2");
    ASSERT_EQ(QTNMAIN::gGraphUserStep, 0.2);
    ASSERT_GT(w.HScroll1->maximum(), 1);
    type("0.0001");
    EXPECT_FALSE(w.statusLine->text().isEmpty());
    EXPECT_EQ(w.CmbXDiv->currentText().toStdString(), "0.2");
    EXPECT_EQ(w.CmbXDiv->itemText(w.CmbXDiv->currentIndex()).toStdString(), "0.2");
    EXPECT_EQ(QTNMAIN::gGraphUserStep, 0.2);
    EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), "0.2");
    SaveGrab(w, "graph-window-refused-keeps-scale");
    // The arrow of the scroll bar moves the view a division on.
    EXPECT_TRUE(w.HScroll1->isEnabled());
    QTest::mouseClick(w.HScroll1, Qt::LeftButton, Qt::NoModifier,
                      QPoint(w.HScroll1->width() - 4, w.HScroll1->height() / 2));
    QApplication::processEvents();
    EXPECT_EQ(w.HScroll1->value(), 1);
    EXPECT_EQ(w.lblWSCAL[0]->text().toStdString(), "0.2");
    EXPECT_EQ(w.lblWSCAL[1]->text().toStdString(), "0.4");
    SaveGrab(w, "graph-window-scrolled-after-refusal");
    // The list opens at the value shown.
    w.CmbXDiv->showPopup();
    QApplication::processEvents();
    EXPECT_EQ(w.CmbXDiv->view()->currentIndex().data().toString().toStdString(), "0.2");
    w.CmbXDiv->hidePopup();
  });
  EXPECT_TRUE(opened);
  for (const auto& b : ui.boxes) ADD_FAILURE() << b.text;
}

// The default horizontal ball screw moves out and back: the editor's preview
// shows both constant-speed parts (the return one below the zero line, not on
// the frame's edge).
TEST_F(GraphForm, TheEditorPreviewOfTheDefaultBallScrewShowsTheReturnMove) {
  Calculate(0);
  ASSERT_LT(rt::ToNumber(QTNMAIN::CurrentRecord()->PosDist[1]), 0);
  bool opened = false;
  testing_support::WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* w) {
    opened = true;
    QApplication::processEvents();
    if (!w->cmdGRA->isEnabled()) testing_support::Press(w->cmdCALC);
    testing_support::Press(w->cmdGRA);
    const gfx::DisplayList& list = w->Model().Graph().list;
    const QImage image = w->PicGra->grab().toImage();
    const auto& pt = GRAPH::LastPlot();
    // Where a logical point of the preview lies on its picture.
    const auto pixel = [&](double x, double y) {
      return QPoint(static_cast<int>(x / list.Width() * image.width()),
                    static_cast<int>(y / std::abs(list.Height()) * image.height()));
    };
    const auto blackNear = [&](QPoint p) {
      for (int dy = -2; dy <= 2; ++dy)
        for (int dx = -2; dx <= 2; ++dx) {
          const QPoint q(std::clamp(p.x() + dx, 0, image.width() - 1),
                         std::clamp(p.y() + dy, 0, image.height() - 1));
          if (image.pixelColor(q).lightness() < 60) return true;
        }
      return false;
    };
    EXPECT_TRUE(blackNear(pixel((pt.x[2] + pt.x[3]) / 2, pt.speedY[2]))) << "out";
    EXPECT_GT(pt.speedY[7], std::abs(list.Height()) / 2);
    EXPECT_TRUE(blackNear(pixel((pt.x[7] + pt.x[8]) / 2, pt.speedY[7]))) << "back";
    SaveGrab(*w, "pattern_editor_preview_ball_screw");
    testing_support::Press(w->cmdOK[1]);
  });
  FormCtrls::ShowPosPatternForm(platform::ToRef(&owner));
  EXPECT_TRUE(opened);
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
