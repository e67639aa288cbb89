#pragma once
// What the tools take from the project manager: its texts and its data
// folder, and nothing while there is none (tests of single rules).
#include <cstdint>
#include <string>

#include "services/lang_texts.h"

namespace tools {

// Language text n, or "" when it is missing or no project manager exists.
using app::Text;
// The data folder, ending in "/".
std::string DataPath();

}  // namespace tools
