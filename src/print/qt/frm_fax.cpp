#include "print/qt/frm_fax.h"

#include <QApplication>
#include <QFrame>
#include <QMenuBar>
#include <QSignalBlocker>
#include <QTimer>
#include <QValidator>
#include <algorithm>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "runtime/colour.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace printing {
namespace {

// Places a control by its layout in twips (15 twips a pixel).
void Place(QWidget* w, int x, int y, int width, int height) {
  w->setGeometry(x / 15, y / 15, width / 15, height / 15);
}

constexpr const char* kPictureOk = "60052";
constexpr const char* kPictureCancel = "60046";

// The typing limit of a box. Unlike QLineEdit's own limit it never cuts a
// text the program puts in: a longer text is shown whole and may only get
// shorter by typing.
class TypingLimit final : public QValidator {
 public:
  TypingLimit(QLineEdit* box, int limit) : QValidator(box), limit_(limit) {
    connect(box, &QLineEdit::textChanged, this, [this](const QString& t) { shown_ = t.size(); });
  }
  State validate(QString& input, int&) const override {
    return input.size() <= limit_ || input.size() <= shown_ ? Acceptable : Invalid;
  }

 private:
  int limit_;
  qsizetype shown_ = 0;
};

struct BoxPlace {
  const char* name;
  int label;  // lblFAX index
  int labelX, labelY, x, y, width;
};
// In field order.
constexpr BoxPlace kBoxes[kFaxFieldCount] = {
    {"txtFaxNo1", 5, 150, 510, 1950, 450, 2925},
    {"txtCompany1", 6, 150, 885, 1950, 825, 3750},
    {"txtDepamnt1", 7, 150, 1260, 1950, 1200, 3750},
    {"txtName1", 8, 150, 1635, 1950, 1575, 3750},
    {"txtTelNo2", 9, 5850, 510, 7650, 450, 2925},
    {"txtFaxNo2", 10, 5850, 885, 7650, 825, 2925},
    {"txtCompany2", 11, 5850, 1260, 7650, 1200, 3750},
    {"txtDepamnt2", 12, 5850, 1635, 7650, 1575, 3750},
    {"txtName2", 13, 5850, 2010, 7650, 1950, 3750},
    {"txtTitle", 2, 150, 2535, 1950, 2475, 9150},
    {"txtComent(0)", 3, 150, 2910, 1950, 2850, 9450},
    {"txtComent(1)", -1, 0, 0, 1950, 3150, 9450},
    {"txtComent(2)", -1, 0, 0, 1950, 3450, 9450},
    {"txtComent(3)", -1, 0, 0, 1950, 3750, 9450},
    {"txtContNo", 4, 150, 4185, 1950, 4125, 2925},
};

}  // namespace

frmFAX::frmFAX(QWidget* parent) : OwnedDialog(parent), logic(platform::ToRef(this)) {
  setObjectName(QStringLiteral("frmFAX"));
  // A fixed tool window without minimise and maximise buttons, kept out of
  // the task bar.
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  logic.Load();

  menuBar = new QMenuBar(this);
  menuBar->setNativeMenuBar(false);
  mnuMAIN = menuBar->addMenu(QString());
  mnuMAIN->setObjectName(QStringLiteral("mnuMAIN"));
  mnuSub1 = mnuMAIN->addAction(QString());
  mnuSub1->setObjectName(QStringLiteral("mnuSub1"));
  mnuSub2 = mnuMAIN->addAction(QString());
  mnuSub2->setObjectName(QStringLiteral("mnuSub2"));
  mnuSub3 = mnuMAIN->addAction(QString());
  mnuSub3->setObjectName(QStringLiteral("mnuSub3"));

  // The window's inner area below the menu, laid out in twips.
  auto* body = new QWidget(this);
  body->setObjectName(QStringLiteral("body"));
  auto* etched = new QFrame(body);
  etched->setFrameShape(QFrame::HLine);
  etched->setFrameShadow(QFrame::Sunken);
  Place(etched, 0, 0, 11550, 30);

  for (std::size_t i = 0; i < lblFAX.size(); ++i) {
    lblFAX[i] = new QLabel(body);
    lblFAX[i]->setObjectName(QStringLiteral("lblFAX(%1)").arg(i));
  }
  Place(lblFAX[0], 150, 120, 5250, 195);
  Place(lblFAX[1], 5850, 120, 5250, 270);
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    const BoxPlace& p = kBoxes[n];
    boxes[n] = new QLineEdit(body);
    boxes[n]->setObjectName(QString::fromLatin1(p.name));
    boxes[n]->setValidator(new TypingLimit(boxes[n], FaxForm::kTypingLimits[n]));
    Place(boxes[n], p.x, p.y, p.width, 285);
    if (p.label >= 0) {
      QLabel* label = lblFAX[static_cast<std::size_t>(p.label)];
      Place(label, p.labelX, p.labelY, 1770, 270);
      label->setAlignment(Qt::AlignRight | Qt::AlignTop);
    }
    connect(boxes[n], &QLineEdit::textChanged, this,
            [this, n](const QString& t) { logic.txt[n] = t.toStdString(); });
    // Enter moves on to the next box of the sheet.
    connect(boxes[n], &QLineEdit::returnPressed, this, [this, n] {
      const int16_t next = FaxForm::NextField(static_cast<int16_t>(n + 1));
      boxes[static_cast<std::size_t>(next - 1)]->setFocus(Qt::TabFocusReason);
    });
  }
  auto* separator = new QFrame(body);
  separator->setFrameShape(QFrame::HLine);
  separator->setFrameShadow(QFrame::Sunken);
  Place(separator, 75, 2325, 11325, 30);

  cmdOK = new QPushButton(body);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  Place(cmdOK, 7650, 4170, 1500, 345);
  cmdQUIT = new QPushButton(body);
  cmdQUIT->setObjectName(QStringLiteral("cmdQUIT"));
  Place(cmdQUIT, 9600, 4170, 1500, 345);
  for (QPushButton* b : {cmdOK, cmdQUIT}) b->setAutoDefault(false);
  Label1 = new QLabel(body);
  Label1->setObjectName(QStringLiteral("Label1"));
  Place(Label1, 150, 4500, 7215, 270);
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(red);

  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    for (std::size_t i = 0; i < lblFAX.size(); ++i)
      lblFAX[i]->setText(platform::ToQ(app::Text(static_cast<int32_t>(1022 + i))));
    app::SetButtonCaption(*m, cmdOK, 1036, kPictureOk, "");
    app::SetButtonCaption(*m, cmdQUIT, 1037, kPictureCancel, "");
    mnuMAIN->setTitle(platform::ToQ(app::Text(1122)));
    mnuSub1->setText(platform::ToQ(app::Text(1125)));
    mnuSub2->setText(platform::ToQ(app::Text(1126)));
    mnuSub3->setText(platform::ToQ(app::Text(1128)));
    Label1->setText(platform::ToQ(app::Text(1039)));
  }

  // The inner area ends 10 pixels right of the comment boxes and at the
  // bottom of the note.
  const int width = (1950 + 9450) / 15 + 10;
  const int height = (4500 + 270) / 15;
  // The menu bar as high as its titles need, measured once they are set in
  // the window's font: a bar measured before has no room for them.
  menuBar->ensurePolished();
  const int menuHeight = std::max(menuBar->sizeHint().height(), menuBar->heightForWidth(width));
  menuBar->setGeometry(0, 0, width, menuHeight);
  body->setGeometry(0, menuHeight, width, height);

  // The menu's title first takes the focus away from the box being edited,
  // so that its check runs (and may disable saving) before the menu drops.
  connect(mnuMAIN, &QMenu::aboutToShow, this, [this] { cmdOK->setFocus(Qt::OtherFocusReason); });
  connect(mnuSub1, &QAction::triggered, this, [this] {
    logic.OpenAddFile();
    Mirror(true);
  });
  connect(mnuSub2, &QAction::triggered, this, [this] {
    logic.SaveAddFile();
    Mirror(false);
  });
  connect(mnuSub3, &QAction::triggered, this, [this] {
    logic.cmdQUIT_Click();
    reject();
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmFAX::OkClicked);
  connect(cmdQUIT, &QPushButton::clicked, this, [this] {
    logic.cmdQUIT_Click();
    reject();
  });
  focusWatch_ = connect(qApp, &QApplication::focusChanged, this,
                        [this](QWidget* old, QWidget* now) { FocusLeft(old, now); });
  Mirror(true);
  setFixedSize(width, menuHeight + height);
}

frmFAX::~frmFAX() {
  disconnect(focusWatch_);
}

void frmFAX::Mirror(bool texts) {
  setWindowTitle(platform::ToQ(logic.caption));
  mnuSub2->setEnabled(logic.mnuSub2Enabled);
  if (!texts) return;
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    const QString t = platform::ToQ(logic.txt[n]);
    if (boxes[n]->text() == t) continue;
    boxes[n]->setText(t);
    // A text the window puts in is read from its start, as a name is; the
    // box being typed in keeps its place.
    if (!boxes[n]->hasFocus()) boxes[n]->setCursorPosition(0);
  }
}

void frmFAX::FocusLeft(QWidget* old, QWidget* now) {
  // Only a move to another control of this window checks the box left, and
  // Cancel never (it stores nothing).
  if (!now || now == cmdQUIT || !isAncestorOf(now) || !isVisible()) return;
  for (std::size_t n = 0; n < boxes.size(); ++n) {
    if (old != boxes[n]) continue;
    QLineEdit* box = boxes[n];
    if (logic.BoxLeft(static_cast<int16_t>(n + 1)))
      QTimer::singleShot(0, box, [box] { box->setFocus(Qt::OtherFocusReason); });
    Mirror(false);
    return;
  }
}

void frmFAX::Activated() {
  if (!logic.Activate()) return;
  PlaceOverOwner();
}

void frmFAX::OkClicked() {
  const int16_t bad = logic.cmdOK_Click();
  Mirror(false);
  if (bad != 0) {
    boxes[static_cast<std::size_t>(bad - 1)]->setFocus(Qt::OtherFocusReason);
    return;
  }
  accept();
}

}  // namespace printing
