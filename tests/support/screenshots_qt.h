#pragma once
// Grabs of windows in named states, saved as PNG files into build/screenshots/
// for a reviewer to look at.
#include <QDir>
#include <QImage>
#include <QWidget>
#include <string>

namespace testing_support {

// Saves a picture that a test drew (a printed page, say) the same way.
inline bool SaveImage(const QImage& image, const std::string& name) {
  QDir().mkpath(QStringLiteral(KALVE_SCREENSHOTS));
  return image.save(QStringLiteral(KALVE_SCREENSHOTS "/") + QString::fromStdString(name) +
                    QStringLiteral(".png"));
}

inline bool SaveGrab(QWidget& window, const std::string& name) {
  return SaveImage(window.grab().toImage(), name);
}

}  // namespace testing_support
