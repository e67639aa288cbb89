#pragma once
// Drops on a widget: the files a drag carries, read from its data, and a
// filter that lets a widget take drops and hands each one on.
#include <QObject>
#include <functional>

#include "platform/drop.h"

class QMimeData;
class QWidget;

namespace platform {

// The local files among the data's addresses, in order. Text, web addresses
// and anything else give no files.
DropData DropDataOf(const QMimeData* mime);

// Makes `widget` a drop target while it is on. Every drag is welcome (so that
// a wrong drop can be told why it is refused); each drop is handed to
// `dropped` once the drag has finished, so that the receiver may open boxes.
class DropTarget final : public QObject {
 public:
  DropTarget(QWidget* widget, std::function<void(const DropData&)> dropped);
  void SetOn(bool on);
  bool On() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QWidget* widget_;
  std::function<void(const DropData&)> dropped_;
};

}  // namespace platform
