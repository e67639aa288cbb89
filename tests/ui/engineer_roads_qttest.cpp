// Roads an engineer takes through the program, on the real windows over the
// shipped data folder: a machine described in the parameter list, sized,
// its results read in the result panel, the graph window, the formula list
// and the printed pages, saved and opened again, switched between SI and
// inch; and the ways back: Cancel in each dialog, a wrong number typed, a
// damaged file opened. Grabs go to build/screenshots/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QLocale>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTreeWidget>
#include <clocale>
#include <fstream>
#include <functional>
#include <memory>
#include <sstream>
#include <tuple>

#include "app/prj_manager.h"
#include "app/qt/load_check_form.h"
#include "app/qt/title_form.h"
#include "calc/state/calc_context.h"
#include "calc/state/run_results.h"
#include "data/mech_record.h"
#include "platform/page_recording.h"
#include "platform/print_service.h"
#include "platform/qt/qt_desktop.h"
#include "platform/qt/qt_page_canvas.h"
#include "platform/qt/qt_user_interface.h"
#include "print/page_graph.h"
#include "print/qt/frm_print.h"
#include "results/qt/calc_sheet_form.h"
#include "results/qt/graph_form.h"
#include "runtime/number_text.h"
#include "services/lang_texts.h"
#include "support/comma_locale.h"
#include "support/main_window_road_qt.h"
#include "support/paper_preview_qt.h"
#include "support/pdf_qt.h"
#include "support/screenshots_qt.h"
#include "support/temp_dir.h"
#include "support/when_modal.h"
#include "tools/qt/gear_calc_form.h"
#include "ui/main/qt/main_window.h"
#include "ui/pattern/qt/frm_ichi.h"
#include "ui/qt/form_ctrls.h"
#include "ui/select/qt/series_select_window.h"

namespace {

using testing_support::CheckSheets;
using testing_support::SaveGrab;
using testing_support::WhenModalOf;
using uimain::frmMAIN;

using testing_support::PaperPreview;

class EngineerRoad : public testing_support::MainWindowRoad {
 protected:
  void Setting(const std::string& name, const std::string& value) {
    settings.Put(platform::SettingsRoot::MachineWide, app::kSettingsKey, name, value);
  }
  std::string RowValue(int row) {
    return W().lstDAT->topLevelItem(row)->text(2).trimmed().toStdString();
  }
  std::string RowUnit(int row) {
    return W().lstDAT->topLevelItem(row)->text(3).trimmed().toStdString();
  }
  std::string Rows() {
    std::string all;
    for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i) {
      const QTreeWidgetItem* it = W().lstDAT->topLevelItem(i);
      for (int c = 0; c < 4; ++c) all += it->text(c).toStdString() + " | ";
      all += "\n";
    }
    return all;
  }

  std::vector<std::string> ResultTexts() {
    std::vector<std::string> texts;
    for (QLabel* l : W().lblRESULT) texts.push_back(l->text().toStdString());
    return texts;
  }

  // The formula list as the calculation-process window shows it.
  std::vector<std::string> FormulaList(const std::string& grab) {
    std::vector<std::string> lines;
    bool shown = false;
    WhenModalOf<results::frmCAL>([&](results::frmCAL* f) {
      shown = true;
      for (int i = 0; i < f->lstCAL->count(); ++i)
        lines.push_back(f->lstCAL->item(i)->text().toStdString());
      SaveGrab(*f, grab);
      QTest::mouseClick(f->cmdQUIT, Qt::LeftButton);
    });
    QTest::mouseClick(W().cmdPROCS, Qt::LeftButton);
    EXPECT_TRUE(shown);
    return lines;
  }

  // The graph window's labels (caption, axis titles, scale texts).
  std::vector<std::string> GraphLabels(const std::string& grab) {
    std::vector<std::string> labels;
    bool shown = false;
    WhenModalOf<results::frmTRGRA>([&](results::frmTRGRA* g) {
      shown = true;
      QApplication::processEvents();
      for (QLabel* l : g->lblGRA) labels.push_back(l->text().toStdString());
      for (QLabel* l : g->lblHSCAL) labels.push_back(l->text().toStdString());
      for (QLabel* l : g->lblWSCAL) labels.push_back(l->text().toStdString());
      EXPECT_GT(g->Drawing().Items().size(), 10u);
      SaveGrab(*g, grab);
      QTest::mouseClick(g->cmdQUIT, Qt::LeftButton);
    });
    QTest::mouseClick(W().cmdGRAPH, Qt::LeftButton);
    EXPECT_TRUE(shown);
    return labels;
  }

  // File > Print with the boxes `chosen` ticked, OK.
  void Print(const std::vector<int>& chosen) {
    bool shown = false;
    WhenModalOf<printing::frmPRINT>([&](printing::frmPRINT* f) {
      shown = true;
      for (std::size_t box = 0; box < f->chkPRISEL.size(); ++box) {
        const bool wanted =
            std::find(chosen.begin(), chosen.end(), static_cast<int>(box)) != chosen.end();
        if (f->chkPRISEL[box]->isEnabled() && f->chkPRISEL[box]->isChecked() != wanted)
          f->chkPRISEL[box]->click();
      }
      f->cmdOK->click();
      // A print that failed leaves the dialog open for another try.
      if (f->isVisible()) {
        printDialogStayed = true;
        f->cmdQUIT->click();
      }
    });
    W().mnuPRIMENU->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(shown);
  }

  void SaveAs(const std::string& path) {
    dialogs.Pick(path);
    W().mnuSAVEKDF->trigger();
    QApplication::processEvents();
  }
  void OpenFile(const std::string& path) {
    dialogs.Pick(path);
    W().mnuLOADKDF->trigger();
    QApplication::processEvents();
  }

  bool printDialogStayed = false;

  std::string BoxTexts() {
    std::string all;
    for (const auto& b : ui.boxes) all += "[" + b.title + "] " + b.text + "\n";
    return all;
  }
};

bool Contains(const std::vector<std::string>& lines, const std::string& part) {
  for (const auto& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

std::string Join(const std::vector<std::string>& lines) {
  std::string all;
  for (const auto& l : lines) all += l + "\n";
  return all;
}

std::string FileText(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

// The horizontal ball screw: a heavier table typed in, sized, read in every
// window, printed, saved and opened again.
TEST_F(EngineerRoad, BallScrewSizedReadPrintedSavedAndOpenedAgain) {
  Start();
  ASSERT_EQ(QTNMAIN::gMechKind, 0);
  SaveGrab(W(), "road_start");
  std::cerr << Rows();
  const int mass = Row("mass");
  ASSERT_GE(mass, 0) << Rows();
  TypeValue(mass, "120");
  EXPECT_EQ(Rec().ParamText[0], "120") << BoxTexts();
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  SaveGrab(W(), "road_ball_screw_sized");
  std::cerr << Join(ResultTexts());
  const std::vector<std::string> results = ResultTexts();
  EXPECT_NE(results[1].find(MSIZCAL::gSelMotorName), std::string::npos);

  const std::vector<std::string> sheet = FormulaList("road_ball_screw_formulas");
  EXPECT_FALSE(sheet.empty());
  std::cerr << Join(sheet);
  EXPECT_TRUE(Contains(sheet, "=      0.456 [N·m]"));
  const std::vector<std::string> graph = GraphLabels("road_ball_screw_graph");
  std::cerr << Join(graph);

  // Printed to a PDF file through the Qt printer, and once more for a look.
  testing_support::TempDir dir;
  {
    const QString pdf = QString::fromStdString(dir.Path() + "axis.pdf");
    testing_support::PdfPrinting printing(pdf);
    Print({1, 2, 3});
    EXPECT_GE(testing_support::PdfPages(pdf), 3) << BoxTexts();
  }
  {
    PaperPreview preview;
    Print({0, 1, 2, 3});
    EXPECT_GE(preview.pages.size(), 6u);
    CheckSheets(preview, "road_ball_screw");
    // Every page carries its number at its top; each page of the detailed
    // report starts with its number and a heading of the report.
    const std::vector<std::string> headings = {"  [" + Msg(215) + "]", Msg(1371), Msg(1294)};
    bool report = false;
    for (std::size_t p = 0; p < preview.pages.size(); ++p) {
      SCOPED_TRACE("page " + std::to_string(p + 1));
      const auto texts = testing_support::TopDownTexts(preview.pages[p]);
      ASSERT_GE(texts.size(), 3u);
      const std::string number =
          p + 1 < 10 ? "Page. " + std::to_string(p + 1) : "Page." + std::to_string(p + 1);
      EXPECT_TRUE(texts[0] == number || texts[1] == number) << texts[0] << " / " << texts[1];
      report = report || texts[0] == headings[0];
      if (!report) continue;
      EXPECT_TRUE(std::any_of(texts.begin(), texts.begin() + 3,
                              [&](const std::string& t) {
                                return std::find(headings.begin(), headings.end(), t) !=
                                       headings.end();
                              }))
          << texts[0] << " / " << texts[1] << " / " << texts[2];
    }
    EXPECT_TRUE(report);
    EXPECT_EQ(preview.titles, std::vector<std::string>{Text(1012) + ", " + Text(1013) + ", " +
                                                       Text(1014) + ", " + Text(1015)});
  }

  const std::string file = dir.Path() + "table.KDF";
  SaveAs(file);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(file))) << BoxTexts();
  const std::vector<std::string> rows = [&] {
    std::vector<std::string> r;
    for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i) r.push_back(RowValue(i));
    return r;
  }();
  // Another machine in between, then the file again.
  ChooseKind(2);
  OpenFile(file);
  EXPECT_EQ(QTNMAIN::gMechKind, 0) << BoxTexts();
  for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i) EXPECT_EQ(RowValue(i), rows[i]) << i;
  EXPECT_EQ(ResultTexts(), results);
  SaveGrab(W(), "road_ball_screw_reopened");
}

// The rack and pinion in both unit systems: sized in SI, switched to inch
// (the rows converted, the results cleared), sized again, read in the
// formula list and the graph, and switched back without a value drifting.
// The reduction-ratio calculator from the Tools menu: 20 teeth on the
// motor's gear and 60 on the load's are a reduction to a third, shown as the
// row "1/n" reads it, written into the row as shown, and calculated as one:
// a motor revolution moves the load a third as far as the direct drive's.
TEST_F(EngineerRoad, TheRatioCalculatorWritesAReductionIntoItsRow) {
  Start();
  const int row = Row("Reduction ratio");
  ASSERT_GE(row, 0) << Rows();
  TypeValue(row, "1");
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  const double direct = MSIZCAL::gCalcRaw[0];
  ASSERT_GT(direct, 0);

  bool shown = false;
  WhenModalOf<tools::frmGENCAL>([&](tools::frmGENCAL* f) {
    shown = true;
    QTest::keyClicks(f->txtDSET[0], QStringLiteral("20"));  // MOTOR
    QTest::keyClicks(f->txtDSET[1], QStringLiteral("60"));  // LOAD
    QTest::mouseClick(f->cmdGCAL[0], Qt::LeftButton);
    EXPECT_EQ(f->lblCALC->text(), QStringLiteral(" 1/3.0000"));
    SaveGrab(*f, "road_ratio_calculator");
    QTest::mouseClick(f->cmdGCAL[1], Qt::LeftButton);
  });
  W().mnuDECELERATE->trigger();
  QApplication::processEvents();
  ASSERT_TRUE(shown);
  EXPECT_EQ(RowValue(row), "20/60");
  W().lstDAT->scrollToItem(W().lstDAT->topLevelItem(row));
  SaveGrab(W(), "road_ratio_transferred");
  // Three times the motor speed is more than this machine's motors run: the
  // run says so, and its travel a revolution is the third.
  Calculate();
  EXPECT_NEAR(MSIZCAL::gCalcRaw[0], direct / 3, direct * 1e-9) << BoxTexts();
}

TEST_F(EngineerRoad, RackAndPinionThroughInchAndBack) {
  Setting("Unit", "1");
  Start();
  ChooseKind(2);
  ASSERT_EQ(QTNMAIN::gMechKind, 2);
  std::cerr << Rows();
  const int mass = Row("mass");
  TypeValue(mass, "45");
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  const std::vector<std::string> si = ResultTexts();
  std::cerr << Join(si);
  SaveGrab(W(), "road_rack_si");
  std::vector<std::string> siRows, siUnits;
  for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i) {
    siRows.push_back(RowValue(i));
    siUnits.push_back(RowUnit(i));
  }

  W().mnuSIInch[2]->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Rec().UnitSystem, 2) << BoxTexts();
  std::cerr << Rows();
  EXPECT_EQ(RowUnit(mass), "lb");
  EXPECT_NEAR(rt::Val(RowValue(mass)), 45 / 0.45359237, 0.01);
  EXPECT_FALSE(W().cmdGRAPH->isEnabled());
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  SaveGrab(W(), "road_rack_inch");
  const std::vector<std::string> inch = ResultTexts();
  std::cerr << Join(inch);
  // The same motor and amplifier in either system.
  EXPECT_EQ(inch[1], si[1]);
  EXPECT_EQ(inch[3], si[3]);
  const std::vector<std::string> sheet = FormulaList("road_rack_inch_formulas");
  std::cerr << Join(sheet);
  const std::vector<std::string> graph = GraphLabels("road_rack_inch_graph");
  std::cerr << Join(graph);
  // The torque axis in the unit of its values, the result panel's.
  EXPECT_EQ(graph[3], "[lbf·ft]");
  EXPECT_EQ(inch[10], "[lbf·ft]");

  W().mnuSIInch[0]->trigger();
  QApplication::processEvents();
  ASSERT_EQ(Rec().UnitSystem, 0);
  for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i) {
    EXPECT_EQ(RowValue(i), siRows[i]) << i;
    EXPECT_EQ(RowUnit(i), siUnits[i]) << i;
  }
  Calculate();
  EXPECT_EQ(ResultTexts(), si);
}

// Every dialog left with Cancel keeps the machine as it was.
TEST_F(EngineerRoad, CancelInEachDialogKeepsEverything) {
  Start();
  ChooseKind(5);
  ASSERT_EQ(QTNMAIN::gMechKind, 5);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  SaveGrab(W(), "road_conveyor_sized");
  ui.boxes.clear();
  const MechRecord before = Rec();
  const std::string rows = Rows();
  const std::vector<std::string> results = ResultTexts();
  const std::string caption = W().windowTitle().toStdString();
  const std::string series = W().lblSERIES[1]->text().toStdString();
  auto same = [&](const char* after) {
    SCOPED_TRACE(after);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(ResultTexts(), results);
    EXPECT_EQ(W().windowTitle().toStdString(), caption);
    EXPECT_EQ(W().lblSERIES[1]->text().toStdString(), series);
    EXPECT_EQ(Rec().ParamText, before.ParamText);
    EXPECT_EQ(Rec().ResultMotor, before.ResultMotor);
    EXPECT_TRUE(W().cmdGRAPH->isEnabled());
  };

  testing_support::WhenModalOf<uiselect::frmAMSELECT>(
      [](uiselect::frmAMSELECT* f) { QTest::mouseClick(f->cmdCANCEL, Qt::LeftButton); });
  QTest::mouseClick(W().cmdAMP, Qt::LeftButton);
  same("amplifier series");
  testing_support::WhenModalOf<uiselect::frmAMSELECT>(
      [](uiselect::frmAMSELECT* f) { QTest::mouseClick(f->cmdCANCEL, Qt::LeftButton); });
  QTest::mouseClick(W().cmdMOT, Qt::LeftButton);
  same("motor series");

  bool printShown = false;
  WhenModalOf<printing::frmPRINT>([&](printing::frmPRINT* f) {
    printShown = true;
    f->cmdQUIT->click();
  });
  W().mnuPRIMENU->trigger();
  EXPECT_TRUE(printShown);
  same("print");

  bool titleShown = false;
  WhenModalOf<app::frmTITL>([&](app::frmTITL* f) {
    titleShown = true;
    f->txtTITLE->setText(QStringLiteral("Not this"));
    f->cmdBUTTON[1]->click();
  });
  W().mnuTITLE->trigger();
  EXPECT_TRUE(titleShown);
  same("title");

  dialogs.Cancel();
  W().mnuSAVEKDF->trigger();
  same("save");
  dialogs.Cancel();
  W().mnuLOADKDF->trigger();
  same("open");
  EXPECT_TRUE(ui.boxes.empty()) << BoxTexts();
  SaveGrab(W(), "road_conveyor_after_cancels");
}

// A pattern changed in the editor and then cancelled keeps the pattern and
// the results of the vertical ball screw.
TEST_F(EngineerRoad, CancelInThePatternEditorKeepsThePatternAndTheResults) {
  Start();
  ChooseKind(1);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  const MechRecord before = Rec();
  const std::vector<std::string> results = ResultTexts();
  bool shown = false;
  WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
    shown = true;
    QLineEdit* cell = e->cells[0][static_cast<std::size_t>(editors::PosCol::Dstan)];
    QTest::mouseClick(cell, Qt::LeftButton);
    cell->selectAll();
    QTest::keyClicks(cell, QStringLiteral("999"));
    SaveGrab(*e, "road_vertical_pattern_typed");
    QTest::mouseClick(e->cmdOK[1], Qt::LeftButton);
  });
  QTest::mouseClick(W().cmdICHI, Qt::LeftButton);
  EXPECT_TRUE(shown);
  EXPECT_EQ(Rec().PosDist, before.PosDist);
  EXPECT_EQ(Rec().PosPatternDone, before.PosPatternDone);
  EXPECT_EQ(ResultTexts(), results);
  EXPECT_TRUE(W().cmdGRAPH->isEnabled());
}

// A torque-given drive whose base torque no motor of its series can drive:
// the advice names the check that turned the motors away, the status bar
// holds the cause the failure box points to, and the panel shows the load's
// values without the ratios of a motor it names nowhere.
TEST_F(EngineerRoad, ADriveNoMotorCanDriveIsToldWhy) {
  Start();
  ChooseKind(10);
  ASSERT_EQ(QTNMAIN::gMechKind, 10);
  const int base = Row("Base torque");
  for (const auto& [torque, cause, grab] :
       {std::tuple<const char*, int, const char*>{"12", 942, "road_torque_given_no_motor"},
        {"5", 954, "road_torque_given_overloaded"}}) {
    SCOPED_TRACE(torque);
    TypeValue(base, torque);
    Calculate();
    std::cerr << BoxTexts() << Join(ResultTexts());
    ASSERT_EQ(MSIZCAL::gCalcError, 1) << BoxTexts();
    ASSERT_EQ(ui.boxes.size(), 2u) << BoxTexts();
    EXPECT_EQ(ui.boxes[0].text.rfind(Msg(cause) + "\n", 0), 0u) << ui.boxes[0].text;
    EXPECT_EQ(ui.boxes[1].text, Msg(404) + "\n" + Msg(405));
    EXPECT_EQ(W().lblSTARTUS->text().trimmed().toStdString(), Msg(cause));
    EXPECT_TRUE(W().lblRESULT[1]->text().isEmpty());
    EXPECT_FALSE(W().lblRESULT[5]->text().isEmpty());
    for (int label : {7, 11, 15, 19})
      EXPECT_TRUE(W().lblRESULT[static_cast<std::size_t>(label)]->text().isEmpty())
          << label << " " << W().lblRESULT[static_cast<std::size_t>(label)]->text().toStdString();
    EXPECT_TRUE(W().cmdRES->isEnabled());
    SaveGrab(W(), grab);
  }
}

// "Acceleration" ticked and a value typed: the stored pattern's ramps follow
// the acceleration it was solved with, so Calculate refuses with the pattern
// hint and keeps the results until the editor has solved the pattern with
// the value shown; then it calculates with it.
TEST_F(EngineerRoad, AnAccelerationTypedIsCalculatedOnceThePatternIsSolvedWithIt) {
  Start();
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  const std::vector<std::string> results = ResultTexts();
  QTest::mouseClick(W().chkICHI, Qt::LeftButton);
  ASSERT_TRUE(W().chkICHI->isChecked());
  ASSERT_TRUE(W().txtICHI->isVisible());
  W().txtICHI->selectAll();
  QTest::keyClicks(W().txtICHI, QStringLiteral("20000"));
  Calculate();
  EXPECT_TRUE(ui.boxes.empty()) << BoxTexts();
  EXPECT_EQ(W().lblSTARTUS->text().trimmed().toStdString(), Text(3095));
  EXPECT_EQ(ResultTexts(), results);
  SaveGrab(W(), "road_acceleration_refused");

  bool shown = false;
  WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
    shown = true;
    QTest::mouseClick(e->cmdCALC, Qt::LeftButton);
    QApplication::processEvents();
    SaveGrab(*e, "road_acceleration_pattern");
    QTest::mouseClick(e->cmdOK[0], Qt::LeftButton);
  });
  QTest::mouseClick(W().cmdICHI, Qt::LeftButton);
  ASSERT_TRUE(shown);
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  ASSERT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ui.boxes.back().title, Msg(403));
  std::cerr << Join(results) << Join(ResultTexts());
  EXPECT_NE(ResultTexts(), results);
  // 400 mm/s at 20000 mm/s²: ramps of 0.02 s.
  EXPECT_EQ(Rec().PosAccTime[0], "0.020");
  EXPECT_EQ(Rec().PosDecTime[0], "0.020");
  SaveGrab(W(), "road_acceleration_solved");
}

// What an engineer sees and keeps of one session, with "." for the decimal
// separator wherever the desktop showed its own.
struct DesktopSession {
  std::vector<std::string> rows, results, graph, sheet, pages;
  std::string file;      // the saved bytes
  std::string reopened;  // the rows after opening the other desktop's file
};

std::vector<std::string> WithPoints(std::vector<std::string> texts, char sep) {
  const auto digit = [](char c) { return c >= '0' && c <= '9'; };
  for (std::string& t : texts)
    for (std::size_t i = 1; i + 1 < t.size(); ++i)
      if (t[i] == sep && digit(t[i - 1]) && digit(t[i + 1])) t[i] = '.';
  return texts;
}

void ExpectSameTexts(const std::vector<std::string>& comma, const std::vector<std::string>& point,
                     const char* what) {
  SCOPED_TRACE(what);
  ASSERT_EQ(comma.size(), point.size());
  EXPECT_FALSE(point.empty());
  for (std::size_t i = 0; i < point.size(); ++i) EXPECT_EQ(comma[i], point[i]) << i;
}

// The C library in the locale "C" for the time of a session.
class CLocale {
 public:
  CLocale() : previous_(std::setlocale(LC_ALL, nullptr)) { std::setlocale(LC_ALL, "C"); }
  ~CLocale() { std::setlocale(LC_ALL, previous_.c_str()); }

 private:
  std::string previous_;
};

class CommaDesktop : public EngineerRoad {
 protected:
  void TearDown() override {
    EngineerRoad::TearDown();
    rt::ResetNumberText();
  }
  std::vector<std::string> ListRows() {
    std::vector<std::string> r;
    for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i) r.push_back(RowValue(i));
    return r;
  }
  // As the program starts: the decimal separator is the desktop's.
  void StartOn(char sep) {
    rt::SetDecimalSeparator(sep);
    Start();
  }
  // The default ball screw with a decimal mass and a decimal acceleration,
  // its pattern solved with it and a decimal dwell typed into the editor.
  void AccelerationTyped(char sep) {
    const std::string d(1, sep);
    TypeValue(Row("mass"), "120" + d + "5");
    EXPECT_EQ(Rec().ParamText[0], "120" + d + "5") << BoxTexts();
    QTest::mouseClick(W().chkICHI, Qt::LeftButton);
    W().txtICHI->selectAll();
    QTest::keyClicks(W().txtICHI, QString::fromStdString("1500" + d + "5"));
    Calculate();
    EXPECT_EQ(W().lblSTARTUS->text().trimmed().toStdString(), Text(3095));
    bool shown = false;
    WhenModalOf<patternqt::frmICHI>([&](patternqt::frmICHI* e) {
      shown = true;
      QLineEdit* dwell = e->cells[0][static_cast<std::size_t>(editors::PosCol::Dwell)];
      QTest::mouseClick(dwell, Qt::LeftButton);
      dwell->selectAll();
      QTest::keyClicks(dwell, QString::fromStdString("0" + d + "45"));
      QTest::mouseClick(e->cmdCALC, Qt::LeftButton);
      QApplication::processEvents();
      QTest::mouseClick(e->cmdOK[0], Qt::LeftButton);
    });
    QTest::mouseClick(W().cmdICHI, Qt::LeftButton);
    EXPECT_TRUE(shown);
    EXPECT_EQ(Rec().PosDwell[0], "0" + d + "450");
  }
  // The first row of the kind's list a little above its default, typed.
  void FirstRowTyped() {
    double v = 0;
    ASSERT_TRUE(rt::ParseLocaleNumber(Rec().ParamText[0], v)) << Rec().ParamText[0];
    TypeValue(0, rt::Format(v + 0.25, "0.00"));
  }
  // Sized, read in every window, printed and saved; then the file of the
  // other desktop opened.
  DesktopSession Size(char sep, const std::string& name, const std::string& file,
                      const std::string& other) {
    DesktopSession s;
    Calculate();
    EXPECT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
    EXPECT_NE(W().lblSTARTUS->text().trimmed().toStdString(), Text(3095)) << BoxTexts();
    SaveGrab(W(), name);
    s.rows = WithPoints(ListRows(), sep);
    s.results = WithPoints(ResultTexts(), sep);
    if (W().cmdGRAPH->isEnabled()) s.graph = WithPoints(GraphLabels(name + "_graph"), sep);
    s.sheet = WithPoints(FormulaList(name + "_formulas"), sep);
    {
      PaperPreview preview;
      Print({1, 2, 3});
      CheckSheets(preview, name, 2);
      for (const auto& page : preview.pages)
        for (const std::string& t : testing_support::TopDownTexts(page)) s.pages.push_back(t);
      s.pages = WithPoints(s.pages, sep);
    }
    SaveAs(file);
    s.file = FileText(file);
    if (!other.empty()) {
      OpenFile(other);
      s.reopened = Join(WithPoints(ListRows(), sep));
    }
    window.reset();
    ResetSession();
    testing_support::ProgramStartState();
    return s;
  }
  static void ExpectSame(const DesktopSession& comma, const DesktopSession& point) {
    ASSERT_FALSE(point.file.empty());
    EXPECT_EQ(comma.file, point.file);
    ExpectSameTexts(comma.rows, point.rows, "rows");
    ExpectSameTexts(comma.results, point.results, "results");
    ExpectSameTexts(comma.graph, point.graph, "graph");
    ExpectSameTexts(comma.sheet, point.sheet, "sheet");
    ExpectSameTexts(comma.pages, point.pages, "pages");
    // The point desktop's file on the comma desktop.
    EXPECT_EQ(comma.reopened, Join(point.rows));
  }
};

// A desktop whose locale writes a decimal comma: the engineer types and
// reads commas everywhere, and the files are those of a desktop that writes
// a point, byte for byte, each opening on the other with the same numbers.
TEST_F(CommaDesktop, AnAccelerationTypedWithACommaIsSolvedCalculatedAndSavedAsWithAPoint) {
  testing_support::TempDir dir;
  const std::string pointFile = dir.Path() + "point.KDF", commaFile = dir.Path() + "comma.KDF";
  DesktopSession point;
  {
    CLocale c;
    StartOn('.');
    AccelerationTyped('.');
    point = Size('.', "road_point_desktop", pointFile, "");
  }
  testing_support::CommaLocale comma;
  KALVE_REQUIRE_COMMA_LOCALE(comma);
  StartOn(',');
  AccelerationTyped(',');
  const DesktopSession onComma = Size(',', "road_comma_desktop", commaFile, pointFile);
  EXPECT_NE(point.file.find("\"120.5\""), std::string::npos);
  EXPECT_NE(point.file.find("1500.500\""), std::string::npos);
  ExpectSame(onComma, point);
  {
    CLocale c;
    StartOn('.');
    const DesktopSession again =
        Size('.', "road_point_desktop_again", dir.Path() + "again.KDF", commaFile);
    EXPECT_EQ(again.reopened, Join(point.rows));
  }
}

// Pulleys of 12.5 and 50 typed in the reduction-ratio calculator from the
// Tools menu, on either desktop: Transfer writes the ratio into its row as
// the row reads a typed fraction, and the run takes it, a quarter of the
// direct drive's travel a revolution.
TEST_F(CommaDesktop, ThePulleysRatioLandsInItsRowAndIsCalculated) {
  testing_support::CommaLocale comma;
  for (const char sep : {'.', ','}) {
    SCOPED_TRACE(std::string(1, sep));
    std::unique_ptr<CLocale> c;
    if (sep == ',') {
      KALVE_REQUIRE_COMMA_LOCALE(comma);
    } else {
      c = std::make_unique<CLocale>();
    }
    const std::string d(1, sep);
    StartOn(sep);
    const int row = Row("Reduction ratio");
    ASSERT_GE(row, 0) << Rows();
    TypeValue(row, "1");
    Calculate();
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
    const double direct = MSIZCAL::gCalcRaw[0];
    ASSERT_GT(direct, 0);

    bool shown = false;
    WhenModalOf<tools::frmGENCAL>([&](tools::frmGENCAL* f) {
      shown = true;
      QTest::mouseClick(f->txtDSET[2], Qt::LeftButton);  // the pulleys
      QTest::keyClicks(f->txtDSET[2], QString::fromStdString("12" + d + "5"));
      QTest::keyClicks(f->txtDSET[3], QStringLiteral("50"));
      QTest::mouseClick(f->cmdGCAL[0], Qt::LeftButton);
      EXPECT_EQ(f->lblCALC->text().toStdString(), " 1/4" + d + "0000");
      EXPECT_TRUE(f->cmdGCAL[1]->isEnabled());
      if (sep == ',') SaveGrab(*f, "road_ratio_pulleys_comma");
      QTest::mouseClick(f->cmdGCAL[1], Qt::LeftButton);
    });
    W().mnuDECELERATE->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(shown);
    EXPECT_EQ(RowValue(row), "12" + d + "5/50") << W().lblSTARTUS->text().toStdString();
    if (sep == ',') {
      W().lstDAT->scrollToItem(W().lstDAT->topLevelItem(row));
      SaveGrab(W(), "road_ratio_pulleys_transferred_comma");
    }
    Calculate();
    EXPECT_NEAR(MSIZCAL::gCalcRaw[0], direct / 4, direct * 1e-9) << BoxTexts();
    window.reset();
    ResetSession();
    testing_support::ProgramStartState();
  }
}

// Every kind the program offers, sized on both desktops alike.
class CommaDesktopKinds : public CommaDesktop, public ::testing::WithParamInterface<int> {};

TEST_P(CommaDesktopKinds, EveryKindIsSizedShownPrintedAndSavedAsOnAPointDesktop) {
  const int kind = GetParam();
  testing_support::TempDir dir;
  const std::string pointFile = dir.Path() + "point.KDF", commaFile = dir.Path() + "comma.KDF";
  const std::string name = "road_comma_kind_" + std::to_string(kind);
  DesktopSession point;
  {
    CLocale c;
    StartOn('.');
    ChooseKind(kind);
    FirstRowTyped();
    point = Size('.', name + "_point", pointFile, "");
  }
  testing_support::CommaLocale comma;
  KALVE_REQUIRE_COMMA_LOCALE(comma);
  StartOn(',');
  ChooseKind(kind);
  FirstRowTyped();
  ExpectSame(Size(',', name, commaFile, pointFile), point);
}

INSTANTIATE_TEST_SUITE_P(Kinds, CommaDesktopKinds,
                         ::testing::Values(0, 1, 2, 3, 4, 5, 6, 7, 10, 11));

// The desktop the run is on, with the decimal separator taken as the program
// takes it at start: the desktop's comma on a comma desktop, a point on any
// other (the Arabic U+066B of the run on ar_EG.UTF-8 among them). The
// engineer types with it, reads every window and page with it, and saves
// the point desktop's file, byte for byte.
class ThisDesktop : public CommaDesktop {};

TEST_F(ThisDesktop, AnAccelerationIsTypedSolvedCalculatedAndSavedAsOnAPointOrCommaDesktop) {
  const QString desktops = QLocale::system().decimalPoint();
  const char typed = desktops == QStringLiteral(",") ? ',' : '.';
  testing_support::TempDir dir;
  const std::string pointFile = dir.Path() + "point.KDF", thisFile = dir.Path() + "this.KDF";
  DesktopSession point;
  {
    CLocale c;
    StartOn('.');
    AccelerationTyped('.');
    point = Size('.', "road_this_desktop_point", pointFile, "");
  }
  platform::TakeDesktopDecimalSeparator();
  EXPECT_EQ(rt::DecimalSeparator(), typed) << "the desktop's " << desktops.toStdString();
  Start();
  AccelerationTyped(typed);
  ExpectSame(Size(typed, "road_this_desktop", thisFile, pointFile), point);
}

// A wrong number typed in the list: a clear error, the old value kept, and
// the next right one taken.
TEST_F(EngineerRoad, AWrongNumberIsRefusedAndNothingIsLost) {
  Start();
  ChooseKind(1);
  const int mass = Row("mass");
  const std::string old = RowValue(mass);
  const std::string stored = Rec().ParamText[0];
  for (const char* typed : {"12x", "1..5", "-30", "1e999", "3/0"}) {
    SCOPED_TRACE(typed);
    W().lblSTARTUS->clear();
    TypeValue(mass, typed);
    // The error stands in the status bar.
    const std::string status = W().lblSTARTUS->text().trimmed().toStdString();
    EXPECT_FALSE(status.empty());
    std::cerr << typed << " -> " << status << "\n";
    SaveGrab(W(), std::string("road_wrong_number_") + (typed[0] == '-' ? "negative" : "text"));
    EXPECT_EQ(Rec().ParamText[0], stored);
    EXPECT_EQ(RowValue(mass), old);
    // Esc leaves the box; the row still shows its value.
    QTest::keyClick(W().txtDATSET, Qt::Key_Escape);
  }
  SaveGrab(W(), "road_wrong_number");
  ui.boxes.clear();
  TypeValue(mass, "35");
  EXPECT_EQ(Rec().ParamText[0], "35") << BoxTexts();
  EXPECT_TRUE(ui.boxes.empty()) << BoxTexts();
}

// A damaged file: a clear error, and the machine on screen stays as it was.
TEST_F(EngineerRoad, ADamagedFileIsRefusedAndNothingIsLost) {
  Start();
  ChooseKind(2);
  TypeValue(Row("mass"), "33");
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  testing_support::TempDir dir;
  const std::string good = dir.Path() + "rack.KDF";
  SaveAs(good);
  ASSERT_TRUE(QFile::exists(QString::fromStdString(good))) << BoxTexts();
  ChooseKind(0);
  TypeValue(Row("mass"), "77");
  const std::string rows = Rows();
  const std::string caption = W().windowTitle().toStdString();
  const std::string whole = FileText(good);
  struct Damage {
    const char* name;
    std::string content;
  };
  const Damage damages[] = {
      {"half", whole.substr(0, whole.size() / 2)},
      {"garbled", "\x01\x02 not a machine file at all"},
      {"empty", ""},
      {"letters in a number",
       [&] {
         std::string s = whole;
         s.replace(s.find("\"33"), 3, "\"3x");
         return s;
       }()},
  };
  for (const Damage& d : damages) {
    SCOPED_TRACE(d.name);
    const std::string bad = dir.Path() + d.name + ".KDF";
    std::ofstream(bad, std::ios::binary) << d.content;
    ui.boxes.clear();
    // A value the file holds that is not a number is asked for again;
    // closing that box gives the file up.
    bool asked = false;
    WhenModalOf<app::frmLOADCHK>([&](app::frmLOADCHK* f) {
      asked = true;
      SaveGrab(*f, "road_damaged_value_asked");
      f->close();
    });
    OpenFile(bad);
    if (!asked) QApplication::activeModalWidget();
    std::cerr << d.name << ": " << BoxTexts();
    EXPECT_TRUE(asked || !ui.boxes.empty());
    EXPECT_EQ(QTNMAIN::gMechKind, 0);
    EXPECT_EQ(Rows(), rows);
    EXPECT_EQ(W().windowTitle().toStdString(), caption);
    EXPECT_EQ(Rec().ParamText[0], "77");
  }
  SaveGrab(W(), "road_damaged_file");
  // The good file still opens.
  ui.boxes.clear();
  OpenFile(good);
  EXPECT_EQ(QTNMAIN::gMechKind, 2) << BoxTexts();
  EXPECT_EQ(Rec().ParamText[0], "33");
}

// Every kind the list offers, on its default machine: sized, its graph and
// formula list opened, its pages printed, each page with something on it.
TEST_F(EngineerRoad, EveryKindIsSizedShownAndPrinted) {
  Start();
  const int kinds = W().lstMODE[0]->count();
  for (int i = 0; i < kinds; ++i) {
    const int kind = W().lstMODE[0]->itemData(i).toInt();
    SCOPED_TRACE("kind " + std::to_string(kind));
    ChooseKind(kind);
    ASSERT_EQ(QTNMAIN::gMechKind, kind);
    if (!W().cmdRES->isEnabled()) {
      ADD_FAILURE() << "Calculate is off: " << W().lblSTARTUS->text().toStdString();
      continue;
    }
    Calculate();
    EXPECT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
    const std::string name = "road_kind_" + std::to_string(kind);
    SaveGrab(W(), name);
    if (MSIZCAL::gCalcError != 0) continue;
    EXPECT_FALSE(W().lblRESULT[1]->text().isEmpty());
    if (W().cmdGRAPH->isEnabled()) GraphLabels(name + "_graph");
    ASSERT_TRUE(W().cmdPROCS->isEnabled());
    const std::vector<std::string> sheet = FormulaList(name + "_formulas");
    EXPECT_GT(sheet.size(), 10u);
    PaperPreview preview;
    Print({1, 2, 3});
    EXPECT_GE(preview.pages.size(), 2u) << BoxTexts();
    CheckSheets(preview, name, 2);
  }
}

// A motor chosen too small by hand: the run says so in its boxes, the
// ratios over their limit turn red in the panel and stay red in the file.
TEST_F(EngineerRoad, AMotorChosenTooSmallIsJudgedRedAndStaysRed) {
  Start();
  TypeValue(Row("mass"), "300");
  QTest::mouseClick(W().optMAN, Qt::LeftButton);
  ASSERT_TRUE(W().optMAN->isChecked());
  QComboBox* outputs = W().lstMODE[3];
  ASSERT_GT(outputs->count(), 0);
  outputs->setCurrentIndex(0);
  emit outputs->activated(0);
  QApplication::processEvents();
  Calculate();
  std::cerr << BoxTexts() << Join(ResultTexts());
  SaveGrab(W(), "road_too_small_motor");
  const QColor red(255, 0, 0);
  int redLabels = 0;
  for (QLabel* l : W().lblRESULT) redLabels += Colour(l) == red ? 1 : 0;
  EXPECT_GT(redLabels, 0);
  EXPECT_GT(ui.boxes.size(), 1u) << BoxTexts();
  const std::vector<std::string> results = ResultTexts();
  std::vector<QColor> colours;
  for (QLabel* l : W().lblRESULT) colours.push_back(Colour(l));

  PaperPreview preview;
  Print({1});
  const auto sheets = preview.Sheets();
  ASSERT_FALSE(sheets.empty());
  testing_support::SaveImage(sheets[0], "road_too_small_motor_page");
  EXPECT_EQ(preview.OutOfPlace(), std::vector<std::string>{});

  testing_support::TempDir dir;
  const std::string file = dir.Path() + "small.KDF";
  SaveAs(file);
  ChooseKind(1);
  OpenFile(file);
  const std::vector<std::string> reopened = ResultTexts();
  for (std::size_t i = 0; i < colours.size(); ++i) {
    EXPECT_EQ(reopened[i], results[i]) << i;
    EXPECT_EQ(Colour(W().lblRESULT[i]), colours[i]) << i << " " << results[i];
  }
  SaveGrab(W(), "road_too_small_motor_reopened");
}

// Fault mended: Esc in the check of a file's value gave the open up without
// a word, and the machine that came back showed an empty result panel. The
// status bar says that the file was not opened; the machine shows as before.
TEST_F(EngineerRoad, EscInTheValueCheckKeepsTheMachineShownAndSaysTheFileWasNotOpened) {
  Start();
  TypeValue(Row("mass"), "300");
  QTest::mouseClick(W().optMAN, Qt::LeftButton);
  QComboBox* outputs = W().lstMODE[3];
  ASSERT_GT(outputs->count(), 0);
  outputs->setCurrentIndex(0);
  emit outputs->activated(0);
  QApplication::processEvents();
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  // What the window shows of the machine.
  const auto shown = [this] {
    std::vector<std::string> all{W().windowTitle().toStdString(), Rows()};
    for (QLabel* l : W().lblRESULT)
      all.push_back(l->text().toStdString() + " " + Colour(l).name().toStdString());
    for (QLabel* l : W().lblSERIES) all.push_back(l->text().toStdString());
    for (QComboBox* c : W().lstMODE) all.push_back(c->currentText().toStdString());
    all.push_back(W().lblAmpCmt->text().toStdString());
    all.push_back(W().cmdGRAPH->isEnabled() ? "graph on" : "graph off");
    all.push_back(W().cmdICHI->toolTip().toStdString());
    return all;
  };
  const std::vector<std::string> before = shown();
  int red = 0;
  for (QLabel* l : W().lblRESULT) red += Colour(l) == QColor(255, 0, 0) ? 1 : 0;
  ASSERT_GT(red, 0);

  // A rack whose mass in the file is out of range.
  testing_support::TempDir dir;
  std::string text = FileText(std::string(KALVE_SYSDATA) + "/INIDT2.KDF");
  text.replace(text.find("\"20.000\",0"), 10, "\"-2.000\",0");
  const std::string bad = dir.Path() + "rack.KDF";
  std::ofstream(bad, std::ios::binary) << text;
  bool asked = false;
  WhenModalOf<app::frmLOADCHK>([&](app::frmLOADCHK* f) {
    asked = true;
    SaveGrab(*f, "road_value_check_asked");
    QTest::keyClick(f->txtDATSET, Qt::Key_Escape);
  });
  ui.boxes.clear();
  OpenFile(bad);
  EXPECT_TRUE(asked);
  EXPECT_TRUE(ui.boxes.empty()) << BoxTexts();
  EXPECT_EQ(QTNMAIN::gMechKind, 0);
  EXPECT_EQ(shown(), before);
  EXPECT_EQ(W().lblSTARTUS->text().trimmed().toStdString(), Text(app::kFileNotOpenedText));
  SaveGrab(W(), "road_value_check_given_up");
}

// A printer file that cannot be written and a save into a folder that does
// not exist: each is reported, and the machine, its results and its unsaved
// mark stay, so that quitting still asks.
TEST_F(EngineerRoad, APrinterOrDiskThatFailsIsReportedAndLosesNothing) {
  Start();
  TypeValue(Row("mass"), "80");
  Calculate();
  ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0] << BoxTexts();
  const std::vector<std::string> results = ResultTexts();
  const std::string caption = W().windowTitle().toStdString();
  ASSERT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);

  {
    const QString pdf = QStringLiteral("/nonexistent-folder/axis.pdf");
    testing_support::PdfPrinting printing(pdf);
    ui.boxes.clear();
    Print({1, 2});
    std::cerr << "print: " << BoxTexts();
    EXPECT_FALSE(ui.boxes.empty());
    EXPECT_TRUE(printDialogStayed);
    EXPECT_FALSE(QFile::exists(pdf));
  }
  ui.boxes.clear();
  SaveAs("/nonexistent-folder/axis.KDF");
  std::cerr << "save: " << BoxTexts();
  EXPECT_FALSE(ui.boxes.empty());
  EXPECT_EQ(ResultTexts(), results);
  EXPECT_EQ(W().windowTitle().toStdString(), caption);
  EXPECT_EQ(Rec().ParamText[0], "80");
  EXPECT_NE(QTNMAIN::gPrjManager->User().Modify(), 0);
  SaveGrab(W(), "road_failed_save");
  // Quitting still asks; Cancel keeps the program.
  ui.boxes.clear();
  ui.Answer(platform::IDCANCEL);
  EXPECT_FALSE(W().close());
  EXPECT_EQ(ui.boxes.size(), 1u) << BoxTexts();
}

}  // namespace
