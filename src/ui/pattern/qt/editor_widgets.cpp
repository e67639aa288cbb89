#include "ui/pattern/qt/editor_widgets.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDropEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QPainter>
#include <QPushButton>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTableWidget>
#include <QTimer>
#include <cmath>

#include "app/qt/control_adapters.h"
#include "app/qt/entry_drop.h"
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

FitCell::FitCell(QWidget* parent) : QLineEdit(parent), own_(font()) {
  connect(this, &QLineEdit::textChanged, this, [this] { Fit(); });
}

QRect FitCell::TextArea() const {
  // Where QLineEdit draws its text: the contents less the text margins and
  // its own margin of 2 pixels on each side.
  QStyleOptionFrame option;
  initStyleOption(&option);
  return style()
      ->subElementRect(QStyle::SE_LineEditContents, &option, this)
      .marginsRemoved(textMargins())
      .adjusted(2, 0, -2, 0);
}

int FitCell::TextRoom() const {
  // A text scrolls once it takes more than the area less one pixel and the
  // cursor.
  QStyleOptionFrame option;
  initStyleOption(&option);
  return TextArea().width() - 1 - style()->pixelMetric(QStyle::PM_TextCursorWidth, &option, this);
}

void FitCell::Fit() {
  const QString t = text();
  const int room = TextRoom();
  const auto fits = [&](const QFont& f) {
    return std::ceil(QFontMetricsF(f).horizontalAdvance(uiqt::WithoutSurplusPadding(t, f, room))) <=
           room;
  };
  QFont f = own_;
  qreal points = own_.pointSizeF();
  // A font given in pixels is not made smaller.
  while (points > 0 && !fits(f) && points - 0.25 >= kCellSmallestPoints - 1e-9) {
    points -= 0.25;
    f.setPointSizeF(points);
  }
  tooWide_ = !fits(f);
  if (f != font()) {
    fitting_ = true;
    setFont(f);
    fitting_ = false;
  }
  shown_ = uiqt::WithoutSurplusPadding(t, f, room);
  const bool whole = !tooWide_ && !Smaller();
  setToolTip(whole ? QString() : t.trimmed());
  update();
}

void FitCell::changeEvent(QEvent* event) {
  QLineEdit::changeEvent(event);
  if (event->type() == QEvent::FontChange && !fitting_) {
    own_ = font();
    Fit();
  }
}

void FitCell::resizeEvent(QResizeEvent* event) {
  QLineEdit::resizeEvent(event);
  Fit();
}

void FitCell::paintEvent(QPaintEvent* event) {
  const bool padded = shown_ != uiqt::WithoutTrailingBlanks(text());
  if (hasFocus() || (!tooWide_ && !padded)) {
    QLineEdit::paintEvent(event);
    return;
  }
  QPainter p(this);
  const QPalette::ColorGroup group = isEnabled() ? QPalette::Active : QPalette::Disabled;
  p.fillRect(rect(), palette().color(group, QPalette::Base));
  p.setPen(palette().color(group, QPalette::Text));
  const QRect area = TextArea();
  if (!tooWide_) {
    // The text without the padding that gave way, where the line edit puts
    // a text that fits: its baseline, and its end a pixel short of the
    // area's right edge, so that it stands as its neighbours do.
    p.setFont(font());
    const QFontMetrics metrics(font());
    const int top = area.y() + (area.height() - metrics.height() + 1) / 2;
    const int width = qRound(QFontMetricsF(font()).horizontalAdvance(shown_));
    int left = area.x();
    const Qt::Alignment horizontal = QStyle::visualAlignment(layoutDirection(), alignment());
    if (horizontal & Qt::AlignRight)
      left = area.x() + area.width() - width - 2;
    else if (horizontal & Qt::AlignHCenter)
      left = area.x() + (area.width() - width - 1) / 2;
    p.drawText(QPoint(left, top + metrics.ascent()), shown_);
    return;
  }
  // Too wide for the cell even when drawn smallest: a row of marks, as wide
  // as the cell takes, in the cell's own font.
  p.setFont(own_);
  const int marks = std::max(
      1, static_cast<int>(TextRoom() / QFontMetricsF(own_).horizontalAdvance(QLatin1Char('#'))));
  p.drawText(area, Qt::AlignRight | Qt::AlignVCenter, QString(marks, QLatin1Char('#')));
}

QLineEdit* NewCell(QWidget* parent, const QString& name) {
  auto* e = new FitCell(parent);
  e->setObjectName(name);
  e->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  e->setFrame(false);
  e->setContextMenuPolicy(Qt::NoContextMenu);
  e->setAutoFillBackground(true);
  app::TakePastesWhole(e);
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
