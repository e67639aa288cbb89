#include "ui/pattern/qt/editor_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTableWidget>
#include <QTimer>

#include "platform/qt/qt_user_interface.h"
#include "ui/pattern/editor_controls.h"

namespace patternqt {

QTableWidget* NewGrid(QWidget* parent, int rows, const std::vector<int>& widths, int rowHeight) {
  auto* grid = new QTableWidget(rows, static_cast<int>(widths.size()), parent);
  grid->setObjectName(QStringLiteral("grid"));
  grid->horizontalHeader()->hide();
  grid->verticalHeader()->hide();
  grid->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  grid->setSelectionMode(QAbstractItemView::NoSelection);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->setFocusPolicy(Qt::NoFocus);
  // Left to itself a grid keeps Tab for moving among its own cells and wraps
  // from the last to the first: the keyboard could never leave the cells.
  grid->setTabKeyNavigation(false);
  for (int c = 0; c < grid->columnCount(); ++c)
    grid->setColumnWidth(c, widths[static_cast<std::size_t>(c)]);
  for (int r = 0; r < rows; ++r) grid->setRowHeight(r, rowHeight);
  return grid;
}

QLineEdit* NewCell(QWidget* parent, const QString& name) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  e->setFrame(false);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setAutoFillBackground(true);
  return e;
}

QCheckBox* NewCentredBox(QWidget* parent, const QString& name, QWidget** holder) {
  // The holder lets the grid draw its lines around the box.
  auto* h = new QWidget(parent);
  auto* layout = new QHBoxLayout(h);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->setAlignment(Qt::AlignCenter);
  auto* box = new QCheckBox(h);
  box->setObjectName(name);
  layout->addWidget(box);
  *holder = h;
  return box;
}

void ColourCell(QLineEdit* e, rt::Colour back) {
  QPalette p = e->palette();
  const QColor c = platform::ToQColor(back);
  for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive, QPalette::Disabled}) {
    p.setColor(g, QPalette::Base, c);
    p.setColor(g, QPalette::Window, c);
  }
  p.setColor(QPalette::Disabled, QPalette::Text, QColor(60, 60, 60));
  e->setPalette(p);
}

QPushButton* NewPictureButton(QWidget* parent, const char* name, QRect place) {
  auto* b = new QPushButton(parent);
  b->setObjectName(QLatin1String(name));
  b->setGeometry(place);
  b->setAutoDefault(false);
  b->setDefault(false);
  b->setFocusPolicy(Qt::StrongFocus);
  return b;
}

void ChainTabOrder(const std::vector<QWidget*>& order) {
  for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1], order[i]);
}

void FitIcon(QPushButton* b) {
  const QSize room = b->size() - QSize(6, 6);
  QSize icon = b->iconSize();
  if (icon.width() > room.width() || icon.height() > room.height()) {
    icon.scale(room, Qt::KeepAspectRatio);
    b->setIconSize(icon);
  }
}

void MakeRed(QLabel* l) {
  QPalette p = l->palette();
  p.setColor(QPalette::WindowText, QColor(255, 0, 0));
  l->setPalette(p);
}

void FillList(QComboBox* box, const std::vector<std::string>& items, int index) {
  const QSignalBlocker block(box);
  bool same = box->count() == static_cast<int>(items.size());
  for (int i = 0; same && i < box->count(); ++i)
    same = box->itemText(i) == Q(items[static_cast<std::size_t>(i)]);
  if (!same) {
    box->clear();
    for (const std::string& t : items) box->addItem(Q(t));
  }
  box->setCurrentIndex(index);
}

bool CellDragEvent(QLineEdit* cell, QEvent* event,
                   const std::function<bool(const std::string&)>& takes,
                   const std::function<void(const std::string&)>& drop) {
  const QEvent::Type type = event->type();
  if (type != QEvent::DragEnter && type != QEvent::DragMove && type != QEvent::Drop) return false;
  auto* e = static_cast<QDropEvent*>(event);
  if (e->source() == cell) return false;
  const QMimeData* data = e->mimeData();
  const std::string text = data && data->hasText() ? data->text().toStdString() : std::string();
  if (!data || !data->hasText() || !takes(text)) {
    e->ignore();
    return true;
  }
  if (type == QEvent::Drop) drop(text);
  // The source keeps its text: the cell took a copy.
  if (e->possibleActions() & Qt::CopyAction) {
    e->setDropAction(Qt::CopyAction);
    e->accept();
  } else {
    e->acceptProposedAction();
  }
  return true;
}

void DeferredFocus::Request(QWidget* target) {
  pending_.emplace_back(target);
  if (scheduled_) return;
  scheduled_ = true;
  QTimer::singleShot(0, context_, [this] { Run(); });
}

void DeferredFocus::Run() {
  // Each focus move runs the leave check of the control it leaves at once;
  // what that check asks for is carried out after the requests before it.
  while (!pending_.empty()) {
    const QPointer<QWidget> target = pending_.front();
    pending_.pop_front();
    if (target && target->isEnabled() && target->isVisible())
      target->setFocus(Qt::OtherFocusReason);
  }
  scheduled_ = false;
}

}  // namespace patternqt
