/*
 * Gives the tools their data folder: the project's, or the global one when no project exists.
 */
#include "tools/tool_services.h"

#include "services/globals.h"
#include "services/project.h"

namespace tools {

std::string DataPath() {
  return app::Project() ? app::Project()->DataPath() : QTNMAIN::gDataDir;
}

}  // namespace tools
