/*
 * Builds the title dialog: a boxed label with the current title above an edit box of at most 24
 * characters, with OK and Cancel. The caller fills logic.strTitle before showing. On first
 * activation both fields take that title. OK hands the typed text to TitleEditor::Ok and closes
 * only when it agrees; otherwise focus returns to the edit box. Cancel rejects, and the outcome
 * stays in logic.strTitle and logic.resultNewTitle.
 */
#include "app/qt/title_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"

namespace app {

frmTITL::frmTITL(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmTITL"));
  mFirstActivate = true;
  logic.strTitle.clear();
  logic.resultNewTitle = false;
  // The first caption sits beside the current title, the second beside the edit box.
  for (auto& l : lblCAPS) l = new QLabel(this);
  lblTITLE = new QLabel(this);
  lblTITLE->setFrameShape(QFrame::Box);
  txtTITLE = new QLineEdit(this);
  txtTITLE->setObjectName(QStringLiteral("txtTITLE"));
  txtTITLE->setMaxLength(24);
  for (auto& b : cmdBUTTON) {
    b = new QPushButton(this);
    // With auto-default off, only the OK button made default below answers the Enter key.
    b->setAutoDefault(false);
  }
  cmdBUTTON[0]->setObjectName(QStringLiteral("cmdOK"));
  cmdBUTTON[1]->setObjectName(QStringLiteral("cmdCANCEL"));
  Label1 = new QLabel(this);
  QPalette red = Label1->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  Label1->setPalette(red);

  // Without a project manager the captions, texts and form font stay unset, but the widgets and
  // layout are still built.
  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    setWindowTitle(platform::ToQ(m->Langs(1001)));
    lblCAPS[0]->setText(platform::ToQ(m->Langs(1002)));
    lblCAPS[1]->setText(platform::ToQ(m->Langs(1003)));
    app::SetButtonCaption(*m, cmdBUTTON[0], 1004, kPictureOk, "");
    app::SetButtonCaption(*m, cmdBUTTON[1], 1005, kPictureCancel, "");
    // Label1 is drawn in red by the palette set above.
    Label1->setText(platform::ToQ(m->Langs(1039)));
  }
  cmdBUTTON[0]->setDefault(true);
  connect(cmdBUTTON[0], &QPushButton::clicked, this, &frmTITL::OkClicked);
  connect(cmdBUTTON[1], &QPushButton::clicked, this, &QDialog::reject);

  auto* grid = new QGridLayout;
  grid->addWidget(lblCAPS[0], 0, 0);
  grid->addWidget(lblTITLE, 0, 1);
  grid->addWidget(lblCAPS[1], 1, 0);
  grid->addWidget(txtTITLE, 1, 1);
  grid->setColumnStretch(1, 1);
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Label1, 1);
  buttons->addWidget(cmdBUTTON[0]);
  buttons->addWidget(cmdBUTTON[1]);
  auto* all = new QVBoxLayout(this);
  all->addLayout(grid);
  all->addLayout(buttons);
  FixSize(6600, 1890);
}

void frmTITL::Activated() {
  // Only the first activation loads the title, so returning to the dialog does not overwrite what
  // was typed.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  lblTITLE->setText(platform::ToQ(logic.strTitle));
  txtTITLE->setText(platform::ToQ(logic.strTitle));
  PlaceOverOwner();
}

void frmTITL::OkClicked() {
  // The window title is passed as the caption of any confirmation box that TitleEditor::Ok shows.
  if (logic.Ok(platform::ToRef(this), txtTITLE->text().toStdString(), windowTitle().toStdString()))
    accept();
  else
    txtTITLE->setFocus();
}

}  // namespace app
