// The catalog viewer on real widgets, opened through its launcher as the main
// window's catalog menu opens it, on the shipped data folder.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QDir>
#include <QHeaderView>
#include <QTest>
#include <QTimer>
#include <functional>

#include "app/qt/form_ctrls.h"
#include "support/catalog_env.h"
#include "ui/select/qt/catalog_window.h"

namespace {

using uiselect::frmCATL;

// Runs `act` on the viewer once it is up, then closes it.
void WhenOpen(std::function<void(frmCATL*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* w = qobject_cast<frmCATL*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible()) return;
    timer->stop();
    timer->deleteLater();
    act(w);
    w->cmdCLOSE->click();
  });
  timer->start();
}

void SaveGrab(QWidget* w, const char* name) {
  const QString dir = QCoreApplication::applicationDirPath() + "/../screenshots";
  QDir().mkpath(dir);
  w->grab().save(dir + "/" + name + ".png");
}

void Choose(frmCATL* f, const std::string& item) {
  const int i = f->cmbMOTAS->findText(QString::fromStdString(item));
  ASSERT_GE(i, 0) << item;
  f->cmbMOTAS->setCurrentIndex(i);
  emit f->cmbMOTAS->activated(i);
}

std::string RowTitle(frmCATL* f, int row) {
  return f->Grid().Text(row, 0);
}

class CatalogWindow : public testing_support::CatalogEnv {
 protected:
  void SetUp() override {
    owner.setGeometry(80, 60, 900, 600);
    owner.show();
  }
  void Open(const std::function<void(frmCATL*)>& act) {
    bool ran = false;
    WhenOpen([&](frmCATL* f) {
      ran = true;
      act(f);
    });
    FormCtrls::ShowCatalogForm(&owner);
    EXPECT_TRUE(ran);
  }
  QWidget owner;
};

TEST_F(CatalogWindow, MotorViewOfTheFirstSeriesType) {
  Start();
  Open([&](frmCATL* f) {
    EXPECT_EQ(f->windowTitle().toStdString(), Text(1391));
    EXPECT_TRUE(f->optVIEWMODE[0]->isChecked());
    EXPECT_TRUE(f->optVIEWMODE[1]->isEnabled());
    EXPECT_EQ(f->cmbMOTAS->currentIndex(), 0);
    EXPECT_EQ(f->cmbMOTAS->currentText().toStdString(), "RW-ZL [3000r/min] ");
    EXPECT_EQ(f->lblTIT->text().toStdString(), Text(1391));
    EXPECT_EQ(f->gridCAT->rowCount(), 25);  // the title row is the header
    EXPECT_EQ(f->gridCAT->horizontalHeaderItem(0)->text().toStdString(), "RW-ZL0053");
    EXPECT_EQ(f->gridCAT->verticalHeader()->width(), 3800 / 15);
    EXPECT_EQ(status.text, Text(3112));
    // A row that no model fills is hidden (Id 17 drives none of these).
    EXPECT_TRUE(f->gridCAT->isRowHidden(2));
    EXPECT_FALSE(f->gridCAT->isRowHidden(0));
    SaveGrab(f, "catalog_motors");
  });
  EXPECT_EQ(status.text, "");
}

TEST_F(CatalogWindow, LinearCatalogWhileKindElevenIsCurrent) {
  Start(KALVE_SYSDATA, 11);
  Open([&](frmCATL* f) {
    EXPECT_FALSE(f->optVIEWMODE[1]->isEnabled());
    EXPECT_EQ(f->gridCAT->rowCount(), 16);  // 17 rows with the title row
    EXPECT_EQ(f->gridCAT->rowHeight(3), 620 / 15);
    EXPECT_EQ(f->gridCAT->rowHeight(4), 280 / 15 + 1);
    for (int c = 0; c < f->gridCAT->columnCount(); ++c)
      EXPECT_EQ(f->gridCAT->columnWidth(c), 1800 / 15);
    EXPECT_EQ(f->gridCAT->item(3, 0)->text().toStdString(), "QS-VL-10A\n20A");
    SaveGrab(f, "catalog_linear");
  });
}

TEST_F(CatalogWindow, MarkedSeriesShowTheirNotes) {
  Start();
  Open([&](frmCATL* f) {
    Choose(f, "RN-YU [3000r/min] ");
    EXPECT_TRUE(f->lblStatus->isVisible());
    EXPECT_EQ(f->lblStatus->text().toStdString(), Text(1549));
    EXPECT_EQ(f->StatusText(), Text(1547));
    EXPECT_EQ(RowTitle(f, 10), Text(1548));
    EXPECT_EQ(RowTitle(f, 16), Text(1402) + " " + Text(1550));
    EXPECT_EQ(RowTitle(f, 17), Text(1403) + " " + Text(1550));
    EXPECT_EQ(f->gridCAT->verticalHeaderItem(15)->text().toStdString(),
              Text(1402) + " " + Text(1550));
    SaveGrab(f, "catalog_rnyu");
    Choose(f, "RW-ZT4 [3000r/min] ");
    EXPECT_FALSE(f->lblStatus->isVisible());
    for (int c = 0; c < f->gridCAT->columnCount(); ++c)
      EXPECT_EQ(f->gridCAT->columnWidth(c), 1650 / 15);
  });
}

TEST_F(CatalogWindow, GearViewGreysTheListAndSwitchingBackRestoresIt) {
  Start();
  Open([&](frmCATL* f) {
    Choose(f, "RW-ZG [2000r/min] ");
    const int chosen = f->cmbMOTAS->currentIndex();
    f->optVIEWMODE[1]->click();
    EXPECT_FALSE(f->cmbMOTAS->isEnabled());
    EXPECT_EQ(f->lblTIT->text().toStdString(), Text(1417));
    EXPECT_EQ(f->gridCAT->columnCount(), 40);
    EXPECT_EQ(f->gridCAT->rowCount(), 18);
    auto* header = qobject_cast<uiqt::MergingHeader*>(f->gridCAT->horizontalHeader());
    ASSERT_NE(header, nullptr);
    EXPECT_TRUE(header->Merging());
    // The unused columns of a kind merge down into one empty cell.
    EXPECT_EQ(f->gridCAT->rowSpan(0, 9), 18);
    EXPECT_EQ(f->gridCAT->rowSpan(0, 0), 1);
    SaveGrab(f, "catalog_gears");
    f->optVIEWMODE[0]->click();
    EXPECT_TRUE(f->cmbMOTAS->isEnabled());
    EXPECT_EQ(f->cmbMOTAS->currentIndex(), chosen);
    EXPECT_FALSE(header->Merging());
    EXPECT_EQ(f->gridCAT->rowSpan(0, 9), 1);
    EXPECT_EQ(f->gridCAT->rowCount(), 25);
  });
}

TEST_F(CatalogWindow, ShrinkingStopsAtTheSmallestSize) {
  Start();
  Open([&](frmCATL* f) {
    const QSize least = f->minimumSize();
    EXPECT_GT(least.width(), 0);
    EXPECT_GT(least.height(), 0);
    f->resize(10, 10);
    QCoreApplication::processEvents();
    EXPECT_GE(f->width(), least.width());
    EXPECT_GE(f->height(), least.height());
    EXPECT_GE(f->gridCAT->height(), 0);
    f->resize(900, 600);
    QCoreApplication::processEvents();
    EXPECT_EQ(f->gridCAT->width(), f->width());
    EXPECT_LT(f->gridCAT->geometry().bottom(), f->pnlSTARTUS->geometry().top());
  });
}

}  // namespace
