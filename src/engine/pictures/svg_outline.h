// The outlines of an SVG's shapes as the rasteriser makes them: lines, cubic curves and arcs
// turned into cubic curves, in a shape's own units, and the transforms that place them.
#pragma once

#include <algorithm>
#include <array>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace pugi {
class xml_node;
}

namespace rivelane {

using Point = glm::dvec2;

// Corners at the least and the most of both coordinates.
struct Box {
  Point low;
  Point high;

  double Extent() const { return std::max(high.x - low.x, high.y - low.y); }
  Box With(const Box& other) const {
    return {glm::min(low, other.low), glm::max(high, other.high)};
  }
};

// A cubic curve by its ends and controls; a line has its controls at its ends.
using Cubic = std::array<Point, 4>;

// A command of path data, or a side or corner of a basic shape, with what its cost is reckoned
// from.
struct Segment {
  bool curved = false;
  Box box;            // Of the points that shape it.
  double length = 0;  // Of the line through those points, which is at least the segment's own.
  std::vector<Cubic> shape;  // Where it runs.
  bool stroked = true;       // Unless it only closes a figure for its fill.
  bool arc = false;          // Which the rasteriser takes longer to take in.
};

// The point at `t`, from 0 to 1, along `curve`.
Point At(const Cubic& curve, double t);

// The numbers in `text`, however they are run together ("1.5.5-2" is 1.5, .5 and -2).
std::vector<double> Numbers(std::string_view text);

// The lengths in `text`, numbers as Numbers reads them, each in pixels by the unit after it.
std::vector<double> Lengths(std::string_view text, bool with_units = true);

// The first length of an attribute, or `otherwise`.
double Attribute(const pugi::xml_node& node, const char* name, double otherwise = 0);

// The outline of a basic shape, or of a path, as the rasteriser draws it; none for other elements.
std::vector<Segment> ShapeSegments(const pugi::xml_node& node);

// A transform list as one matrix, with the first transform outermost.
glm::dmat3 Transform(std::string_view transform);

}  // namespace rivelane
