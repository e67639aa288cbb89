#pragma once
// The splash window shown while the program starts. It may close once its
// timer has fired or it was double-clicked; without its picture it is not
// shown and does not hold up the start.
#include <QTimer>
#include <QWidget>

#include "app/qt/picture_box.h"

namespace app {

class frmINITS final : public QWidget {
  Q_OBJECT
 public:
  static constexpr int kShowTime = 5000;
  explicit frmINITS(int showTimeMs = kShowTime);

  // Lets window events run until the splash may close.
  void WaitUntilTimeUp();

  bool mTimeUp = false;
  bool HasPicture() const { return hasPicture_; }
  QTimer timSHOWTIME;
  PictureBox* picture = nullptr;

 protected:
  void mouseDoubleClickEvent(QMouseEvent* event) override;

 private:
  void TimeUp();
  bool hasPicture_ = false;
};

}  // namespace app
