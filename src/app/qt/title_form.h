#pragma once
// The editor of a machine record's title.
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <array>
#include <string>

#include "app/qt/owned_dialog.h"
#include "app/small_dialogs.h"

namespace app {

class frmTITL final : public OwnedDialog {
  Q_OBJECT
 public:
  explicit frmTITL(QWidget* parent = nullptr);

  // 0 when the text may be a title, 1 when it holds a double quote.
  int DataChk(const std::string& text) { return TitleEditor::DataChk(text); }

  TitleEditor logic;  // strTitle, resultNewTitle
  bool mFirstActivate = true;
  std::array<QLabel*, 2> lblCAPS{};
  QLabel* lblTITLE = nullptr;
  QLineEdit* txtTITLE = nullptr;
  std::array<QPushButton*, 2> cmdBUTTON{};
  QLabel* Label1 = nullptr;

 protected:
  void Activated() override;

 private:
  void OkClicked();
};

}  // namespace app
