// SVG files that the rasteriser finds hard, made from a few numbers, and some ordinary ones. What
// the cost check lets through must draw within the time that its estimate allows, for both.
#pragma once

#include <span>
#include <string>
#include <vector>

namespace rivelane {

struct CostlySvg {
  std::string file;
  int side = 0;  // Of the square picture that it is drawn to, in pixels.
};

// One of the hard kinds, chosen and shaped by `numbers`: edges that cross many others, strokes
// with dashes, joins and ends, curves, turned and stretched. Numbers that are missing count as 0.
CostlySvg MakeCostlySvg(std::span<const std::uint8_t> numbers);

// How many kinds MakeCostlySvg has; its first number chooses among them.
int CostlySvgKinds();

// Icons, a dotted ring, a bar chart, polygons and circles, as a 2048-pixel picture.
std::vector<CostlySvg> OrdinarySvgs();

}  // namespace rivelane
