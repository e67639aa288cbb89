/*
 * Hands files and web addresses to the desktop's default viewers, reports the writable documents
 * folder and today's short date in the system locale, and sets the runtime's decimal separator
 * from that locale.
 */
#include "platform/qt/qt_desktop.h"

#include <QDate>
#include <QDesktopServices>
#include <QLocale>
#include <QStandardPaths>
#include <QUrl>

#include "runtime/number_text.h"

namespace platform {

bool QtDesktop::OpenFile(const std::string& path) {
  return QDesktopServices::openUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
}

bool QtDesktop::OpenUrl(const std::string& url) {
  const QUrl address(QString::fromStdString(url), QUrl::StrictMode);
  const QString scheme = address.scheme().toLower();
  if (!address.isValid() || address.host().isEmpty() ||
      (scheme != QLatin1String("http") && scheme != QLatin1String("https")))
    return false;
  return QDesktopServices::openUrl(address);
}

std::string QtDesktop::DocumentsFolder() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
  if (folder.isEmpty()) return {};
  // The trailing slash lets callers append a file name directly.
  if (!folder.endsWith(QLatin1Char('/'))) folder += QLatin1Char('/');
  return folder.toStdString();
}

std::string QtDesktop::ShortDate() {
  return QLocale::system().toString(QDate::currentDate(), QLocale::ShortFormat).toStdString();
}

void TakeDesktopDecimalSeparator() {
  rt::SetDecimalSeparator(
      rt::DesktopDecimalSeparator(QLocale::system().decimalPoint().toStdString()));
}

}  // namespace platform
