/*
 * Sets and reads the session clipboard's text through Qt's application clipboard; with no
 * clipboard, setting does nothing and reading gives an empty string.
 */
#include "platform/qt/qt_clipboard.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QString>

namespace platform {

void QtClipboard::SetText(const std::string& text) {
  QClipboard* c = QGuiApplication::clipboard();
  if (!c) return;
  c->clear();
  c->setText(QString::fromStdString(text));
}

std::string QtClipboard::Text() {
  const QClipboard* c = QGuiApplication::clipboard();
  return c ? c->text().toStdString() : std::string();
}

}  // namespace platform
