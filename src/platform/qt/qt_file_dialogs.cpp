/*
 * Runs open and save boxes on Qt's own file dialog, configured from a FileDialog and writing back
 * the chosen file and filter, with FilterIndex one-based on both sides.
 */
#include "platform/qt/qt_file_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>

#include "platform/qt/qt_user_interface.h"

namespace platform {
namespace {

bool Run(WindowRef owner, FileDialog& d, bool save) {
  QWidget* ownerWidget = ToWidget(owner);
  QFileDialog box(ownerWidget, ToQ(d.DialogTitle));
  box.setOption(QFileDialog::DontUseNativeDialog, true);
  box.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
  if (save)
    box.setFileMode(QFileDialog::AnyFile);
  else
    box.setFileMode((d.Flags & OFN_FILEMUSTEXIST) ? QFileDialog::ExistingFile
                                                  : QFileDialog::AnyFile);
  box.setOption(QFileDialog::DontConfirmOverwrite, !(d.Flags & OFN_OVERWRITEPROMPT));
  const QStringList filters = ToQtFilters(d.Filter);
  if (!filters.isEmpty()) {
    box.setNameFilters(filters);
    // FilterIndex is one-based, and an out-of-range value, including 0, selects the first filter:
    // with "A|*.a|B|*.b" and index 2, filters.at(1) is chosen.
    const int index = d.FilterIndex >= 1 && d.FilterIndex <= filters.size() ? d.FilterIndex - 1 : 0;
    box.selectNameFilter(filters.at(index));
  }
  if (!d.DefaultExt.empty()) box.setDefaultSuffix(ToQ(d.DefaultExt));
  const QFileInfo proposed(ToQ(d.FileName));
  // An explicit InitDir wins; otherwise an absolute proposed name supplies its folder, and only
  // its file name is put in the name box.
  if (!d.InitDir.empty())
    box.setDirectory(ToQ(d.InitDir));
  else if (!d.FileName.empty() && proposed.isAbsolute())
    box.setDirectory(proposed.absolutePath());
  if (!d.FileName.empty()) box.selectFile(proposed.fileName());

  OwnerCentring centring(ownerWidget);
  if (box.exec() != QDialog::Accepted) return false;
  const QStringList chosen = box.selectedFiles();
  if (chosen.isEmpty()) return false;
  d.FileName = chosen.front().toStdString();
  // A selected filter that is not in the list leaves FilterIndex unchanged.
  const int filterIndex = filters.indexOf(box.selectedNameFilter());
  if (filterIndex >= 0) d.FilterIndex = filterIndex + 1;
  return true;
}

}  // namespace

QStringList ToQtFilters(const std::string& filter) {
  const QStringList parts = ToQ(filter).split(QLatin1Char('|'));
  QStringList out;
  // Parts are taken in description/pattern pairs and an odd trailing part is dropped; a ";"
  // between patterns becomes the space Qt expects.
  for (int i = 0; i + 1 < parts.size(); i += 2) {
    QString patterns = parts.at(i + 1).trimmed();
    patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
    out << parts.at(i).trimmed() + QStringLiteral(" (") + patterns + QLatin1Char(')');
  }
  return out;
}

bool QtFileDialogs::ShowOpen(WindowRef owner, FileDialog& dialog) {
  return Run(owner, dialog, false);
}

bool QtFileDialogs::ShowSave(WindowRef owner, FileDialog& dialog) {
  return Run(owner, dialog, true);
}

}  // namespace platform
