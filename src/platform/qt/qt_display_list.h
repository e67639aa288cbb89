#pragma once
// A display list on a widget: the logical drawing area is stretched onto the
// target rectangle and clipped to it. Lines of width 1 and 2 are 1 and 2
// pixels wide whatever the stretch. A widget that repaints from its list in
// its paint event keeps its drawing, as a persistent picture would.
#include <QPainter>
#include <QRectF>

#include "platform/display_list.h"

namespace platform {

void PaintDisplayList(QPainter& painter, const gfx::DisplayList& list, const QRectF& target);

}  // namespace platform
