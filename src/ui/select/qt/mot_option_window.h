#pragma once
// The motor option dialog: seven drop-down lists with their captions, Apply
// and Cancel. Its rules are MotOptionForm's; the lists forward the user's
// choices there.
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <memory>

#include "app/qt/owned_dialog.h"
#include "app/qt/status_line.h"
#include "app/qt/control_adapters.h"
#include "ui/select/mot_option_form.h"

namespace uiselect {

class frmMTOPTION final : public app::OwnedDialog, public MotOptionView {
  Q_OBJECT
 public:
  explicit frmMTOPTION(QWidget* parent = nullptr);
  ~frmMTOPTION() override;

  std::array<QComboBox*, kLists> lstOPTIONS{};
  std::array<QLabel*, kLists> lblCAPTION{};
  QPushButton* cmdAPPLY = nullptr;
  QPushButton* cmdCANCEL = nullptr;
  // Shows what the main window's status bar shows while the dialog covers it.
  app::StatusLine* statusLine = nullptr;

 private:
  std::array<std::unique_ptr<uiqt::ComboBoxControl>, kLists> lists_;

 public:
  MotOptionForm logic;

  // MotOptionView
  platform::WindowRef Window() override;
  void SetCaption(const std::string& text) override;
  std::string Caption() const override;
  void ApplyFormFont() override;
  void SetButtonCaption(Button button, int32_t textNo, const std::string& picture) override;
  controls::ComboPort& List(int n) override;
  void SetLabelCaption(int n, const std::string& text) override;
  void SetLabelVisible(int n, bool visible) override;
  void SetLabelEnabled(int n, bool enabled) override;
  void ArrangeFor(bool linear) override;
  void PlaceAtOwnerBottomRight() override;
  void Unload() override;

 protected:
  void Activated() override;
  void done(int result) override;
};

}  // namespace uiselect
