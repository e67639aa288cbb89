#pragma once
// What the core needs of the main window. The window implements it; tests
// install a fake. Every member has a neutral default so that a fake overrides
// only what its test looks at.
#include <string>

namespace app {

class MainWindowPort {
 public:
  virtual ~MainWindowPort() = default;
  // Caption of result label `index` (0 to 24).
  virtual std::string ResultLabelCaption(int /*index*/) const { return {}; }
};

// The installed main window, or nullptr while there is none.
MainWindowPort* MainWindow();
void InstallMainWindow(MainWindowPort* window);

// Anything with a caption the core may set (a menu entry, a label).
class CaptionTarget {
 public:
  virtual ~CaptionTarget() = default;
  virtual std::string Caption() const = 0;
  virtual void SetCaption(const std::string& caption) = 0;
};

}  // namespace app
