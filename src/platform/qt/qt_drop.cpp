/*
 * Reads the local files a drag carries and, as an event filter on one widget, accepts drags while
 * drops are on and passes each drop's files to a callback after the drop event returns.
 */
#include "platform/qt/qt_drop.h"

#include <QDragEnterEvent>
#include <QDragMoveEvent>
#include <QDropEvent>
#include <QMetaObject>
#include <QMimeData>
#include <QUrl>
#include <QWidget>

namespace platform {

DropData DropDataOf(const QMimeData* mime) {
  DropData data;
  if (!mime || !mime->hasUrls()) return data;
  for (const QUrl& url : mime->urls())
    if (url.isLocalFile()) data.files.push_back(url.toLocalFile().toStdString());
  return data;
}

DropTarget::DropTarget(QWidget* widget, std::function<void(const DropData&)> dropped)
    : QObject(widget), widget_(widget), dropped_(std::move(dropped)) {
  widget_->installEventFilter(this);
}

void DropTarget::SetOn(bool on) {
  widget_->setAcceptDrops(on);
}

bool DropTarget::On() const {
  return widget_->acceptDrops();
}

bool DropTarget::eventFilter(QObject* watched, QEvent* event) {
  // Events for other objects, and all events while drops are off, pass through untouched.
  if (watched != widget_ || !widget_->acceptDrops()) return QObject::eventFilter(watched, event);
  switch (event->type()) {
    case QEvent::DragEnter:
    case QEvent::DragMove: {
      auto* drag = static_cast<QDragMoveEvent*>(event);
      drag->acceptProposedAction();
      return true;
    }
    case QEvent::Drop: {
      auto* drop = static_cast<QDropEvent*>(event);
      // The files are read now and captured by value, because the queued call runs after this
      // event has been handled.
      const DropData data = DropDataOf(drop->mimeData());
      drop->acceptProposedAction();
      // The drag's source waits until the drop returns; the receiver's boxes
      // come after it.
      QMetaObject::invokeMethod(
          this, [this, data] { dropped_(data); }, Qt::QueuedConnection);
      return true;
    }
    default:
      return QObject::eventFilter(watched, event);
  }
}

}  // namespace platform
