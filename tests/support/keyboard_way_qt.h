#pragma once
// The way the keyboard takes through a window: the controls that Tab (or
// Shift+Tab) visits in turn, as a user without a mouse finds them.
#include <QApplication>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace testing_support {

// Of `controls` (a window's controls in their order), those the keyboard can
// reach now: enabled and shown.
inline std::vector<QWidget*> Reachable(const std::vector<QWidget*>& controls) {
  std::vector<QWidget*> r;
  std::copy_if(controls.begin(), controls.end(), std::back_inserter(r), [](QWidget* w) {
    return w->isEnabled() && w->isVisibleTo(w->window()) && w->focusPolicy() & Qt::TabFocus;
  });
  return r;
}

// Presses Tab (Shift+Tab with `back`) on the focused control until the focus
// is back where it started, at most `limit` times; the controls it visited,
// the last one being the start when the way went round.
inline std::vector<QWidget*> TabRound(bool back, int limit = 300) {
  QWidget* start = QApplication::focusWidget();
  std::vector<QWidget*> way;
  for (int i = 0; i < limit && start; ++i) {
    QWidget* at = QApplication::focusWidget();
    if (!at) break;
    QTest::keyClick(at, back ? Qt::Key_Backtab : Qt::Key_Tab,
                    back ? Qt::ShiftModifier : Qt::NoModifier);
    QApplication::processEvents();
    way.push_back(QApplication::focusWidget());
    if (way.back() == start) break;
  }
  return way;
}

// `order` turned to start after `from` and end with it: the round that Tab
// takes from `from`; with `back`, the way Shift+Tab takes.
inline std::vector<QWidget*> RoundFrom(std::vector<QWidget*> order, QWidget* from, bool back) {
  if (back) std::reverse(order.begin(), order.end());
  const auto at = std::find(order.begin(), order.end(), from);
  if (at == order.end()) return {};
  std::rotate(order.begin(), at + 1, order.end());
  return order;
}

}  // namespace testing_support
