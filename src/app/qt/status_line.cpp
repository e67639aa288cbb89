/*
 * A label that takes the status-bar text while it is shown. It registers itself with
 * PushStatusLine when shown and unregisters with PopStatusLine when hidden or destroyed. In
 * between, ShowStatusLine sets its text, tooltip and colours. Empty text restores the default
 * palette.
 */
#include "app/qt/status_line.h"

#include <QPalette>

#include "platform/qt/qt_user_interface.h"

namespace app {

StatusLine::StatusLine(QWidget* parent) : QLabel(parent) {
  setObjectName("statusLine");
  setFrameShape(QFrame::Panel);
  setFrameShadow(QFrame::Sunken);
  setWordWrap(true);
  setAutoFillBackground(true);
  setTextInteractionFlags(Qt::NoTextInteraction);
  // Room for two lines, so that a long refusal is read whole.
  setMinimumHeight(2 * fontMetrics().lineSpacing() + 2 * frameWidth() + 4);
}

StatusLine::~StatusLine() {
  // Popping here as well means removal does not depend on a hide event arriving before
  // destruction.
  PopStatusLine(this);
}

void StatusLine::ShowStatusLine(const std::string& text, rt::Colour bkColor, rt::Colour frColor) {
  const QString shown = QString::fromStdString(text);
  setText(shown);
  setToolTip(shown);
  QPalette p = palette();
  // Clearing the text also drops the colours: a fresh QPalette puts back the default look instead
  // of keeping the last refusal's colours.
  if (text.empty()) {
    p = QPalette();
  } else {
    p.setColor(QPalette::Window, platform::ToQColor(bkColor));
    p.setColor(QPalette::WindowText, platform::ToQColor(frColor));
  }
  setPalette(p);
  // Paints at once instead of waiting for the event loop, so the text is seen even while a long
  // step blocks it.
  repaint();
}

void StatusLine::showEvent(QShowEvent* e) {
  QLabel::showEvent(e);
  // Starts blank before registering, so no text from an earlier showing remains.
  ShowStatusLine("", rt::kSysButtonFace, rt::kSysButtonText);
  PushStatusLine(this);
}

void StatusLine::hideEvent(QHideEvent* e) {
  PopStatusLine(this);
  QLabel::hideEvent(e);
}

}  // namespace app
