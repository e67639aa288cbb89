#pragma once
// The head of a tool's printed page (the density list, the coupling table),
// as the program's other printouts carry it: the title at the left, today's
// date and the page number at the right.
#include <string>

#include "platform/page_canvas.h"

namespace tools {

// Draws the head in the canvas's current font on the line at `top`, from
// `left` to `right`; gives the y of the line after it and an empty line.
double DrawPageHead(platform::PageCanvas& page, const std::string& title, int pageNo, double left,
                    double right, double top);

}  // namespace tools
