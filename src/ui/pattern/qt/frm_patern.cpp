/*
 * Builds the settling-time dialog at fixed twip positions, shows the state that
 * editors::PaternForm holds, and passes clicks, Enter keys, edits and the text's focus-in to that
 * form. Load sets fonts, runs the form's load, applies the button captions and the text's tab
 * stop, then Show copies the caption, labels and text across. Activated places the dialog, loads
 * the cycle picture from the project's data path and asks the form where focus goes. TakeFocus
 * runs that move later on a zero timer. OK leaves only when the form reports it has unloaded,
 * while Cancel always rejects.
 */
#include "ui/pattern/qt/frm_patern.h"

#include <QFontDatabase>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/prj_widgets.h"
#include "services/globals.h"
#include "services/project.h"
#include "ui/pattern/qt/editor_widgets.h"

namespace patternqt {

namespace {

// The design is laid out in twips; on screen 15 twips are one pixel.
QRect Px(int x, int y, int w, int h) {
  // Integer division truncates, so 4050 twips become 270 px and 270 twips become 18 px.
  return {x / 15, y / 15, w / 15, h / 15};
}

}  // namespace

frmPATERN::frmPATERN(editors::IchiForm& editor, QWidget* parent)
    : app::OwnedDialog(parent), model_(editor) {
  setObjectName(QStringLiteral("frmPATERN"));
  setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  pnlVIEW = new QLabel(this);
  pnlVIEW->setObjectName(QStringLiteral("pnlVIEW"));
  pnlVIEW->setGeometry(Px(75, 75, 4050, 4050));
  pnlVIEW->setFrameShape(QFrame::Box);
  pnlVIEW->setAlignment(Qt::AlignCenter);
  // Stores each label in lblPAT by its index. Index 10 is never created, so that slot stays null,
  // and Show skips it.
  auto label = [this](int i, QRect r) {
    auto* l = new QLabel(this);
    l->setObjectName(QStringLiteral("lblPAT_%1").arg(i));
    l->setGeometry(r);
    lblPAT[static_cast<std::size_t>(i)] = l;
    return l;
  };
  label(0, Px(5325, 75, 2100, 270));
  label(1, Px(5325, 375, 2100, 270));
  // Tops of labels 2 to 9. The wider step from 2250 to 2625 leaves a gap before the last two
  // lines.
  const int ys[] = {750, 1050, 1350, 1650, 1950, 2250, 2625, 2925};
  for (int i = 2; i <= 9; ++i) label(i, Px(4350, ys[i - 2], 3000, 270));
  // Label 8 takes the same blue as the second legend line drawn in paintEvent.
  QPalette blue = lblPAT[8]->palette();
  blue.setColor(QPalette::WindowText, QColor(0, 0, 255));
  lblPAT[8]->setPalette(blue);
  label(11, Px(6225, 3285, 1050, 270));
  txtSetts = new QLineEdit(this);
  txtSetts->setObjectName(QStringLiteral("txtSetts"));
  txtSetts->setGeometry(Px(4950, 3225, 1200, 285));
  txtSetts->setMaxLength(15);
  txtSetts->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  txtSetts->installEventFilter(this);
  // A number dropped here is the settling time, not digits to put among the
  // shown ones ("2" on "0.050" made 0.205 s).
  app::TakeDropsAsEntries(txtSetts);
  // textEdited fires only on the user's edits, not on Show's setText, so the form sees typed
  // changes only.
  connect(txtSetts, &QLineEdit::textEdited, this,
          [this](const QString& t) { model_.TextEdited(t.toStdString()); });
  for (int i = 0; i < 2; ++i) {
    auto* b = new QPushButton(this);
    b->setObjectName(QStringLiteral("cmdOK_%1").arg(i));
    b->setGeometry(Px(i == 0 ? 4275 : 5850, 3675, 1500, 345));
    // With autoDefault and default off, Enter is not taken by the dialog's default-button
    // handling; eventFilter presses the focused button itself.
    b->setAutoDefault(false);
    b->setDefault(false);
    b->installEventFilter(this);
    cmdOK[static_cast<std::size_t>(i)] = b;
  }
  // Show runs even when the form keeps the dialog open, so a rejected entry's text and labels are
  // refreshed before focus is placed again.
  connect(cmdOK[0], &QPushButton::clicked, this, [this] {
    model_.OkClick();
    Show();
    if (model_.Unloaded())
      accept();
    else
      TakeFocus();
  });
  connect(cmdOK[1], &QPushButton::clicked, this, [this] {
    model_.CancelClick();
    reject();
  });
  // 500 by 280 px.
  setFixedSize(7500 / 15, 4200 / 15);
}

void frmPATERN::Load() {
  if (QTNMAIN::gPrjManager) {
    app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
    // Labels 2 to 9 get the system's fixed-width font.
    for (int i = 2; i <= 9; ++i)
      lblPAT[static_cast<std::size_t>(i)]->setFont(
          QFontDatabase::systemFont(QFontDatabase::FixedFont));
  }
  model_.Load();
  const editors::PaternFormState& s = model_.State();
  if (QTNMAIN::gPrjManager) {
    app::SetButtonCaption(*QTNMAIN::gPrjManager, cmdOK[0], s.ok.text, s.ok.picture,
                          s.ok.disabledPicture);
    app::SetButtonCaption(*QTNMAIN::gPrjManager, cmdOK[1], s.cancel.text, s.cancel.picture,
                          s.cancel.disabledPicture);
  }
  // Without a tab stop the text can still get focus by a click.
  txtSetts->setFocusPolicy(s.textTabStop ? Qt::StrongFocus : Qt::ClickFocus);
  // The time of a computed level is shown, never typed: nor can a drop
  // change it.
  txtSetts->setReadOnly(!s.textTabStop);
  Show();
}

void frmPATERN::Show() {
  const editors::PaternFormState& s = model_.State();
  setWindowTitle(Q(s.caption));
  for (std::size_t i = 0; i < lblPAT.size(); ++i)
    if (lblPAT[i]) lblPAT[i]->setText(Q(s.lblPAT[i]));
  // The text is set only when it differs, so an unchanged text keeps its cursor and selection.
  if (txtSetts->text() != Q(s.txtSetts)) txtSetts->setText(Q(s.txtSetts));
}

void frmPATERN::Activated() {
  // When the form declines activation, nothing is placed, loaded or focused.
  if (!model_.Activate()) return;
  if (ownerForm) app::ShowMoveWindow(ownerForm, this, 0);
  // Without a project the path stays empty and no load is tried. A failed load leaves pnlVIEW as
  // it was.
  const std::string path =
      app::Project() ? app::Project()->DataPath() + "PATTERN.BMP" : std::string();
  QPixmap picture;
  if (!path.empty() && picture.load(Q(path))) pnlVIEW->setPixmap(picture);
  TakeFocus();
}

void frmPATERN::TakeFocus() {
  const editors::PaternForm::Focus f = model_.TakeFocus();
  if (f == editors::PaternForm::Focus::None) return;
  // The focus move waits until control returns to the event loop, after the current click or
  // focus-in has finished. setSelection(0, 10) selects up to the first ten characters.
  QTimer::singleShot(0, this, [this, f] {
    if (f == editors::PaternForm::Focus::Text) {
      txtSetts->setFocus(Qt::OtherFocusReason);
      txtSetts->setSelection(0, 10);
    } else {
      cmdOK[0]->setFocus(Qt::OtherFocusReason);
    }
  });
}

bool frmPATERN::eventFilter(QObject* watched, QEvent* event) {
  // Enter on a button presses it: Enter in the settling time goes on to OK,
  // and a second Enter confirms.
  for (QPushButton* b : cmdOK) {
    if (watched != b || event->type() != QEvent::KeyPress) continue;
    const auto* k = static_cast<QKeyEvent*>(event);
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) continue;
    // Auto-repeated Enters press nothing, so holding the key gives a single click. The key is
    // consumed even on a disabled button.
    if (b->isEnabled() && !k->isAutoRepeat()) b->click();
    return true;
  }
  if (watched == txtSetts) {
    if (event->type() == QEvent::FocusIn) {
      // Focus-in is reported to the form first; the form may then send focus elsewhere through
      // TakeFocus.
      model_.TextGotFocus();
      TakeFocus();
    } else if (event->type() == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        // Enter is passed to the form as kKeyEnter and is consumed, so the dialog itself never
        // handles it.
        int ch = editors::kKeyEnter;
        model_.TextKeyPress(ch);
        TakeFocus();
        return true;
      }
    }
  }
  return app::OwnedDialog::eventFilter(watched, event);
}

// The legend keys of the picture's two curves.
void frmPATERN::paintEvent(QPaintEvent* event) {
  app::OwnedDialog::paintEvent(event);
  QPainter p(this);
  p.setPen(QPen(QColor(255, 0, 0), 2));
  // The red and blue lines span 285 to 350 px, left of lblPAT 0 and 1, which start at 5325 twips
  // (355 px).
  p.drawLine(4275 / 15, 180 / 15, 5250 / 15, 180 / 15);
  p.setPen(QPen(QColor(0, 0, 255), 2));
  p.drawLine(4275 / 15, 465 / 15, 5250 / 15, 465 / 15);
}

}  // namespace patternqt
