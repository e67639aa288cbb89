#pragma once
// Window tests drive a modal dialog from inside its event loop, once the
// dialog is active (see ShowActive).
#include <QAbstractButton>
#include <QApplication>
#include <QObject>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "support/active_window_qt.h"

namespace testing_support {

// Runs `act` on the next modal window once it is up and active.
inline void WhenModal(std::function<void(QWidget*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    QWidget* w = QApplication::activeModalWidget();
    if (!w || !w->isVisible() || Driven(w)) return;
    timer->stop();
    timer->deleteLater();
    ActOnActive(w, [&] { act(w); });
  });
  timer->start();
}

// Runs `act` on the next modal window of type W once it is up and active; a
// dialog that opens another waits for that one, not for itself.
template <typename W>
void WhenModalOf(std::function<void(W*)> act) {
  auto* timer = new QTimer;
  timer->setInterval(5);
  QObject::connect(timer, &QTimer::timeout, [timer, act] {
    auto* w = qobject_cast<W*>(QApplication::activeModalWidget());
    if (!w || !w->isVisible() || Driven(w)) return;
    timer->stop();
    timer->deleteLater();
    ActOnActive(w, [&] { act(w); });
  });
  timer->start();
}

// The user clicks a button; what it starts has run by the return.
inline void Press(QAbstractButton* b) {
  QTest::mouseClick(b, Qt::LeftButton);
  QApplication::processEvents();
}

}  // namespace testing_support
