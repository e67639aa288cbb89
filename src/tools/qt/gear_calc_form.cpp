/*
 * Builds the reduction-ratio window: two columns, each with a header panel over a black picture
 * box, and two entries placed on each picture. Below them sit the Calculate, Input and Close
 * buttons, the ratio box and a status line. Entry text is passed to GearCalc on every change. A
 * press on a column selects its panel, and Enter in an entry asks for a check. After each of
 * these, Refresh bolds the active header and sets which entries Tab reaches. It also shows the
 * ratio and moves the focus where logic.TakeFocus asks. The event filter also paints the two
 * header panels.
 */
#include "tools/qt/gear_calc_form.h"

#include <QEvent>
#include <QKeyEvent>
#include <QPainter>
#include <QTimer>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/picture_box.h"
#include "app/qt/prj_widgets.h"
#include "app/qt/status_line.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "tools/qt/tool_layout.h"
#include "tools/tool_services.h"

namespace tools {

frmGENCAL::frmGENCAL(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmGENCAL"));
  // Left edges of the gear column (0) and the pulley column (1). A column's header panel and
  // picture share the same edge.
  const int headX[] = {75, 4530};
  for (std::size_t i = 0; i < 2; ++i) {
    lblGTIT[i] = new QLabel(this);
    lblGTIT[i]->setObjectName(QStringLiteral("lblGTIT%1").arg(i));
    lblGTIT[i]->setGeometry(At(150, i == 0 ? 75 : 375, 8700, 270));
    pnlHEAD[i] = new QWidget(this);
    pnlHEAD[i]->setObjectName(QStringLiteral("pnlHEAD%1").arg(i));
    pnlHEAD[i]->setGeometry(At(headX[i], 675, 4395, 360));
    pnlHEAD[i]->installEventFilter(this);
    lblITEM[i] = new QLabel(pnlHEAD[i]);
    lblITEM[i]->setObjectName(QStringLiteral("lblITEM%1").arg(i));
    lblITEM[i]->setAlignment(Qt::AlignCenter);
    lblITEM[i]->setWordWrap(false);
    // The header text is inset from the panel's edges so the bevel painted by the event filter
    // stays visible.
    lblITEM[i]->setGeometry(2, 4, pnlHEAD[i]->width() - 5, pnlHEAD[i]->height() - 5);
    // The panel, its label and the picture all have the filter installed, so a press anywhere in a
    // column reaches SelectTab.
    lblITEM[i]->installEventFilter(this);
    auto* pic = new app::PictureBox(this);
    picGENCAL[i] = pic;
    pic->setObjectName(QStringLiteral("picGENCAL%1").arg(i));
    pic->setAutoFillBackground(true);
    QPalette black = pic->palette();
    black.setColor(QPalette::Window, Qt::black);
    pic->setPalette(black);
    pic->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    pic->setGeometry(At(headX[i], 1050, 4410, 3825));
    pic->installEventFilter(this);
  }
  // Which picture each entry sits on, and where. Entries 0 and 1 lie on the gear picture and 2 and
  // 3 on the pulley picture, so entry i belongs to panel i / 2.
  const struct {
    std::size_t pic;
    int x, y;
  } entries[] = {{0, 2655, 3105}, {0, 2595, 360}, {1, 2475, 2925}, {1, 3345, 1125}};
  for (std::size_t i = 0; i < 4; ++i) {
    txtDSET[i] = new QLineEdit(picGENCAL[entries[i].pic]);
    txtDSET[i]->setObjectName(QStringLiteral("txtDSET%1").arg(i));
    txtDSET[i]->setMaxLength(15);
    txtDSET[i]->setGeometry(At(entries[i].x, entries[i].y, 900, 300));
    txtDSET[i]->installEventFilter(this);
    app::TakeDropsAsEntries(txtDSET[i]);
    const int entry = static_cast<int>(i);
    // Each entry carries GearCalc's name for it as its accessible name, since it has no visible
    // label of its own.
    txtDSET[i]->setAccessibleName(platform::ToQ(GearCalc::EntryName(entry)));
    // Each edit is passed on at once and followed by Refresh, so the ratio, the Input button and
    // the focus track the typed text.
    connect(txtDSET[i], &QLineEdit::textChanged, this, [this, entry](const QString& t) {
      logic.EntryChanged(entry, t.toStdString());
      Refresh();
    });
  }
  const char* names[] = {"cmdGCAL0", "cmdGCAL1", "cmdGCAL2"};
  const int buttonX[] = {225, 5475, 7275};
  for (std::size_t i = 0; i < 3; ++i) {
    cmdGCAL[i] = new QPushButton(this);
    cmdGCAL[i]->setObjectName(QLatin1String(names[i]));
    // Enter presses the button that has the focus, as Space does; the
    // entries take Enter for their own check.
    cmdGCAL[i]->setAutoDefault(true);
    cmdGCAL[i]->setGeometry(ButtonAt(buttonX[i], 5025));
  }
  lblIND = new QLabel(this);
  lblIND->setObjectName(QStringLiteral("lblIND"));
  lblIND->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblIND->setGeometry(At(1875, 5085, 1425, 270));
  lblCALC = new QLabel(this);
  lblCALC->setObjectName(QStringLiteral("lblCALC"));
  lblCALC->setAlignment(Qt::AlignCenter);
  lblCALC->setFrameShape(QFrame::Box);
  lblCALC->setGeometry(At(3450, 5025, 1350, 345));
  // Refusals are read here: the main window's status bar lies behind.
  statusLine = new app::StatusLine(this);
  const QRect line = At(75, 5460, 8850, 0);
  // The status line's width and top come from the design, and its height is the line's own minimum
  // height.
  statusLine->setGeometry(line.x(), line.y(), line.width(), statusLine->minimumHeight());

  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    app::SetButtonCaption(*m, cmdGCAL[0], 1104, "60088", "");
    app::SetButtonCaption(*m, cmdGCAL[1], 1105, "60071", "60073");
    app::SetButtonCaption(*m, cmdGCAL[2], 1106, "60048", "");
    // The caption stands beside the picture, with its access key.
    for (std::size_t i = 0; i < 3; ++i)
      cmdGCAL[i]->setText(platform::ToQ(Text(1104 + static_cast<int>(i))));
  }
  setWindowTitle(platform::ToQ(Text(1091)));
  lblGTIT[0]->setText(platform::ToQ(Text(1092)));
  lblGTIT[1]->setText(platform::ToQ(Text(1093)));
  lblITEM[0]->setText(platform::ToQ(Text(1094)));
  lblITEM[1]->setText(platform::ToQ(Text(1095)));
  // A header's access key goes to its panel's first entry, which makes the
  // panel active as a click would.
  lblITEM[0]->setBuddy(txtDSET[0]);
  lblITEM[1]->setBuddy(txtDSET[2]);
  lblIND->setText(platform::ToQ(Text(1103)));
  // Both pictures are loaded from the data directory. The entries created above are their children
  // and sit on top of them.
  FileCtrls::LoadPictureFile(picGENCAL[0], DataPath() + "GEAR.BMP");
  FileCtrls::LoadPictureFile(picGENCAL[1], DataPath() + "PURI.BMP");

  connect(cmdGCAL[0], &QPushButton::clicked, this, [this] {
    logic.CalcRatio();
    Refresh();
  });
  connect(cmdGCAL[1], &QPushButton::clicked, this, [this] {
    // Input closes the window with accept only when InputPressed reports success. Otherwise the
    // window stays open.
    if (logic.InputPressed()) accept();
  });
  connect(cmdGCAL[2], &QPushButton::clicked, this, &QDialog::reject);
  // Load runs once every widget and connection exists, and the following Refresh shows the state
  // it produced.
  logic.Load(platform::ToRef(this));
  Refresh();
  // Converts the status line's bottom pixel back to twips and adds 75 twips of margin. For
  // example, a line at pixel 364 that is 20 pixels high ends at 383, giving 384 * 15 + 75 = 5835
  // twips.
  FixSize(9000, (statusLine->geometry().bottom() + 1) * 15 + 75);
}

void frmGENCAL::Activated() {
  // When Activate reports false, the window is neither refreshed nor moved.
  if (!logic.Activate()) return;
  Refresh();
  PlaceOverOwner();
}

void frmGENCAL::Refresh() {
  for (std::size_t i = 0; i < 2; ++i) {
    QFont f = lblITEM[i]->font();
    f.setBold(logic.Active() == static_cast<int>(i));
    lblITEM[i]->setFont(f);
    // Repaints the panel so its fill follows the newly active panel.
    pnlHEAD[i]->update();
  }
  // Tab walks the entries of the active panel only; a click or a header's
  // access key reaches the other panel and makes it active.
  for (std::size_t i = 0; i < 4; ++i)
    txtDSET[i]->setFocusPolicy(logic.Active() == static_cast<int>(i / 2) ? Qt::StrongFocus
                                                                         : Qt::ClickFocus);
  lblCALC->setText(platform::ToQ(logic.RatioText()));
  cmdGCAL[1]->setEnabled(logic.InputEnabled());
  // TakeFocus is read once per refresh. kNoFocus leaves the focus where it is, and the two button
  // targets focus their button. Any other value is used as the index of the entry to focus and
  // select.
  switch (const GearCalc::Target t = logic.TakeFocus()) {
    case GearCalc::kNoFocus:
      break;
    case GearCalc::kCalcButton:
      cmdGCAL[0]->setFocus();
      break;
    case GearCalc::kInputButton:
      cmdGCAL[1]->setFocus();
      break;
    default:
      txtDSET[static_cast<std::size_t>(t)]->setFocus();
      txtDSET[static_cast<std::size_t>(t)]->selectAll();
      break;
  }
}

bool frmGENCAL::eventFilter(QObject* watched, QEvent* event) {
  for (std::size_t i = 0; i < 2; ++i) {
    // Paints a raised bevel, with light top and left edges and dark bottom and right edges. The
    // inside is filled light green for the active panel and with the window colour otherwise.
    if (watched == pnlHEAD[i] && event->type() == QEvent::Paint) {
      QPainter p(pnlHEAD[i]);
      const int a = pnlHEAD[i]->width() - 1, b = pnlHEAD[i]->height() - 1;
      p.setPen(palette().color(QPalette::Light));
      p.drawLine(a, 0, 0, 0);
      p.drawLine(0, 0, 0, b);
      p.setPen(palette().color(QPalette::Dark));
      p.drawLine(0, b, a, b);
      p.drawLine(a, b, a, 0);
      const QColor fill = logic.Active() == static_cast<int>(i) ? QColor(0xC0, 0xFF, 0xC0)
                                                                : palette().color(QPalette::Window);
      p.fillRect(1, 1, a - 1, b - 1, fill);
    }
    if ((watched == pnlHEAD[i] || watched == lblITEM[i] || watched == picGENCAL[i]) &&
        event->type() == QEvent::MouseButtonPress) {
      // Index 1 selects the pulley panel and 0 the gear panel. The press is not consumed, so an
      // entry or picture still receives it.
      logic.SelectTab(i == 1);
      Refresh();
    }
  }
  for (std::size_t i = 0; i < 4; ++i) {
    if (watched != txtDSET[i]) continue;
    if (event->type() == QEvent::FocusIn) {
      logic.EntryFocused(static_cast<int>(i));
      Refresh();
      // selectAll is deferred because the line edit places its caret after the focus event, which
      // would undo an immediate selection.
      QTimer::singleShot(0, txtDSET[i], &QLineEdit::selectAll);
    } else if (event->type() == QEvent::KeyPress) {
      auto* key = static_cast<QKeyEvent*>(event);
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Enter is consumed and asks for a check of this entry only, with no button click.
        logic.CheckEntry(static_cast<int>(i));
        Refresh();
        return true;
      }
    }
  }
  return OwnedDialog::eventFilter(watched, event);
}

}  // namespace tools
