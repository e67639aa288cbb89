#pragma once
// The widgets of the pattern editors' row menu: the row-number labels that
// open it, the pop-up menu mnuFile with its four commands, and how both show
// the headless menu state (editors::RowMenu).
#include <QLabel>
#include <array>
#include <functional>
#include <string>

#include "ui/pattern/row_menu.h"

class QMenu;

namespace patternqt {

// A row number that reacts to a click of the left button.
class RowNumberLabel final : public QLabel {
  Q_OBJECT
 public:
  using QLabel::QLabel;

 signals:
  void clicked();

 protected:
  void mousePressEvent(QMouseEvent* event) override;
  void mouseReleaseEvent(QMouseEvent* event) override;
};

// The menu mnuFile with the actions LineInsert, LineDel, LineCopy and
// LinePaste; each action runs `command` with its item.
QMenu* BuildRowMenu(QWidget* parent, std::function<void(editors::RowCommand)> command);
// The menu of an editor whose model has the four Line*Click commands.
template <typename Model>
QMenu* BuildRowMenuOf(QWidget* parent, Model& model) {
  return BuildRowMenu(parent, [&model](editors::RowCommand c) {
    switch (c) {
      case editors::RowCommand::Insert:
        model.LineInsertClick();
        break;
      case editors::RowCommand::Del:
        model.LineDelClick();
        break;
      case editors::RowCommand::Copy:
        model.LineCopyClick();
        break;
      case editors::RowCommand::Paste:
        model.LinePasteClick();
        break;
    }
  });
}
// The captions and which items are offered.
void ShowRowMenuState(QMenu& menu, const std::array<std::string, editors::kRowCommands>& captions,
                      const std::array<bool, editors::kRowCommands>& enabled);
// Every row number black, the one of `redRow` (if any) red.
template <std::size_t N>
void ColourRowNumbers(const std::array<QLabel*, N>& labels, int redRow);
// Shows the menu at the mouse pointer; returns once it has closed.
void ExecRowMenu(QMenu& menu);

void ColourRowNumber(QLabel& label, bool red);

template <std::size_t N>
void ColourRowNumbers(const std::array<QLabel*, N>& labels, int redRow) {
  for (std::size_t r = 0; r < N; ++r)
    if (labels[r]) ColourRowNumber(*labels[r], static_cast<int>(r) == redRow);
}

}  // namespace patternqt
