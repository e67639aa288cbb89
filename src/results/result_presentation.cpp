// The result presentation: its shared state and the amplifier line's wrapping.
#include "results/result_presentation.h"

namespace QTNMAIN {

int16_t gJudgeAny = 0;
int16_t gResultTextThreeLines = 0;
std::string gAmpNamePrefix;

void SplitResultText(const std::string& source, std::string& out) {
  gResultTextThreeLines = 0;
  const std::size_t blank = source.find(' ');
  if (blank == std::string::npos) {
    out = source;
    return;
  }
  // The blank ends the first line and starts the second one as well.
  const std::string head = source.substr(0, blank + 1);
  const std::string rest = source.substr(blank);
  const std::size_t orAt = rest.find("or");
  if (orAt == std::string::npos) {
    out = head + "\r\n" + rest;
    return;
  }
  out = head + "\r\n" + rest.substr(0, orAt + 2) + "\r\n" + rest.substr(orAt + 2);
  gResultTextThreeLines = -1;
}

}  // namespace QTNMAIN
