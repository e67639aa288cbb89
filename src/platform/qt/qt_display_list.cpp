/*
 * Paints a display list's lines and texts into a target rectangle, scaling logical coordinates by
 * separate horizontal and vertical factors and restoring the painter afterwards.
 */
#include "platform/qt/qt_display_list.h"

#include <cmath>
#include <type_traits>

#include "platform/qt/qt_user_interface.h"

namespace platform {

void PaintDisplayList(QPainter& painter, const gfx::DisplayList& list, const QRectF& target) {
  const double w = list.Width();
  // The height's magnitude is used, so a negative height still scales positively; a zero dimension
  // would divide by zero, so nothing is painted.
  const double h = std::fabs(list.Height());
  if (w == 0 || h == 0) return;
  const double sx = target.width() / w;
  const double sy = target.height() / h;
  painter.save();
  painter.setClipRect(target, Qt::IntersectClip);
  painter.setRenderHint(QPainter::Antialiasing, false);
  for (const gfx::Item& item : list.Items()) {
    std::visit(
        [&](const auto& i) {
          using T = std::decay_t<decltype(i)>;
          const QPointF origin = target.topLeft();
          if constexpr (std::is_same_v<T, gfx::LineItem>) {
            QPen pen(ToQColor(i.colour));
            pen.setCosmetic(true);
            // Widths above 2 are capped at 2 pixels, and any width below 2 is drawn as 1.
            pen.setWidth(i.width >= 2 ? 2 : 1);
            pen.setStyle(i.style == gfx::LineStyle::Dotted ? Qt::DotLine : Qt::SolidLine);
            painter.setPen(pen);
            painter.drawLine(origin + QPointF(i.x1 * sx, i.y1 * sy),
                             origin + QPointF(i.x2 * sx, i.y2 * sy));
          } else {
            QFont font = painter.font();
            font.setPointSizeF(i.points);
            painter.setFont(font);
            painter.setPen(ToQColor(i.colour));
            const QFontMetricsF metrics(font, painter.device());
            // The item's y is the text's top; adding the ascent gives drawText its baseline. Only
            // positions scale, not the point size.
            painter.drawText(origin + QPointF(i.x * sx, i.y * sy + metrics.ascent()),
                             ToQText(i.text));
          }
        },
        item);
  }
  painter.restore();
}

}  // namespace platform
