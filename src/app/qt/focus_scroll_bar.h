#pragma once
// A scroll bar the keyboard reaches: Tab stops on it (and a click gives it
// the focus, as to any control), its keys move it, and it shows that it has
// the keyboard. The styles draw no focus on a scroll bar, so it is framed in
// the colour that frames a box with the focus.
#include <QScrollBar>

namespace uiqt {

class FocusScrollBar final : public QScrollBar {
 public:
  explicit FocusScrollBar(Qt::Orientation orientation, QWidget* parent = nullptr);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace uiqt
