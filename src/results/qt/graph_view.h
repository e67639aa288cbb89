#pragma once
// The drawing area of a graph on the screen: it repaints the graph's display
// list scaled to its size, so the drawing persists through every repaint and
// resize. The window or editor that owns it keeps the graph host.
#include <QWidget>

#include "platform/display_list.h"

namespace resultsqt {

class GraphView final : public QWidget {
 public:
  // `list` outlives the view (normally a member of the owner's graph host).
  explicit GraphView(const gfx::DisplayList& list, QWidget* parent = nullptr);

  QSize sizeHint() const override { return {360, 175}; }

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const gfx::DisplayList& list_;
};

// Paints a graph's list onto a fresh white image of the given size (previews,
// printed-page checks).
QImage RenderGraph(const gfx::DisplayList& list, int width, int height);

}  // namespace resultsqt
