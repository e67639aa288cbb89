#pragma once
// The status line of a modal window: while its window is shown it takes
// every status-bar text, so a refusal is seen where the user is looking.
#include <QLabel>

#include "services/main_window_port.h"

namespace app {

class StatusLine : public QLabel, public StatusLinePort {
 public:
  explicit StatusLine(QWidget* parent = nullptr);
  ~StatusLine() override;

  void ShowStatusLine(const std::string& text, rt::Colour bkColor, rt::Colour frColor) override;

 protected:
  void showEvent(QShowEvent* e) override;
  void hideEvent(QHideEvent* e) override;
};

}  // namespace app
