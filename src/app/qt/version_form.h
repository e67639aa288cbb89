#pragma once
// The version box: model number, document number, data version and the
// licensed user.
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <array>

#include "app/qt/owned_dialog.h"

namespace app {

class VersionForm final : public OwnedDialog {
  Q_OBJECT
 public:
  explicit VersionForm(QWidget* parent = nullptr);

  bool mFirstActivate = true;
  std::array<QLabel*, 10> lblCAPS{};
  std::array<QLabel*, 5> lblVALUE{};
  QFrame* pnlUSRINFO = nullptr;
  QPushButton* btnCLOSE = nullptr;

 protected:
  void Activated() override;
};

}  // namespace app
