#pragma once
// Grabs of windows in named states, saved as PNG files into build/screenshots/
// for a reviewer to look at.
#include <QDir>
#include <QWidget>
#include <string>

namespace testing_support {

inline bool SaveGrab(QWidget& window, const std::string& name) {
  QDir().mkpath(QStringLiteral(KALVE_SCREENSHOTS));
  return window.grab().save(QStringLiteral(KALVE_SCREENSHOTS "/") + QString::fromStdString(name) +
                            QStringLiteral(".png"));
}

}  // namespace testing_support
