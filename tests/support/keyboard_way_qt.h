#pragma once
// The way the keyboard takes through a window: the controls that Tab (or
// Shift+Tab) visits in turn, as a user without a mouse finds them.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QApplication>
#include <QButtonGroup>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTest>
#include <QWidget>
#include <algorithm>
#include <vector>

namespace testing_support {

// Whether `a` and `b` are radio buttons of one exclusive group.
inline bool OneRadioGroup(QWidget* a, QWidget* b) {
  auto* ra = qobject_cast<QRadioButton*>(a);
  auto* rb = qobject_cast<QRadioButton*>(b);
  if (!ra || !rb) return false;
  if (ra->group() || rb->group()) return ra->group() == rb->group() && ra->group()->exclusive();
  return ra->autoExclusive() && rb->autoExclusive() && a->parentWidget() == b->parentWidget();
}

// Whether `w` is a scroll bar of its own that hides choices: one with more
// than one value to take, not the bar of a list or a box (whose own keys
// scroll it). The keyboard must reach it, whatever focus it was made to take.
inline bool HidesChoices(QWidget* w) {
  auto* bar = qobject_cast<QScrollBar*>(w);
  if (!bar || bar->maximum() <= bar->minimum()) return false;
  for (QWidget* p = bar->parentWidget(); p; p = p->parentWidget())
    if (qobject_cast<QAbstractScrollArea*>(p)) return false;
  return true;
}

// Of `controls` (a window's controls in their order), those the keyboard can
// reach now: enabled and shown. A group of radio buttons is one stop, at its
// first button that can be reached (the arrows move within the group).
inline std::vector<QWidget*> Reachable(const std::vector<QWidget*>& controls) {
  std::vector<QWidget*> r;
  for (QWidget* w : controls) {
    if (!w->isEnabled() || !w->isVisibleTo(w->window()) ||
        !((w->focusPolicy() & Qt::TabFocus) || HidesChoices(w)))
      continue;
    if (std::none_of(r.begin(), r.end(), [w](QWidget* kept) { return OneRadioGroup(kept, w); }))
      r.push_back(w);
  }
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

// Tab from the focused control of `window` goes round every control a user
// could reach (buttons, boxes, lists and scroll bars that hide choices, when
// enabled and shown) and back to the start, and Shift+Tab takes the same way
// back. Call it once the window is active.
inline void ExpectTabGoesRound(QWidget* window) {
  QWidget* start = QApplication::focusWidget();
  ASSERT_NE(start, nullptr);
  ASSERT_EQ(start->window(), window);
  const std::vector<QWidget*> way = TabRound(false, 200);
  ASSERT_FALSE(way.empty());
  EXPECT_EQ(way.back(), start) << "Tab did not come back to " << start->objectName().toStdString();
  std::vector<QWidget*> controls;
  for (QWidget* w : window->findChildren<QWidget*>()) {
    const bool control = qobject_cast<QPushButton*>(w) || qobject_cast<QLineEdit*>(w) ||
                         qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractButton*>(w) ||
                         HidesChoices(w);
    // A list's own line is reached through the list.
    if (control && !qobject_cast<QComboBox*>(w->parentWidget())) controls.push_back(w);
  }
  for (QWidget* w : Reachable(controls))
    EXPECT_NE(std::find(way.begin(), way.end(), w), way.end())
        << w->objectName().toStdString() << " is never reached by Tab";
  std::vector<QWidget*> back(way.rbegin() + 1, way.rend());
  back.push_back(start);
  EXPECT_EQ(TabRound(true, 200), back) << "Shift+Tab does not take Tab's way back";
}

}  // namespace testing_support
