#include "app/qt/entry_drop.h"

#include <optional>

#include <QDropEvent>
#include <QLineEdit>
#include <QMimeData>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "app/dropped_entry.h"
#include "platform/qt/qt_user_interface.h"

namespace app {
namespace {

std::optional<QString> EntryOf(QLineEdit* box, const QMimeData* data) {
  if (!data || !data->hasText() || box->isReadOnly() || !box->isEnabled()) return std::nullopt;
  const std::optional<std::string> entry =
      DroppedEntry(data->text().toStdString(), box->maxLength());
  if (!entry) return std::nullopt;
  QString text = platform::ToQ(*entry);
  if (text.size() > box->maxLength()) return std::nullopt;
  if (const QValidator* v = box->validator()) {
    int at = 0;
    if (v->validate(text, at) == QValidator::Invalid) return std::nullopt;
  }
  return text;
}

class EntryDropFilter final : public QObject {
 public:
  explicit EntryDropFilter(QLineEdit* box) : QObject(box), box_(box) {}

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ && EntryDropEvent(box_, event)) return true;
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* box_;
};

}  // namespace

bool EntryDropEvent(QLineEdit* box, QEvent* event) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* drop = static_cast<QDropEvent*>(event);
  if (drop->source() == box) return false;
  const std::optional<QString> entry = EntryOf(box, drop->mimeData());
  if (!entry) {
    drop->ignore();
    return true;
  }
  // The whole value shows selected while the drag is over the box: it is
  // what the drop replaces.
  box->selectAll();
  if (type == QEvent::Drop) {
    box->insert(*entry);
    if (box->text() != *entry) {
      drop->ignore();
      return true;
    }
    // A value put in without a key is an entry as a typed one: the box
    // takes the focus, so that Enter or leaving the box checks it.
    QTimer::singleShot(0, box, [box = QPointer<QLineEdit>(box)] {
      if (box && box->isEnabled() && box->isVisible() && !box->hasFocus())
        box->setFocus(Qt::OtherFocusReason);
    });
  }
  // The source keeps its text: the box took a copy.
  if (drop->possibleActions() & Qt::CopyAction) {
    drop->setDropAction(Qt::CopyAction);
    drop->accept();
  } else {
    drop->acceptProposedAction();
  }
  return true;
}

void TakeDropsAsEntries(QLineEdit* box) {
  box->installEventFilter(new EntryDropFilter(box));
}

}  // namespace app
