#pragma once
// The selection result copied to the clipboard as an XML document: the
// amplifier model, the motor text and the regenerative option text are broken
// into their parts (series, capacity, type and option codes), which fill the
// nodes that an XML template of the data folder lists.
#include <array>
#include <string>

namespace QTNMAIN {

using AmpParts = std::array<std::string, 4>;
using MotorParts = std::array<std::string, 9>;
using OptionParts = std::array<std::string, 3>;

// The most values a document receives (4 amplifier, 9 motor, 3 option parts).
inline constexpr int kXmlValueCount = 16;

// The amplifier model: series, capacity, type, voltage digit. False when the
// model has no second "-" to cut the series at.
bool ParseAmpModel(const std::string& model, AmpParts& parts);
// A rotary motor: series, capacity, speed code, voltage, brake, gear kind,
// gear ratio, gear note, torque-up; the series and options of the current
// record. False when the text is shorter than the suffix its options give.
bool ParseRotaryMotModel(const std::string& motor, MotorParts& parts);
// A linear servo motor: series, parts 1 to 4 of the model, cooling (parts 6 to
// 8 stay empty). False when the model has no second "-" after its series.
bool ParseLinearMotModel(const std::string& motor, MotorParts& parts);
// A direct-drive motor: series, capacity, voltage, speed (the rest empty).
void ParseDDMotModel(const std::string& motor, MotorParts& parts);
// The regenerative option: family, model, set; "None" three times for an
// option of neither family.
void ParseRegenOption(const std::string& option, OptionParts& parts);

// The amplifier line of a result ("QS-V8-10A [QS-ZC30]") as the copy takes
// it: the model up to the first blank, and the rest without its brackets.
void SplitAmpResultName(const std::string& amp, std::string& model, std::string& option);

// The template that the current mechanism kind and the motor text choose.
std::string ResultXmlTemplate(const std::string& motor);

// Fills the template with the parts of the three texts and puts the document
// on the clipboard. A template that is missing or damaged, or a text the
// parsers cannot cut, shows a box naming the template and leaves the
// clipboard as it was.
void CopyResultXml(const std::string& model, const std::string& motor, const std::string& option);

}  // namespace QTNMAIN
