/*
 * Builds the version box from ten caption labels and five value labels, all filled from
 * MakeVersionTexts. The bold, centred heading and caption 1 come first. Below them a product grid
 * pairs captions 2 to 4 with values 0 to 2, beside a framed user panel headed by caption 6 that
 * pairs captions 7 and 8 with values 3 and 4. Caption 5 is centred below, then an etched line,
 * then caption 9 beside the Close button, which accepts the dialog. The box is placed over its
 * owner on first activation only.
 */
#include "app/qt/version_form.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "app/small_dialogs.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"

namespace app {
namespace {

// A sunken horizontal frame used as a separator line.
QFrame* EtchedLine(QWidget* parent) {
  auto* line = new QFrame(parent);
  line->setFrameShape(QFrame::HLine);
  line->setFrameShadow(QFrame::Sunken);
  return line;
}

}  // namespace

VersionForm::VersionForm(QWidget* parent) : OwnedDialog(parent) {
  setObjectName(QStringLiteral("VersionForm"));
  mFirstActivate = true;
  for (auto& l : lblCAPS) l = new QLabel(this);
  for (auto& l : lblVALUE) l = new QLabel(this);
  pnlUSRINFO = new QFrame(this);
  pnlUSRINFO->setFrameShape(QFrame::StyledPanel);
  btnCLOSE = new QPushButton(this);
  btnCLOSE->setObjectName(QStringLiteral("btnCLOSE"));
  // Names run from lblCAPS0 to lblCAPS9 and from lblVALUE0 to lblVALUE4, matching the array
  // indices.
  for (int i = 0; i < 10; ++i) lblCAPS[i]->setObjectName(QStringLiteral("lblCAPS%1").arg(i));
  for (int i = 0; i < 5; ++i) lblVALUE[i]->setObjectName(QStringLiteral("lblVALUE%1").arg(i));

  CPrjManager* m = QTNMAIN::gPrjManager;
  // Without a project manager the font and texts stay unset, yet the layout is still built.
  if (m) app::SetFormFont(*m, this, false);
  if (m) {
    const VersionTexts t = MakeVersionTexts(*m);
    setWindowTitle(platform::ToQ(t.caption));
    // Captions pass through ToQText, values through ToQ.
    for (int i = 0; i < 10; ++i) lblCAPS[i]->setText(platform::ToQText(t.lblCAPS[i]));
    for (int i = 0; i < 5; ++i) lblVALUE[i]->setText(platform::ToQ(t.lblVALUE[i]));
    app::SetButtonCaption(*m, btnCLOSE, 1193, kPictureClose, "");
  }
  btnCLOSE->setDefault(true);
  connect(btnCLOSE, &QPushButton::clicked, this, &QDialog::accept);

  lblCAPS[0]->setAlignment(Qt::AlignCenter);
  QFont heading = lblCAPS[0]->font();
  heading.setBold(true);
  lblCAPS[0]->setFont(heading);
  lblCAPS[1]->setAlignment(Qt::AlignCenter);
  lblCAPS[5]->setAlignment(Qt::AlignCenter);
  // Captions that sit beside a value lean right, towards their value column.
  for (int i : {2, 3, 4, 7, 8}) lblCAPS[i]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

  auto* product = new QGridLayout;
  for (int i = 0; i < 3; ++i) {
    product->addWidget(lblCAPS[2 + i], i, 0);
    product->addWidget(lblVALUE[i], i, 1);
  }
  auto* user = new QGridLayout(pnlUSRINFO);
  // Caption 6 spans both columns as the user panel's heading.
  user->addWidget(lblCAPS[6], 0, 0, 1, 2);
  user->addWidget(lblCAPS[7], 1, 0);
  user->addWidget(lblVALUE[3], 1, 1);
  user->addWidget(lblCAPS[8], 2, 0);
  user->addWidget(lblVALUE[4], 2, 1);
  auto* middle = new QHBoxLayout;
  // Equal stretch gives the product grid and the user panel half the width each.
  middle->addLayout(product, 1);
  middle->addWidget(pnlUSRINFO, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addWidget(lblCAPS[9], 1);
  // Caption 9 takes the spare width, so the button stays at the bottom right.
  bottom->addWidget(btnCLOSE, 0, Qt::AlignRight | Qt::AlignBottom);
  auto* all = new QVBoxLayout(this);
  all->addWidget(lblCAPS[0]);
  all->addWidget(lblCAPS[1]);
  all->addLayout(middle);
  all->addWidget(lblCAPS[5]);
  all->addWidget(EtchedLine(this));
  all->addLayout(bottom);
  FixSize(9300, 3150);
}

void VersionForm::Activated() {
  if (!mFirstActivate) return;
  mFirstActivate = false;
  PlaceOverOwner();
}

}  // namespace app
