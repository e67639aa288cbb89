#pragma once
// Grabs of windows in named states, saved as PNG files into build/screenshots/
// for a reviewer to look at.
#include <QDir>
#include <QImage>
#include <QWidget>
#include <string>

namespace testing_support {

// Where grabs go: build/screenshots/, or the folder of a run of its own (the
// window tests on a comma desktop keep theirs apart).
inline QString ScreenshotDir() {
  const QByteArray own = qgetenv("KALVE_SCREENSHOT_DIR");
  return own.isEmpty() ? QStringLiteral(KALVE_SCREENSHOTS) : QString::fromLocal8Bit(own);
}

// Saves a picture that a test drew (a printed page, say) the same way.
inline bool SaveImage(const QImage& image, const std::string& name) {
  QDir().mkpath(ScreenshotDir());
  return image.save(ScreenshotDir() + QStringLiteral("/") + QString::fromStdString(name) +
                    QStringLiteral(".png"));
}

inline bool SaveGrab(QWidget& window, const std::string& name) {
  return SaveImage(window.grab().toImage(), name);
}

}  // namespace testing_support
