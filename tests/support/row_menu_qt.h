#pragma once
// The pattern editors' row menu as a user drives it: a click on a row number
// opens the pop-up menu, an item is clicked in it (or Esc closes it), and the
// row number shows red while it is open.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QColor>
#include <QImage>
#include <QLabel>
#include <QMenu>
#include <QTest>
#include <QTimer>
#include <functional>
#include <string>

#include "services/lang_texts.h"
#include "support/active_window_qt.h"
#include "support/screenshots_qt.h"

namespace testing_support {

inline QColor TextColour(const QLabel* l) {
  return l->palette().color(QPalette::WindowText);
}

// Whether the label is drawn in red, as a user sees it.
inline bool DrawnRed(QLabel* l) {
  const QImage img = l->grab().toImage();
  for (int y = 0; y < img.height(); ++y)
    for (int x = 0; x < img.width(); ++x) {
      const QColor c = img.pixelColor(x, y);
      if (c.red() > 180 && c.green() < 90 && c.blue() < 90) return true;
    }
  return false;
}

inline QAction* Item(QMenu* m, const char* name) {
  return m->findChild<QAction*>(QLatin1String(name));
}

// Runs `act` on the pop-up menu once it is open and active (a menu closed
// before the platform activated it would take the activation from its window
// afterwards).
inline void WhenMenuOpen(std::function<void(QMenu*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* m = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    if (!m || !m->isVisible() || Driven(m)) return;
    timer->stop();
    timer->deleteLater();
    ActOnActive(m, [&] { act(m); });
  });
  timer->start();
}

// The user clicks the row number of `row` in window `w` (its lblNO), and in
// the menu that opens the item `item` (or nothing: Esc closes it); the window
// is active again by the return.
template <typename Window>
void RowCommand(Window& w, int row, const char* item) {
  bool opened = false;
  WhenMenuOpen([&](QMenu* m) {
    opened = true;
    if (item)
      QTest::mouseClick(m, Qt::LeftButton, {}, m->actionGeometry(Item(m, item)).center());
    else
      QTest::keyClick(m, Qt::Key_Escape);
  });
  QTest::mouseClick(w.lblNO[static_cast<std::size_t>(row)], Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(opened) << "row " << row;
  EXPECT_TRUE(ShowActive(&w)) << "row " << row;
}

// The user clicks row number `row` of `w` and closes the menu with Esc: the
// label is red (and drawn so) while the menu is open and black afterwards,
// paste alone is not offered, and the menu row is `row`. The open window and
// its menu are grabbed as `grab` and `menuGrab`.
template <typename Window>
void ExpectRedWhileMenuOpen(Window& w, int row, const std::string& grab,
                            const std::string& menuGrab) {
  const QColor red(255, 0, 0), black(0, 0, 0);
  const auto r = static_cast<std::size_t>(row);
  const std::size_t other = r == 0 ? 1 : r - 1;
  EXPECT_EQ(TextColour(w.lblNO[r]), black);
  bool seen = false;
  WhenMenuOpen([&](QMenu* m) {
    seen = true;
    EXPECT_EQ(m, w.mnuFile);
    EXPECT_EQ(TextColour(w.lblNO[r]), red);
    EXPECT_TRUE(DrawnRed(w.lblNO[r]));
    EXPECT_EQ(TextColour(w.lblNO[other]), black);
    for (const char* name : {"LineInsert", "LineDel", "LineCopy"})
      EXPECT_TRUE(Item(m, name)->isEnabled()) << name;
    EXPECT_FALSE(Item(m, "LinePaste")->isEnabled());
    EXPECT_EQ(Item(m, "LineDel")->text().toStdString(), app::Text(1462));
    SaveGrab(w, grab);
    SaveGrab(*m, menuGrab);
    QTest::keyClick(m, Qt::Key_Escape);
  });
  QTest::mouseClick(w.lblNO[r], Qt::LeftButton);
  QApplication::processEvents();
  EXPECT_TRUE(seen);
  EXPECT_EQ(TextColour(w.lblNO[r]), black);
  EXPECT_FALSE(DrawnRed(w.lblNO[r]));
  EXPECT_EQ(w.Model().Menu().MenuRow(), row);
}

}  // namespace testing_support
