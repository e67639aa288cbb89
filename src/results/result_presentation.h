#pragma once
// The result presentation (filling the result panel after a run): its shared
// state and the wrapping of the amplifier line.
#include <cstdint>
#include <string>

namespace QTNMAIN {

// 1 when the last presentation of a result found a judgement flag set.
extern int16_t gJudgeAny;
// -1 when the amplifier line of the result panel was split into three lines.
extern int16_t gResultTextThreeLines;
// The text put in parentheses after an amplifier of another variant.
extern std::string gAmpNamePrefix;

// The amplifier line as the result panel shows it: unchanged without a blank;
// otherwise broken (CR LF) before its first blank, the second line starting
// with that blank again, and broken once more after the first "or" of the
// second line. Sets gResultTextThreeLines (-1 three lines, else 0).
void SplitResultText(const std::string& source, std::string& out);

}  // namespace QTNMAIN
