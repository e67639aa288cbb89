#pragma once
// The window a test works in is the one the user works in: shown, activated
// by the platform and active to the widgets before the test looks at focus or
// drives anything that follows the focus.
#include <gtest/gtest.h>

#include <QApplication>
#include <QGuiApplication>
#include <QPointer>
#include <QTest>
#include <QWidget>
#include <QWindow>
#include <functional>

namespace testing_support {

// Shows `w`'s window, asks the platform to activate it and waits until it is
// active; false when it never became so. A window the platform has not yet
// activated when the test is done with it (a menu clicked, a dialog closed
// before its own activation came through) would take the activation after it
// is gone, and the window left behind would have no focus; once this returns
// true, nothing of the kind is on its way any more.
[[nodiscard]] inline bool ShowActive(QWidget* w) {
  QWidget* top = w->window();
  if (!top->isVisible()) top->show();
  QWindow* handle = top->windowHandle();
  if (!handle) return false;
  // Active for the widgets (a pop-up whenever it is shown) and the platform's
  // focus window itself, not one of its transient children: a closed menu
  // that holds the platform's focus makes its dialog look active to both
  // QWidget::activateWindow and qWaitForWindowActive.
  const auto active = [top, handle] {
    return top->isActiveWindow() && QGuiApplication::focusWindow() == handle;
  };
  // What the platform already reported is delivered first.
  QApplication::processEvents();
  if (!active()) handle->requestActivate();
  return QTest::qWaitForWindowActive(top) && QTest::qWaitFor(active);
}

// Whether a step of the test is driving `w` already (see ActOnActive).
inline bool Driven(const QWidget* w) {
  return w->property("testing_support_driven").toBool();
}

// Makes `w` active, then runs `act` on it: a dialog or menu that a test
// drives from inside its own event loop. One that never becomes active is a
// failure, and `act` still runs so that it closes the window. The timers run
// while it waits; a step waiting for the next window passes this one by as
// long as it is driven.
inline void ActOnActive(QWidget* w, const std::function<void()>& act) {
  const QPointer<QWidget> driven(w);
  w->setProperty("testing_support_driven", true);
  EXPECT_TRUE(ShowActive(w)) << w->metaObject()->className() << " " << w->objectName().toStdString()
                             << " never became active";
  act();
  if (driven) driven->setProperty("testing_support_driven", false);
}

}  // namespace testing_support
