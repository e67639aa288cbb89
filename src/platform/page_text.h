#pragma once
// The lines of a printed text: the program's texts break lines with CR LF, a
// lone CR or a lone LF, and each of them ends one line.
#include <string>
#include <vector>

namespace platform {

std::vector<std::string> PageTextLines(const std::string& text);

}  // namespace platform
