// The road through the program: the default horizontal ball screw's pattern
// button opens the positioning editor, a new pattern is entered and solved,
// OK stores it, and the main window's Calculate sizes the axis on it.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <array>
#include <regex>

#include "app/prj_manager.h"
#include "app/qt/status_line.h"
#include "calc/state/calc_context.h"
#include "calc/state/pattern_state.h"
#include "calc/state/run_results.h"
#include "data/mech_record.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/number_text.h"
#include "services/lang_texts.h"
#include "support/main_window_env_qt.h"
#include "support/screenshots_qt.h"
#include "support/stand_in_launchers.h"
#include "support/when_modal.h"
#include "ui/main/qt/main_window.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/qt/form_ctrls.h"

namespace {

using editors::PosCol;

class PatternRoad : public testing_support::MainWindowTest {
 protected:
  // The main window whose pattern button opens the real editor.
  uimain::frmMAIN& OpenWithEditor() {
    FormCtrls::Launchers l = testing_support::StandInLaunchers();
    l.ShowPosPatternForm = [](platform::WindowRef owner) {
      return FormCtrls::ShowPosPatternForm(owner);
    };
    window = std::make_unique<uimain::frmMAIN>(l, testing_support::ManagerOn(KALVE_SYSDATA));
    window->show();
    window->Activate();
    EXPECT_TRUE(testing_support::ShowActive(window.get()));
    return *window;
  }
};

void TypeInto(QLineEdit* e, const char* text) {
  QTest::mouseClick(e, Qt::LeftButton);
  QApplication::processEvents();
  e->selectAll();
  QTest::keyClicks(e, QString::fromLatin1(text));
}

TEST_F(PatternRoad, APatternEnteredInTheEditorIsSizedByTheMainWindow) {
  uimain::frmMAIN& w = OpenWithEditor();
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  // A load of 60 kg (typed into the parameter list by the user).
  QTNMAIN::gMechData[0].ParamText[0] = "60";
  bool solved = false;
  testing_support::WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
    QTest::mouseClick(e->cmdCLR, Qt::LeftButton);  // the question is answered Yes
    QApplication::processEvents();
    auto cell = [e](PosCol c, int row) {
      return e->cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
    };
    TypeInto(cell(PosCol::Dstan, 0), "200");
    TypeInto(cell(PosCol::Posi, 0), "0.65");
    TypeInto(cell(PosCol::Dwell, 0), "0.5");
    TypeInto(cell(PosCol::Dstan, 1), "-200");
    TypeInto(cell(PosCol::Posi, 1), "0.65");
    QTest::mouseClick(e->cmdCALC, Qt::LeftButton);
    QApplication::processEvents();
    solved = QTNMAIN::gPosPattern.gPosCalcDone == 1;
    EXPECT_TRUE(solved);
    EXPECT_EQ(cell(PosCol::Send, 1)->palette().color(QPalette::Base), QColor(0, 255, 255));
    testing_support::SaveGrab(*e, "pattern_road_editor");
    QTest::mouseClick(e->cmdOK[0], Qt::LeftButton);
  });
  w.cmdICHI->click();
  ASSERT_TRUE(solved);
  const MechRecord& r = QTNMAIN::gMechData[0];
  EXPECT_EQ(r.PosDist[0], "200.000");
  EXPECT_EQ(r.PosDist[1], "-200.000");
  EXPECT_EQ(r.PosPatternDone, 1);
  ASSERT_TRUE(w.cmdRES->isEnabled());
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_FALSE(MSIZCAL::gSelMotorName.empty());
  EXPECT_NE(Caption(w.lblRESULT[1]).find(MSIZCAL::gSelMotorName), std::string::npos);
  testing_support::SaveGrab(w, "pattern_road_sized");
}

// The first number of a result caption.
double FirstNumber(const std::string& text) {
  std::smatch m;
  static const std::regex number("-?[0-9]+(\\.[0-9]+)?");
  return std::regex_search(text, m, number) ? rt::Val(m.str()) : -1;
}

// The same pattern sized once with its speeds in mm/s and once after the
// editor's graph unit switched it to m/min: the speed unit is only how the
// pattern is shown, so the motor and its judgement ratios are the same.
TEST_F(PatternRoad, APatternSwitchedToAnotherSpeedUnitSizesTheSame) {
  uimain::frmMAIN& w = OpenWithEditor();
  QTNMAIN::gMechData[0].ParamText[0] = "60";
  testing_support::WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
    QTest::mouseClick(e->cmdCLR, Qt::LeftButton);
    QApplication::processEvents();
    auto cell = [e](PosCol c, int row) {
      return e->cells[static_cast<std::size_t>(row)][static_cast<std::size_t>(c)];
    };
    TypeInto(cell(PosCol::Dstan, 0), "250");
    TypeInto(cell(PosCol::Posi, 0), "0.7");
    TypeInto(cell(PosCol::Dwell, 0), "0.4");
    TypeInto(cell(PosCol::Dstan, 1), "-250");
    TypeInto(cell(PosCol::Posi, 1), "0.7");
    TypeInto(cell(PosCol::Dwell, 1), "0.4");
    QTest::mouseClick(e->cmdCALC, Qt::LeftButton);
    QApplication::processEvents();
    QTest::mouseClick(e->cmdOK[0], Qt::LeftButton);
  });
  w.cmdICHI->click();
  ASSERT_EQ(QTNMAIN::gMechData[0].PosPatternDone, 1);
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  const std::string motor = MSIZCAL::gSelMotorName;
  const std::array<int, 4> ratios{7, 11, 15, 19};
  std::array<double, 4> before{};
  for (std::size_t i = 0; i < ratios.size(); ++i)
    before[i] = FirstNumber(Caption(w.lblRESULT[static_cast<std::size_t>(ratios[i])]));

  testing_support::WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
    // Opened solved: the graph is shown and its unit can be chosen.
    ASSERT_TRUE(e->cmbSPGRA->isEnabled());
    e->cmbSPGRA->setCurrentIndex(2);
    emit e->cmbSPGRA->activated(2);
    QApplication::processEvents();
    EXPECT_EQ(e->cmbSPTAB->currentIndex(), 2);
    // A speed whose m/min text is not exact needs the pattern solved again.
    if (!e->cmdGRA->isEnabled()) QTest::mouseClick(e->cmdCALC, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 1);
    testing_support::SaveGrab(*e, "pattern_road_editor_m_per_min");
    QTest::mouseClick(e->cmdOK[0], Qt::LeftButton);
  });
  w.cmdICHI->click();
  EXPECT_EQ(QTNMAIN::gMechData[0].PosSpeedUnit, 2);
  ASSERT_EQ(QTNMAIN::gMechData[0].PosPatternDone, 1);
  w.cmdRES->click();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  EXPECT_EQ(MSIZCAL::gSelMotorName, motor);
  for (std::size_t i = 0; i < ratios.size(); ++i) {
    const double now = FirstNumber(Caption(w.lblRESULT[static_cast<std::size_t>(ratios[i])]));
    EXPECT_NEAR(now, before[i], 0.01 * std::max(1.0, before[i])) << "result row " << ratios[i];
  }
  testing_support::SaveGrab(w, "pattern_road_sized_m_per_min");
}

// Kind 10 in its own unit travels in degrees: in SI and in inch the editor's
// guide line gives the feed speed at the motor's rated speed in deg/min, and
// the preview offers deg/min alone.
TEST_F(PatternRoad, KindTenInDegreesGuidesAndDrawsInDegreesPerMinute) {
  uimain::frmMAIN& w = OpenWithEditor();
  QComboBox* kinds = w.lstMODE[0];
  for (int i = 0; i < kinds->count(); ++i)
    if (kinds->itemData(i).toInt() == 10) {
      kinds->setCurrentIndex(i);
      emit kinds->activated(i);
    }
  QApplication::processEvents();
  ASSERT_EQ(QTNMAIN::gMechKind, 10);
  MechRecord& r = QTNMAIN::gMechData[10];
  r.ParamUnit[8] = 1;
  r.PosSpeedUnit = r.PosGraphUnit = 4;
  const std::string degrees = QTNMAIN::gPrjManager->Langs(3122);
  for (const bool inch : {false, true}) {
    SCOPED_TRACE(inch ? "inch" : "SI");
    if (inch) {
      w.mnuSIInch[2]->trigger();
      QApplication::processEvents();
      ASSERT_EQ(r.UnitSystem, 2);
    }
    bool shown = false;
    testing_support::WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
      shown = true;
      QApplication::processEvents();
      const std::string guide = e->statusLine->text().toStdString();
      EXPECT_NE(guide.find(QTNMAIN::gPrjManager->Langs(3103)), std::string::npos) << guide;
      EXPECT_EQ(guide.substr(guide.size() - degrees.size()), degrees) << guide;
      QTest::mouseClick(e->cmdCALC, Qt::LeftButton);
      QApplication::processEvents();
      EXPECT_EQ(QTNMAIN::gPosPattern.gPosCalcDone, 1);
      // (The editor closes whatever the checks find.)
      EXPECT_EQ(e->cmbSPGRA->count(), 1);
      EXPECT_EQ(e->cmbSPGRA->itemText(0).toStdString(), QTNMAIN::gPrjManager->Langs(1268));
      EXPECT_TRUE(e->cmbSPGRA->isEnabled());
      testing_support::SaveGrab(
          *e, inch ? "pattern_road_kind10_degrees_inch" : "pattern_road_kind10_degrees_si");
      QTest::mouseClick(e->cmdOK[1], Qt::LeftButton);
    });
    w.cmdICHI->click();
    EXPECT_TRUE(shown);
  }
}

}  // namespace
