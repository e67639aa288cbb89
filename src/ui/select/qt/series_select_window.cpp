/*
 * Builds the series selection window and carries out SeriesSelectView for the SeriesSelectForm it
 * holds. The constructor lays out five slots in a white panel, each a picture button with a
 * read-only description box, then the scroll bar beside them and the buttons on the right. It
 * wires each widget's signal to the matching form event and then runs the form's Load. After that
 * the form drives the window through the view methods below, which move and colour the frame, show
 * or hide slots and set the scroll bar without raising its signal. Both done and destruction
 * report the end to the form's Unloaded.
 */
#include "ui/select/qt/series_select_window.h"

#include <QSignalBlocker>
#include <QTextCursor>
#include <iterator>

#include "app/prj_manager.h"
#include "app/qt/focus_scroll_bar.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "services/launchers.h"

namespace uiselect {
namespace {

// Places in pixels (15 twips).
constexpr int kBoxWidth = 350;
constexpr int kBoxHeight = 485;
// Slot tops step by 95, an 85-pixel picture plus a 10-pixel gap, so the fifth slot ends at 475,
// inside the 485-pixel box.
constexpr int kSlotTops[SeriesSelectView::kSlots] = {10, 105, 200, 295, 390};
constexpr int kImageLeft = 6;
constexpr int kImageSize = 85;
constexpr int kTextLeft = 96;
constexpr int kTextWidth = 245;
// The frame stands 3 pixels out from the picture on every side; for slot 1 it covers x 3, y 102,
// 91 by 91.
constexpr int kFrameMargin = 3;
// The right column starts at 375: the 350-pixel box, then the 15-pixel scroll bar, then a 10-pixel
// gap.
constexpr int kRightLeft = kBoxWidth + 15 + 10;
constexpr int kRightWidth = 75;

}  // namespace

void DescriptionBox::SetText(const std::string& text) {
  // Every carriage return is dropped, so only '\n' separates lines in the box; "A\r\nB" becomes
  // "A\nB".
  std::string lines;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] == '\r') continue;
    lines += text[i];
  }
  box_->setPlainText(platform::ToQ(lines));
}

// Moves the caret to the character position and scrolls the box until it is in view; positions
// count in the text after SetText removed its carriage returns.
void DescriptionBox::SetSelStart(int32_t position) {
  QTextCursor cursor = box_->textCursor();
  cursor.setPosition(position);
  box_->setTextCursor(cursor);
  box_->ensureCursorVisible();
}

frmAMSELECT::frmAMSELECT(QWidget* parent)
    : OwnedDialog(parent),
      pnlSCRBOX(new QWidget(this)),
      shpSELBOX(new uiqt::ColourFrame(pnlSCRBOX, false, 3)),
      scrPAGE(new uiqt::FocusScrollBar(Qt::Vertical, this)),
      cmdCLEAR(new QPushButton(this)),
      cmdCANCEL(new QPushButton(this)),
      frmBOX(new QFrame(this)),
      lblCURPAGE(new QLabel(frmBOX)),
      logic(*this) {
  setObjectName(QStringLiteral("frmAMSELECT"));
  pnlSCRBOX->setObjectName(QStringLiteral("pnlSCRBOX"));
  pnlSCRBOX->setGeometry(0, 0, kBoxWidth, kBoxHeight);
  pnlSCRBOX->setAutoFillBackground(true);
  QPalette white = pnlSCRBOX->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlSCRBOX->setPalette(white);
  shpSELBOX->setObjectName(QStringLiteral("shpSELBOX"));
  // Each slot gets a picture button, a description box, an adapter for each that the catalog
  // previews write through, and a click handler that passes the slot number k to the form.
  for (int k = 0; k < kSlots; ++k) {
    const auto i = static_cast<std::size_t>(k);
    cmdIMAGE[i] = new QPushButton(pnlSCRBOX);
    cmdIMAGE[i]->setObjectName(QStringLiteral("cmdIMAGE_%1").arg(k));
    cmdIMAGE[i]->setGeometry(kImageLeft, kSlotTops[k], kImageSize, kImageSize);
    // With autoDefault off, a focused button does not turn into the dialog's default button.
    cmdIMAGE[i]->setAutoDefault(false);
    capDESC[i] = new QPlainTextEdit(pnlSCRBOX);
    capDESC[i]->setObjectName(QStringLiteral("capDESC_%1").arg(k));
    capDESC[i]->setGeometry(kTextLeft, kSlotTops[k], kTextWidth, kImageSize);
    capDESC[i]->setReadOnly(true);
    capDESC[i]->setFrameShape(QFrame::NoFrame);
    capDESC[i]->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    capDESC[i]->setPalette(white);
    // The boxes take no focus, so the keyboard moves only among the buttons and the scroll bar.
    capDESC[i]->setFocusPolicy(Qt::NoFocus);
    slotButtons_[i] = std::make_unique<uiqt::ButtonControl>(cmdIMAGE[i], false, kImageSize - 8);
    slotTexts_[i] = std::make_unique<DescriptionBox>(capDESC[i]);
    connect(cmdIMAGE[i], &QPushButton::clicked, this, [this, k] { logic.ImageClick(k); });
  }
  // White on white: the frame cannot be seen until the form gives it another colour.
  shpSELBOX->SetBack(rt::RGB(255, 255, 255));
  shpSELBOX->SetBorder(rt::RGB(255, 255, 255));
  SetFrameSlot(0);

  scrPAGE->setObjectName(QStringLiteral("scrPAGE"));
  scrPAGE->setGeometry(kBoxWidth, 0, 15, kBoxHeight);
  // Stays disabled until the form's list holds more series than the five slots can show.
  scrPAGE->setEnabled(false);
  // Only user moves reach the form here; the view's own scroll setters block this signal.
  connect(scrPAGE, &QScrollBar::valueChanged, this,
          [this](int value) { logic.ScrollChange(value); });

  cmdCLEAR->setObjectName(QStringLiteral("cmdCLEAR"));
  cmdCANCEL->setObjectName(QStringLiteral("cmdCANCEL"));
  const int pageTops[2] = {340, 385};
  for (int i = 0; i < 2; ++i) {
    cmdPAGE[static_cast<std::size_t>(i)] = new QPushButton(this);
    QPushButton* b = cmdPAGE[static_cast<std::size_t>(i)];
    b->setObjectName(QStringLiteral("cmdPAGE_%1").arg(i));
    b->setGeometry(kRightLeft, pageTops[i], kRightWidth, 35);
    b->setAutoDefault(false);
    b->hide();
    connect(b, &QPushButton::clicked, this, [this, i] { logic.PageClick(i); });
  }
  // While the page buttons are hidden, Clear sits where the first one ends.
  cmdCLEAR->setGeometry(kRightLeft, cmdPAGE[0]->isHidden() ? 340 + 35 : 280, kRightWidth, 40);
  cmdCANCEL->setGeometry(kRightLeft, 440, kRightWidth, 35);
  for (QPushButton* b : {cmdCLEAR, cmdCANCEL}) b->setAutoDefault(false);
  connect(cmdCLEAR, &QPushButton::clicked, this, [this] { logic.ClearClick(); });
  connect(cmdCANCEL, &QPushButton::clicked, this, [this] { logic.CancelClick(); });
  frmBOX->setObjectName(QStringLiteral("frmBOX"));
  frmBOX->setGeometry(kRightLeft, 10, kRightWidth, 30);
  lblCURPAGE->setObjectName(QStringLiteral("lblCURPAGE"));
  lblCURPAGE->setGeometry(0, 0, kRightWidth, 30);
  lblCURPAGE->setAlignment(Qt::AlignCenter);
  frmBOX->hide();
  // The keyboard's way follows the screen: the series top to bottom, the
  // scroll bar beside them (whose keys page through the series the five
  // slots cannot show), then the buttons on the right.
  QWidget* way[] = {cmdIMAGE[0], cmdIMAGE[1], cmdIMAGE[2], cmdIMAGE[3], cmdIMAGE[4],
                    scrPAGE,     cmdCLEAR,    cmdPAGE[0],  cmdPAGE[1],  cmdCANCEL};
  // Each call links one widget to the next, so Tab walks the array in order.
  for (std::size_t i = 1; i < std::size(way); ++i) setTabOrder(way[i - 1], way[i]);

  // Fixed at 460 by 485: the right column ends at 450, plus a 10-pixel margin.
  setFixedSize(kRightLeft + kRightWidth + 10, kBoxHeight);
  // Load runs once the widgets exist, because it calls back into the view for the form font; the
  // launcher's Preset comes after the constructor returns.
  logic.Load();
  QFont bold = lblCURPAGE->font();
  bold.setBold(true);
  lblCURPAGE->setFont(bold);
}

// Unloaded runs here as well as in done; the form's own flag turns the second call into a no-op,
// so the end is reported once.
frmAMSELECT::~frmAMSELECT() {
  logic.Unloaded();
}

// Forwarded on every activation; the form acts only on the first.
void frmAMSELECT::Activated() {
  logic.Activate();
}

// The form hears of the end before the dialog closes, whichever button or key ended it.
void frmAMSELECT::done(int result) {
  logic.Unloaded();
  OwnedDialog::done(result);
}

platform::WindowRef frmAMSELECT::Window() {
  return platform::ToRef(this);
}

void frmAMSELECT::SetCaption(const std::string& text) {
  setWindowTitle(platform::ToQ(text));
}

std::string frmAMSELECT::Caption() const {
  return windowTitle().toStdString();
}

void frmAMSELECT::ApplyFormFont() {
  if (QTNMAIN::gPrjManager) app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
}

// Maps the form's button names to widgets; a value outside the four named ones falls back to
// Cancel.
QPushButton* frmAMSELECT::ButtonOf(Button button) const {
  switch (button) {
    case kClearButton:
      return cmdCLEAR;
    case kPrevPageButton:
      return cmdPAGE[0];
    case kNextPageButton:
      return cmdPAGE[1];
    case kCancelButton:
      return cmdCANCEL;
  }
  return cmdCANCEL;
}

void frmAMSELECT::SetButtonCaption(Button button, int32_t textNo, const std::string& picture,
                                   const std::string& disabledPicture) {
  // Without a project manager the button keeps its caption.
  if (QTNMAIN::gPrjManager)
    app::SetButtonCaption(*QTNMAIN::gPrjManager, ButtonOf(button), textNo, picture,
                          disabledPicture);
}

void frmAMSELECT::SetButtonEnabled(Button button, bool enabled) {
  ButtonOf(button)->setEnabled(enabled);
}

bool frmAMSELECT::ButtonEnabled(Button button) const {
  return ButtonOf(button)->isEnabled();
}

// The adapters belong to the dialog, so the references stay valid for its life.
controls::PictureButtonPort& frmAMSELECT::SlotButton(int k) {
  return *slotButtons_[static_cast<std::size_t>(k)];
}

controls::TextBoxPort& frmAMSELECT::SlotText(int k) {
  return *slotTexts_[static_cast<std::size_t>(k)];
}

void frmAMSELECT::SetSlotVisible(int k, bool visible) {
  cmdIMAGE[static_cast<std::size_t>(k)]->setVisible(visible);
  capDESC[static_cast<std::size_t>(k)]->setVisible(visible);
  // Raised so that a shown picture button lies above the frame, which SetFrameSlot lowers.
  if (visible) cmdIMAGE[static_cast<std::size_t>(k)]->raise();
}

bool frmAMSELECT::SlotVisible(int k) const {
  // isHidden rather than isVisible, so a slot reads as shown even before the dialog itself
  // appears.
  return !cmdIMAGE[static_cast<std::size_t>(k)]->isHidden();
}

// Keeps k as given for FrameSlot, but places the frame at slot 0 when k is outside 0 to 4; k = -1
// puts it at x 3, y 7.
void frmAMSELECT::SetFrameSlot(int k) {
  frameSlot_ = k;
  const int top = kSlotTops[k < 0 || k >= kSlots ? 0 : k];
  shpSELBOX->setGeometry(kImageLeft - kFrameMargin, top - kFrameMargin,
                         kImageSize + 2 * kFrameMargin, kImageSize + 2 * kFrameMargin);
  // Lowered behind the slot's widgets, so only the 3-pixel margin of the frame shows around the
  // picture.
  shpSELBOX->lower();
  shpSELBOX->update();
}

void frmAMSELECT::SetFrameColor(rt::Colour colour) {
  shpSELBOX->SetBorder(colour);
  shpSELBOX->update();
}

rt::Colour frmAMSELECT::FrameColor() const {
  return shpSELBOX->Border();
}

// The panel's white; a frame coloured with it cannot be seen.
rt::Colour frmAMSELECT::BoxBackColor() const {
  return rt::RGB(255, 255, 255);
}

void frmAMSELECT::SetScrollRange(int32_t minimum, int32_t maximum, int32_t largeChange,
                                 int32_t smallChange) {
  // Blocked so that setting the range or the steps, which can clamp the value, raises no change in
  // the form.
  const QSignalBlocker block(scrPAGE);
  // A maximum below the minimum becomes the minimum: with no series the form asks for 1 to 0 and
  // the bar gets 1 to 1.
  scrPAGE->setRange(minimum, maximum < minimum ? minimum : maximum);
  scrPAGE->setPageStep(largeChange);
  scrPAGE->setSingleStep(smallChange);
}

void frmAMSELECT::SetScrollEnabled(bool enabled) {
  scrPAGE->setEnabled(enabled);
}

bool frmAMSELECT::ScrollEnabled() const {
  return scrPAGE->isEnabled();
}

void frmAMSELECT::SetScrollValue(int32_t value) {
  // Blocked, because the form's SetScroll reads back the value and calls ScrollChange itself.
  const QSignalBlocker block(scrPAGE);
  scrPAGE->setValue(value);
}

int32_t frmAMSELECT::ScrollValue() const {
  return scrPAGE->value();
}

void frmAMSELECT::SetPageLabel(const std::string& text) {
  lblCURPAGE->setText(platform::ToQ(text));
}

void frmAMSELECT::PlaceAtOwnerBottomRight() {
  // Does nothing without a project manager or an owner window.
  if (QTNMAIN::gPrjManager && ownerForm) app::ShowMoveWindow(ownerForm, this, 2);
}

void frmAMSELECT::Repaint() {
  update();
}

bool frmAMSELECT::ShowMotOptionForm(SeriesSelection& selection) {
  // Opens the motor option dialog with this window as its owner; the result tells whether the
  // options were applied.
  return FormCtrls::Launch().ShowMotOptionForm(platform::ToRef(this), selection);
}

void frmAMSELECT::Unload() {
  // Always ends as Accepted; the launcher reads the form's resultStauts, not the dialog's result
  // code.
  done(QDialog::Accepted);
}

}  // namespace uiselect
