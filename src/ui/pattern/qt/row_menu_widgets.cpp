/*
 * Builds the Qt side of the row menu. A row-number label emits clicked on a left-button release
 * inside it. BuildRowMenu makes four named actions in RowCommand order. ShowRowMenuState copies
 * captions and enabled flags onto the actions by position. ExecRowMenu blocks until the menu
 * closes.
 */
#include "ui/pattern/qt/row_menu_widgets.h"

#include <QAction>
#include <QCursor>
#include <QMenu>
#include <QMouseEvent>
#include <memory>
#include <utility>

namespace patternqt {

// The press is taken, so that the release comes back to the label.
void RowNumberLabel::mousePressEvent(QMouseEvent* event) {
  // Presses of other buttons stay unaccepted and pass on to the parent widget.
  event->setAccepted(event->button() == Qt::LeftButton);
}

void RowNumberLabel::mouseReleaseEvent(QMouseEvent* event) {
  QLabel::mouseReleaseEvent(event);
  // A release after dragging off the label gives no click.
  if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
    emit clicked();
}

QMenu* BuildRowMenu(QWidget* parent, std::function<void(editors::RowCommand)> command) {
  auto* menu = new QMenu(parent);
  menu->setObjectName(QStringLiteral("mnuFile"));
  const char* const names[] = {"LineInsert", "LineDel", "LineCopy", "LinePaste"};
  // One shared copy of the command is captured by all four actions, so it lives as long as any of
  // their connections.
  auto shared = std::make_shared<std::function<void(editors::RowCommand)>>(std::move(command));
  for (int i = 0; i < editors::kRowCommands; ++i) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(names[i]));
    // Index i maps straight onto RowCommand (Insert = 0), so i = 3 gives Paste together with the
    // name "LinePaste".
    const auto item = static_cast<editors::RowCommand>(i);
    QObject::connect(a, &QAction::triggered, menu, [shared, item] {
      // An empty command makes the actions do nothing.
      if (*shared) (*shared)(item);
    });
  }
  return menu;
}

void ShowRowMenuState(QMenu& menu, const std::array<std::string, editors::kRowCommands>& captions,
                      const std::array<bool, editors::kRowCommands>& enabled) {
  const QList<QAction*> actions = menu.actions();
  // Stops at the shorter of the two counts; actions beyond the fourth are left as they are.
  for (int i = 0; i < actions.size() && i < editors::kRowCommands; ++i) {
    actions[i]->setText(QString::fromStdString(captions[static_cast<std::size_t>(i)]));
    actions[i]->setEnabled(enabled[static_cast<std::size_t>(i)]);
  }
}

void ColourRowNumber(QLabel& label, bool red) {
  // A label inside a table draws in the table's text role, so both roles
  // take the colour.
  const QColor colour = red ? QColor(255, 0, 0) : QColor(0, 0, 0);
  QPalette p = label.palette();
  p.setColor(QPalette::WindowText, colour);
  p.setColor(QPalette::Text, colour);
  label.setPalette(p);
}

void ExecRowMenu(QMenu& menu) {
  menu.exec(QCursor::pos());
}

}  // namespace patternqt
