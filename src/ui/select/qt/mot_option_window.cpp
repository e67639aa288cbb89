#include "ui/select/qt/mot_option_window.h"

#include <QAbstractItemView>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "platform/qt/qt_user_interface.h"
#include "services/globals.h"
#include "services/lang_texts.h"

namespace uiselect {
namespace {

// Columns and rows of the lists, in pixels (15 twips). The second column
// takes the gear-head names whole, the third the torque-up caption and its
// entries.
constexpr int kColumns[3] = {8, 140, 368};
constexpr int kWidths[3] = {124, 220, 176};
constexpr int kRows[2] = {8, 60};
constexpr int kLabelHeight = 16;
constexpr int kListHeight = 24;
constexpr int kWidth = 552;
// The dialog's own status line under the lists, where a refused Apply says why.
constexpr int kStatusTop = 112;
constexpr int kStatusHeight = 40;
constexpr int kHeight = 204;

}  // namespace

frmMTOPTION::frmMTOPTION(QWidget* parent)
    : OwnedDialog(parent),
      cmdAPPLY(new QPushButton(this)),
      cmdCANCEL(new QPushButton(this)),
      statusLine(new app::StatusLine(this)),
      logic(*this) {
  setObjectName(QStringLiteral("frmMTOPTION"));
  for (int n = 0; n < kLists; ++n) {
    const auto i = static_cast<std::size_t>(n);
    lblCAPTION[i] = new QLabel(this);
    lblCAPTION[i]->setObjectName(QStringLiteral("lblCAPTION_%1").arg(n));
    lstOPTIONS[i] = new QComboBox(this);
    lstOPTIONS[i]->setObjectName(QStringLiteral("lstOPTIONS_%1").arg(n));
    lstOPTIONS[i]->setEditable(false);
    lstOPTIONS[i]->setEnabled(false);
    // The drop-down shows whole entries where the box cuts them.
    lstOPTIONS[i]->view()->setMinimumWidth(220);
    lists_[i] = std::make_unique<uiqt::ComboBoxControl>(lstOPTIONS[i]);
    connect(lstOPTIONS[i], &QComboBox::activated, this, [this, n](int) { logic.ListClick(n); });
  }
  cmdAPPLY->setObjectName(QStringLiteral("cmdAPPLY"));
  cmdCANCEL->setObjectName(QStringLiteral("cmdCANCEL"));
  cmdAPPLY->setGeometry(kWidth - 2 * (88 + 8), kHeight - 44, 88, 34);
  cmdCANCEL->setGeometry(kWidth - (88 + 8), kHeight - 44, 88, 34);
  for (QPushButton* b : {cmdAPPLY, cmdCANCEL}) b->setAutoDefault(false);
  statusLine->setGeometry(kColumns[0], kStatusTop, kWidth - 2 * kColumns[0], kStatusHeight);
  connect(cmdAPPLY, &QPushButton::clicked, this, [this] { logic.ApplyClick(); });
  connect(cmdCANCEL, &QPushButton::clicked, this, [this] { logic.CancelClick(); });
  setFixedSize(kWidth, kHeight);
  ArrangeFor(false);
  logic.Load();
}

frmMTOPTION::~frmMTOPTION() {
  logic.Unloaded();
}

void frmMTOPTION::Activated() {
  logic.Activate();
}

void frmMTOPTION::done(int result) {
  logic.Unloaded();
  OwnedDialog::done(result);
}

platform::WindowRef frmMTOPTION::Window() {
  return platform::ToRef(this);
}

void frmMTOPTION::SetCaption(const std::string& text) {
  setWindowTitle(platform::ToQ(text));
}

std::string frmMTOPTION::Caption() const {
  return windowTitle().toStdString();
}

void frmMTOPTION::ApplyFormFont() {
  if (QTNMAIN::gPrjManager) app::SetFormFont(*QTNMAIN::gPrjManager, this, false);
}

void frmMTOPTION::SetButtonCaption(Button button, int32_t textNo, const std::string& picture) {
  QPushButton* b = button == kApplyButton ? cmdAPPLY : cmdCANCEL;
  if (!QTNMAIN::gPrjManager) return;
  // The caption stays beside the picture: the two buttons read as words.
  app::SetButtonCaption(*QTNMAIN::gPrjManager, b, textNo, picture, "");
  if (!b->icon().isNull()) b->setText(platform::ToQ(app::Text(textNo)));
}

controls::ComboPort& frmMTOPTION::List(int n) {
  return *lists_[static_cast<std::size_t>(n)];
}

void frmMTOPTION::SetLabelCaption(int n, const std::string& text) {
  lblCAPTION[static_cast<std::size_t>(n)]->setText(platform::ToQ(text));
}

void frmMTOPTION::SetLabelVisible(int n, bool visible) {
  lblCAPTION[static_cast<std::size_t>(n)]->setVisible(visible);
}

void frmMTOPTION::SetLabelEnabled(int n, bool enabled) {
  lblCAPTION[static_cast<std::size_t>(n)]->setEnabled(enabled);
}

void frmMTOPTION::ArrangeFor(bool linear) {
  // List n goes to (column, row); the linear lists 4 and 5 take the places
  // of the gear lists, the rotary print-name list the brake row.
  struct Place {
    int column;
    int row;
  };
  std::array<Place, kLists> places{{{0, 0}, {1, 0}, {2, 0}, {0, 1}, {1, 1}, {1, 1}, {2, 1}}};
  if (linear) {
    places[4] = {1, 0};
    places[5] = {2, 0};
  }
  for (int n = 0; n < kLists; ++n) {
    const auto i = static_cast<std::size_t>(n);
    const Place p = places[i];
    lblCAPTION[i]->setGeometry(kColumns[p.column], kRows[p.row], kWidths[p.column], kLabelHeight);
    lstOPTIONS[i]->setGeometry(kColumns[p.column], kRows[p.row] + kLabelHeight + 2,
                               kWidths[p.column], kListHeight);
  }
}

void frmMTOPTION::PlaceAtOwnerBottomRight() {
  if (QTNMAIN::gPrjManager && ownerForm) app::ShowMoveWindow(ownerForm, this, 2);
}

void frmMTOPTION::Unload() {
  done(QDialog::Accepted);
}

}  // namespace uiselect
