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

// Drops `text` on the middle of `box`, from a source that offers `offered`
// (copying, moving or both); the action the source is told: Qt::IgnoreAction
// when the box did not take the text, so that the source keeps it.
inline Qt::DropAction DroppedAs(QLineEdit* box, const QString& text,
                                Qt::DropActions offered = Qt::CopyAction | Qt::MoveAction) {
  QMimeData data;
  data.setText(text);
  const QPoint at = box->rect().center();
  QDragEnterEvent enter(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &enter);
  if (!enter.isAccepted()) return Qt::IgnoreAction;
  QDragMoveEvent move(at, offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &move);
  if (!move.isAccepted()) return Qt::IgnoreAction;
  QDropEvent drop(QPointF(at), offered, &data, Qt::LeftButton, Qt::NoModifier);
  QApplication::sendEvent(box, &drop);
  return drop.isAccepted() ? drop.dropAction() : Qt::IgnoreAction;
}

// Drops `text` on the middle of `box`; true when the box took it.
inline bool DropText(QLineEdit* box, const QString& text) {
  return DroppedAs(box, text, Qt::CopyAction) != Qt::IgnoreAction;
}

}  // namespace testing_support
