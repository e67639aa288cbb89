#include "tools/tool_services.h"

#include "app/globals.h"
#include "app/prj_manager.h"

namespace tools {

std::string Text(int32_t n) {
  return QTNMAIN::gPrjManager ? QTNMAIN::gPrjManager->Langs(n) : std::string();
}

std::string DataPath() {
  return QTNMAIN::gPrjManager ? QTNMAIN::gPrjManager->DataPath() : QTNMAIN::gDataDir;
}

}  // namespace tools
