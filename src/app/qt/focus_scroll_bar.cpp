/*
 * Takes the focus by Tab and by click, and after the style has painted draws a one-pixel frame in
 * the Highlight colour while it has the focus.
 */
#include "app/qt/focus_scroll_bar.h"

#include <QPainter>
#include <QPen>

namespace uiqt {

FocusScrollBar::FocusScrollBar(Qt::Orientation orientation, QWidget* parent)
    : QScrollBar(orientation, parent) {
  setFocusPolicy(Qt::StrongFocus);
}

void FocusScrollBar::paintEvent(QPaintEvent* event) {
  QScrollBar::paintEvent(event);
  if (!hasFocus()) return;
  QPainter p(this);
  p.setPen(QPen(palette().color(QPalette::Highlight), 1));
  p.setBrush(Qt::NoBrush);
  // Shrunk by one, so that the right and bottom edges of the frame fall inside the widget.
  p.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace uiqt
