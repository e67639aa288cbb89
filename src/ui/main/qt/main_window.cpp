/*
 * Builds the main window in Qt and hands every widget, wrapped in an adapter control, to MainForm,
 * which holds the window's behaviour. The constructor builds the panels from coordinates given in
 * twips, then the setup, parameter, picture, result and unit panels, the status bar and the menus.
 * After that BindModel creates the model over the adapters and Connect wires the signals. Signals
 * and an application-wide event filter pass user actions to the model's handlers through Forward,
 * each first gated by UserAction(). Forward drops calls after unload and turns an escaping
 * std::exception into a fault box. The rest of the file serves the model as its view: caption,
 * placement, popup menus, column widths and closing.
 */
#include "ui/main/qt/main_window.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCursor>
#include <QFontMetrics>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSpinBox>
#include <QStatusBar>
#include <QStyle>
#include <QTextLayout>
#include <QTimer>
#include <QTreeWidget>
#include <algorithm>
#include <set>

#include "app/prj_manager.h"
#include "app/qt/button_keys.h"
#include "app/qt/entry_drop.h"
#include "app/qt/event_guard.h"
#include "app/qt/picture_box.h"
#include "app/qt/prj_widgets.h"
#include "data/mech_set.h"
#include "platform/keys.h"
#include "platform/qt/qt_drop.h"
#include "platform/qt/qt_keys.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/fault.h"
#include "runtime/text.h"
#include "services/com_dialogs.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/units_master.h"

namespace uimain {

namespace {

// The warning sign beside the result's note, drawn here: the style's sign
// comes from the desktop's icon theme, whose whole index is read on first use
// and would cost the start about as much as loading the fonts.
QPixmap WarningSign(int size, qreal ratio) {
  // Sized in device pixels and tagged with the ratio, so it draws sharp at `size` logical pixels.
  // E.g. 28 at ratio 2 gives a 56×56 pixmap.
  QPixmap sign(QSize(size, size) * ratio);
  sign.setDevicePixelRatio(ratio);
  sign.fill(Qt::transparent);
  QPainter painter(&sign);
  painter.setRenderHint(QPainter::Antialiasing);
  // All shape coordinates are fractions of the logical size: the apex is at the top centre and the
  // base sits near the bottom edge.
  const qreal s = size;
  QPainterPath triangle;
  triangle.moveTo(s / 2, s * 0.06);
  triangle.lineTo(s * 0.97, s * 0.92);
  triangle.lineTo(s * 0.03, s * 0.92);
  triangle.closeSubpath();
  // The outline is s/14 wide with round caps and joins, so the corners do not spike at small
  // sizes.
  painter.setPen(QPen(QColor(40, 40, 40), s / 14, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
  painter.setBrush(QColor(250, 204, 21));
  painter.drawPath(triangle);
  painter.setPen(Qt::NoPen);
  painter.setBrush(QColor(20, 20, 20));
  // The exclamation mark is a rounded bar in the upper middle and a dot below it, both near-black,
  // with no outline.
  painter.drawRoundedRect(QRectF(s * 0.455, s * 0.33, s * 0.09, s * 0.34), s * 0.04, s * 0.04);
  painter.drawEllipse(QPointF(s / 2, s * 0.78), s * 0.055, s * 0.055);
  return sign;
}

// The window's places are given in twips; 15 twips are one pixel.
constexpr int Px(int twips) {
  // Integer division truncates: Px(5325) = 355 and Px(270) = 18, so a place that is not a multiple
  // of 15 loses its remainder.
  return twips / 15;
}

// Background of the three header panels, 0, 2 and 6.
const QColor kHeaderGrey(0x80, 0x80, 0x80);
const QColor kRuleColour(0xC8, 0xCC, 0xD2);
const QColor kCaptionGrey(0x50, 0x58, 0x64);

// Sizes of the panels (pixels) and of the status bar: two lines of status
// text, so that a long message shows whole.
constexpr int kStatusHeight = Px(540);

// The label is owned by its parent through Qt's parent chain; the caller keeps only the pointer.
QLabel* MakeLabel(QWidget* parent, const QString& name, QRect place,
                  Qt::Alignment align = Qt::AlignLeft | Qt::AlignVCenter) {
  auto* label = new QLabel(parent);
  label->setObjectName(name);
  label->setGeometry(place);
  label->setAlignment(align);
  return label;
}

// E.g. Indexed("lblMAIN", 2) gives "lblMAIN(2)", the name(index) form that every indexed widget
// and menu entry is named by.
QString Indexed(const char* name, int index) {
  return QStringLiteral("%1(%2)").arg(QLatin1String(name)).arg(index);
}

// Both roles are set, so the colour holds for labels (WindowText) and for check boxes and buttons
// (ButtonText).
void SetTextColour(QWidget* w, const QColor& colour) {
  QPalette palette = w->palette();
  palette.setColor(QPalette::WindowText, colour);
  palette.setColor(QPalette::ButtonText, colour);
  w->setPalette(palette);
}

// A one-pixel line inset 4 pixels at each side. A Plain frame draws its line in the palette's text
// colour, which is how SetTextColour gives the rule its colour.
QFrame* MakeRule(QWidget* parent, const QString& name, int y, int width) {
  auto* rule = new QFrame(parent);
  rule->setObjectName(name);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Plain);
  rule->setGeometry(4, y, width - 8, 1);
  SetTextColour(rule, kRuleColour);
  return rule;
}

// The character of a typed key as the list and the value box take it: 13
// for Enter, the character of a printable ASCII key, else 0.
int TypedChar(const QKeyEvent& key) {
  const int ch = platform::KeyPressChar(key);
  // E.g. 'a' (0x61) passes, while Tab (9) and Delete (0x7F) give 0, so ParameterEvent lets them go
  // on to the widget.
  return ch == keys::kCharEnter || (ch >= 0x20 && ch < 0x7F) ? ch : 0;
}

// The client area paints the two lines across its top.
class ClientArea final : public QWidget {
 public:
  using QWidget::QWidget;

 protected:
  // A dark line at y 0 over a light line at y 1: a sunken edge under the menu bar.
  void paintEvent(QPaintEvent*) override {
    QPainter p(this);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(0, 0, width(), 0);
    p.setPen(palette().color(QPalette::Light));
    p.drawLine(0, 1, width(), 1);
  }
};

}  // namespace

// --- Status panel ----------------------------------------------------------------------

QFont StatusLabel::FittedFont() const {
  // Steps the point size down by 0.5 from the label's own size until the wrapped text fits
  // contentsRect. If nothing fits, it returns the last size tried, the lowest step not below
  // `smallest`. E.g. from 9 pt with a 7 pt floor it tries 9, 8.5, … 7.
  QFont f = font();
  const QRect box = contentsRect();
  const int flags = static_cast<int>(alignment()) | Qt::TextWordWrap;
  // Smaller than this a status text is no longer read at a glance; what it
  // still cannot hold is in the tooltip.
  const qreal smallest = std::min<qreal>(kStatusSmallestPoints, f.pointSizeF());
  // When the label's size is already below the floor, `smallest` equals it and only that one size
  // is tried.
  for (qreal size = f.pointSizeF(); size >= smallest; size -= 0.5) {
    f.setPointSizeF(size);
    const QRect needed = QFontMetrics(f).boundingRect(box, flags, text());
    if (needed.height() <= box.height() && needed.width() <= box.width()) break;
  }
  return f;
}

// The tooltip is set after the base SetText, so it always matches the current message.
void StatusLabelControl::SetText(const std::string& text) {
  LabelControl::SetText(text);
  // The whole text, also where the bar cannot show all of it.
  Widget()->setToolTip(QString::fromStdString(rt::Trim(text)));
}

// Measured with the same fitted font that paintEvent draws with, so the measuring and the drawing
// agree.
QString StatusLabel::ShownText() const {
  const QFont f = FittedFont();
  const QFontMetrics metrics(f);
  const QRect box = contentsRect();
  const QString all = text();
  if (metrics.boundingRect(box, static_cast<int>(alignment()) | Qt::TextWordWrap, all).height() <=
      box.height())
    return all;
  // Too long even at the smallest size: the lines that fit, the last one
  // ending in an ellipsis, rather than a line cut through at the edge.
  const int fitting = std::max(1, box.height() / std::max(1, metrics.lineSpacing()));
  QTextLayout layout(all, f);
  layout.beginLayout();
  QStringList lines;
  for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
    line.setLineWidth(box.width());
    // The last line that fits takes all the remaining text, folded onto one line by simplified()
    // and cut with an ellipsis at the box's width.
    if (lines.size() + 1 == fitting) {
      lines << metrics.elidedText(all.mid(line.textStart()).simplified(), Qt::ElideRight,
                                  box.width());
      break;
    }
    // Earlier lines are taken as the layout broke them, trimmed of the blanks at the break.
    lines << all.mid(line.textStart(), line.textLength()).trimmed();
  }
  layout.endLayout();
  return lines.join(QLatin1Char('\n'));
}

void StatusLabel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(FittedFont());
  p.setPen(palette().color(QPalette::WindowText));
  p.drawText(contentsRect(), static_cast<int>(alignment()) | Qt::TextWordWrap, ShownText());
}

// The label is a child of the panel and is placed by resizeEvent. The panel's height is fixed at
// Px(540) = 36 pixels, two lines of text.
StatusPanel::StatusPanel(QWidget* parent)
    : uiqt::ColourFrame(parent), label_(new StatusLabel(this)) {
  setObjectName(QStringLiteral("pnlSTATUS"));
  label_->setObjectName(QStringLiteral("lblSTARTUS"));
  label_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  label_->setWordWrap(true);
  SetBack(rt::kSysButtonFace);
  setFixedHeight(kStatusHeight);
}

// A two-pixel etched top edge over the window colour, then an inner area in the status colour
// (Back()), 2 pixels in from the sides and 4 from the top.
void StatusPanel::paintEvent(QPaintEvent*) {
  QPainter p(this);
  const int w = width() - 1;
  const int h = height() - 1;
  p.fillRect(rect(), palette().color(QPalette::Window));
  p.setPen(palette().color(QPalette::Dark));
  p.drawLine(0, 0, w, 0);
  p.setPen(palette().color(QPalette::Light));
  p.drawLine(0, 1, w, 1);
  p.fillRect(QRect(QPoint(2, 4), QPoint(w - 2, h - 2)), platform::ToQColor(Back()));
}

void StatusPanel::resizeEvent(QResizeEvent*) {
  // The label sits inside the inner area: x 6, y 5, width less 12 and height less 7, so text never
  // touches the coloured edge.
  label_->setGeometry(2 + 4, 7 - 2, width() - 4 - 8, height() - 7);
}

// --- The window ------------------------------------------------------------------------

template <typename A, typename W, typename... More>
A* frmMAIN::Adapt(W* widget, More... more) {
  // Ownership stays in adapters_ while the model gets raw pointers. The destructor resets the
  // model before the members are destroyed, so the model never outlives the adapters it points to.
  auto adapter = std::make_shared<A>(widget, more...);
  A* raw = adapter.get();
  adapters_.push_back(std::move(adapter));
  return raw;
}

// The order is required. BindModel needs every widget the Build steps create. Connect's lambdas
// call model_, so it comes after BindModel. Form_Load runs last, over a complete window.
frmMAIN::frmMAIN(FormCtrls::Launchers launchers, MainForm::ManagerFactory createManager,
                 QWidget* parent)
    : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmMAIN"));
  // A fixed-size window: the maximize button is removed from the flags and the Windows fixed-size
  // hint is added; FitToPanels later fixes the size.
  setWindowFlags((windowFlags() | Qt::MSWindowsFixedSizeDialogHint | Qt::CustomizeWindowHint |
                  Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                  Qt::WindowCloseButtonHint) &
                 ~Qt::WindowMaximizeButtonHint);
  setCentralWidget(new ClientArea(this));
  BuildPanels();
  BuildSetupPanel();
  BuildParameterPanel();
  BuildPicturePanel();
  BuildResultPanel();
  BuildUnitPanel();
  BuildStatusBar();
  BuildMenus();
  BindModel(std::move(launchers), std::move(createManager));
  Connect();
  // The filter is application-wide, so it also sees events of other windows; eventFilter checks
  // window() == this where that matters.
  qApp->installEventFilter(this);
  Forward([this] { model_->Form_Load(); });
}

frmMAIN::~frmMAIN() {
  // The filter goes first, so no event reaches the model while it is destroyed.
  qApp->removeEventFilter(this);
  model_.reset();
}

template <typename F>
void frmMAIN::Forward(F&& handler) {
  // After the window is unloaded, or before the model exists, every forwarded handler is dropped
  // silently.
  if (unloaded_ || !model_) return;
  // depth_ counts the handlers running at the moment, including one called from inside another.
  ++depth_;
  try {
    handler();
  } catch (const std::exception&) {
    // A fault no handler of the model traps: the command ends, the program
    // goes on (the same box as the application's guard shows).
    app::ShowFaultBox(this);
  }
  --depth_;
}

void frmMAIN::BuildPanels() {
  QWidget* client = centralWidget();
  struct Panel {
    int left, top, width, height;
    QColor colour;
  };
  // Left, top, width, height in twips, plus the colour. E.g. panel 0 {75, 60, 5325, 270} lands at
  // (5, 4), 355 × 18 pixels.
  const Panel panels[7] = {
      {75, 60, 5325, 270, kHeaderGrey},     {75, 360, 5325, 3645, Qt::white},
      {75, 4065, 5325, 270, kHeaderGrey},   {75, 4350, 5340, 3510, Qt::white},
      {5475, 60, 6300, 3885, Qt::black},    {5475, 4245, 6300, 3645, Qt::white},
      {5475, 3945, 6300, 270, kHeaderGrey},
  };
  for (int i = 0; i < 7; ++i) {
    const Panel& p = panels[i];
    auto* frame = new uiqt::ColourFrame(client);
    frame->setObjectName(Indexed("pnlFRAME", i));
    frame->setGeometry(Px(p.left), Px(p.top), Px(p.width), Px(p.height));
    // The QColor is handed to the frame as an rt::RGB value, the colour form ColourFrame takes.
    frame->SetBack(rt::RGB(p.colour.red(), p.colour.green(), p.colour.blue()));
    pnlFRAME[static_cast<std::size_t>(i)] = frame;
  }
  // Panels 0, 2 and 6 are the grey headers; each gets a bold white caption, lblMAIN(0) to
  // lblMAIN(2).
  const int headers[3] = {0, 2, 6};
  for (int i = 0; i < 3; ++i) {
    QWidget* header = pnlFRAME[static_cast<std::size_t>(headers[i])];
    // The caption fills the header's height, inset 8 pixels at each side.
    auto* label = MakeLabel(header, Indexed("lblMAIN", i),
                            QRect(8, 0, header->width() - 16, header->height()));
    SetTextColour(label, Qt::white);
    QFont bold = label->font();
    bold.setBold(true);
    label->setFont(bold);
    lblMAIN[static_cast<std::size_t>(i)] = label;
  }
  // Right-aligned, x 240 + 110 ends at 350, inside header 0's width of 355.
  lblLMShw = MakeLabel(pnlFRAME[0], QStringLiteral("lblLMShw"), QRect(240, 0, 110, 18),
                       Qt::AlignRight | Qt::AlignVCenter);
  SetTextColour(lblLMShw, Qt::white);
}

void frmMAIN::BuildSetupPanel() {
  QWidget* panel = pnlFRAME[1];
  for (int i = 0; i < 4; ++i) {
    // An output with its unit ("4.0106 N·m") is wider than the output list.
    auto* box = new uiqt::FittingComboBox(panel);
    box->setObjectName(Indexed("lstMODE", i));
    // The filter makes each list's FocusIn and FocusOut reach eventFilter, which forwards them as
    // lstMODE_GotFocus and lstMODE_LostFocus.
    box->installEventFilter(this);
    lstMODE[static_cast<std::size_t>(i)] = box;
  }
  lstMODE[0]->setGeometry(8, 8, 339, 24);
  lstMODE[1]->setGeometry(8, 36, 192, 24);
  lstMODE[2]->setGeometry(204, 36, 143, 24);
  lstMODE[3]->setGeometry(194, 64, 76, 24);
  // Every open list is at least 220 pixels wide, more than the 76 of the output list lstMODE(3).
  for (QComboBox* box : lstMODE) box->view()->setMinimumWidth(220);

  optAUTO = new QRadioButton(panel);
  optAUTO->setObjectName(QStringLiteral("optAUTO"));
  optAUTO->setGeometry(10, 64, 84, 24);
  optMAN = new QRadioButton(panel);
  optMAN->setObjectName(QStringLiteral("optMAN"));
  optMAN->setGeometry(94, 64, 100, 24);
  chkDD = new QCheckBox(panel);
  chkDD->setObjectName(QStringLiteral("chkDD"));
  chkDD->setGeometry(274, 64, 78, 24);
  // The output choice comes before the list it governs, as it is read.
  QWidget::setTabOrder(lstMODE[2], optAUTO);
  QWidget::setTabOrder(optAUTO, optMAN);
  QWidget::setTabOrder(optMAN, lstMODE[3]);
  QWidget::setTabOrder(lstMODE[3], chkDD);

  // The series block: two picture buttons with their labels.
  shpFRAME = new uiqt::ColourFrame(panel, false, 1);
  shpFRAME->setObjectName(QStringLiteral("shpFRAME"));
  shpFRAME->setGeometry(4, 89, 347, 97);
  shpFRAME->SetBorder(rt::RGB(0xC8, 0xCC, 0xD2));
  // Creates a plain push button on the setup panel at the given place; the series and pattern
  // buttons are made by it.
  auto picture = [panel](const char* name, QRect place) {
    auto* button = new QPushButton(panel);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(place);
    return button;
  };
  cmdAMP = picture("cmdAMP", QRect(9, 95, 44, 40));
  cmdMOT = picture("cmdMOT", QRect(9, 139, 44, 40));

  for (int i = 0; i < 10; ++i) {
    // The ratio with its note and the torque-up line are drawn smaller
    // rather than cut where their place is short.
    QLabel* label = i == 5 || i == 9 ? new uiqt::FittingLabel(panel) : new QLabel(panel);
    label->setObjectName(Indexed("lblSERIES", i));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    lblSERIES[static_cast<std::size_t>(i)] = label;
  }
  // Every series row is 14 pixels high; only x, y and width vary.
  auto place = [this](int i, int x, int y, int w) {
    lblSERIES[static_cast<std::size_t>(i)]->setGeometry(x, y, w, 14);
  };
  // Rows of 14 pixels; the print name's row (8) follows the kind (134, or
  // 147 under the cooling row of the linear motor). A rotary motor's gear
  // head has a row of its own, so that its name and its ratio are read whole.
  place(0, 60, 94, 100);   // "Amplifier series"
  place(1, 164, 94, 184);  // the series
  place(2, 60, 120, 100);  // "Motor series"
  place(3, 164, 120, 184);
  // Labels 7 and 8 start at the same place.
  place(7, 164, 134, 184);  // cooling (linear motor)
  place(8, 164, 134, 184);  // print name
  place(6, 60, 134, 100);   // brake
  place(4, 60, 148, 288);   // gear
  place(5, 60, 162, 160);   // ratio
  place(9, 224, 162, 124);  // torque-up
  for (int i : {0, 2}) SetTextColour(lblSERIES[static_cast<std::size_t>(i)], kCaptionGrey);
  for (int i : {1, 3}) {
    QFont bold = lblSERIES[static_cast<std::size_t>(i)]->font();
    bold.setBold(true);
    lblSERIES[static_cast<std::size_t>(i)]->setFont(bold);
  }
  // The hint lies between the amplifier and motor rows, at y 106, in blue.
  lblMESSET = MakeLabel(panel, QStringLiteral("lblMESSET"), QRect(60, 106, 288, 14));
  SetTextColour(lblMESSET, QColor(0, 0, 0xC0));

  // The pattern button in its frame, the acceleration controls, Calculate.
  shpICHI = new uiqt::ColourFrame(panel, false, 2);
  shpICHI->setObjectName(QStringLiteral("shpICHI"));
  shpICHI->setGeometry(6, 193, 50, 46);
  cmdICHI = picture("cmdICHI", QRect(9, 196, 44, 40));
  // The frame was created before the button; raise() puts it back above the button in the stacking
  // order.
  shpICHI->raise();
  chkICHI = new QCheckBox(panel);
  chkICHI->setObjectName(QStringLiteral("chkICHI"));
  chkICHI->setGeometry(62, 194, 98, 20);
  txtICHI = new QLineEdit(panel);
  txtICHI->setObjectName(QStringLiteral("txtICHI"));
  txtICHI->setGeometry(64, 216, 86, 22);
  // 11 characters, the width that AccuracyText right-aligns the stored accuracy to; eventFilter
  // also selects characters 0 to 11 on focus.
  txtICHI->setMaxLength(11);
  txtICHI->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblIchi[0] = MakeLabel(panel, QStringLiteral("lblIchi(0)"), QRect(154, 216, 60, 22));
  lblIchi[1] = MakeLabel(panel, QStringLiteral("lblIchi(1)"), QRect(162, 196, 64, 16));
  SetTextColour(lblIchi[1], kCaptionGrey);
  cmdRES = new QPushButton(panel);
  cmdRES->setObjectName(QStringLiteral("cmdRES"));
  cmdRES->setGeometry(228, 194, 120, 44);
}

void frmMAIN::BuildParameterPanel() {
  QWidget* panel = pnlFRAME[3];
  lstDAT = new QTreeWidget(panel);
  lstDAT->setObjectName(QStringLiteral("lstDAT"));
  lstDAT->setColumnCount(4);
  lstDAT->setRootIsDecorated(false);
  lstDAT->setUniformRowHeights(true);
  lstDAT->setSelectionMode(QAbstractItemView::SingleSelection);
  lstDAT->setSelectionBehavior(QAbstractItemView::SelectRows);
  lstDAT->setAllColumnsShowFocus(true);
  lstDAT->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  lstDAT->setHeaderLabels({QString(), QString(), QString(), QString()});
  // Its column captions are empty: the rows speak for themselves.
  lstDAT->setHeaderHidden(true);
  lstDAT->header()->setSectionsMovable(false);
  lstDAT->header()->setStretchLastSection(false);
  lstDAT->header()->setDefaultAlignment(Qt::AlignLeft);
  lstDAT->header()->setMinimumSectionSize(20);
  // A caption that does not fit its column shows whole as its tip.
  connect(lstDAT->model(), &QAbstractItemModel::rowsInserted, this,
          [this](const QModelIndex&, int first, int last) {
            for (int r = first; r <= last; ++r)
              if (QTreeWidgetItem* item = lstDAT->topLevelItem(r))
                item->setToolTip(0, item->text(0));
          });
  // FitToPanels later moves the list so its frame lies under the panel's border, and fits the
  // columns.
  lstDAT->setGeometry(0, 0, panel->width(), 198);

  // The chosen row's caption: a long one is drawn smaller rather than cut.
  lblDAT = new uiqt::FittingLabel(panel);
  lblDAT->setObjectName(QStringLiteral("lblDAT"));
  lblDAT->setGeometry(8, 204, 150, 24);
  lblDAT->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
  txtDATSET = new QLineEdit(panel);
  txtDATSET->setObjectName(QStringLiteral("txtDATSET"));
  txtDATSET->setGeometry(160, 204, 96, 24);
  // Parameter values are capped at 13 characters.
  txtDATSET->setMaxLength(13);
  txtDATSET->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  cmbSETU = new QComboBox(panel);
  cmbSETU->setObjectName(QStringLiteral("cmbSETU"));
  cmbSETU->setGeometry(260, 204, 88, 24);
}

void frmMAIN::BuildPicturePanel() {
  QWidget* panel = pnlFRAME[4];
  pnlIMGVIEW = new app::PictureBox(panel);
  pnlIMGVIEW->setObjectName(QStringLiteral("pnlIMGVIEW"));
  // Inset 5 pixels on the left, 2 at the top and 2 at the bottom of the black picture panel.
  pnlIMGVIEW->setGeometry(5, 2, panel->width() - 5, panel->height() - 4);
  pnlIMGVIEW->setAutoFillBackground(true);
  // Placed with no size here; PlaceComment sizes and places it when it is shown.
  lblIMGMSG = MakeLabel(pnlIMGVIEW, QStringLiteral("lblIMGMSG"), QRect(0, 0, 0, 0),
                        Qt::AlignLeft | Qt::AlignTop);
  lblIMGMSG->setWordWrap(true);
  lblIMGMSG->setAutoFillBackground(true);
  lblIMGMSG->setMargin(4);
  QPalette palette = lblIMGMSG->palette();
  // Alpha 215 lets the picture show faintly through the comment.
  palette.setColor(QPalette::Window, QColor(255, 255, 255, 215));
  palette.setColor(QPalette::WindowText, QColor(0x20, 0x24, 0x2C));
  lblIMGMSG->setPalette(palette);
  // Watched for its Show event, which calls PlaceComment.
  lblIMGMSG->installEventFilter(this);
  // dropped is captured by reference; Forward runs the handler at once inside the callback, while
  // the drop data still exists.
  imgDrop_ = new platform::DropTarget(pnlIMGVIEW, [this](const platform::DropData& dropped) {
    if (UserAction()) Forward([this, &dropped] { model_->pnlIMGVIEW_OLEDragDrop(dropped); });
  });
}

// Pins the comment to the bottom of the picture at full width, as high as its wrapped text needs;
// empty text gives height 0. E.g. a 255-pixel picture and a 40-pixel comment give y 215.
void frmMAIN::PlaceComment() {
  const int width = pnlIMGVIEW->width();
  const int height = lblIMGMSG->text().isEmpty() ? 0 : lblIMGMSG->heightForWidth(width);
  lblIMGMSG->setGeometry(0, pnlIMGVIEW->height() - height, width, height);
}

void frmMAIN::BuildResultPanel() {
  QWidget* panel = pnlFRAME[5];
  const auto right = Qt::AlignRight | Qt::AlignVCenter;
  // The captions in front of the values end at the value column: a caption
  // wider than its place is drawn smaller rather than cut at the panel's edge.
  auto caption = [](int i) { return i == 0 || i == 2 || (i >= 4 && i % 4 == 0); };
  for (int i = 0; i < 25; ++i) {
    QLabel* label = caption(i) ? new uiqt::FittingLabel(panel) : new QLabel(panel);
    label->setObjectName(Indexed("lblRESULT", i));
    lblRESULT[static_cast<std::size_t>(i)] = label;
  }
  auto place = [this](int i, QRect r, Qt::Alignment a) {
    QLabel* l = lblRESULT[static_cast<std::size_t>(i)];
    l->setGeometry(r);
    l->setAlignment(a);
  };
  place(0, QRect(0, Px(30), 124, 15), right);
  place(1, QRect(Px(1935), Px(30), 290, 15), Qt::AlignLeft | Qt::AlignVCenter);
  place(2, QRect(0, Px(480), 122, 15), right);
  place(3, QRect(Px(1920), Px(480), 290, Px(495)), Qt::AlignLeft | Qt::AlignTop);
  place(24, QRect(0, Px(675), 124, 15), right);
  SetTextColour(lblRESULT[24], kCaptionGrey);
  // Five rows of four labels 15 pixels apart, starting at Px(1410) = 94. Row r holds labels 4r+4
  // to 4r+7; e.g. r = 2 holds 12 to 15 at y Px(1860) = 124.
  for (int r = 0; r < 5; ++r) {
    const int y = Px(1410 + 225 * r);
    place(4 * r + 4, QRect(Px(30), y, 154, 15), right);
    place(4 * r + 5, QRect(Px(1770), y, 102, 15), right);
    place(4 * r + 6, QRect(Px(3450), y, 84, 15), Qt::AlignLeft | Qt::AlignVCenter);
    place(4 * r + 7, QRect(Px(4800), y, 86, 15), right);
  }
  for (int i : {1, 3}) {
    QFont bold = lblRESULT[static_cast<std::size_t>(i)]->font();
    bold.setBold(true);
    lblRESULT[static_cast<std::size_t>(i)]->setFont(bold);
  }
  lblMotCmt = MakeLabel(panel, QStringLiteral("lblMotCmt"), QRect(Px(120), Px(255), Px(5940), 15));
  lblAmpCmt = MakeLabel(panel, QStringLiteral("lblAmpCmt"),
                        QRect(Px(120), Px(960), Px(5940), Px(420)), Qt::AlignLeft | Qt::AlignTop);
  lblAmpCmt->setWordWrap(true);
  // The rules lie at y 91, 170 and 214 pixels, split between the value rows, the warning and the
  // buttons.
  linHR[0] = MakeRule(panel, QStringLiteral("linHR(0)"), Px(1365), panel->width());
  linHR[1] = MakeRule(panel, QStringLiteral("linHR(1)"), Px(2550), panel->width());
  linHR[2] = MakeRule(panel, QStringLiteral("linHR(2)"), Px(3210), panel->width());
  pnlEXCL =
      MakeLabel(panel, QStringLiteral("pnlEXCL"), QRect(Px(75), Px(2580), 36, 36), Qt::AlignCenter);
  // Drawn once, at the window's pixel ratio when the panel is built.
  pnlEXCL->setPixmap(WarningSign(28, devicePixelRatio()));
  lblWARN = MakeLabel(panel, QStringLiteral("lblWARN"), QRect(Px(720), Px(2580), Px(5595), Px(690)),
                      Qt::AlignLeft | Qt::AlignTop);
  lblWARN->setWordWrap(true);
  SetTextColour(lblWARN, kCaptionGrey);
  cmdGRAPH = new QPushButton(panel);
  cmdGRAPH->setObjectName(QStringLiteral("cmdGRAPH"));
  cmdGRAPH->setGeometry(Px(300), Px(3225), 180, 24);
  cmdPROCS = new QPushButton(panel);
  cmdPROCS->setObjectName(QStringLiteral("cmdPROCS"));
  cmdPROCS->setGeometry(Px(3525), Px(3225), 180, 24);

  // Lies in the grey header panel 6, 130 pixels in from its right edge, at its full height.
  ChkIrms = new QCheckBox(pnlFRAME[6]);
  ChkIrms->setObjectName(QStringLiteral("ChkIrms"));
  ChkIrms->setGeometry(pnlFRAME[6]->width() - 130, 0, 126, pnlFRAME[6]->height());
}

void frmMAIN::BuildUnitPanel() {
  // A hidden child of the picture panel; FitToPanels centres it in that panel.
  pnlUCALPANEL = new uiqt::ColourFrame(pnlFRAME[4], true, 1);
  pnlUCALPANEL->setObjectName(QStringLiteral("pnlUCALPANEL"));
  pnlUCALPANEL->SetBack(rt::RGB(0xF4, 0xF5, 0xF7));
  pnlUCALPANEL->SetBorder(rt::RGB(0x80, 0x80, 0x80));
  pnlUCALPANEL->resize(360, 150);
  pnlUCALPANEL->hide();
  lblUCAL = MakeLabel(pnlUCALPANEL, QStringLiteral("lblUCAL"), QRect(8, 6, 344, 18));
  for (int i = 0; i < 2; ++i) {
    // Two columns 176 pixels apart, at x 8 and x 184.
    const int x = 8 + i * 176;
    auto* frame = new uiqt::ColourFrame(pnlUCALPANEL, false, 1);
    frame->setObjectName(Indexed("shpUCNVPANEL", i));
    frame->setGeometry(x, 28, 168, 80);
    frame->SetBorder(rt::RGB(0xC8, 0xCC, 0xD2));
    shpUCNVPANEL[static_cast<std::size_t>(i)] = frame;
    lblUCNV[static_cast<std::size_t>(i)] =
        MakeLabel(pnlUCALPANEL, Indexed("lblUCNV", i), QRect(x + 6, 32, 150, 16));
    auto* list = new QComboBox(pnlUCALPANEL);
    list->setObjectName(Indexed("cmbUCNV", i));
    list->setGeometry(x + 6, 52, 136, 22);
    cmbUCNV[static_cast<std::size_t>(i)] = list;
    // Only the arrows show: the list beside them names the unit.
    auto* spin = new QSpinBox(pnlUCALPANEL);
    spin->setObjectName(Indexed("spnUCNV", i));
    spin->setGeometry(x + 142, 52, 18, 22);
    spin->setFrame(false);
    // The spin box's own text and selection are transparent, so only its arrows show.
    spin->setStyleSheet(
        QStringLiteral("QSpinBox { color: transparent; background: transparent; "
                       "selection-background-color: transparent; }"));
    // NoFocus keeps the spin box out of the tab order and stops it taking the focus from the value
    // box.
    spin->setFocusPolicy(Qt::NoFocus);
    spnUCNV[static_cast<std::size_t>(i)] = spin;
    auto* value = new QLineEdit(pnlUCALPANEL);
    value->setObjectName(Indexed("txtUDAT", i));
    value->setGeometry(x + 6, 78, 154, 22);
    value->setMaxLength(15);
    value->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtUDAT[static_cast<std::size_t>(i)] = value;
  }
  // Only the first value box takes entry; Connect and eventFilter watch txtUDAT(0) and no other.
  txtUDAT[1]->setReadOnly(true);
  for (int i = 0; i < 3; ++i) {
    auto* button = new QPushButton(pnlUCALPANEL);
    button->setObjectName(Indexed("cmdUCNV", i));
    // Three buttons, 120 pixels apart, in a row under the two columns.
    button->setGeometry(8 + i * 120, 114, 112, 30);
    cmdUCNV[static_cast<std::size_t>(i)] = button;
  }
}

void frmMAIN::BuildStatusBar() {
  pnlSTATUS = new StatusPanel(this);
  // The panel's own label, kept under the name the model addresses it by.
  lblSTARTUS = pnlSTATUS->Label();
  statusBar()->setSizeGripEnabled(false);
  statusBar()->setContentsMargins(0, 0, 0, 0);
  // Stretch 1 lets the panel take the bar's whole width.
  statusBar()->addWidget(pnlSTATUS, 1);
  statusBar()->setFixedHeight(kStatusHeight);
}

void frmMAIN::BuildMenus() {
  QMenuBar* bar = menuBar();
  // Creates a named entry in `menu`. Unlike the indexed entries, these are reparented to the
  // window.
  auto action = [this](QMenu* menu, const char* name) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(QLatin1String(name));
    a->setParent(this);
    return a;
  };
  auto indexed = [this](QMenu* menu, const char* name, int i) {
    QAction* a = menu->addAction(QString());
    a->setObjectName(Indexed(name, i));
    return a;
  };
  // Returns the submenu's action for the entry field and hands the QMenu itself back through
  // `out`, so entries can be added to it.
  auto submenu = [this](QMenu* parent, const char* name, QMenu** out) {
    QMenu* menu = parent->addMenu(QString());
    menu->menuAction()->setObjectName(QLatin1String(name));
    *out = menu;
    return menu->menuAction();
  };
  auto top = [bar](const char* name, QMenu** out) {
    QMenu* menu = bar->addMenu(QString());
    menu->menuAction()->setObjectName(QLatin1String(name));
    *out = menu;
    return menu->menuAction();
  };

  QMenu *file = nullptr, *print = nullptr, *last = nullptr, *unit = nullptr, *sim = nullptr,
        *tools = nullptr, *inertia = nullptr, *inertiaE = nullptr, *inertiaS = nullptr,
        *unitex = nullptr, *option = nullptr, *option4 = nullptr, *option3 = nullptr,
        *help = nullptr;
  mnuFILE = top("mnuFILE", &file);
  mnuNEWKDF = action(file, "mnuNEWKDF");
  mnuTITLE = action(file, "mnuTITLE");
  mnuLOADKDF = action(file, "mnuLOADKDF");
  mnuSAVEKDF = action(file, "mnuSAVEKDF");
  mnuINITKDF = action(file, "mnuINITKDF");
  mnuPRINT = submenu(file, "mnuPRINT", &print);
  mnuPRIMENU = action(print, "mnuPRIMENU");
  mnuFAX = action(print, "mnuFAX");
  mnuQUIT = action(file, "mnuQUIT");
  // The separator is named like the other entries, so it can be adapted and driven as one.
  mnuBAR = file->addSeparator();
  mnuBAR->setObjectName(QStringLiteral("mnuBAR"));
  mnuLASTMENU = submenu(file, "mnuLASTMENU", &last);
  for (int i = 0; i < 4; ++i) mnuLAST[static_cast<std::size_t>(i)] = indexed(last, "mnuLAST", i);

  mnuUnit = top("mnuUnit", &unit);
  for (int i = 0; i < 3; ++i)
    mnuSIInch[static_cast<std::size_t>(i)] = indexed(unit, "mnuSIInch", i);

  mnuSIMULATOR = top("mnuSIMULATOR", &sim);
  mnuSIMSTART = action(sim, "mnuSIMSTART");
  // The simulator menu is built but hidden.
  mnuSIMULATOR->setVisible(false);

  mnuTOOLS = top("mnuTOOLS", &tools);
  mnuCALINERTIA = submenu(tools, "mnuCALINERTIA", &inertia);
  // Entries 0 and 1 of mnuINERTIA are submenus and 2 to 6 are plain entries; Connect wires only 2
  // to 6.
  for (int i = 0; i < 7; ++i) {
    if (i == 0) {
      mnuINERTIA[0] = submenu(inertia, "mnuINERTIA(0)", &inertiaE);
    } else if (i == 1) {
      mnuINERTIA[1] = submenu(inertia, "mnuINERTIA(1)", &inertiaS);
    } else {
      mnuINERTIA[static_cast<std::size_t>(i)] = indexed(inertia, "mnuINERTIA", i);
    }
  }
  for (int i = 0; i < 2; ++i) {
    mnuINERTIAE[static_cast<std::size_t>(i)] = indexed(inertiaE, "mnuINERTIAE", i);
    mnuINERTIAS[static_cast<std::size_t>(i)] = indexed(inertiaS, "mnuINERTIAS", i);
  }
  mnuWEIGHT = action(tools, "mnuWEIGHT");
  mnuEFFICIENCY = action(tools, "mnuEFFICIENCY");
  mnuFRICTION = action(tools, "mnuFRICTION");
  mnuDECELERATE = action(tools, "mnuDECELERATE");
  mnuUNITEX = submenu(tools, "mnuUNITEX", &unitex);
  for (int i = 0; i < 6; ++i)
    mnuUnits[static_cast<std::size_t>(i)] = indexed(unitex, "mnuUnits", i);
  // PopupMenu shows these three menus again at the cursor.
  inertiaMenu_ = inertia;
  inertiaPairMenu_ = inertiaE;
  unitCategoryMenu_ = unitex;
  mnuQSOPTION = submenu(tools, "mnuQSOPTION", &option);
  mnuROPTION[0] = submenu(option, "mnuROPTION(0)", &option4);
  mnuROPTION[1] = submenu(option, "mnuROPTION(1)", &option3);
  // Only mnuROPTION(2) is an entry; 0 and 1 are the submenus above.
  mnuROPTION[2] = indexed(option, "mnuROPTION", 2);
  for (int i = 0; i < 2; ++i) {
    mnuROPTION4[static_cast<std::size_t>(i)] = indexed(option4, "mnuROPTION4", i);
    mnuROPTION3[static_cast<std::size_t>(i)] = indexed(option3, "mnuROPTION3", i);
  }
  mnuCATALOG = action(tools, "mnuCATALOG");
  mnuMIKI = action(tools, "mnuMIKI");
  mnuDISTANCE = action(tools, "mnuDISTANCE");
  mnuRESULTCOPY = action(tools, "mnuRESULTCOPY");

  mnuHELP = top("mnuHELP", &help);
  mnuSHOWHELP = action(help, "mnuSHOWHELP");
  mnuWEBCONNECT = action(help, "mnuWEBCONNECT");
  mnuABOUT = action(help, "mnuABOUT");
}

void frmMAIN::BindModel(FormCtrls::Launchers launchers, MainForm::ManagerFactory createManager) {
  using uiqt::ButtonControl;
  using uiqt::ComboBoxControl;
  using uiqt::EditControl;
  using uiqt::FrameControl;
  using uiqt::LabelControl;
  using uiqt::MenuEntryControl;
  using uiqt::ToggleControl;
  // The adapter pointers the model works with, field by field under the widgets' own names.
  MainControls c;
  for (int i = 0; i < 4; ++i)
    c.lstMODE[static_cast<std::size_t>(i)] =
        Adapt<ComboBoxControl>(lstMODE[static_cast<std::size_t>(i)]);
  c.optAUTO = Adapt<ToggleControl>(optAUTO);
  c.optMAN = Adapt<ToggleControl>(optMAN);
  c.chkDD = Adapt<ToggleControl>(chkDD);
  c.cmdAMP = Adapt<ButtonControl>(cmdAMP, false, 0);
  c.cmdMOT = Adapt<ButtonControl>(cmdMOT, false, 0);
  c.cmdICHI = Adapt<ButtonControl>(cmdICHI, false, 0);
  c.cmdRES = Adapt<ButtonControl>(cmdRES, true, 0);
  c.shpICHI = Adapt<FrameControl>(shpICHI);
  for (int i = 0; i < 10; ++i)
    c.lblSERIES[static_cast<std::size_t>(i)] =
        Adapt<LabelControl>(lblSERIES[static_cast<std::size_t>(i)]);
  c.lblMESSET = Adapt<LabelControl>(lblMESSET);
  c.chkICHI = Adapt<ToggleControl>(chkICHI);
  c.txtICHI = Adapt<EditControl>(txtICHI);
  for (int i = 0; i < 2; ++i)
    c.lblIchi[static_cast<std::size_t>(i)] =
        Adapt<LabelControl>(lblIchi[static_cast<std::size_t>(i)]);
  c.lstDAT = Adapt<uiqt::ListViewControl>(lstDAT);
  c.lblDAT = Adapt<LabelControl>(lblDAT);
  c.txtDATSET = Adapt<EditControl>(txtDATSET);
  c.cmbSETU = Adapt<ComboBoxControl>(cmbSETU);
  c.pnlIMGVIEW = Adapt<uiqt::PictureControl>(static_cast<QWidget*>(pnlIMGVIEW));
  c.lblIMGMSG = Adapt<LabelControl>(lblIMGMSG);
  for (int i = 0; i < 25; ++i)
    c.lblRESULT[static_cast<std::size_t>(i)] =
        Adapt<LabelControl>(lblRESULT[static_cast<std::size_t>(i)]);
  c.lblAmpCmt = Adapt<LabelControl>(lblAmpCmt);
  c.lblMotCmt = Adapt<LabelControl>(lblMotCmt);
  c.lblWARN = Adapt<LabelControl>(lblWARN);
  c.cmdGRAPH = Adapt<ButtonControl>(cmdGRAPH, true, 20);
  c.cmdPROCS = Adapt<ButtonControl>(cmdPROCS, true, 20);
  c.ChkIrms = Adapt<ToggleControl>(ChkIrms);
  for (int i = 0; i < 3; ++i)
    c.lblMAIN[static_cast<std::size_t>(i)] =
        Adapt<LabelControl>(lblMAIN[static_cast<std::size_t>(i)]);
  c.lblLMShw = Adapt<LabelControl>(lblLMShw);
  for (int i = 0; i < 7; ++i)
    c.pnlFRAME[static_cast<std::size_t>(i)] =
        Adapt<FrameControl>(pnlFRAME[static_cast<std::size_t>(i)]);
  c.pnlUCALPANEL = Adapt<FrameControl>(pnlUCALPANEL);
  c.lblUCAL = Adapt<LabelControl>(lblUCAL);
  for (std::size_t i = 0; i < 2; ++i) {
    c.cmbUCNV[i] = Adapt<ComboBoxControl>(cmbUCNV[i]);
    c.spnUCNV[i] = Adapt<uiqt::UpDownControl>(spnUCNV[i]);
    c.txtUDAT[i] = Adapt<EditControl>(txtUDAT[i]);
  }
  for (int i = 0; i < 2; ++i)
    c.lblUCNV[static_cast<std::size_t>(i)] =
        Adapt<LabelControl>(lblUCNV[static_cast<std::size_t>(i)]);
  for (int i = 0; i < 3; ++i)
    c.cmdUCNV[static_cast<std::size_t>(i)] =
        Adapt<ButtonControl>(cmdUCNV[static_cast<std::size_t>(i)], true, 24);
  // Passed as its ColourFrame base, the type FrameControl adapts.
  c.pnlSTATUS = Adapt<FrameControl>(static_cast<uiqt::ColourFrame*>(pnlSTATUS));
  // A StatusLabelControl, so every message also becomes the label's tooltip.
  c.lblSTARTUS = Adapt<StatusLabelControl>(lblSTARTUS);

  MainMenus m;
  auto entry = [this](QAction* a) { return Adapt<MenuEntryControl>(a); };
  m.mnuFILE = entry(mnuFILE);
  m.mnuNEWKDF = entry(mnuNEWKDF);
  m.mnuTITLE = entry(mnuTITLE);
  m.mnuLOADKDF = entry(mnuLOADKDF);
  m.mnuSAVEKDF = entry(mnuSAVEKDF);
  m.mnuINITKDF = entry(mnuINITKDF);
  m.mnuPRINT = entry(mnuPRINT);
  m.mnuPRIMENU = entry(mnuPRIMENU);
  m.mnuFAX = entry(mnuFAX);
  m.mnuQUIT = entry(mnuQUIT);
  m.mnuBAR = entry(mnuBAR);
  m.mnuLASTMENU = entry(mnuLASTMENU);
  for (std::size_t i = 0; i < 4; ++i) m.mnuLAST[i] = entry(mnuLAST[i]);
  m.mnuUnit = entry(mnuUnit);
  for (std::size_t i = 0; i < 3; ++i) m.mnuSIInch[i] = entry(mnuSIInch[i]);
  m.mnuSIMULATOR = entry(mnuSIMULATOR);
  m.mnuSIMSTART = entry(mnuSIMSTART);
  m.mnuTOOLS = entry(mnuTOOLS);
  m.mnuCALINERTIA = entry(mnuCALINERTIA);
  for (std::size_t i = 0; i < 7; ++i) m.mnuINERTIA[i] = entry(mnuINERTIA[i]);
  for (std::size_t i = 0; i < 2; ++i) {
    m.mnuINERTIAE[i] = entry(mnuINERTIAE[i]);
    m.mnuINERTIAS[i] = entry(mnuINERTIAS[i]);
    m.mnuROPTION3[i] = entry(mnuROPTION3[i]);
    m.mnuROPTION4[i] = entry(mnuROPTION4[i]);
  }
  m.mnuWEIGHT = entry(mnuWEIGHT);
  m.mnuEFFICIENCY = entry(mnuEFFICIENCY);
  m.mnuFRICTION = entry(mnuFRICTION);
  m.mnuDECELERATE = entry(mnuDECELERATE);
  m.mnuUNITEX = entry(mnuUNITEX);
  for (std::size_t i = 0; i < 6; ++i) m.mnuUnits[i] = entry(mnuUnits[i]);
  m.mnuQSOPTION = entry(mnuQSOPTION);
  for (std::size_t i = 0; i < 3; ++i) m.mnuROPTION[i] = entry(mnuROPTION[i]);
  m.mnuCATALOG = entry(mnuCATALOG);
  m.mnuMIKI = entry(mnuMIKI);
  m.mnuDISTANCE = entry(mnuDISTANCE);
  m.mnuRESULTCOPY = entry(mnuRESULTCOPY);
  m.mnuHELP = entry(mnuHELP);
  m.mnuSHOWHELP = entry(mnuSHOWHELP);
  m.mnuWEBCONNECT = entry(mnuWEBCONNECT);
  m.mnuABOUT = entry(mnuABOUT);

  // The model is given the window as its view, the controls, the menu entries, the launchers and
  // the manager factory.
  model_ = std::make_unique<MainForm>(*this, c, m, std::move(launchers), std::move(createManager));
}

void frmMAIN::Connect() {
  // A value put into a box without a key (a drop, a paste by the middle
  // button) is an entry as a typed one is: the box takes the focus, so that
  // Enter stores the value and the parameter list's next row does not
  // replace it unseen.
  for (QLineEdit* box : {txtDATSET, txtICHI, txtUDAT[0]}) {
    // textEdited fires only for user edits, not for setText. When the box lacks the focus, it
    // takes the focus on the next turn of the event loop, but only if it is still enabled and
    // visible by then.
    connect(box, &QLineEdit::textEdited, box, [box] {
      if (box->hasFocus()) return;
      QTimer::singleShot(0, box, [box] {
        if (box->isEnabled() && box->isVisible()) box->setFocus(Qt::OtherFocusReason);
      });
    });
  }
  connect(txtICHI, &QLineEdit::textEdited, this, [this] {
    if (UserAction()) Forward([this] { model_->txtICHI_Change(); });
  });
  for (int i = 0; i < 4; ++i)
    connect(lstMODE[static_cast<std::size_t>(i)], &QComboBox::activated, this, [this, i] {
      if (UserAction()) Forward([this, i] { model_->lstMODE_Click(i); });
    });
  // toggled fires for both the button switched on and the one switched off; only `on` forwards, so
  // one choice reaches one handler.
  connect(optAUTO, &QRadioButton::toggled, this, [this](bool on) {
    if (on && UserAction()) Forward([this] { model_->optAUTO_Click(); });
  });
  connect(optMAN, &QRadioButton::toggled, this, [this](bool on) {
    if (on && UserAction()) Forward([this] { model_->optMAN_Click(); });
  });
  // Wires a button's clicked signal to a MainForm member with no arguments.
  auto clicked = [this](QAbstractButton* button, void (MainForm::*handler)()) {
    connect(button, &QAbstractButton::clicked, this, [this, handler] {
      if (UserAction()) Forward([this, handler] { (model_.get()->*handler)(); });
    });
  };
  clicked(chkDD, &MainForm::chkDD_Click);
  clicked(chkICHI, &MainForm::chkICHI_Click);
  clicked(ChkIrms, &MainForm::ChkIrms_Click);
  clicked(cmdAMP, &MainForm::cmdAMP_Click);
  clicked(cmdMOT, &MainForm::cmdMOT_Click);
  clicked(cmdICHI, &MainForm::cmdICHI_Click);
  clicked(cmdRES, &MainForm::cmdRES_Click);
  clicked(cmdGRAPH, &MainForm::cmdGRAPH_Click);
  clicked(cmdPROCS, &MainForm::cmdPROCS_Click);
  // A row chosen with the keys reports its click at once; one chosen with a
  // mouse button, whichever, on the button's release (ParameterEvent), so
  // that the edit area always follows the selected row.
  connect(lstDAT, &QTreeWidget::currentItemChanged, this, [this] {
    if (!UserAction()) return;
    // A row chosen while a mouse button is held only sets the flag; ParameterEvent sends the click
    // on the release.
    if (QApplication::mouseButtons() != Qt::NoButton)
      rowChosenByMouse_ = true;
    else
      Forward([this] { model_->lstDAT_RowMovedByKey(); });
  });
  for (int i = 0; i < 2; ++i) {
    connect(cmbUCNV[static_cast<std::size_t>(i)], &QComboBox::activated, this, [this, i] {
      if (UserAction()) Forward([this, i] { model_->cmbUCNV_Click(i); });
    });
    connect(spnUCNV[static_cast<std::size_t>(i)], &QSpinBox::valueChanged, this, [this, i] {
      if (UserAction()) Forward([this, i] { model_->spnUCNV_Change(i); });
    });
  }
  for (int i = 0; i < 3; ++i)
    connect(cmdUCNV[static_cast<std::size_t>(i)], &QAbstractButton::clicked, this, [this, i] {
      if (UserAction()) Forward([this, i] { model_->cmdUCNV_Click(i); });
    });
  connect(cmbSETU, &QComboBox::activated, this, [this] {
    if (UserAction()) Forward([this] { model_->cmbSETU_Click(); });
  });

  auto menu = [this](QAction* a, void (MainForm::*handler)()) {
    connect(a, &QAction::triggered, this, [this, handler] {
      if (UserAction()) Forward([this, handler] { (model_.get()->*handler)(); });
    });
  };
  // Like `menu`, but passes the entry's index to the handler.
  auto menuIndexed = [this](QAction* a, void (MainForm::*handler)(int), int i) {
    connect(a, &QAction::triggered, this, [this, handler, i] {
      if (UserAction()) Forward([this, handler, i] { (model_.get()->*handler)(i); });
    });
  };
  menu(mnuNEWKDF, &MainForm::mnuNEWKDF_Click);
  menu(mnuTITLE, &MainForm::mnuTITLE_Click);
  menu(mnuLOADKDF, &MainForm::mnuLOADKDF_Click);
  menu(mnuSAVEKDF, &MainForm::mnuSAVEKDF_Click);
  menu(mnuINITKDF, &MainForm::mnuINITKDF_Click);
  menu(mnuPRIMENU, &MainForm::mnuPRIMENU_Click);
  menu(mnuFAX, &MainForm::mnuFAX_Click);
  menu(mnuQUIT, &MainForm::mnuQUIT_Click);
  for (int i = 0; i < 4; ++i)
    menuIndexed(mnuLAST[static_cast<std::size_t>(i)], &MainForm::mnuLAST_Click, i);
  for (int i = 0; i < 3; ++i)
    menuIndexed(mnuSIInch[static_cast<std::size_t>(i)], &MainForm::mnuSIInch_Click, i);
  // Starts at 2: entries 0 and 1 are submenus with entries of their own.
  for (int i = 2; i < 7; ++i)
    menuIndexed(mnuINERTIA[static_cast<std::size_t>(i)], &MainForm::mnuINERTIA_Click, i);
  for (int i = 0; i < 2; ++i) {
    menuIndexed(mnuINERTIAE[static_cast<std::size_t>(i)], &MainForm::mnuINERTIAE_Click, i);
    menuIndexed(mnuINERTIAS[static_cast<std::size_t>(i)], &MainForm::mnuINERTIAS_Click, i);
    menuIndexed(mnuROPTION3[static_cast<std::size_t>(i)], &MainForm::mnuROPTION3_Click, i);
    menuIndexed(mnuROPTION4[static_cast<std::size_t>(i)], &MainForm::mnuROPTION4_Click, i);
  }
  menuIndexed(mnuROPTION[2], &MainForm::mnuROPTION_Click, 2);
  menu(mnuWEIGHT, &MainForm::mnuWEIGHT_Click);
  menu(mnuEFFICIENCY, &MainForm::mnuEFFICIENCY_Click);
  menu(mnuFRICTION, &MainForm::mnuFRICTION_Click);
  menu(mnuDECELERATE, &MainForm::mnuDECELERATE_Click);
  for (int i = 0; i < 6; ++i)
    menuIndexed(mnuUnits[static_cast<std::size_t>(i)], &MainForm::mnuUnits_Click, i);
  menu(mnuCATALOG, &MainForm::mnuCATALOG_Click);
  menu(mnuMIKI, &MainForm::mnuMIKI_Click);
  menu(mnuDISTANCE, &MainForm::mnuDISTANCE_Click);
  menu(mnuRESULTCOPY, &MainForm::mnuRESULTCOPY_Click);
  menu(mnuSHOWHELP, &MainForm::mnuSHOWHELP_Click);
  menu(mnuWEBCONNECT, &MainForm::mnuWEBCONNECT_Click);
  menu(mnuABOUT, &MainForm::mnuABOUT_Click);
}

void frmMAIN::Activate() {
  // Form_Activate runs once, on the first show only.
  if (activated_) return;
  activated_ = true;
  Forward([this] { model_->Form_Activate(); });
}

void frmMAIN::showEvent(QShowEvent* event) {
  QMainWindow::showEvent(event);
  // Queued, so Form_Activate runs after the show event has finished and the window is on screen.
  if (!activated_)
    QMetaObject::invokeMethod(
        this, [this] { Activate(); }, Qt::QueuedConnection);
}

void frmMAIN::closeEvent(QCloseEvent* event) {
  // An already unloaded window, or one without a model, closes at once.
  if (unloaded_ || !model_) {
    event->accept();
    return;
  }
  bool cancel = false;
  // If the handler throws, Forward catches it and cancel stays false, so the window closes.
  Forward([this, &cancel] { cancel = model_->Form_QueryUnload(); });
  if (cancel) {
    event->ignore();
    return;
  }
  Forward([this] { model_->Form_Unload(); });
  // Set after Form_Unload, so Forward and the filter drop every later event.
  unloaded_ = true;
  event->accept();
}

bool frmMAIN::ValueBoxEntry(QObject* watched, QEvent* event) {
  for (QLineEdit* box : {txtDATSET, txtICHI, txtUDAT[0]})
    if (watched == box) return app::EntryDropEvent(box, event) || app::EntryPasteEvent(box, event);
  return false;
}

bool frmMAIN::eventFilter(QObject* watched, QEvent* event) {
  // Value box entries come first, before the key handling below.
  if (!unloaded_ && ValueBoxEntry(watched, event)) return true;
  // Enter on a focused button of the window presses it, as in the dialogs.
  if (event->type() == QEvent::KeyPress && UserAction()) {
    auto* button = qobject_cast<QPushButton*>(watched);
    // The window check keeps buttons of other windows, which the application-wide filter also
    // sees, out of this press.
    if (button && button->window() == this &&
        app::PressFocusedButton(this, static_cast<QKeyEvent*>(event)))
      return true;
  }
  if (event->type() == QEvent::KeyPress && !unloaded_) {
    auto* widget = qobject_cast<QWidget*>(watched);
    auto* key = static_cast<QKeyEvent*>(event);
    // KeyDownCode gives kNone for keys the form does not handle.
    const int code = platform::KeyDownCode(*key);
    if (widget && widget->window() == this && code != keys::kNone && UserAction()) {
      bool used = false;
      // A key that Form_KeyDown takes is swallowed before the per-widget handling below.
      Forward([&] { used = model_->Form_KeyDown(code, platform::ShiftState(key->modifiers())); });
      if (used) return true;
    }
  }
  for (int i = 0; i < 4; ++i) {
    // Only the list the event belongs to is forwarded; any other object goes on to the next test.
    if (watched != lstMODE[static_cast<std::size_t>(i)] || !UserAction()) continue;
    if (event->type() == QEvent::FocusIn)
      Forward([this, i] { model_->lstMODE_GotFocus(i); });
    else if (event->type() == QEvent::FocusOut)
      Forward([this, i] { model_->lstMODE_LostFocus(i); });
  }
  if (watched == txtUDAT[0] && event->type() == QEvent::KeyPress && UserAction()) {
    const int key = static_cast<QKeyEvent*>(event)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      bool used = false;
      // Enter is passed as character 13; a key the model uses is swallowed.
      Forward([&] { used = model_->txtUDAT_KeyPress(0, 13); });
      if (used) return true;
    }
  }
  if (watched == lblUCAL && event->type() == QEvent::MouseButtonRelease && UserAction()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // Right gives 2, left gives 1 and any other button gives 4.
    const int button = mouse->button() == Qt::RightButton  ? 2
                       : mouse->button() == Qt::LeftButton ? 1
                                                           : 4;
    Forward([this, button] { model_->lblUCAL_MouseUp(button); });
  }
  if (watched == txtICHI && UserAction()) {
    if (event->type() == QEvent::FocusIn) {
      Forward([this] { model_->txtICHI_GotFocus(); });
      // Selected after the focus change, or the click that brought it would
      // place the cursor over the selection.
      QTimer::singleShot(0, txtICHI, [this] { txtICHI->setSelection(0, 11); });
    } else if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        int code = 13;
        Forward([this, &code] { model_->txtICHI_KeyPress(code); });
        // txtICHI_KeyPress sets the code to 0 when it handles Enter (it moves the focus to the
        // pattern button); the Enter is then swallowed.
        if (code == 0) return true;
      }
    }
  }
  if (watched == lblIMGMSG && event->type() == QEvent::Show) PlaceComment();
  // lstMODE's filter is installed before lstDAT exists, so lstDAT can still be null here.
  if (lstDAT && (watched == lstDAT || watched == lstDAT->viewport() || watched == txtDATSET) &&
      UserAction() && ParameterEvent(watched, event))
    return true;
  return QMainWindow::eventFilter(watched, event);
}

bool frmMAIN::ParameterEvent(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Keys on the list itself or on the value box; the viewport gets only mouse events.
  if (type == QEvent::KeyPress && watched != lstDAT->viewport()) {
    const int ch = TypedChar(*static_cast<QKeyEvent*>(event));
    // Keys with no character, such as arrows, go on to the widget.
    if (ch == 0) return false;
    bool used = false;
    if (watched == lstDAT) {
      Forward([&] { used = model_->lstDAT_KeyPress(ch); });
      // Other characters would jump to a row by its first letter.
      return used || ch != 13;
    }
    // Characters in the value box are swallowed only when the model uses them.
    Forward([&] { used = model_->txtDATSET_KeyPress(ch); });
    return used;
  }
  if (type == QEvent::FocusIn && watched == lstDAT) {
    Forward([this] { model_->lstDAT_GotFocus(); });
  } else if (type == QEvent::FocusIn && watched == txtDATSET) {
    // After the click that gave the focus has placed the caret.
    QMetaObject::invokeMethod(
        this,
        [this] {
          if (UserAction()) Forward([this] { model_->txtDATSET_GotFocus(); });
        },
        Qt::QueuedConnection);
  } else if (type == QEvent::MouseButtonDblClick && watched == lstDAT->viewport()) {
    Forward([this] { model_->lstDAT_DblClick(); });
  } else if (type == QEvent::MouseButtonRelease && watched == lstDAT->viewport()) {
    const auto* mouse = static_cast<QMouseEvent*>(event);
    // The row under the pointer at the release, compared with the current row.
    const QTreeWidgetItem* under = lstDAT->itemAt(mouse->position().toPoint());
    // The click of any button on a row, or a press that chose another row,
    // moves the edit area before the right button opens the row's tool.
    if (rowChosenByMouse_ || (under && under == lstDAT->currentItem()))
      Forward([this] { model_->lstDAT_ItemClick(); });
    // Cleared after every release, so the next press starts afresh.
    rowChosenByMouse_ = false;
    // The right button's handler runs after the click has moved the edit area to the row.
    if (mouse->button() == Qt::RightButton) Forward([this] { model_->lstDAT_MouseUp(2); });
  }
  // Every other event goes on to the widget.
  return false;
}

// --- MainWindowView -------------------------------------------------------------------------

platform::WindowRef frmMAIN::Ref() {
  return platform::ToRef(this);
}

void frmMAIN::SetCaption(const std::string& caption) {
  setWindowTitle(QString::fromStdString(caption));
}

std::string frmMAIN::Caption() const {
  return windowTitle().toStdString();
}

void frmMAIN::MoveOffScreen() {
  // Moves the top-left corner to the screen's width and height, just past its bottom right.
  // Without a screen, 1024 × 768 is assumed.
  const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
  move(screen.width(), screen.height());
}

void frmMAIN::CentreOnScreen() {
  const QRect screen = this->screen() ? this->screen()->geometry() : QRect(0, 0, 1024, 768);
  // Uses the frame size, window decorations included. E.g. a 1920 × 1080 screen and an 800 × 600
  // frame give (560, 240).
  const QSize outer = frameGeometry().size();
  move(screen.x() + (screen.width() - outer.width()) / 2,
       screen.y() + (screen.height() - outer.height()) / 2);
}

void frmMAIN::ApplyFormFont() {
  // Nothing happens until a project manager exists.
  if (QTNMAIN::gPrjManager) app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
}

void frmMAIN::FitToPanels() {
  QWidget* results = pnlFRAME[5];
  // The result panel ends at the right and bottom: 365 + 420 + 5 = 790 wide and 283 + 243 + 2 =
  // 528 high. The window adds the menu bar's and the status bar's heights.
  const int width = results->x() + results->width() + 5;
  const int height = results->y() + results->height() + 2;
  centralWidget()->setFixedSize(width, height);
  setFixedSize(width, menuBar()->sizeHint().height() + height + kStatusHeight);
  QWidget* params = pnlFRAME[3];
  // Half of the panel's frame width. The list is moved out by it so its own frame lies under the
  // panel's border.
  const int border = (params->width() - params->contentsRect().width()) / 2;
  lstDAT->setGeometry(-border, -border, params->width(), lstDAT->height());
  QWidget* pictures = pnlFRAME[4];
  // Centred in the picture panel: (420 − 360) / 2 = 30 and (259 − 150) / 2 = 54.
  pnlUCALPANEL->move((pictures->width() - pnlUCALPANEL->width()) / 2,
                     (pictures->height() - pnlUCALPANEL->height()) / 2);
  // Fitted after the list's final width is set, since the columns share that width.
  FitParameterColumns();
}

void frmMAIN::FitParameterColumns() {
  // The list's columns share its width, less a scroll bar's: the name column
  // takes the longest name of the mechanism table in the list's own font, so
  // that no caption is cut; the symbol and unit columns their widest texts;
  // the value column the rest.
  const QFontMetrics metrics(lstDAT->font());
  // The style's margin on each side of a cell's text, and a little air.
  const int pad =
      2 * (lstDAT->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lstDAT) + 1) + 4;
  // Each text is measured once: the kinds share many names, symbols and units,
  // and measuring a text shapes it anew every time.
  std::set<QString> names, symbols, units;
  // Every row of the mechanism table; the kind is the row's block of kMechRowsPerKind rows.
  for (int index = 0; index < QTNMAIN::kMechSetRows; ++index) {
    // The winding machines are never offered in the list.
    const int kind = index / QTNMAIN::kMechRowsPerKind;
    if (kind == 8 || kind == 9) continue;
    const QString caption =
        QString::fromStdString(QTNMAIN::gMechSet[static_cast<std::size_t>(index)].Caption)
            .trimmed();
    // Split at the last blank: the name comes before it, and the symbol after it up to the first
    // ':'. E.g. "Name part S:rest" gives "Name part" and "S". A caption with no blank adds
    // nothing.
    const int blank = static_cast<int>(caption.lastIndexOf(QLatin1Char(' ')));
    if (blank < 0) continue;
    names.insert(caption.left(blank).trimmed());
    const QString shown = caption.mid(blank + 1).section(QLatin1Char(':'), 0, 0).trimmed();
    symbols.insert(shown);
    // An inertia's "J" reads "WK2" in inch units and "GD2" in gravitational
    // ones: the column holds those symbols whole too.
    for (const char* word : {"WK2", "GD2"})
      symbols.insert(QString(shown).replace(QLatin1Char('J'), QLatin1String(word)));
  }
  // Walks the three levels of a unit table (system, quantity, unit names) and collects every name
  // once.
  const auto addUnits = [&units](const auto& table) {
    for (const auto& system : table)
      for (const auto& quantity : system)
        for (const std::string& u : quantity) units.insert(QString::fromStdString(u));
  };
  addUnits(QTNMAIN::gUnitNames);
  addUnits(QTNMAIN::gSubUnitNames);
  const auto widest = [&metrics](const std::set<QString>& texts) {
    int most = 0;
    for (const QString& text : texts) most = std::max(most, metrics.horizontalAdvance(text));
    return most;
  };
  const int name = widest(names), symbol = widest(symbols), unit = widest(units);
  const int frame = 2 * lstDAT->frameWidth();
  // The list's width less its frame on both sides and a scroll bar's width, so the columns fit
  // even when the bar shows.
  const int inner = lstDAT->width() - frame - lstDAT->verticalScrollBar()->sizeHint().width();
  // The narrowest value column: the width of "99999.999" plus the padding.
  const int value = metrics.horizontalAdvance(QStringLiteral("99999.999")) + pad;
  // The symbol and the unit, short words in the middle, stand without the
  // air, which goes to the names.
  const int tight = pad - 4;
  int columns[4] = {name + pad, symbol + tight, 0, unit + tight};
  // Without a table (a data folder missing) the shares of the design.
  if (name == 0) columns[0] = inner * 44 / 100;
  if (symbol == 0) columns[1] = inner * 14 / 100;
  if (unit == 0) columns[3] = inner * 20 / 100;
  // The value column takes what the other three leave; it can come out below its minimum here.
  columns[2] = inner - columns[0] - columns[1] - columns[3];
  // A value keeps room for its digits; a name that then does not fit shows
  // whole as its row's tip.
  if (columns[2] < value) {
    // The name column gives up the shortfall. E.g. inner 300 with columns 150, 40 and 60 leaves 50
    // for a 70-pixel value, so the name drops to 130.
    columns[0] -= value - columns[2];
    columns[2] = value;
  }
  for (int i = 0; i < 4; ++i) lstDAT->setColumnWidth(i, columns[i]);
}

void frmMAIN::SetListToolTip(int index, const std::string& text) {
  // Only the four mode lists take a tooltip; any other index is ignored.
  if (index >= 0 && index < 4)
    lstMODE[static_cast<std::size_t>(index)]->setToolTip(QString::fromStdString(text));
}

void frmMAIN::FocusParameterList() {
  lstDAT->setFocus();
}

int frmMAIN::PopupMenu(MainPopup menu) {
  // Any value other than the two inertia popups shows the unit-category menu.
  QMenu* popup = menu == MainPopup::InertiaPair  ? inertiaPairMenu_
                 : menu == MainPopup::InertiaAll ? inertiaMenu_
                                                 : unitCategoryMenu_;
  // The entries' own handlers stay quiet while a handler runs; the model
  // acts on the entry chosen.
  const QAction* chosen = popup->exec(QCursor::pos());
  if (!chosen) return -1;
  // The same numbers come from different menus; the caller tells them apart by the menu it asked
  // for. The E pair gives 0 and 1, the S pair 2 and 3, the plain inertia entries 2 to 6 give 4 to
  // 8, and the unit entries 0 to 5.
  for (std::size_t i = 0; i < 2; ++i) {
    if (chosen == mnuINERTIAE[i]) return static_cast<int>(i);
    if (chosen == mnuINERTIAS[i]) return static_cast<int>(i) + 2;
  }
  for (std::size_t i = 2; i < 7; ++i)
    if (chosen == mnuINERTIA[i]) return static_cast<int>(i) + 2;
  for (std::size_t i = 0; i < 6; ++i)
    if (chosen == mnuUnits[i]) return static_cast<int>(i);
  return -1;
}

void frmMAIN::SetDropTarget(bool on) {
  imgDrop_->SetOn(on);
}

void frmMAIN::Unload() {
  // Goes through closeEvent, so Form_QueryUnload can still cancel the close.
  close();
}

void frmMAIN::UnloadOtherWindows() {
  // Every other visible top-level window is closed, walking the list from its end.
  const QWidgetList windows = QApplication::topLevelWidgets();
  for (auto it = windows.rbegin(); it != windows.rend(); ++it)
    if (*it != this && (*it)->isVisible()) (*it)->close();
}

void frmMAIN::LetPendingPaint() {
  if (!isVisible()) return;
  // Paints at once rather than on the next turn of the event loop, so the status text and the
  // Calculate button are current before a long step that blocks the loop.
  pnlSTATUS->repaint();
  cmdRES->repaint();
}

}  // namespace uimain
