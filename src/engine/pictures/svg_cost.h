// What drawing an SVG costs, reckoned from the file before it is drawn. The rasteriser's time
// grows with the edges that it makes of the shapes and with the rows that each edge crosses, and a
// file of a few kilobytes can ask for billions: dashes a hair long on long lines, round joins on a
// stroke a million pixels wide, curves flung far outside the picture.
#pragma once

#include <string>
#include <string_view>

namespace rivelane {

// The file written anew as it is to be drawn and costed: its elements and their attributes alone,
// each set once, without character references or anything that the rasteriser would read as
// markup. The rasteriser reads a file its own way (a tag ends at the first '>', references stay
// as they are), and this is what it reads as the XML reader does. Throws FormatError if the file
// is not well-formed or its root is not an svg element.
std::string SvgAsDrawn(std::string_view svg);

// In edges times the pixel rows that they cross, as an upper bound, when `svg` as SvgAsDrawn wrote
// it is drawn at `width` by `height` pixels. Throws FormatError if it is not well-formed.
double SvgDrawingCost(std::string_view svg, int width, int height);

}  // namespace rivelane
