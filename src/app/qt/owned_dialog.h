#pragma once
// The common ground of the program's modal dialogs: the opener (`ownerForm`),
// a fixed size, no Qt default-button magic, Enter on a focused button pressing
// it, and an activation hook that runs before the dialog is first seen as well
// as on every later activation.
#include <QDialog>
#include <QPointer>

namespace app {

class OwnedDialog : public QDialog {
  Q_OBJECT
 public:
  explicit OwnedDialog(QWidget* parent = nullptr);

  QPointer<QWidget> ownerForm;

 protected:
  // Called when the dialog is shown and each time it is activated.
  virtual void Activated() {}
  // Centres the dialog over its owner, kept on the screen.
  void PlaceOverOwner();
  // Fixes the size at the design area in twips, or what the layout needs.
  void FixSize(int widthTwips, int heightTwips);
  bool event(QEvent* e) override;
  void keyPressEvent(QKeyEvent* event) override;
};

}  // namespace app
