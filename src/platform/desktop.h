#pragma once
// What the program asks of the desktop: documents and web pages opened in the
// user's own viewers, the user's documents folder and today's date as the
// user writes it.
#include <string>

namespace platform {

class Desktop {
 public:
  virtual ~Desktop() = default;
  // Opens a local file in the viewer the desktop associates with it; False
  // when there is none or it refused.
  virtual bool OpenFile(const std::string& path) = 0;
  // Opens a web address in the user's browser; False when that failed.
  virtual bool OpenUrl(const std::string& url) = 0;
  // The user's documents folder, ending in "/"; empty when unknown.
  virtual std::string DocumentsFolder() = 0;
  // Today's date in the user's short date form. Without a desktop: the C
  // library's date of the user's locale.
  virtual std::string ShortDate();
};

// The service in use; until one is installed nothing opens.
Desktop& DesktopServices();
void InstallDesktop(Desktop* desktop);

}  // namespace platform
