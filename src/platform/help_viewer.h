#pragma once
// The program's help window: pages of HTML from the data folder, with links
// between them.
#include <string>

#include "platform/message_box.h"

namespace platform {

class HelpViewer {
 public:
  virtual ~HelpViewer() = default;
  // Shows the help window over `owner` on the page at `path` (a file of the
  // help folder); False when no page could be shown.
  virtual bool ShowPage(WindowRef owner, const std::string& path) = 0;
};

// The service in use; until one is installed no help is shown.
HelpViewer& Help();
void InstallHelpViewer(HelpViewer* viewer);

}  // namespace platform
