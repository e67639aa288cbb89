#include "tools/tool_services.h"

#include "app/prj_manager.h"
#include "services/globals.h"

namespace tools {

std::string DataPath() {
  return QTNMAIN::gPrjManager ? QTNMAIN::gPrjManager->DataPath() : QTNMAIN::gDataDir;
}

}  // namespace tools
