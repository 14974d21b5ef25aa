// What drawing an SVG costs, reckoned from the file before it is drawn. The rasteriser's time
// grows with the edges that it makes of the shapes, with the rows that each edge crosses, with the
// passes that it makes to keep crossing edges in order and with the pixels that it paints, and a
// file of a few kilobytes can ask for billions of steps: dashes a hair long on long lines, round
// joins on a stroke a million pixels wide, curves flung far outside the picture, flat edges across
// thousands of steep ones.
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

// What one SVG may cost to draw: about kSecondsAtMaxSvgDrawingCost on a desktop computer. Each of
// our own sprites stays within it drawn 1,500 pixels across.
inline constexpr double kMaxSvgDrawingCost = 2e9;
inline constexpr double kSecondsAtMaxSvgDrawingCost = 0.3;

// An upper bound on the work of drawing `svg`, as SvgAsDrawn wrote it, at `width` by `height`
// pixels: in units of about a sixth of a nanosecond of a desktop computer's time, so that
// kMaxSvgDrawingCost takes kSecondsAtMaxSvgDrawingCost. Throws FormatError if it is not
// well-formed.
double SvgDrawingCost(std::string_view svg, int width, int height);

}  // namespace rivelane
