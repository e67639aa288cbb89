/*
 * Shows message boxes whose buttons, icon and default button come from bit fields of a style
 * number. Boxes and dialogs are kept over their owner by an application-wide event filter that
 * lasts as long as an OwnerCentring object. RunBox builds a CentredMessageBox that places itself
 * in its own show event, while the OwnerCentring made in ShowMessage also places any window the
 * box opens. The file also converts line breaks and colour numbers for Qt, paints status-bar text,
 * and keeps the busy cursor's override balanced.
 */
#include "platform/qt/qt_user_interface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPalette>
#include <QPushButton>
#include <QScreen>
#include <QShowEvent>
#include <QWidget>
#include <utility>
#include <vector>

#include "platform/placement.h"

namespace platform {
namespace {

platform::Rect ToRect(const QRect& r) {
  return {r.x(), r.y(), r.width(), r.height()};
}

// Falls back to the primary screen for a null widget or one without a screen; callers still check
// the result for null.
QScreen* ScreenOf(const QWidget* w) {
  QScreen* s = w ? w->screen() : nullptr;
  return s ? s : QGuiApplication::primaryScreen();
}

// A message box that takes its place once its size is known, which is only
// inside its own show event.
class CentredMessageBox final : public QMessageBox {
 public:
  CentredMessageBox(QWidget* owner, const OwnerCentring* centring)
      : QMessageBox(owner), centring_(centring) {}

 protected:
  // The base show event runs first, so the box has its final size when Centre reads its frame.
  void showEvent(QShowEvent* event) override {
    QMessageBox::showEvent(event);
    if (centring_) centring_->Centre(this);
  }

 private:
  const OwnerCentring* centring_;
};

// Buttons of a box style, in order, with the number each answers.
std::vector<std::pair<QMessageBox::StandardButton, int>> ButtonsOf(int32_t style) {
  // The low four bits choose the button set; any value not listed gives OK alone.
  switch (style & 0xF) {
    case MB_OKCANCEL:
      return {{QMessageBox::Ok, IDOK}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_ABORTRETRYIGNORE:
      return {{QMessageBox::Abort, IDABORT},
              {QMessageBox::Retry, IDRETRY},
              {QMessageBox::Ignore, IDIGNORE}};
    case MB_YESNOCANCEL:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}, {QMessageBox::Cancel, IDCANCEL}};
    case MB_YESNO:
      return {{QMessageBox::Yes, IDYES}, {QMessageBox::No, IDNO}};
    case MB_RETRYCANCEL:
      return {{QMessageBox::Retry, IDRETRY}, {QMessageBox::Cancel, IDCANCEL}};
    default:
      return {{QMessageBox::Ok, IDOK}};
  }
}

QMessageBox::Icon IconOf(int32_t style) {
  // Bits 4 to 7 choose the icon; an unlisted value shows none.
  switch (style & 0xF0) {
    case MB_ICONHAND:
      return QMessageBox::Critical;
    case MB_ICONQUESTION:
      return QMessageBox::Question;
    case MB_ICONEXCLAMATION:
      return QMessageBox::Warning;
    case MB_ICONINFORMATION:
      return QMessageBox::Information;
    default:
      return QMessageBox::NoIcon;
  }
}

int RunBox(QWidget* owner, const OwnerCentring* centring, const std::string& text, int32_t style,
           const std::string& title) {
  CentredMessageBox box(owner, centring);
  box.setWindowTitle(ToQ(title));
  box.setText(ToQText(text));
  box.setIcon(IconOf(style));
  const auto buttons = ButtonsOf(style);
  std::vector<QPushButton*> made;
  for (const auto& [button, id] : buttons) made.push_back(box.addButton(button));
  // Bits 8 to 11 give the default button's position. Style 0x104 (MB_YESNO with 0x100) makes No
  // the default; a position past the last button leaves Qt's own default.
  const std::size_t def = static_cast<std::size_t>((style & 0xF00) >> 8);
  if (def < made.size()) box.setDefaultButton(made[def]);
  box.exec();
  QAbstractButton* clicked = box.clickedButton();
  // `made` and `buttons` share their order, so the clicked button's position gives its answer.
  for (std::size_t i = 0; i < made.size(); ++i)
    if (static_cast<QAbstractButton*>(made[i]) == clicked) return buttons[i].second;
  // Closed without a button: the cancel answer where the box has one.
  for (const auto& [button, id] : buttons)
    if (id == IDCANCEL) return IDCANCEL;
  // A box without Cancel that was closed without a click answers its one button's number; a Yes/No
  // box closed this way gives 0.
  return buttons.size() == 1 ? buttons.front().second : 0;
}

}  // namespace

// CR LF is replaced first, so "a\r\nb" gives one break, not two.
QString ToQText(const std::string& s) {
  QString q = ToQ(s);
  q.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  q.replace(QLatin1Char('\r'), QLatin1Char('\n'));
  return q;
}

QColor ToQColor(rt::Colour colour) {
  const QPalette palette = QApplication::palette();
  switch (colour) {
    case rt::kSysButtonFace:
      return palette.color(QPalette::Button);
    case rt::kSysButtonText:
      return palette.color(QPalette::ButtonText);
    case rt::kSysHighlightText:
      return palette.color(QPalette::HighlightedText);
    case rt::kSysHighlight:
      return palette.color(QPalette::Highlight);
    case rt::kSysWindowBackground:
      return palette.color(QPalette::Base);
    case rt::kSysWindowText:
      return palette.color(QPalette::Text);
    default:
      break;
  }
  // Non-system colours carry red in the low byte, then green, then blue: 0x0080FF gives red 255,
  // green 128, blue 0.
  const rt::Colour rgb = rt::ToRgb(colour);
  return QColor(static_cast<int>(rgb & 0xFF), static_cast<int>((rgb >> 8) & 0xFF),
                static_cast<int>((rgb >> 16) & 0xFF));
}

void ShowStatusText(QLabel* bar, const std::string& text, rt::Colour back, rt::Colour fore) {
  if (!bar) return;
  bar->setText(QLatin1Char(' ') + ToQ(text));
  QPalette palette = bar->palette();
  palette.setColor(QPalette::Window, ToQColor(back));
  palette.setColor(QPalette::WindowText, ToQColor(fore));
  bar->setPalette(palette);
  // Without auto-fill the label would not paint the Window colour behind its text.
  bar->setAutoFillBackground(true);
  // repaint rather than update paints at once, even while a long run keeps the event loop from
  // turning.
  bar->repaint();
}

// The owner is taken as its top-level window, and the filter on qApp sees the events of every
// object in the program.
OwnerCentring::OwnerCentring(QWidget* owner) : owner_(owner ? owner->window() : nullptr) {
  qApp->installEventFilter(this);
}

OwnerCentring::~OwnerCentring() {
  qApp->removeEventFilter(this);
}

// The window a box is centred over: the owner, or, while the owner is not
// on the screen (a dialog that is still placed out of sight while it loads),
// the nearest window below it that is, so that the box opens over the
// program rather than in a corner of the screen. Null when none is.
QWidget* OnScreenOwner(QWidget* owner) {
  // Each step moves to the top-level window of the current window's parent, so the walk passes
  // only through windows.
  for (QWidget* w = owner; w; w = w->parentWidget() ? w->parentWidget()->window() : nullptr) {
    QScreen* screen = ScreenOf(w);
    // A window counts only when it is visible and its frame overlaps its screen's geometry.
    if (w->isVisible() && screen && screen->geometry().intersects(w->frameGeometry())) return w;
  }
  return nullptr;
}

void OwnerCentring::Centre(QWidget* window) const {
  if (!window) return;
  QWidget* over = OnScreenOwner(owner_.data());
  // The screen comes from the on-screen owner, else the owner, else the window itself. With no
  // screen at all an 800x600 rectangle stands in, and with no on-screen owner the window is
  // centred on the whole screen.
  QScreen* screen = ScreenOf(over ? over : owner_ ? owner_.data() : window);
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  const QRect ownerRect = over ? over->frameGeometry() : screenRect;
  const QRect frame = window->frameGeometry();
  const platform::Point p =
      platform::CentreOnOwner(ToRect(ownerRect), frame.width(), frame.height(), ToRect(screenRect));
  window->move(p.x, p.y);
}

bool OwnerCentring::eventFilter(QObject* watched, QEvent* event) {
  // Activation also triggers centring, so a window is moved back over the owner each time it is
  // activated while this object lives.
  if (event->type() == QEvent::Show || event->type() == QEvent::WindowActivate) {
    auto* w = qobject_cast<QWidget*>(watched);
    // Only top-level dialogs, windows and tools are placed; tooltips and the owner itself are left
    // where they are.
    if (w && w->isWindow() && w != owner_ && !(w->windowFlags() & Qt::ToolTip) &&
        (w->windowType() == Qt::Dialog || w->windowType() == Qt::Window ||
         w->windowType() == Qt::Tool))
      Centre(w);
  }
  // The base result is returned, so the event still reaches its window after centring.
  return QObject::eventFilter(watched, event);
}

int QtUserInterface::ShowMessage(WindowRef owner, const std::string& text, int32_t style,
                                 const std::string& title) {
  QWidget* ownerWidget = ToWidget(owner);
  // The centring lives for the length of the box's exec and then removes its filter.
  OwnerCentring centring(ownerWidget);
  return RunBox(ownerWidget, &centring, text, style, title);
}

int QtUserInterface::ShowPlainMessage(const std::string& text, int32_t style,
                                      const std::string& title) {
  // With no owner and no centring, Qt places the box.
  return RunBox(nullptr, nullptr, text, style, title);
}

std::string QtUserInterface::WindowCaption(WindowRef window) {
  QWidget* w = ToWidget(window);
  return w ? w->windowTitle().toStdString() : std::string();
}

void QtUserInterface::SetBusyCursor(bool busy) {
  // busy_ keeps set and restore paired, so repeated calls with true push only one override onto
  // Qt's cursor stack.
  if (busy == busy_) return;
  busy_ = busy;
  if (busy)
    QApplication::setOverrideCursor(Qt::WaitCursor);
  else
    QApplication::restoreOverrideCursor();
}

void QtUserInterface::Beep() {
  QApplication::beep();
}

}  // namespace platform
