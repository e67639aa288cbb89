#include "app/qt/entry_drop.h"

#include <optional>

#include <QAction>
#include <QClipboard>
#include <QComboBox>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPointer>
#include <QTimer>
#include <QValidator>

#include "app/dropped_entry.h"
#include "platform/qt/qt_user_interface.h"
#include "services/lang_texts.h"
#include "services/project.h"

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

void Refuse(int text) {
  SetStatusBar(Text(text), rt::kLightRed);
}

// Ends the box's current undo step, as the box's own paste does on either
// side of what it pastes, so that a paste is undone and redone by itself and
// not with the typing before or after it. The line edit offers no call for
// it: moving the cursor ends a step, and so does clearing a box that is
// empty. A paste over a selection ends the step before it by itself, and
// the cursor must not move then, for the move would give up the selection.
void EndUndoStep(QLineEdit* box) {
  if (box->hasSelectedText()) return;
  if (box->text().isEmpty()) {
    box->clear();
    return;
  }
  const int at = box->cursorPosition();
  box->setCursorPosition(at > 0 ? at - 1 : at + 1);
  box->setCursorPosition(at);
}

// A paste of the text of `mode` into `box`, which takes it as a drop takes
// its text: the number without the blanks and line ends around it, in place
// of the selection, or at `at` where the middle button pastes (the box's own
// selection given up). A number the box cannot hold whole, or a text of more
// than one line or cell, is refused with a word, and the box keeps its text.
// True when the paste is done or refused here; false when the box may paste
// the text as it stands.
bool PasteAsEntry(QLineEdit* box, QClipboard::Mode mode, std::optional<QPoint> at = std::nullopt) {
  const QString pasted = QGuiApplication::clipboard()->text(mode);
  const std::optional<std::string> entry = PastedEntry(pasted.toStdString());
  if (!entry) {
    Refuse(kPasteNotOneValueText);
    return true;
  }
  const QString text = platform::ToQ(*entry);
  const qsizetype kept = box->text().size() - (at ? 0 : box->selectedText().size());
  if (kept + text.size() > box->maxLength()) {
    Refuse(kPasteTooLongText);
    return true;
  }
  if (text == pasted) return false;
  // Blanks and line ends alone are no entry: the box keeps its text.
  if (text.isEmpty()) return true;
  if (at) {
    box->deselect();
    box->setCursorPosition(box->cursorPositionAt(*at));
  }
  EndUndoStep(box);
  box->insert(text);
  EndUndoStep(box);
  return true;
}

}  // namespace

bool IsPasteAction(const QAction* action) {
  // The line edit names its menu's entries by their captions alone, each
  // followed by its shortcut where the desktop shows them.
  return action->text().section(QLatin1Char('\t'), 0, 0) == QLineEdit::tr("&Paste");
}

namespace {

// The box's own context menu, whose Paste refuses what the box cannot hold.
void ShowContextMenu(QLineEdit* box, const QContextMenuEvent* event) {
  QMenu* menu = box->createStandardContextMenu();
  if (!menu) return;
  menu->setAttribute(Qt::WA_DeleteOnClose);
  for (QAction* paste : menu->actions()) {
    if (!IsPasteAction(paste)) continue;
    QObject::disconnect(paste, &QAction::triggered, box, nullptr);
    QObject::connect(paste, &QAction::triggered, box, [box] {
      if (!PasteAsEntry(box, QClipboard::Clipboard)) box->paste();
    });
  }
  menu->popup(event->globalPos());
}

class EntryFilter final : public QObject {
 public:
  EntryFilter(QLineEdit* box, bool drops) : QObject(box), box_(box), drops_(drops) {
    // An editable combo box is its line's focus proxy: the keys go to the
    // combo box, which hands them to the line past its filters.
    auto* combo = qobject_cast<QComboBox*>(box->parentWidget());
    if (combo && combo->lineEdit() == box) {
      combo_ = combo;
      combo->installEventFilter(this);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == box_ &&
        ((drops_ && EntryDropEvent(box_, event)) || EntryPasteEvent(box_, event)))
      return true;
    if (combo_ && watched == combo_ && event->type() == QEvent::KeyPress &&
        EntryPasteEvent(box_, event))
      return true;
    // The line of a combo box leaves its context menu to the combo box,
    // which shows the line's own menu past the line's filters.
    if (combo_ && watched == combo_ && event->type() == QEvent::ContextMenu &&
        combo_->contextMenuPolicy() == Qt::DefaultContextMenu && box_->isEnabled() &&
        !box_->isReadOnly()) {
      ShowContextMenu(box_, static_cast<QContextMenuEvent*>(event));
      event->accept();
      return true;
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QLineEdit* box_;
  bool drops_;
  QPointer<QComboBox> combo_;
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

bool EntryPasteEvent(QLineEdit* box, QEvent* event) {
  if (box->isReadOnly() || !box->isEnabled()) return false;
  const bool selection = QGuiApplication::clipboard()->supportsSelection();
  switch (event->type()) {
    case QEvent::KeyPress: {
      const auto* key = static_cast<QKeyEvent*>(event);
      if (!key->matches(QKeySequence::Paste)) return false;
      // Where the desktop keeps a selection, Ctrl+Shift+Insert pastes it.
      const bool fromSelection = selection && key->key() == Qt::Key_Insert &&
                                 key->modifiers() == (Qt::ControlModifier | Qt::ShiftModifier);
      return PasteAsEntry(box, fromSelection ? QClipboard::Selection : QClipboard::Clipboard);
    }
    case QEvent::ContextMenu:
      if (box->contextMenuPolicy() != Qt::DefaultContextMenu) return false;
      ShowContextMenu(box, static_cast<QContextMenuEvent*>(event));
      event->accept();
      return true;
    case QEvent::MouseButtonRelease: {
      // The middle button pastes the selection at the pointer, the box's
      // own selection given up.
      const auto* mouse = static_cast<QMouseEvent*>(event);
      if (!selection || mouse->button() != Qt::MiddleButton ||
          !box->rect().contains(mouse->position().toPoint()))
        return false;
      return PasteAsEntry(box, QClipboard::Selection, mouse->position().toPoint());
    }
    default:
      return false;
  }
}

void TakeDropsAsEntries(QLineEdit* box) {
  box->installEventFilter(new EntryFilter(box, true));
}

void TakePastesWhole(QLineEdit* box) {
  box->installEventFilter(new EntryFilter(box, false));
}

}  // namespace app
