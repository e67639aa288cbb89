#pragma once
// A picture box: a window area that shows one picture file at its own size,
// and the loading routine that leaves the picture cleared when the file is
// missing.
#include <QLabel>
#include <string>

namespace app {

class PictureBox final : public QLabel {
  Q_OBJECT
 public:
  explicit PictureBox(QWidget* parent = nullptr);
};

}  // namespace app

namespace FileCtrls {

// Loads a picture file into a picture box (a form shows its picture through
// one). An empty name clears the picture and gives True; a missing or
// unreadable file clears it and gives False; any other target gives False
// and is left alone.
bool LoadPictureFile(QWidget* target, const std::string& FileName);

}  // namespace FileCtrls
