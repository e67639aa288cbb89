#pragma once
// Open and save boxes over Qt's own file dialog (not the desktop's native
// one, which cannot be placed over its owner nor driven by the tests).
#include <QStringList>
#include <string>

#include "platform/file_dialogs.h"

namespace platform {

// "Desc|*.KDF|All|*.*" as Qt's filter list: "Desc (*.KDF)", "All (*.*)".
QStringList ToQtFilters(const std::string& filter);

class QtFileDialogs final : public FileDialogs {
 public:
  bool ShowOpen(WindowRef owner, FileDialog& dialog) override;
  bool ShowSave(WindowRef owner, FileDialog& dialog) override;
};

}  // namespace platform
