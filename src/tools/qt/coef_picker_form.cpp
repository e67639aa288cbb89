/*
 * Shows and drives the friction or efficiency picker whose rules live in logic: each user action
 * becomes one logic call, and Refresh then redraws the whole window from logic's state.
 * Construction loads logic and builds the fixed controls. The row buttons are made in Activated
 * when logic.Activate agrees: option buttons in an exclusive group when logic.frictionalMode is
 * set, check boxes otherwise. refreshing_ is up for the length of Refresh, so the signals fired by
 * setting widgets do not reach logic again. built_ tells Refresh whether the rows exist yet.
 */
#include "tools/qt/coef_picker_form.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QEvent>
#include <QPainter>
#include <QRadioButton>
#include <QSignalBlocker>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "tools/qt/tool_layout.h"

namespace tools {

frmTOOL::frmTOOL(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmTOOL"));
  for (std::size_t i = 0; i < 2; ++i) {
    lblTIT[i] = new QLabel(this);
    lblTIT[i]->setObjectName(QStringLiteral("lblTIT%1").arg(i));
    lblTITLE[i] = new QLabel(this);
    lblTITLE[i]->setObjectName(QStringLiteral("lblTITLE%1").arg(i));
  }
  lblTIT[0]->setGeometry(At(150, 90, 4650, 300));
  lblTIT[1]->setGeometry(At(4875, 90, 4650, 300));
  pnlBLKPANEL = new QWidget(this);
  pnlBLKPANEL->setObjectName(QStringLiteral("pnlBLKPANEL"));
  pnlBLKPANEL->setAutoFillBackground(true);
  QPalette white = pnlBLKPANEL->palette();
  white.setColor(QPalette::Window, Qt::white);
  pnlBLKPANEL->setPalette(white);
  pnlBLKPANEL->setGeometry(At(75, 375, 9450, 3225));
  // The panel's paint events pass through eventFilter, which draws the divider between the
  // columns.
  pnlBLKPANEL->installEventFilter(this);
  lblTITLE[1]->setGeometry(At(150, 3675, 9300, 300));
  lblTITLE[1]->setAlignment(Qt::AlignCenter);
  lblTITLE[0]->setGeometry(At(150, 4020, 3300, 300));
  lblTITLE[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  pnlSET = new QLabel(this);
  pnlSET->setObjectName(QStringLiteral("pnlSET"));
  pnlSET->setFrameShape(QFrame::Box);
  pnlSET->setAlignment(Qt::AlignCenter);
  pnlSET->setGeometry(At(3525, 3975, 1350, 345));
  vscSET = new QScrollBar(Qt::Vertical, this);
  vscSET->setObjectName(QStringLiteral("vscSET"));
  vscSET->setGeometry(At(4875, 3975, 300, 345));
  vscSET->setSingleStep(1);
  vscSET->setPageStep(1);
  // Reached by Tab: the arrow keys fine-tune the value as its arrows do.
  vscSET->setFocusPolicy(Qt::StrongFocus);
  const char* names[] = {"cmdTOOL0", "cmdTOOL1"};
  for (std::size_t i = 0; i < 2; ++i) {
    cmdTOOL[i] = new QPushButton(this);
    cmdTOOL[i]->setObjectName(QLatin1String(names[i]));
    cmdTOOL[i]->setAutoDefault(false);
  }
  cmdTOOL[0]->setGeometry(ButtonAt(6000, 3975));
  cmdTOOL[1]->setGeometry(ButtonAt(7800, 3975));
  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    app::SetButtonCaption(*m, cmdTOOL[0], 1074, "60071", "60073");
    app::SetButtonCaption(*m, cmdTOOL[1], 1075, "60048", "");
  }
  connect(vscSET, &QScrollBar::valueChanged, this, [this](int v) {
    // Refresh sets the bar itself while refreshing_ is up; this guard keeps that change from
    // feeding back into logic.
    if (refreshing_ || !vscSET->isEnabled()) return;
    logic.Scroll(v);
    Refresh();
  });
  connect(cmdTOOL[0], &QPushButton::clicked, this, [this] {
    // The dialog closes with accept only when logic agrees to the chosen value; otherwise it stays
    // open.
    if (logic.SetPressed()) accept();
  });
  connect(cmdTOOL[1], &QPushButton::clicked, this, [this] {
    // Logic hears of the cancel before the dialog is rejected.
    logic.CancelPressed();
    reject();
  });
  // This Refresh runs before any row exists; built_ is still false, so it shows only the headings,
  // the value and the bar.
  logic.Load();
  Refresh();
  FixSize(9600, 4500);
}

void frmTOOL::BuildRows() {
  // Rows of the template's height, 3 px apart; the second column begins at
  // place 10, half the panel to the right.
  const QRect button = At(90, 120, 3060, 255), label = At(3225, 120, 1350, 255);
  const int half = pnlBLKPANEL->width() / 2;
  auto* group = new QButtonGroup(this);
  group->setExclusive(true);
  int top = button.top();
  for (int i = 0; i < kCoefRows; ++i) {
    const std::size_t k = static_cast<std::size_t>(i);
    // Rows step down by the label height plus 3 px, and row 10 starts again at the top. With
    // labels 17 px high, row 9 sits 9·20 = 180 px below row 0, and row 10 is level with row 0,
    // half the panel to the right.
    if (i == 10) top = button.top();
    const int shift = i >= 10 ? half : 0;
    QAbstractButton* b = nullptr;
    if (logic.frictionalMode) {
      b = optFRIC[k] = new QRadioButton(pnlBLKPANEL);
      b->setObjectName(QStringLiteral("optFRIC%1").arg(i));
      group->addButton(b, i);
      connect(b, &QAbstractButton::toggled, this, [this, i](bool on) {
        // The exclusive group turns the previous button off; that toggled(false) is ignored, so
        // one click makes one ChooseRow.
        if (refreshing_ || !on) return;
        logic.ChooseRow(i);
        Refresh();
      });
    } else {
      b = chkEFFIC[k] = new QCheckBox(pnlBLKPANEL);
      b->setObjectName(QStringLiteral("chkEFFIC%1").arg(i));
      connect(b, &QAbstractButton::toggled, this, [this, i](bool on) {
        // Check boxes report both ticking and unticking.
        if (refreshing_) return;
        logic.TickRow(i, on);
        Refresh();
      });
    }
    // The button stops 2 px short of its range label.
    b->setGeometry(button.left() + shift, top, label.left() - button.left() - 2, label.height());
    lblCOEF[k] = new QLabel(pnlBLKPANEL);
    lblCOEF[k]->setObjectName(QStringLiteral("lblCOEF%1").arg(i));
    lblCOEF[k]->setGeometry(label.left() + shift, top, label.width(), label.height());
    lblCOEF[k]->show();  // made after the window was shown
    top += label.height() + 3;
  }
  // The rows are children made after the form font was set, so the panel is given the font again.
  if (CPrjManager* m = QTNMAIN::gPrjManager) app::SetFormFont(*m, pnlBLKPANEL, false);
  // The rows, made last, come first in the Tab order: then the bar and the
  // buttons.
  QWidget* last = logic.frictionalMode ? static_cast<QWidget*>(optFRIC[kCoefRows - 1])
                                       : static_cast<QWidget*>(chkEFFIC[kCoefRows - 1]);
  QWidget::setTabOrder(last, vscSET);
  QWidget::setTabOrder(vscSET, cmdTOOL[0]);
  QWidget::setTabOrder(cmdTOOL[0], cmdTOOL[1]);
  built_ = true;
}

void frmTOOL::Activated() {
  // Activate decides whether this activation sets up the window; when it returns false, nothing
  // here happens.
  if (!logic.Activate(platform::ToRef(this))) return;
  BuildRows();
  setWindowTitle(platform::ToQ(logic.Caption()));
  PlaceOverOwner();
  Refresh();
  if (logic.FocusFirstRow()) {
    QAbstractButton* first = logic.frictionalMode ? optFRIC[0] : chkEFFIC[0];
    first->setFocus();
  }
}

void frmTOOL::Refresh() {
  refreshing_ = true;
  setWindowTitle(platform::ToQ(logic.Caption()));
  for (std::size_t i = 0; i < 2; ++i)
    lblTIT[i]->setText(platform::ToQ(logic.Heading(static_cast<int>(i))));
  lblTITLE[0]->setText(platform::ToQ(logic.ValueName()));
  lblTITLE[1]->setText(platform::ToQ(logic.Note()));
  if (built_) {
    for (std::size_t i = 0; i < kCoefRows; ++i) {
      const CoefRowView& row = logic.Rows()[i];
      QAbstractButton* b = logic.frictionalMode ? optFRIC[i] : chkEFFIC[i];
      b->setVisible(row.Visible);
      b->setEnabled(row.Enabled);
      b->setText(platform::ToQ(row.Caption));
      lblCOEF[i]->setText(platform::ToQ(row.RangeText));
      // Option buttons keep the state the user and the group gave them; only check boxes take
      // theirs from logic.
      if (!logic.frictionalMode) b->setChecked(row.Checked);
    }
  }
  pnlSET->setText(platform::ToQ(logic.ValueText()));
  // Set while refreshing_ holds its handler back; never disabled on the way,
  // so that the bar keeps the focus of a user fine-tuning with the arrows.
  if (logic.BarVisible()) {
    // The range is set first, so the new value is not clamped into the old range.
    vscSET->setRange(logic.BarMin(), logic.BarMax());
    vscSET->setValue(logic.BarValue());
  }
  vscSET->setEnabled(logic.BarVisible());
  vscSET->setVisible(logic.BarVisible());
  // The bar carries the value caption as its name for screen readers.
  vscSET->setAccessibleName(lblTITLE[0]->text());
  cmdTOOL[0]->setEnabled(logic.SetEnabled());
  refreshing_ = false;
}

bool frmTOOL::eventFilter(QObject* watched, QEvent* event) {
  if (watched == pnlBLKPANEL && event->type() == QEvent::Paint) {
    // The divider between the two columns.
    QPainter p(pnlBLKPANEL);
    // Four one-pixel lines end at the middle: two in the window colour, one dark and one black. On
    // a panel 630 px wide, m is 315 and the lines fall at x 312 to 315.
    const int m = pnlBLKPANEL->width() / 2, h = pnlBLKPANEL->height();
    const QColor face = palette().color(QPalette::Window);
    p.setPen(face);
    p.drawLine(m - 3, 0, m - 3, h);
    p.drawLine(m - 2, 0, m - 2, h);
    p.setPen(palette().color(QPalette::Dark));
    p.drawLine(m - 1, 0, m - 1, h);
    p.setPen(Qt::black);
    p.drawLine(m, 0, m, h);
  }
  // The event is passed on, so the panel still gets its own paint.
  return OwnedDialog::eventFilter(watched, event);
}

}  // namespace tools
