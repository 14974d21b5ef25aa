// What drawing an SVG costs, reckoned from the file before it is drawn. The rasteriser's time
// grows with the edges that it makes of the shapes and with the rows that each edge crosses, and a
// file of a few kilobytes can ask for billions: dashes a hair long on long lines, round joins on a
// stroke a million pixels wide, curves flung far outside the picture.
#pragma once

#include <string_view>

namespace rivelane {

// In edges times the pixel rows that they cross, as an upper bound, when the file is drawn at
// `width` by `height` pixels. Throws FormatError if it is not well-formed.
double SvgDrawingCost(std::string_view svg, int width, int height);

}  // namespace rivelane
