/*
 * Paints a graph's display list in two ways: GraphView repaints it scaled to its own rectangle on
 * every paint event, and RenderGraph paints it onto a fresh white image.
 */
#include "results/qt/graph_view.h"

#include <QImage>
#include <QPainter>

#include "platform/qt/qt_display_list.h"

namespace resultsqt {

GraphView::GraphView(const gfx::DisplayList& list, QWidget* parent) : QWidget(parent), list_(list) {
  setAutoFillBackground(true);
  QPalette p = palette();
  // The filled background takes the palette's Base colour instead of the window colour.
  p.setColor(QPalette::Window, p.color(QPalette::Base));
  setPalette(p);
}

void GraphView::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  platform::PaintDisplayList(painter, list_, QRectF(rect()));
}

QImage RenderGraph(const gfx::DisplayList& list, int width, int height) {
  QImage image(width, height, QImage::Format_RGB32);
  image.fill(Qt::white);
  QPainter painter(&image);
  platform::PaintDisplayList(painter, list, QRectF(0, 0, width, height));
  return image;
}

}  // namespace resultsqt
