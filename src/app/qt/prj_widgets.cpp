// The project manager's fonts, picture buttons and window placement.
#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QFrame>
#include <QIcon>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <QScrollBar>
#include <QWidget>

#include "app/qt/prj_widgets.h"

#include "app/prj_manager.h"
#include "platform/placement.h"
#include "runtime/files.h"
#include "services/file_ctrls.h"

namespace {

constexpr int kTwipsPerPixel = 15;

// Converts a pixel rect to twips: QRect(10, 20, 100, 50) gives (150, 300, 1500, 750).
platform::Rect Twips(const QRect& r) {
  return {r.x() * kTwipsPerPixel, r.y() * kTwipsPerPixel, r.width() * kTwipsPerPixel,
          r.height() * kTwipsPerPixel};
}

// Windows whose contents make up printed pages: drawn on white.
bool IsPrintWindow(const QWidget* w) {
  // Names are matched without regard to case.
  static const char* const names[] = {"frmprifrm1", "frmprifrm2",  "frmprifrm3",
                                      "frmpriichi", "frmprispeed", "frmpriV5M"};
  for (const char* name : names)
    if (w->objectName().compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
  return false;
}

// Controls that take no font: lines, scroll bars and menus.
bool TakesNoFont(const QWidget* w) {
  if (qobject_cast<const QScrollBar*>(w) || qobject_cast<const QMenu*>(w) ||
      qobject_cast<const QMenuBar*>(w))
    return true;
  if (auto* frame = qobject_cast<const QFrame*>(w))
    return frame->frameShape() == QFrame::HLine || frame->frameShape() == QFrame::VLine;
  return false;
}

void SetWhite(QWidget* w) {
  QPalette palette = w->palette();
  // Auto-fill is needed for the white Window colour to be painted at all.
  palette.setColor(QPalette::Window, Qt::white);
  w->setPalette(palette);
  w->setAutoFillBackground(true);
}

}  // namespace

namespace app {

void SetButtonCaption(const CPrjManager& pm, QAbstractButton* Button, int32_t LangNo,
                      const std::string& UpImage, const std::string& DisabledImage) {
  // A number outside the 16-bit range gets an empty caption rather than being truncated; 40000
  // gives "".
  const std::string caption =
      LangNo >= -32768 && LangNo <= 32767 ? pm.Texts().Strings(static_cast<int16_t>(LangNo)) : "";
  SetTextButtonCaption(pm, Button, caption, UpImage, DisabledImage);
}

// Each '&' that has a following character is dropped and that character kept as is: "&Open" gives
// "Open", "A&&B" gives "A&B", and a trailing '&' stays.
QString WithoutMnemonic(const QString& text) {
  QString plain;
  plain.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    if (text.at(i) == QLatin1Char('&') && i + 1 < text.size()) ++i;
    plain += text.at(i);
  }
  return plain;
}

void SetTextButtonCaption(const CPrjManager& pm, QAbstractButton* Button,
                          const std::string& BtnCaption, const std::string& UpImage,
                          const std::string& DisabledImage) {
  const std::string& dataPath = pm.DataPath();
  if (!Button) return;
  // Clears earlier text, tip and icon so that a button switching between picture and text keeps
  // nothing of its old state.
  Button->setText(QString());
  Button->setToolTip(QString());
  Button->setIcon(QIcon());
  const QString caption = QString::fromStdString(BtnCaption);
  // A button that shows only its picture is still named to a screen reader.
  Button->setAccessibleName(WithoutMnemonic(caption));
  // Picture files are the data path, the name and ".BMP".
  if (!UpImage.empty() && FileCtrls::FileExists(dataPath + UpImage + ".BMP")) {
    QPixmap up, disabled;
    bool ok = up.load(QString::fromStdString(rt::ResolvePath(dataPath + UpImage + ".BMP")));
    // The disabled picture is optional, but if it exists and fails to load, the button falls back
    // to text.
    if (ok && !DisabledImage.empty() && FileCtrls::FileExists(dataPath + DisabledImage + ".BMP"))
      ok =
          disabled.load(QString::fromStdString(rt::ResolvePath(dataPath + DisabledImage + ".BMP")));
    if (ok) {
      QIcon icon(up);
      if (!disabled.isNull()) icon.addPixmap(disabled, QIcon::Disabled);
      Button->setIcon(icon);
      // A picture taller or wider than its placed button is drawn smaller:
      // at its own size it covered the button's edges and split the button.
      QSize size = up.size();
      // Scales only a button given an explicit size, leaving 6 pixels for its edges: a 40x40
      // picture on a 30x30 button is drawn at 24x24.
      const QSize room = Button->size() - QSize(6, 6);
      if (Button->testAttribute(Qt::WA_Resized) && !room.isEmpty() &&
          (size.width() > room.width() || size.height() > room.height()))
        size.scale(room, Qt::KeepAspectRatio);
      Button->setIconSize(size);
      Button->setToolTip(WithoutMnemonic(caption));
      return;
    }
  }
  // Fallback: a text button that keeps the caption's mnemonic.
  Button->setText(caption);
}

void SetFormFont(const CPrjManager& pm, QWidget* fontForm, bool FixWidth) {
  if (!fontForm) return;
  const std::string& name = FixWidth ? pm.FixFontName() : pm.FontName();
  const int formFontSize = pm.FormFontSize();
  QFont font = fontForm->font();
  if (!name.empty()) font.setFamily(QString::fromStdString(name));
  // The family changes only for a non-empty name; the point size is always set, on the form and
  // each descendant that takes a font.
  font.setPointSize(formFontSize);
  fontForm->setFont(font);
  const bool printWindow = IsPrintWindow(fontForm);
  if (printWindow) SetWhite(fontForm);
  for (QWidget* control : fontForm->findChildren<QWidget*>()) {
    if (TakesNoFont(control)) continue;
    QFont own = control->font();
    if (!name.empty()) own.setFamily(QString::fromStdString(name));
    own.setPointSize(formFontSize);
    control->setFont(own);
    if (printWindow && qobject_cast<QLabel*>(control)) SetWhite(control);
  }
  // Runs after the loop so that the smaller list font overrides the form font.
  if (pm.Language() != "JP" && fontForm->objectName() == QLatin1String("frmMAIN")) {
    if (auto* list = fontForm->findChild<QWidget*>(QStringLiteral("lstDAT"))) {
      QFont small = list->font();
      small.setPointSize(8);
      list->setFont(small);
    }
  }
}

void ShowMoveWindow(QWidget* ownerForm, QWidget* moveForm, int16_t moveStatus) {
  if (!ownerForm || !moveForm) return;
  // Uses the owner's screen, then the dialog's, and 800 by 600 when neither is known.
  QScreen* screen = ownerForm->screen() ? ownerForm->screen() : moveForm->screen();
  const QRect screenRect = screen ? screen->geometry() : QRect(0, 0, 800, 600);
  const QRect ownRect(moveForm->frameGeometry().topLeft(), moveForm->frameGeometry().size());
  // The placement is worked out in twips on the frame geometries, then divided back to pixels,
  // truncating.
  const platform::Point p =
      platform::MoveWindowPlace(Twips(ownerForm->window()->frameGeometry()), Twips(ownRect),
                                moveStatus, moveForm->height(), Twips(screenRect));
  moveForm->move(p.x / kTwipsPerPixel, p.y / kTwipsPerPixel);
}

}  // namespace app
