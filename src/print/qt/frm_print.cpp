/*
 * The print dialog's Qt shell over PrintForm. The constructor places the widgets in twips and
 * captions them from the language texts when a project manager exists. It then wires each click to
 * the matching model handler, and Mirror copies the model's check states, visibility and enable
 * flags back into the widgets. Mirror blocks signals so that writing a state does not fire the
 * click handlers again. OK runs the model's check and print and closes only when the model reports
 * itself unloaded; Cancel tells the model and rejects.
 */
#include "print/qt/frm_print.h"

#include <QCoreApplication>
#include <QSignalBlocker>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "print/print_form.h"
#include "services/globals.h"
#include "services/lang_texts.h"
#include "services/launchers.h"

namespace printing {
namespace {

// The inquiry-sheet editor of the installed table, as the print dialog's
// model asks for it: True when it stored new data; none while the table has
// no editor, so that the button stays disabled.
std::function<bool(platform::WindowRef)> InquiryEditorOf(const FormCtrls::Launchers& launchers) {
  if (!launchers.ShowFaxForm) return {};
  // The lambda holds its own copy of the launcher and turns a nonzero result into true.
  return [show = launchers.ShowFaxForm](platform::WindowRef owner) { return show(owner) != 0; };
}

// Places a control by its layout in twips (15 twips a pixel).
void Place(QWidget* w, int x, int y, int width, int height) {
  // Integer division drops the remainder: the frame's 4350 by 1725 twips become 290 by 115 pixels.
  w->setGeometry(x / 15, y / 15, width / 15, height / 15);
}

constexpr const char* kPictureFax = "60056";
constexpr const char* kPictureFaxDisabled = "60058";
constexpr const char* kPicturePrint = "60059";
constexpr const char* kPictureQuit = "60046";

}  // namespace

frmPRINT::frmPRINT(QWidget* parent)
    : OwnedDialog(parent), logic(platform::ToRef(this), InquiryEditorOf(FormCtrls::Launch())) {
  setObjectName(QStringLiteral("frmPRINT"));
  // A fixed tool window without minimise and maximise buttons, kept out of
  // the task bar.
  setWindowFlags(Qt::Tool | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                 Qt::WindowCloseButtonHint | Qt::CustomizeWindowHint);
  fraPRI = new QFrame(this);
  fraPRI->setObjectName(QStringLiteral("fraPRI"));
  fraPRI->setFrameShape(QFrame::StyledPanel);
  Place(fraPRI, 150, 75, 4350, 1725);
  // Tops of the four page choices inside the frame, about 360 twips apart.
  const int tops[4] = {240, 600, 980, 1340};
  for (std::size_t i = 0; i < chkPRISEL.size(); ++i) {
    chkPRISEL[i] = new QCheckBox(fraPRI);
    chkPRISEL[i]->setObjectName(QStringLiteral("chkPRISEL(%1)").arg(i));
    Place(chkPRISEL[i], 160, tops[i], 4000, 260);
    // The model's value is written before chkPRISEL_Click runs, so the handler sees the new state;
    // Mirror afterwards shows any boxes the handler changed.
    connect(chkPRISEL[i], &QCheckBox::clicked, this, [this, i](bool on) {
      logic.chkPRISEL[i] = on ? 1 : 0;
      logic.chkPRISEL_Click(static_cast<int>(i));
      Mirror();
    });
  }
  chkPAGE = new QCheckBox(this);
  chkPAGE->setObjectName(QStringLiteral("chkPAGE"));
  Place(chkPAGE, 330, 1920, 2300, 260);
  connect(chkPAGE, &QCheckBox::clicked, this, [this](bool on) { logic.chkPAGE = on ? 1 : 0; });
  cmdFAX = new QPushButton(this);
  cmdFAX->setObjectName(QStringLiteral("cmdFAX"));
  Place(cmdFAX, 2700, 1920, 1800, 345);
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  Place(cmdOK, 4650, 300, 1500, 345);
  cmdQUIT = new QPushButton(this);
  cmdQUIT->setObjectName(QStringLiteral("cmdQUIT"));
  Place(cmdQUIT, 4650, 840, 1500, 345);
  // Without autoDefault no button becomes the default merely by taking focus, so Enter does not
  // press it.
  for (QPushButton* b : {cmdFAX, cmdOK, cmdQUIT}) b->setAutoDefault(false);

  // Without a project manager the widgets keep no captions and the default font.
  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    setWindowTitle(platform::ToQ(app::Text(1011)));
    for (std::size_t i = 0; i < chkPRISEL.size(); ++i)
      chkPRISEL[i]->setText(platform::ToQ(app::Text(static_cast<int32_t>(1012 + i))));
    chkPAGE->setText(platform::ToQ(app::Text(1016)));
    app::SetButtonCaption(*m, cmdFAX, 1017, kPictureFax, kPictureFaxDisabled);
    app::SetButtonCaption(*m, cmdOK, 1018, kPicturePrint, "");
    app::SetButtonCaption(*m, cmdQUIT, 1019, kPictureQuit, "");
  }
  connect(cmdFAX, &QPushButton::clicked, this, [this] {
    logic.cmdFAX_Click();
    Mirror();
  });
  connect(cmdOK, &QPushButton::clicked, this, &frmPRINT::OkClicked);
  connect(cmdQUIT, &QPushButton::clicked, this, [this] {
    logic.cmdQUIT_Click();
    reject();
  });
  // Lets the model repaint during a long job while clicks and keys wait.
  logic.processEvents = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  // Load comes before Mirror so that the widgets start from the loaded state.
  logic.Load();
  Mirror();
  // 420 by 160 pixels.
  setFixedSize(6300 / 15, 2400 / 15);
}

void frmPRINT::Mirror() {
  for (std::size_t i = 0; i < chkPRISEL.size(); ++i) {
    const QSignalBlocker block(chkPRISEL[i]);
    const int v = logic.chkPRISEL[i];
    // The model's value 2 shows as the partial state, 1 as checked, anything else as unchecked.
    chkPRISEL[i]->setCheckState(v == 1   ? Qt::Checked
                                : v == 2 ? Qt::PartiallyChecked
                                         : Qt::Unchecked);
    chkPRISEL[i]->setVisible(logic.chkPRISELVisible[i]);
    chkPRISEL[i]->setEnabled(logic.chkPRISELEnabled[i]);
  }
  const QSignalBlocker block(chkPAGE);
  chkPAGE->setChecked(logic.chkPAGE != 0);
  cmdFAX->setEnabled(logic.cmdFAXEnabled);
}

void frmPRINT::Activated() {
  // When the model refuses activation, the position is left as it is.
  if (!logic.Activate()) return;
  PlaceOverOwner();
  // Keeps the horizontal place over the owner but puts the top at 200 pixels.
  move(x(), 3000 / 15);
}

void frmPRINT::OkClicked() {
  logic.cmdOK_Click();
  Mirror();
  // A failed check leaves the model loaded, so the dialog stays open for a correction.
  if (logic.unloaded) accept();
}

}  // namespace printing
