#include "data/catalog_links.h"

#include <utility>

namespace QTNMAIN {
int16_t gAmp100V = 0;
std::vector<bool> gSelectable(1, false);
int16_t gSelectDialogMotorMode = 0;
}  // namespace QTNMAIN

namespace catalog {
namespace {
CurrentRecordSource& Source() {
  static CurrentRecordSource source;
  return source;
}
}  // namespace

void InstallCurrentRecordSource(CurrentRecordSource source) {
  Source() = std::move(source);
}

int16_t CurrentTorqueUp() {
  return Source().torqueUp ? Source().torqueUp() : 0;
}

std::string CurrentAmpSeriesText() {
  return Source().ampSeriesText ? Source().ampSeriesText() : std::string();
}

}  // namespace catalog
