#pragma once
// Window tests save what they show into build/screenshots/ for a reviewer to
// look at.
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QString>

namespace testing_support {

inline QString ScreenshotPath(const QString& name) {
  QDir().mkpath(QStringLiteral(KALVE_SCREENSHOTS));
  return QStringLiteral(KALVE_SCREENSHOTS) + QLatin1Char('/') + name + QStringLiteral(".png");
}

inline bool SaveScreenshot(const QPixmap& grab, const QString& name) {
  return grab.save(ScreenshotPath(name));
}

inline bool SaveScreenshot(const QImage& image, const QString& name) {
  return image.save(ScreenshotPath(name));
}

}  // namespace testing_support
