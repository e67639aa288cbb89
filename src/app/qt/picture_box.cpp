/*
 * Defines a QLabel that shows its picture at the top left. LoadPictureFile clears the box first,
 * then loads the named file into it through the runtime's path resolution.
 */
#include "app/qt/picture_box.h"

#include <QPixmap>

#include "runtime/files.h"
#include "services/file_ctrls.h"

namespace app {

PictureBox::PictureBox(QWidget* parent) : QLabel(parent) {
  setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

}  // namespace app

namespace FileCtrls {

bool LoadPictureFile(QWidget* target, const std::string& FileName) {
  auto* box = qobject_cast<app::PictureBox*>(target);
  if (!box) return false;
  box->clear();
  if (FileName.empty()) return true;
  if (!FileExists(FileName)) return false;
  QPixmap picture;
  if (!picture.load(QString::fromStdString(rt::ResolvePath(FileName)))) return false;
  box->setPixmap(picture);
  return true;
}

}  // namespace FileCtrls
