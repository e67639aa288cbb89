#pragma once
// Text put into a box from the clipboard, in each way a user pastes: the
// paste keys, and the Paste of the box's context menu.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMenu>
#include <QString>
#include <QStringList>
#include <QTest>

#include "app/qt/entry_drop.h"

namespace testing_support {

enum class PasteWay { CtrlV, ShiftInsert, ContextMenu };

inline const char* Name(PasteWay way) {
  switch (way) {
    case PasteWay::CtrlV:
      return "Ctrl+V";
    case PasteWay::ShiftInsert:
      return "Shift+Insert";
    case PasteWay::ContextMenu:
      return "the context menu's Paste";
  }
  return "";
}

// Puts `text` on the clipboard and pastes it into `box` the `way` given; the
// keys go to `keys` when the box takes them through another widget (the
// line of an editable combo box). False when the context menu offered no
// Paste to choose.
inline bool Paste(QLineEdit* box, const QString& text, PasteWay way, QWidget* keys = nullptr) {
  QGuiApplication::clipboard()->setText(text);
  QWidget* target = keys ? keys : box;
  switch (way) {
    case PasteWay::CtrlV:
      QTest::keyClick(target, Qt::Key_V, Qt::ControlModifier);
      return true;
    case PasteWay::ShiftInsert:
      QTest::keyClick(target, Qt::Key_Insert, Qt::ShiftModifier);
      return true;
    case PasteWay::ContextMenu: {
      const QPoint at = box->rect().center();
      QContextMenuEvent event(QContextMenuEvent::Mouse, at, box->mapToGlobal(at));
      QApplication::sendEvent(box, &event);
      auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
      if (!menu) return false;
      QAction* paste = nullptr;
      for (QAction* action : menu->actions())
        if (app::IsPasteAction(action)) paste = action;
      const bool offered = paste && paste->isEnabled();
      menu->close();
      if (offered) paste->trigger();
      return offered;
    }
  }
  return false;
}

// The texts `box` shows as a user types `typed` over its whole text, pastes
// `pasted` with Ctrl+V, undoes and redoes with the keys; the keys go to
// `keys` where the box takes them through another widget. A paste is an
// undo step of its own: the undo gives back the typed text, the redo the
// paste.
inline QStringList TypePasteUndoRedo(QLineEdit* box, const QString& typed, const QString& pasted,
                                     QWidget* keys = nullptr) {
  QWidget* target = keys ? keys : box;
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(target, typed);
  QStringList shown{box->text()};
  Paste(box, pasted, PasteWay::CtrlV, keys);
  shown << box->text();
  QTest::keySequence(target, QKeySequence::Undo);
  shown << box->text();
  QTest::keySequence(target, QKeySequence::Redo);
  shown << box->text();
  return shown;
}

}  // namespace testing_support
