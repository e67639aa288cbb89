/*
 * Keeps settings in two INI files read and written through QSettings: one for the machine-wide
 * root, one for the per-user root. Each path comes from an environment variable when it is set,
 * otherwise from a fixed default. Every call opens its file afresh, so nothing is cached between
 * calls and Flush has nothing to do. Backslash key paths become slash-separated INI keys, and
 * numbers are stored as signed decimal text.
 */
#include "platform/qt/qt_settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <QStandardPaths>

namespace platform {
namespace {

// A variable that is set but empty counts as unset, so the fallback is used.
QString EnvOr(const char* name, const QString& fallback) {
  QByteArray v = qgetenv(name);
  return v.isEmpty() ? fallback : QString::fromLocal8Bit(v);
}

// "Software\A\B" with value "X" becomes the INI key "Software/A/B/X".
QString IniKey(const std::string& key, const std::string& name) {
  QString k = QString::fromStdString(key);
  // Trailing separators are dropped, so "Software\A\" and "Software\A" with name "X" both give
  // "Software/A/X".
  k.replace('\\', '/');
  while (k.endsWith('/')) k.chop(1);
  return k + '/' + QString::fromStdString(name);
}

}  // namespace

// The per-user default sits under the desktop's generic configuration folder from QStandardPaths.
QtSettingsStore::QtSettingsStore()
    : QtSettingsStore(
          EnvOr("KALVE_MACHINE_SETTINGS", QStringLiteral("/etc/xdg/vantorelix/kalve402r.ini")),
          EnvOr("KALVE_USER_SETTINGS",
                QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
                    QStringLiteral("/vantorelix/kalve402r.ini"))) {}

QtSettingsStore::QtSettingsStore(QString machineFile, QString userFile)
    : machineFile_(std::move(machineFile)), userFile_(std::move(userFile)) {}

// Any root other than MachineWide maps to the per-user file.
QString QtSettingsStore::FileOf(SettingsRoot root) const {
  return root == SettingsRoot::MachineWide ? machineFile_ : userFile_;
}

std::optional<std::string> QtSettingsStore::ReadString(SettingsRoot root, const std::string& key,
                                                       const std::string& name) {
  QString file = FileOf(root);
  // A missing file reads as no value without a QSettings being made for it.
  if (!QFileInfo::exists(file)) return std::nullopt;
  QSettings s(file, QSettings::IniFormat);
  QVariant v = s.value(IniKey(key, name));
  // An invalid variant means the key is absent.
  if (!v.isValid()) return std::nullopt;
  return v.toString().toStdString();
}

std::optional<uint32_t> QtSettingsStore::ReadDword(SettingsRoot root, const std::string& key,
                                                   const std::string& name) {
  auto text = ReadString(root, key, name);
  if (!text) return std::nullopt;
  bool ok = false;
  // Trimmed, so " 42 " reads as 42; text such as "abc" fails the conversion and gives nullopt.
  qlonglong v = QString::fromStdString(*text).trimmed().toLongLong(&ok);
  // Both signed and unsigned 32-bit ranges are accepted, and negatives wrap on the cast: "-1"
  // reads as 4294967295.
  if (!ok || v < -2147483648LL || v > 4294967295LL) return std::nullopt;
  return static_cast<uint32_t>(v);
}

bool QtSettingsStore::WriteString(SettingsRoot root, const std::string& key,
                                  const std::string& name, const std::string& value) {
  // The machine-wide file is never written.
  if (root == SettingsRoot::MachineWide) return false;
  QFileInfo info(userFile_);
  // The user file's folder is made first, so a first write on a fresh account has somewhere to go.
  if (!QDir().mkpath(info.absolutePath())) return false;
  QSettings s(userFile_, QSettings::IniFormat);
  s.setValue(IniKey(key, name), QString::fromStdString(value));
  // sync writes the file now, so status reports this write's outcome.
  s.sync();
  return s.status() == QSettings::NoError;
}

bool QtSettingsStore::WriteDword(SettingsRoot root, const std::string& key, const std::string& name,
                                 uint32_t value) {
  // Stored as signed text: 4294967295 is written as "-1", which ReadDword turns back into
  // 4294967295.
  return WriteString(root, key, name, std::to_string(static_cast<int32_t>(value)));
}

// Each write has already synced its file.
void QtSettingsStore::Flush(SettingsRoot) {}

}  // namespace platform
