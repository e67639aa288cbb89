/*
 * Builds the linear-motor travel window from design positions in twips: a model combo, four
 * secondary rows and the travel result. Each row has a name, a length, a count box and units.
 * Counts reach DistanceCalc as their text changes and as keys are pressed. A count is validated
 * when the focus leaves its box, which is watched through the application's focusChanged signal.
 * Refresh then copies the calculator's state back into the widgets. refreshing_ keeps Refresh's
 * own text writes from being stored back as counts, and refocusing_ keeps the refocus round trip
 * from validating a second time.
 */
#include "tools/qt/distance_form.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSignalBlocker>
#include <QTimer>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "tools/qt/tool_layout.h"
#include "tools/tool_services.h"

namespace tools {
namespace {

// Every label is centred vertically. Boxed labels get a frame and hold values; unboxed ones hold
// units and captions.
QLabel* MakeLabel(QWidget* parent, const QString& name, bool boxed, Qt::Alignment align) {
  auto* l = new QLabel(parent);
  l->setObjectName(name);
  if (boxed) l->setFrameShape(QFrame::Box);
  l->setAlignment(align | Qt::AlignVCenter);
  return l;
}

}  // namespace

frmDISTANCE::frmDISTANCE(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmDISTANCE"));
  Frame1 = new QGroupBox(this);
  Frame1->setObjectName(QStringLiteral("Frame1"));
  Frame1->setGeometry(At(105, 240, 6765, 825));
  Combo1 = new QComboBox(Frame1);
  Combo1->setObjectName(QStringLiteral("Combo1"));
  Combo1->setGeometry(At(165, 375, 2865, 315));
  Label1[0] = MakeLabel(Frame1, QStringLiteral("Label1_0"), true, Qt::AlignRight);
  Label1[0]->setGeometry(At(3210, 375, 1485, 315));
  Label2[0] = MakeLabel(Frame1, QStringLiteral("Label2_0"), false, Qt::AlignLeft);
  Label2[0]->setGeometry(At(4740, 375, 600, 315));
  Frame2 = new QGroupBox(this);
  Frame2->setObjectName(QStringLiteral("Frame2"));
  Frame2->setGeometry(At(105, 1170, 6765, 1770));
  // The four rows share their columns and step down 345 twips each, from 300 to 1335.
  const int tops[] = {300, 645, 990, 1335};
  for (std::size_t i = 0; i < 4; ++i) {
    const int y = tops[i];
    Label5[i] = MakeLabel(Frame2, QStringLiteral("Label5_%1").arg(i), true, Qt::AlignLeft);
    Label5[i]->setGeometry(At(165, y, 2865, 315));
    Label6[i] = MakeLabel(Frame2, QStringLiteral("Label6_%1").arg(i), true, Qt::AlignRight);
    Label6[i]->setGeometry(At(3210, y, 1485, 315));
    Label7[i] = MakeLabel(Frame2, QStringLiteral("Label7_%1").arg(i), false, Qt::AlignLeft);
    Label7[i]->setGeometry(At(4740, y, 420, 315));
    Text1[i] = new QLineEdit(Frame2);
    Text1[i]->setObjectName(QStringLiteral("Text1_%1").arg(i));
    Text1[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Text1[i]->setGeometry(At(5175, y, 780, 315));
    Text1[i]->installEventFilter(this);
    app::TakeDropsAsEntries(Text1[i]);
    Label3[i] = MakeLabel(Frame2, QStringLiteral("Label3_%1").arg(i), false, Qt::AlignLeft);
    Label3[i]->setGeometry(At(6015, y, 700, 315));
    const int row = static_cast<int>(i);
    connect(Text1[i], &QLineEdit::textChanged, this, [this, row](const QString& t) {
      // Ignores the setText calls made by Refresh, so showing the calculator's count does not
      // store it back through SetCount.
      if (refreshing_) return;
      logic.SetCount(row, t.toStdString());
    });
    // A count changed without a key (dropped, pasted by the mouse) voids the
    // travel shown, as a typed one does.
    connect(Text1[i], &QLineEdit::textEdited, this, [this, row] {
      logic.KeyPressed(row, false);
      Label1[1]->setText(platform::ToQ(logic.Travel()));
    });
  }
  Label4 = MakeLabel(this, QStringLiteral("Label4"), false, Qt::AlignLeft);
  Label4->setGeometry(At(300, 3165, 2925, 315));
  Label1[1] = MakeLabel(this, QStringLiteral("Label1_1"), true, Qt::AlignRight);
  Label1[1]->setGeometry(At(3315, 3105, 1485, 315));
  Label2[1] = MakeLabel(this, QStringLiteral("Label2_1"), false, Qt::AlignLeft);
  Label2[1]->setGeometry(At(4845, 3105, 500, 315));
  cmdCLOSE = new QPushButton(this);
  cmdCLOSE->setObjectName(QStringLiteral("cmdCLOSE"));
  cmdCLOSE->setAutoDefault(false);
  cmdCLOSE->setGeometry(ButtonAt(5385, 3360));
  // Under the result: what the main window's status bar shows while the
  // calculator covers it, a refused count above all.
  statusLine = new app::StatusLine(this);
  statusLine->setGeometry(At(105, 3855, 6765, 600));

  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    app::SetButtonCaption(*m, cmdCLOSE, 1066, "60048", "");
  }
  setWindowTitle(platform::ToQ(Text(1504)));
  Frame1->setTitle(platform::ToQ(Text(1505)));
  Frame2->setTitle(platform::ToQ(Text(1506)));
  Label4->setText(platform::ToQ(Text(1507)));
  for (std::size_t i = 0; i < 4; ++i) {
    Label7[i]->setText(platform::ToQ(Text(1508)));
    Label3[i]->setText(platform::ToQ(Text(1509)));
  }
  for (QLabel* l : Label2) l->setText(platform::ToQ(Text(1508)));

  // The combo is filled only after Load, from logic.Table(). Signals are blocked while the items
  // are added, so no change is reported.
  logic.Load(platform::ToRef(this));
  {
    const QSignalBlocker block(Combo1);
    for (const LinearLengthEntry& e : logic.Table()) Combo1->addItem(platform::ToQ(e.PrimaryName));
  }
  Refresh();
  // activated fires only on a user's choice, not on the setCurrentIndex in Refresh, so only a real
  // choice calls SelectModel.
  connect(Combo1, &QComboBox::activated, this, [this](int index) {
    logic.SelectModel(index);
    Refresh();
  });
  connect(cmdCLOSE, &QPushButton::clicked, this, &QDialog::reject);
  // The connection is kept so that done and the destructor can cut it. Otherwise a focus change
  // while the window closes or tears down its children would still reach FocusLeft.
  focusWatch_ =
      connect(qApp, &QApplication::focusChanged, this, [this](QWidget* old, QWidget* now) {
        for (std::size_t i = 0; i < 4; ++i)
          if (old == Text1[i]) FocusLeft(static_cast<int>(i), now);
      });
  FixSize(7005, 4530);
}

frmDISTANCE::~frmDISTANCE() {
  disconnect(focusWatch_);
}

void frmDISTANCE::Activated() {
  // Restores one level of the application's override cursor before the window is placed over its
  // owner.
  QApplication::restoreOverrideCursor();
  PlaceOverOwner();
}

void frmDISTANCE::Refresh() {
  // Stays set for the whole refresh, so the textChanged handlers skip every count written below.
  refreshing_ = true;
  {
    const QSignalBlocker block(Combo1);
    Combo1->setCurrentIndex(logic.ModelIndex());
  }
  Combo1->setEnabled(logic.HasModels());
  Label1[0]->setText(platform::ToQ(logic.PrimaryLength()));
  Label1[1]->setText(platform::ToQ(logic.Travel()));
  for (std::size_t i = 0; i < 4; ++i) {
    const DistanceRowView& row = logic.Rows()[i];
    Label5[i]->setText(platform::ToQ(row.Name));
    Label6[i]->setText(platform::ToQ(row.Length));
    // Writes only a count that differs, so a box already showing the value keeps its caret and
    // selection.
    if (Text1[i]->text().toStdString() != row.Count) Text1[i]->setText(platform::ToQ(row.Count));
    // A disabled row greys out its count box and units, but still shows its name and length.
    for (QWidget* w : {static_cast<QWidget*>(Label7[i]), static_cast<QWidget*>(Label3[i]),
                       static_cast<QWidget*>(Text1[i])})
      w->setEnabled(row.Enabled);
  }
  refreshing_ = false;
}

void frmDISTANCE::FocusLeft(int row, QWidget* now) {
  // Only a move to another control of this window validates, and Close never.
  if (!now || now == cmdCLOSE || !isAncestorOf(now) || !isVisible()) return;
  // The focus only passes through the box it went to while a bad count takes
  // it back; that box is not left by the user.
  if (refocusing_) return;
  // The row is validated before Refresh, so the shown counts and status reflect the check before a
  // bad count pulls the focus back.
  const bool good = logic.Validate(row);
  Refresh();
  if (!good) Refocus(row);
}

void frmDISTANCE::Refocus(int row) {
  QLineEdit* box = Text1[static_cast<std::size_t>(row)];
  refocusing_ = true;
  // The zero-time timer lets the focus change in progress finish before the box takes the focus
  // back. Because the timer is tied to box, it is dropped if the box goes first.
  QTimer::singleShot(0, box, [this, box] {
    box->setFocus();
    box->selectAll();
    refocusing_ = false;
  });
}

bool frmDISTANCE::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    for (std::size_t i = 0; i < 4; ++i) {
      if (watched != Text1[i]) continue;
      auto* key = static_cast<QKeyEvent*>(event);
      const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
      if (!enter && key->text().isEmpty()) break;  // a move of the caret types nothing
      // Every typing key, as well as Enter, reaches KeyPressed before the line edit sees it. The
      // travel label is rewritten at once because the key may have changed or cleared it.
      const bool good = logic.KeyPressed(static_cast<int>(i), enter);
      Label1[1]->setText(platform::ToQ(logic.Travel()));
      // Enter is consumed: the rules are shown again, and a refused count is selected for retyping
      // while the focus stays in its box.
      if (enter) {
        Refresh();
        if (!good) Text1[i]->selectAll();
        return true;
      }
    }
  }
  return OwnedDialog::eventFilter(watched, event);
}

void frmDISTANCE::done(int result) {
  // Cut before Unload, so no focus change during closing validates a row against the unloaded
  // calculator.
  disconnect(focusWatch_);
  logic.Unload();
  OwnedDialog::done(result);
}

}  // namespace tools
