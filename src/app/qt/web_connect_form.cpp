/*
 * Shows the program's web address in a read-only box with an open button and a cancel button. The
 * address comes from language text 1545 and is kept in address_. Opening goes through
 * WebLink::Open, which refuses anything other than a web page and reports failures itself. The
 * dialog then closes as accepted whether or not the page opened.
 */
#include "app/qt/web_connect_form.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "app/small_dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"

namespace app {

frmWEBCONNECT::frmWEBCONNECT(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("frmWEBCONNECT"));
  lblURL = new QLabel(this);
  txtURL = new QLineEdit(this);
  txtURL->setObjectName(QStringLiteral("txtURL"));
  for (auto& b : OKButton) b = new QPushButton(this);
  OKButton[0]->setObjectName(QStringLiteral("OKButton0"));
  OKButton[1]->setObjectName(QStringLiteral("OKButton1"));
  if (CPrjManager* m = QTNMAIN::gPrjManager) {
    app::SetFormFont(*m, this, false);
    setWindowTitle(platform::ToQ(m->Langs(1541)));
    lblURL->setText(platform::ToQ(m->Langs(1542)));
    OKButton[0]->setText(platform::ToQ(m->Langs(1543)));
    OKButton[1]->setText(platform::ToQ(m->Langs(1005)));
    // Without a project manager address_ stays empty, so the box shows nothing and opening reports
    // a failure.
    address_ = platform::ToQ(m->Langs(1545));
  }
  txtURL->setReadOnly(true);
  txtURL->setText(address_);
  // The address is the program's own; nothing typed or pasted may change it.
  connect(txtURL, &QLineEdit::textChanged, this, [this](const QString& text) {
    // Setting the text again fires textChanged once more, but then the text equals address_, so
    // the loop stops.
    if (text != address_) txtURL->setText(address_);
  });
  connect(OKButton[0], &QPushButton::clicked, this, [this] {
    WebLink::Open(platform::ToRef(this), txtURL->text().toStdString());
    // The dialog is accepted even when Open failed; the failure has already been reported in a
    // box.
    accept();
  });
  connect(OKButton[1], &QPushButton::clicked, this, &QDialog::reject);

  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(OKButton[0]);
  buttons->addWidget(OKButton[1]);
  auto* all = new QVBoxLayout(this);
  all->addWidget(lblURL);
  all->addWidget(txtURL);
  all->addLayout(buttons);
  FixSize(5145, 1200);
}

void frmWEBCONNECT::Activated() {
  // No first-activation flag here, so the dialog is placed over its owner on every activation.
  PlaceOverOwner();
}

}  // namespace app
