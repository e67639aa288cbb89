/*
 * Builds the dialog that asks for a corrected value when a value read from a data file is out of
 * range. It shows a fixed message, an entry with the value's title and unit, and the file's
 * original value read-only. The title, unit and original value are filled from logic only at the
 * first activation, so the caller sets them before showing the dialog. Both OK and Enter in the
 * entry run OkClicked, which hands the entry text to logic.Ok and closes the dialog only when it
 * accepts.
 */
#include "app/qt/load_check_form.h"

#include <QGridLayout>
#include <QVBoxLayout>

#include "app/prj_manager.h"
#include "app/qt/entry_drop.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"

namespace app {

frmLOADCHK::frmLOADCHK(QWidget* parent, NumberCheck check)
    : OwnedDialog(parent), logic(std::move(check)) {
  setObjectName(QStringLiteral("frmLOADCHK"));
  mFirstActivate = true;
  lblMSG = new QLabel(this);
  lblDAT = new QLabel(this);
  txtDATSET = new QLineEdit(this);
  txtDATSET->setObjectName(QStringLiteral("txtDATSET"));
  lblSETU = new QLabel(this);
  lblDEFVAL = new QLabel(this);
  txtDEFVAL = new QLineEdit(this);
  txtDEFVAL->setObjectName(QStringLiteral("txtDEFVAL"));
  cmdOK = new QPushButton(this);
  cmdOK->setObjectName(QStringLiteral("cmdOK"));
  // Enter in the entry acts as OK by itself; the button must not take it too.
  cmdOK->setAutoDefault(false);
  cmdOK->setDefault(false);

  // Without a project manager, the form keeps Qt's font and the OK button gets no caption or
  // picture.
  CPrjManager* m = QTNMAIN::gPrjManager;
  if (m) app::SetFormFont(*m, this, false);
  setWindowTitle(QString::fromUtf8("読み込みデータエラー"));
  lblMSG->setText(
      QString::fromUtf8("読み込んだデータの範囲が不正です。正しい範囲で設定してください。"));
  lblDEFVAL->setText(QString::fromUtf8("ファイルの元データ値:"));
  // Uses caption text 1004 with the OK picture and no disabled picture.
  if (m) app::SetButtonCaption(*m, cmdOK, 1004, kPictureOk, "");
  txtDATSET->clear();
  txtDATSET->setMaxLength(15);
  txtDATSET->setAlignment(Qt::AlignRight);
  TakeDropsAsEntries(txtDATSET);
  txtDEFVAL->setReadOnly(true);
  txtDEFVAL->setMaxLength(20);
  txtDEFVAL->setAlignment(Qt::AlignCenter);
  // The original value is display only: not focusable, read-only, and painted in the button face
  // colour.
  txtDEFVAL->setFocusPolicy(Qt::NoFocus);
  QPalette face = txtDEFVAL->palette();
  face.setColor(QPalette::Base, platform::ToQColor(rt::kSysButtonFace));
  txtDEFVAL->setPalette(face);
  lblDAT->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblDEFVAL->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
  lblMSG->setAlignment(Qt::AlignCenter);

  connect(txtDATSET, &QLineEdit::returnPressed, this, &frmLOADCHK::OkClicked);
  connect(cmdOK, &QPushButton::clicked, this, &frmLOADCHK::OkClicked);

  auto* grid = new QGridLayout;
  grid->addWidget(lblDAT, 0, 0);
  grid->addWidget(txtDATSET, 0, 1);
  grid->addWidget(lblSETU, 0, 2);
  grid->addWidget(lblDEFVAL, 1, 0);
  grid->addWidget(txtDEFVAL, 1, 1);
  grid->addWidget(cmdOK, 1, 2);
  auto* all = new QVBoxLayout(this);
  all->addWidget(lblMSG);
  all->addLayout(grid);
  // 6150 by 1425 twips is 410 by 95 pixels, or larger if the layout needs it.
  FixSize(6150, 1425);
}

void frmLOADCHK::Activated() {
  // Activated also runs on every later activation; the flag limits the filling to the first one.
  if (!mFirstActivate) return;
  mFirstActivate = false;
  lblDAT->setText(platform::ToQ(logic.strValTitle));
  lblSETU->setText(platform::ToQ(logic.strValUnits));
  logic.Activate();
  // The original value is read only after logic.Activate() has run.
  txtDEFVAL->setText(platform::ToQ(logic.fileValue));
  PlaceOverOwner();
}

void frmLOADCHK::OkClicked() {
  if (logic.Ok(platform::ToRef(this), txtDATSET->text().toStdString(), windowTitle().toStdString()))
    accept();
  else
    txtDATSET->setFocus();
}

}  // namespace app
