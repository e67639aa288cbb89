#pragma once
// The Qt side of the user-interface services: message boxes centred on their
// owner, the busy cursor, the beep, colours and the status-bar text.
#include <QColor>
#include <QObject>
#include <QPointer>
#include <QString>
#include <string>

#include "platform/message_box.h"
#include "runtime/colour.h"

class QLabel;
class QWidget;

namespace platform {

// An owner as the core passes it is a QWidget (or nullptr).
inline QWidget* ToWidget(WindowRef ref) {
  return reinterpret_cast<QWidget*>(ref);
}
inline WindowRef ToRef(QWidget* widget) {
  return reinterpret_cast<WindowRef>(widget);
}
inline QString ToQ(const std::string& s) {
  return QString::fromStdString(s);
}
// Line breaks of the program's texts (CR, CR LF) as Qt writes them.
QString ToQText(const std::string& s);

// A colour number as Qt draws it; system colours come from the desktop's palette.
QColor ToQColor(rt::Colour colour);

// Shows a status text (after one leading blank) in the given colours and
// repaints the label at once, so that a long run shows it.
void ShowStatusText(QLabel* bar, const std::string& text, rt::Colour back, rt::Colour fore);

// While it lives, every window of the program that is shown or activated
// (other than the owner itself) is centred on the owner and kept on the
// owner's screen: the box or dialog, and anything it opens in turn.
class OwnerCentring final : public QObject {
 public:
  explicit OwnerCentring(QWidget* owner);
  ~OwnerCentring() override;
  OwnerCentring(const OwnerCentring&) = delete;
  OwnerCentring& operator=(const OwnerCentring&) = delete;

  // Moves one window to its place over the owner.
  void Centre(QWidget* window) const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  QPointer<QWidget> owner_;
};

class QtUserInterface final : public UserInterface {
 public:
  int ShowMessage(WindowRef owner, const std::string& text, int32_t style,
                  const std::string& title) override;
  int ShowPlainMessage(const std::string& text, int32_t style, const std::string& title) override;
  std::string WindowCaption(WindowRef window) override;
  void SetBusyCursor(bool busy) override;
  void Beep() override;

 private:
  bool busy_ = false;
};

}  // namespace platform
