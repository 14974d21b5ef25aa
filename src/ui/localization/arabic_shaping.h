// Arabic for a text component that knows only left to right.
#pragma once

#include <string>
#include <string_view>

namespace rivelane {

// Whether any character is of Unicode's Arabic block.
bool HasArabic(std::string_view text);

// Joins the letters, leaves out the diacritics and puts each line into display order; the lines
// keep their own order, and digits stay Western. A rich-text tag moves like one character, so a
// closing tag may come to stand before its opening one. The text ends where a component's would.
std::string ShapeArabic(std::string_view text);

}  // namespace rivelane
