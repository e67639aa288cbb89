// The windows that show a table (the catalog viewer, the calculation sheet
// with its symbol grid, the coupling table) by keys alone, each opened
// through its launcher after a run of a shipped machine: Tab and Shift+Tab
// leave the table and go round every control, the arrows move within the
// table, Esc closes the window as its close button does, Enter presses the
// focused button.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QTableWidget>
#include <QTest>
#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/qt/qt_user_interface.h"
#include "results/calc_sheet/shipped_sheet_env.h"
#include "support/keyboard_way_qt.h"
#include "support/screenshots_qt.h"
#include "support/when_modal.h"
#include "ui/qt/form_ctrls.h"

namespace {

struct GridWindow {
  const char* name;
  // Opens the window over its owner through its launcher.
  std::function<void(platform::WindowRef)> launch;
  // The window's controls in their order on screen (object names).
  std::vector<const char*> order;
  const char* grid;
  // Its close button.
  const char* close;
  // What the user does before the table can be reached.
  const char* reveal = nullptr;
};

const std::vector<GridWindow>& Windows() {
  static const std::vector<GridWindow> windows{
      {"catalog",
       FormCtrls::ShowCatalogForm,
       {"optVIEWMODE_1", "optVIEWMODE_0", "cmbMOTAS", "cmdPRINT", "cmdCLOSE", "gridCAT"},
       "gridCAT",
       "cmdCLOSE"},
      {"calc_sheet",
       FormCtrls::ShowCalcProcessForm,
       {"lstCAL", "GridMark", "cmdCalMark", "cmdQUIT", "cmdFileOut"},
       "GridMark",
       "cmdQUIT",
       "cmdCalMark"},
      {"coupling_table",
       FormCtrls::ShowCouplingForm,
       {"cmdPRINT", "cmdCLOSE", "flxGrid"},
       "flxGrid",
       "cmdCLOSE"},
  };
  return windows;
}

template <typename W>
W* Child(QWidget* window, const char* name) {
  W* w = window->findChild<W*>(QString::fromLatin1(name));
  EXPECT_NE(w, nullptr) << name;
  return w;
}

// The user reveals the table if it is hidden and clicks its first cell
// shown; true when the table has the focus then.
bool ClickIntoGrid(QWidget* window, const GridWindow& c) {
  if (c.reveal) testing_support::Press(Child<QPushButton>(window, c.reveal));
  auto* grid = Child<QTableWidget>(window, c.grid);
  if (!grid || !grid->isVisible()) return false;
  int row = 0;
  while (row < grid->rowCount() && (grid->isRowHidden(row) || grid->rowHeight(row) == 0)) ++row;
  const QRect cell = grid->visualRect(grid->model()->index(row, 0));
  QTest::mouseClick(grid->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
  QApplication::processEvents();
  return QApplication::focusWidget() == grid;
}

class GridWindowKeys : public testing_support::ShippedSheetEnv {
 protected:
  void SetUp() override {
    ShippedSheetEnv::SetUp();
    owner.setWindowTitle(QStringLiteral("Kalve"));
    owner.setGeometry(40, 30, 720, 520);
    owner.show();
    // A run of the shipped ball-screw machine, for the calculation sheet.
    StartFor(0);
    RunIn(Shipped(0), 0);
    ASSERT_EQ(MSIZCAL::gCalcError, 0) << MSIZCAL::gCalcMessages[0];
  }

  // Opens `c`'s window, runs `act` on it once it is active and closes it
  // with its close button if `act` left it open; false when `act` never ran.
  bool Open(const GridWindow& c, const std::function<void(QWidget*)>& act) {
    bool ran = false;
    testing_support::WhenModal([&](QWidget* w) {
      ran = true;
      const QPointer<QWidget> open(w);
      act(w);
      if (open && open->isVisible()) Child<QPushButton>(open, c.close)->click();
    });
    c.launch(platform::ToRef(&owner));
    return ran;
  }

  QWidget owner;
};

// Tab and Shift+Tab leave the table and go through every control of the
// window in its order and round again; the arrows keep moving from cell to
// cell. The tables once kept Tab among their cells: a user without a mouse
// could never reach the buttons again.
TEST_F(GridWindowKeys, TabAndShiftTabLeaveTheTableAndGoRoundTheWindow) {
  for (const GridWindow& c : Windows()) {
    SCOPED_TRACE(c.name);
    EXPECT_TRUE(Open(c, [&](QWidget* w) {
      ASSERT_TRUE(ClickIntoGrid(w, c));
      std::vector<QWidget*> controls;
      for (const char* name : c.order) controls.push_back(Child<QWidget>(w, name));
      const std::vector<QWidget*> order = testing_support::Reachable(controls);
      auto* grid = Child<QTableWidget>(w, c.grid);
      ASSERT_NE(std::find(order.begin(), order.end(), grid), order.end());

      const QModelIndex before = grid->currentIndex();
      QTest::keyClick(grid, Qt::Key_Down);
      EXPECT_NE(grid->currentIndex(), before) << "Down moved nowhere";
      EXPECT_EQ(QApplication::focusWidget(), grid);

      EXPECT_EQ(testing_support::TabRound(false), testing_support::RoundFrom(order, grid, false));
      EXPECT_EQ(testing_support::TabRound(true), testing_support::RoundFrom(order, grid, true));

      // Where a Tab out of the table lands, as the user sees it.
      grid->setFocus(Qt::MouseFocusReason);
      QTest::keyClick(grid, Qt::Key_Tab);
      EXPECT_EQ(QApplication::focusWidget(),
                testing_support::RoundFrom(order, grid, false).front());
      testing_support::SaveGrab(*w, std::string("keys_") + c.name + "_after_grid");
    }));
  }
}

// Esc in the table closes the window as its close button does; Enter in the
// table presses nothing, Enter on the focused close button closes.
TEST_F(GridWindowKeys, EscClosesAndEnterPressesTheFocusedButton) {
  enum class Way { EscInGrid, EnterOnClose };
  for (const GridWindow& c : Windows()) {
    for (const Way way : {Way::EscInGrid, Way::EnterOnClose}) {
      SCOPED_TRACE(std::string(c.name) + (way == Way::EscInGrid ? " Esc" : " Enter"));
      bool closed = false;
      EXPECT_TRUE(Open(c, [&](QWidget* w) {
        const QPointer<QWidget> open(w);
        ASSERT_TRUE(ClickIntoGrid(w, c));
        auto* grid = Child<QTableWidget>(w, c.grid);
        QTest::keyClick(grid, Qt::Key_Return);
        QApplication::processEvents();
        ASSERT_TRUE(open && open->isVisible()) << "Enter in the table closed the window";
        if (way == Way::EscInGrid) {
          QTest::keyClick(grid, Qt::Key_Escape);
        } else {
          auto* close = Child<QPushButton>(w, c.close);
          close->setFocus(Qt::TabFocusReason);
          QTest::keyClick(close, Qt::Key_Return);
        }
        QApplication::processEvents();
        closed = !open || !open->isVisible();
      }));
      EXPECT_TRUE(closed);
    }
  }
}

}  // namespace
