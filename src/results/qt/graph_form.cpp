#include "results/qt/graph_form.h"

#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QTimer>
#include <algorithm>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/focus_scroll_bar.h"
#include "app/qt/prj_widgets.h"
#include "app/qt/status_line.h"
#include "platform/qt/qt_user_interface.h"
#include "results/qt/graph_view.h"
#include "runtime/fault.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace results {
namespace {

// The window's design, in twips (15 a pixel).
constexpr int kTwips = 15;
constexpr int kWidth = 8160;
constexpr int kHeight = 4350;
// The drawing area's user scale.
constexpr double kScaleWidth = 1.000935;
constexpr double kScaleHeight = 0.9980769;

constexpr QRect Twips(int left, int top, int width, int height) {
  return {left / kTwips, top / kTwips, width / kTwips, height / kTwips};
}

// The heading row over the torque and percent scales, as designed.
constexpr QRect kTorqueTitle = Twips(4725, 150, 1500, 270);
constexpr QRect kTorqueUnit = Twips(6300, 150, 675, 270);
constexpr QRect kRatioTitle = Twips(7035, 150, 765, 270);
constexpr QRect kRatioUnit = Twips(7800, 150, 300, 270);
constexpr QRect kStepUnit = Twips(6760, 3555, 675, 255);
// Room kept between a heading's unit and the next heading.
constexpr int kHeadingGap = 4;

// The width a unit label needs for its text, the design's at least.
int UnitWidth(const QLabel* label, const QRect& design) {
  return std::max(design.width(), label->sizeHint().width());
}

QLabel* MakeLabel(QWidget* parent, const QString& name, const QRect& place,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  l->setGeometry(place);
  l->setAlignment(align);
  return l;
}

}  // namespace

LegendLine::LegendLine(QWidget* parent, rt::Colour colour, int width)
    : QWidget(parent), colour_(colour), width_(width) {}

void LegendLine::SetColour(rt::Colour colour) {
  colour_ = colour;
  update();
}

void LegendLine::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setPen(QPen(platform::ToQColor(colour_), width_));
  const int y = height() / 2;
  p.drawLine(0, y, width(), y);
}

void frmTRGRA::ViewCanvas::Clear() {
  list_.Clear();
  form_.Repaint();
}

void frmTRGRA::ViewCanvas::Line(double x1, double y1, double x2, double y2, rt::Colour colour,
                                gfx::LineStyle style, int width) {
  list_.Line(x1, y1, x2, y2, colour, style, width);
  form_.Repaint();
}

frmTRGRA::frmTRGRA(QWidget* parent)
    : app::OwnedDialog(parent),
      logic(*this, platform::ToRef(this)),
      list_(kScaleWidth, kScaleHeight),
      canvas_(list_, *this) {
  setObjectName(QStringLiteral("frmTRGRA"));
  // A fixed tool window without minimise and maximise buttons.
  setWindowFlags(Qt::Tool | Qt::WindowTitleHint | Qt::WindowCloseButtonHint |
                 Qt::CustomizeWindowHint | Qt::MSWindowsFixedSizeDialogHint);
  setFixedSize(kWidth / kTwips, kHeight / kTwips);

  const auto label = [this](int index, const QRect& place, Qt::Alignment align) {
    lblGRA[static_cast<std::size_t>(index)] =
        MakeLabel(this, QStringLiteral("lblGRA%1").arg(index), place, align);
  };
  const Qt::Alignment left = Qt::AlignLeft | Qt::AlignVCenter;
  const Qt::Alignment right = Qt::AlignRight | Qt::AlignVCenter;
  label(0, Twips(75, 150, 1050, 270), left);
  label(2, kTorqueTitle, right);
  label(3, kTorqueUnit, left);
  label(8, kRatioTitle, left);
  label(9, kRatioUnit, left);
  label(6, Twips(825, 3750, 1500, 270), left);
  label(7, Twips(825, 4020, 1500, 270), left);
  label(4, Twips(6300, 3555, 450, 255), left);
  label(5, kStepUnit, left);
  label(10, Twips(7425, 3975, 555, 195), left);
  // lblGRA(1) is not used by the window.
  label(1, Twips(0, 0, 0, 0), left);
  lblGRA[1]->hide();

  cmbTRGRA = new QComboBox(this);
  cmbTRGRA->setObjectName(QStringLiteral("cmbTRGRA"));
  cmbTRGRA->setGeometry(Twips(1200, 150, 1500, 315));

  static constexpr std::array<int, 5> kSpeedTops = {600, 1200, 1800, 2520, 3120};
  for (std::size_t i = 0; i < 5; ++i)
    lblHSCAL[i] = MakeLabel(this, QStringLiteral("lblHSCAL%1").arg(i),
                            Twips(75, kSpeedTops[i], 675, 270), right);
  for (std::size_t i = 0; i < 5; ++i) {
    const int top = 600 + 600 * static_cast<int>(i);
    lblHSCAL[5 + i] =
        MakeLabel(this, QStringLiteral("lblHSCAL%1").arg(5 + i), Twips(6225, top, 600, 270), right);
    lblHSCAL[10 + i] = MakeLabel(this, QStringLiteral("lblHSCAL%1").arg(10 + i),
                                 Twips(6960, top, 1095, 270), right);
  }
  static constexpr std::array<int, 6> kTimeLefts = {780, 1425, 2505, 3465, 4545, 5505};
  for (std::size_t i = 0; i < 6; ++i)
    lblWSCAL[i] = MakeLabel(this, QStringLiteral("lblWSCAL%1").arg(i),
                            Twips(kTimeLefts[i], 3360, 600, 270), i == 0 ? left : right);

  PicGra = new resultsqt::GraphView(list_, this);
  PicGra->setObjectName(QStringLiteral("PicGra"));
  PicGra->setGeometry(Twips(825, 600, 5385, 2625));

  Line1 = new LegendLine(this, rt::RGB(0, 0, 0), 1);
  Line1->setObjectName(QStringLiteral("Line1"));
  Line1->setGeometry(Twips(150, 3840 - 45, 600, 90));
  Line2 = new LegendLine(this, rt::RGB(255, 0, 0), 2);
  Line2->setObjectName(QStringLiteral("Line2"));
  Line2->setGeometry(Twips(150, 4110 - 45, 600, 90));

  cmdQUIT = new QPushButton(this);
  cmdQUIT->setObjectName(QStringLiteral("cmdQUIT"));
  cmdQUIT->setAutoDefault(false);
  cmdQUIT->setGeometry(Twips(2850, 3825, 1500, 345));

  HScroll1 = new uiqt::FocusScrollBar(Qt::Horizontal, this);
  HScroll1->setObjectName(QStringLiteral("HScroll1"));
  HScroll1->setGeometry(Twips(4800, 3900, 1500, 255));
  HScroll1->setRange(0, 50);
  HScroll1->setEnabled(false);
  // The keyboard reaches the bar too: Tab stops on it between the Close
  // button and the step box, and the arrow keys move it a division.
  HScroll1->installEventFilter(this);

  CmbXDiv = new QComboBox(this);
  CmbXDiv->setObjectName(QStringLiteral("CmbXDiv"));
  CmbXDiv->setEditable(true);
  CmbXDiv->setInsertPolicy(QComboBox::NoInsert);
  app::TakeDropsAsEntries(CmbXDiv->lineEdit());
  CmbXDiv->setGeometry(Twips(6405, 3900, 945, 315));
  // The box holds the focus for its line (the line's focus proxy): the keys
  // typed and the focus leaving reach the box, not the line.
  CmbXDiv->installEventFilter(this);
  // A click on the graph takes the focus, as it leaves the step box.
  PicGra->setFocusPolicy(Qt::ClickFocus);

  // The window's own status line: the window covers the main window's status
  // bar, where a refused time per division is reported.
  statusLine = new app::StatusLine(this);
  const int lineHeight = statusLine->minimumHeight();
  statusLine->setGeometry(5, height(), width() - 10, lineHeight);
  setFixedSize(width(), height() + lineHeight + 5);

  connect(cmdQUIT, &QPushButton::clicked, this, &QDialog::accept);
  connect(cmbTRGRA, &QComboBox::activated, this, [this] { logic.cmbTRGRA_Click(); });
  connect(CmbXDiv, &QComboBox::activated, this, [this] { logic.CmbXDiv_Commit(); });
  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { logic.HScroll1_Change(); });
}

void frmTRGRA::Load() {
  CPrjManager* m = QTNMAIN::gPrjManager;
  if (m) app::SetFormFont(*m, this, false);
  logic.Load();
  if (m) app::SetButtonCaption(*m, cmdQUIT, 1320, "60048", "");
  // Beside the scroll bar a bare picture reads as a part of it: the button
  // names itself.
  cmdQUIT->setText(platform::ToQ(app::Text(1320)));
  cmdQUIT->setIconSize(QSize(16, 16));
}

void frmTRGRA::Activated() {
  logic.Activate();
}

bool frmTRGRA::eventFilter(QObject* watched, QEvent* event) {
  if (watched == HScroll1 && event->type() == QEvent::KeyPress) {
    // A scroll bar of Qt takes Left for on and Right for back (its controls
    // are inverted for the vertical bar's sake): the time axis goes on to
    // the right and down, back to the left and up.
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Right:
      case Qt::Key_Down:
        HScroll1->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        return true;
      case Qt::Key_Left:
      case Qt::Key_Up:
        HScroll1->triggerAction(QAbstractSlider::SliderSingleStepSub);
        return true;
      default:
        break;
    }
  }
  if (watched == CmbXDiv) {
    switch (event->type()) {
      case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
          logic.CmbXDiv_Commit();
          return true;  // the key itself goes nowhere
        }
        break;
      }
      case QEvent::FocusIn:
        QTimer::singleShot(0, CmbXDiv->lineEdit(), &QLineEdit::selectAll);
        break;
      case QEvent::FocusOut: {
        // The focus leaving for another control of the window, not for the
        // box's own list or another window (a message box).
        const Qt::FocusReason why = static_cast<QFocusEvent*>(event)->reason();
        if (why != Qt::PopupFocusReason && why != Qt::ActiveWindowFocusReason)
          logic.CmbXDiv_Commit();
        break;
      }
      default:
        break;
    }
  }
  return app::OwnedDialog::eventFilter(watched, event);
}

void frmTRGRA::Repaint() {
  if (PicGra) PicGra->update();
}

void frmTRGRA::SetTimeLabel(int index, const std::string& text) {
  rt::At(lblWSCAL, index)->setText(platform::ToQ(text));
}

void frmTRGRA::SetValueLabel(int index, const std::string& text) {
  rt::At(lblHSCAL, index)->setText(platform::ToQ(text));
}

void frmTRGRA::SetScrollEnabled(bool enabled) {
  HScroll1->setEnabled(enabled);
}

std::string frmTRGRA::StepText() const {
  return CmbXDiv->currentText().toStdString();
}

void frmTRGRA::SetStepText(const std::string& text) {
  const QSignalBlocker block(CmbXDiv);
  ShowStep(platform::ToQ(text));
}

void frmTRGRA::ShowStep(const QString& text) {
  // The list opens at the value shown, where the list holds it.
  const int item = CmbXDiv->findText(text);
  if (item >= 0) CmbXDiv->setCurrentIndex(item);
  CmbXDiv->setEditText(text);
}

void frmTRGRA::SetLegendColour(rt::Colour colour) {
  Line2->SetColour(colour);
}

void frmTRGRA::SetCaption(const std::string& text) {
  setWindowTitle(platform::ToQ(text));
}

void frmTRGRA::SetLabel(int index, const std::string& text) {
  QLabel* l = rt::At(lblGRA, index);
  l->setText(platform::ToQ(text));
  if (index == 0) {
    // The title is sized to its text and the unit list follows it.
    l->resize(l->sizeHint().width(), l->height());
    cmbTRGRA->move(l->x() + l->width() + 10, cmbTRGRA->y());
  } else if (index == 10) {
    l->adjustSize();
  } else if (index == 5) {
    l->resize(UnitWidth(l, kStepUnit), l->height());
  } else if (index == 2 || index == 3 || index == 8 || index == 9) {
    LayHeadings();
  }
}

void frmTRGRA::LayHeadings() {
  // The units are as wide as their texts (a unit of the gravitational or the
  // inch system is wider than the design's box): the percent heading stays
  // inside the window, and the torque heading with its unit moves left as far
  // as the unit needs to end before the percent heading.
  QLabel* title = lblGRA[2];
  QLabel* unit = lblGRA[3];
  QLabel* ratio = lblGRA[8];
  QLabel* percent = lblGRA[9];
  const int percentWidth = UnitWidth(percent, kRatioUnit);
  const int percentLeft = std::min(kRatioUnit.x(), width() - kHeadingGap - percentWidth);
  percent->setGeometry(percentLeft, kRatioUnit.y(), percentWidth, kRatioUnit.height());
  const int ratioLeft = std::min(kRatioTitle.x(), percentLeft - kRatioTitle.width());
  ratio->move(ratioLeft, kRatioTitle.y());
  const int unitWidth = UnitWidth(unit, kTorqueUnit);
  const int unitLeft = std::min(kTorqueUnit.x(), ratioLeft - kHeadingGap - unitWidth);
  unit->setGeometry(unitLeft, kTorqueUnit.y(), unitWidth, kTorqueUnit.height());
  title->move(kTorqueTitle.x() - (kTorqueUnit.x() - unitLeft), kTorqueTitle.y());
}

void frmTRGRA::ClearAxisItems() {
  const QSignalBlocker block(cmbTRGRA);
  cmbTRGRA->clear();
}

void frmTRGRA::AddAxisItem(const std::string& text) {
  const QSignalBlocker block(cmbTRGRA);
  cmbTRGRA->addItem(platform::ToQ(text));
}

void frmTRGRA::SetAxisIndex(int index) {
  const QSignalBlocker block(cmbTRGRA);
  cmbTRGRA->setCurrentIndex(index);
}

int frmTRGRA::AxisIndex() const {
  return cmbTRGRA->currentIndex();
}

void frmTRGRA::SetStepItems(const std::vector<std::string>& items) {
  const QSignalBlocker block(CmbXDiv);
  const QString text = CmbXDiv->currentText();
  CmbXDiv->clear();
  for (const std::string& item : items) CmbXDiv->addItem(platform::ToQ(item));
  // Emptying the list leaves the typed text as it was.
  ShowStep(text);
}

std::vector<std::string> frmTRGRA::StepItems() const {
  std::vector<std::string> items;
  for (int i = 0; i < CmbXDiv->count(); ++i) items.push_back(CmbXDiv->itemText(i).toStdString());
  return items;
}

int frmTRGRA::ScrollValue() const {
  return HScroll1->value();
}

void frmTRGRA::SetScrollValue(int value) {
  const QSignalBlocker block(HScroll1);
  HScroll1->setValue(value);
}

void frmTRGRA::SetScrollMax(int max) {
  const QSignalBlocker block(HScroll1);
  HScroll1->setMaximum(max);
}

int frmTRGRA::ScrollMax() const {
  return HScroll1->maximum();
}

void frmTRGRA::CentreOverOwner() {
  PlaceOverOwner();
}

}  // namespace results
