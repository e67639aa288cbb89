#pragma once
// The whole program as an engineer drives it: the real main window with the
// program's own launchers and printed graphs, over the shipped data folder,
// and the steps every road takes (choose a kind, type a value into a row,
// calculate), plus the checks of a printed job's sheets.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QTest>
#include <QTreeWidget>
#include <cstddef>
#include <string>
#include <vector>

#include "app/prj_manager.h"
#include "calc/state/calc_context.h"
#include "data/mech_record.h"
#include "print/page_graph.h"
#include "support/main_window_env_qt.h"
#include "support/paper_preview_qt.h"
#include "support/screenshots_qt.h"
#include "ui/main/qt/main_window.h"
#include "ui/qt/form_ctrls.h"

namespace testing_support {

// The checks of a printed job on its sheets: none blank, nothing in the
// outer quarter inch of the paper, every text whole within its label and the
// printable width. The sheets are saved as <name>_page_<n> (the first `save`
// of them; all when 0), older sheets of that name removed first.
inline void CheckSheets(PaperPreview& preview, const std::string& name, std::size_t save = 0) {
  QDir shots(ScreenshotDir());
  for (const QString& old : shots.entryList({QString::fromStdString(name) + "_page_*.png"}))
    shots.remove(old);
  const auto sheets = preview.Sheets();
  const int quarterInch = kSheetDpi / 4;
  for (std::size_t i = 0; i < sheets.size(); ++i) {
    if (save == 0 || i < save) SaveImage(sheets[i], name + "_page_" + std::to_string(i + 1));
    EXPECT_GT(DarkPixels(sheets[i]), 0) << "page " << i + 1 << " is blank";
    EXPECT_EQ(DarkPixels(sheets[i], quarterInch), 0)
        << "page " << i + 1 << " prints in the outer quarter inch";
  }
  EXPECT_EQ(preview.OutOfPlace(), std::vector<std::string>{});
}

class MainWindowRoad : public MainWindowTest {
 protected:
  // As the program starts: the graph module draws the printed graphs.
  uimain::frmMAIN& Start() {
    printing::InstallPrintGraph();
    window =
        std::make_unique<uimain::frmMAIN>(FormCtrls::WindowLaunchers(0), ManagerOn(KALVE_SYSDATA));
    window->show();
    window->Activate();
    EXPECT_TRUE(ShowActive(window.get()));
    return *window;
  }

  uimain::frmMAIN& W() { return *window; }
  MechRecord& Rec() { return QTNMAIN::gMechData[static_cast<std::size_t>(QTNMAIN::gMechKind)]; }
  std::string Text(int n) { return QTNMAIN::gPrjManager->Langs(n); }
  std::string Msg(int n) { return QTNMAIN::GetMsgText(static_cast<int16_t>(n)); }

  void ChooseKind(int kind) {
    QComboBox* kinds = W().lstMODE[0];
    for (int i = 0; i < kinds->count(); ++i)
      if (kinds->itemData(i).toInt() == kind) {
        kinds->setCurrentIndex(i);
        emit kinds->activated(i);
        QApplication::processEvents();
        return;
      }
    ADD_FAILURE() << "kind " << kind << " not offered";
  }

  // The parameter row whose caption holds `caption`; -1 when none does.
  int Row(const char* caption) {
    for (int i = 0; i < W().lstDAT->topLevelItemCount(); ++i)
      if (W().lstDAT->topLevelItem(i)->text(0).contains(QString::fromUtf8(caption),
                                                        Qt::CaseInsensitive))
        return i;
    return -1;
  }

  // The user clicks a row, types the value (the first key starts the entry)
  // and presses Enter.
  void TypeValue(int row, const std::string& text) {
    ASSERT_GE(row, 0);
    QTreeWidgetItem* item = W().lstDAT->topLevelItem(row);
    W().lstDAT->scrollToItem(item);
    QTest::mouseClick(W().lstDAT->viewport(), Qt::LeftButton, Qt::NoModifier,
                      W().lstDAT->visualItemRect(item).center());
    QApplication::processEvents();
    ASSERT_EQ(W().lstDAT->currentItem(), item);
    QTest::keyClick(W().lstDAT, text[0]);
    QApplication::processEvents();
    QTest::keyClicks(W().txtDATSET, QString::fromStdString(text.substr(1)));
    QTest::keyClick(W().txtDATSET, Qt::Key_Return);
    QApplication::processEvents();
  }

  // Calculate, with the completion (or failure) box answered.
  void Calculate() {
    ASSERT_TRUE(W().cmdRES->isEnabled()) << W().lblSTARTUS->text().toStdString();
    ui.boxes.clear();
    QTest::mouseClick(W().cmdRES, Qt::LeftButton);
    QApplication::processEvents();
  }
};

}  // namespace testing_support
