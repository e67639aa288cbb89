#pragma once
// Text put into a box without a key, as the user does by dragging a text
// from elsewhere and dropping it on the box: the box gets no key and, until
// the program says otherwise, no focus.
#include <QApplication>
#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QString>

namespace testing_support {

// Drops `text` on the middle of `box`; true when the box took it.
inline bool DropText(QLineEdit* box, const QString& text) {
  QMimeData data;
  data.setText(text);
  const QPoint at = box->rect().center();
  QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  if (!enter.isAccepted()) return false;
  QDragMoveEvent move(at, Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  QDropEvent drop(QPointF(at), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  return drop.isAccepted();
}

}  // namespace testing_support
