/*
 * Shows a splash window with a picture from the data folder for a set time. The window starts just
 * past the primary screen's bottom-right corner. Only when the picture file exists is it sized to
 * 500 by 320, centred and the timer started. mTimeUp marks the end: timer expiry, a double-click,
 * or at once when there is no picture. WaitUntilTimeUp runs the event loop until then.
 */
#include "app/qt/splash_form.h"

#include <QCoreApplication>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

#include "app/prj_manager.h"
#include "app/qt/prj_widgets.h"
#include "services/file_ctrls.h"
#include "services/globals.h"

namespace app {

frmINITS::frmINITS(int showTimeMs)
    : QWidget(nullptr, Qt::SplashScreen | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint) {
  setObjectName(QStringLiteral("frmINITS"));
  mTimeUp = false;
  timSHOWTIME.setSingleShot(true);
  // A coarse timer may fire a little early; the splash stays its whole time.
  timSHOWTIME.setTimerType(Qt::PreciseTimer);
  timSHOWTIME.setInterval(showTimeMs);
  connect(&timSHOWTIME, &QTimer::timeout, this, &frmINITS::TimeUp);
  const QRect screen = QGuiApplication::primaryScreen()
                           ? QGuiApplication::primaryScreen()->geometry()
                           : QRect(0, 0, 800, 600);
  // This keeps the window off screen until it is centred.
  move(screen.right() + 1, screen.bottom() + 1);

  CPrjManager* m = QTNMAIN::gPrjManager;
  if (m) app::SetFormFont(*m, this, false);
  setWindowTitle(QString());
  const std::string path = (m ? m->DataPath() : QTNMAIN::gDataDir) + "KALVE40.BMP";
  picture = new PictureBox(this);
  auto* layout = new QVBoxLayout(this);
  layout->setContentsMargins(0, 0, 0, 0);
  layout->addWidget(picture);
  if (!FileCtrls::FileExists(path)) {
    // With no picture, the time is up at once, so WaitUntilTimeUp returns immediately.
    mTimeUp = true;
    return;
  }
  hasPicture_ = true;
  FileCtrls::LoadPictureFile(picture, path);
  picture->setScaledContents(true);
  setFixedSize(500, 320);
  move(screen.x() + (screen.width() - width()) / 2, screen.y() + (screen.height() - height()) / 2);
  timSHOWTIME.start();
}

void frmINITS::TimeUp() {
  timSHOWTIME.stop();
  mTimeUp = true;
}

void frmINITS::mouseDoubleClickEvent(QMouseEvent*) {
  TimeUp();
}

// WaitForMoreEvents sleeps until an event arrives; the timer's timeout or a double-click ends the
// loop.
void frmINITS::WaitUntilTimeUp() {
  while (!mTimeUp) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace app
