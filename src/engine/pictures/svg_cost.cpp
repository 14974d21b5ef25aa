#include "engine/pictures/svg_cost.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <numbers>
#include <string>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <pugixml.hpp>

#include "base/errors.h"
#include "base/strings.h"

namespace rivelane {
namespace {

// The rasteriser cuts a curve in halves until each piece is within half a pixel of a line, at
// most ten times over.
constexpr double kMaxCurvePieces = 1'024;
// However small a shape, the rasteriser clears and walks every row of the picture for it: in the
// time of one edge crossing a row, about this many pixels of a row.
constexpr double kClearedPixelsPerEdge = 10;
// And it paints the rows of the shape's box: a pixel, in the time of about this many edges.
constexpr double kEdgesPerPaintedPixel = 20;
// What the rasteriser makes of a corner, an end or a dash that is neither round nor in a curve.
constexpr double kCornerEdges = 3;

// What a shape inherits from the groups around it. Lengths are in the shape's own units.
struct Style {
  double pixels_per_unit = 1;
  bool filled = true;
  bool stroked = false;
  double stroke_width = 1;
  double dash_period = 0;  // None.
  bool round_joins = false;
  bool round_ends = false;
};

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

struct Segment {
  bool curved = false;
  Box box;            // Of the points that shape it.
  double length = 0;  // Of the line through those points, which is at least the segment's own.
};

// The numbers in `text`, however they are run together ("1.5.5-2" is 1.5, .5 and -2).
std::vector<double> Numbers(std::string_view text) {
  std::vector<double> numbers;
  const std::string copy(text);
  for (const char* at = copy.c_str(); *at;) {
    char* end = nullptr;
    const double number = std::strtod(at, &end);
    if (end == at) {
      ++at;
      continue;
    }
    numbers.push_back(std::isfinite(number) ? number : 1e30);
    at = end;
  }
  return numbers;
}

Box BoxOf(std::initializer_list<Point> points) {
  Box box{*points.begin(), *points.begin()};
  for (const Point point : points) box = box.With({point, point});
  return box;
}

double LengthThrough(std::initializer_list<Point> points) {
  double length = 0;
  for (auto point = points.begin() + 1; point != points.end(); ++point) {
    length += glm::distance(*(point - 1), *point);
  }
  return length;
}

// How many numbers each command of path data takes, and whether it draws a curve.
struct Command {
  char name;
  int arguments;
  bool curved;
};
constexpr std::array kCommands = {
    Command{'M', 2, false}, Command{'L', 2, false}, Command{'H', 1, false}, Command{'V', 1, false},
    Command{'C', 6, true},  Command{'S', 4, true},  Command{'Q', 4, true},  Command{'T', 2, true},
    Command{'A', 7, true},  Command{'Z', 0, false},
};

std::vector<Segment> PathSegments(std::string_view data) {
  std::vector<Segment> segments;
  Point at{0, 0};
  Point start{0, 0};
  std::size_t index = 0;
  while (index < data.size()) {
    const char letter = data[index];
    const auto command = std::ranges::find(
        kCommands, std::toupper(static_cast<unsigned char>(letter)), &Command::name);
    if (command == kCommands.end()) {
      ++index;
      continue;
    }
    std::size_t end = data.find_first_of("MmLlHhVvCcSsQqTtAaZz", index + 1);
    if (end == std::string_view::npos) end = data.size();
    const std::vector<double> numbers = Numbers(data.substr(index + 1, end - index - 1));
    index = end;
    const bool relative = std::islower(static_cast<unsigned char>(letter)) != 0;
    if (command->arguments == 0) {
      segments.push_back({false, BoxOf({at, start}), glm::distance(at, start)});
      at = start;
      continue;
    }
    for (std::size_t first = 0; first + command->arguments <= numbers.size();
         first += command->arguments) {
      const auto point = [&](std::size_t x, std::size_t y) {
        const Point given(numbers[first + x], numbers[first + y]);
        return relative ? at + given : given;
      };
      Point to = at;
      Segment segment{command->curved};
      switch (command->name) {
        case 'H': to.x = numbers[first] + (relative ? at.x : 0); break;
        case 'V': to.y = numbers[first] + (relative ? at.y : 0); break;
        case 'A': {
          to = point(5, 6);
          const double radius = std::max(std::abs(numbers[first]), std::abs(numbers[first + 1]));
          // The arc lies within its radius of both ends, or is a half circle between them.
          const Point reach(std::max(radius, glm::distance(at, to)));
          segment.box = BoxOf({at - reach, at + reach, to - reach, to + reach});
          segment.length = std::numbers::pi * reach.x;
          break;
        }
        default: to = point(command->arguments - 2, command->arguments - 1);
      }
      if (command->name != 'A') {
        const Point first_control = command->arguments >= 4 ? point(0, 1) : at;
        const Point second_control = command->arguments >= 6 ? point(2, 3) : first_control;
        segment.box = BoxOf({at, first_control, second_control, to});
        segment.length = LengthThrough({at, first_control, second_control, to});
      }
      if (command->name != 'M' || first > 0) segments.push_back(segment);
      if (command->name == 'M' && first == 0) start = to;
      at = to;
    }
  }
  return segments;
}

double Attribute(const pugi::xml_node& node, const char* name, double otherwise = 0) {
  const std::vector<double> numbers = Numbers(node.attribute(name).value());
  return numbers.empty() ? otherwise : numbers.front();
}

// The outline of a basic shape, as the rasteriser draws it.
std::vector<Segment> ShapeSegments(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  if (name == "path") return PathSegments(node.attribute("d").value());
  if (name == "polyline" || name == "polygon") {
    std::string data = "M";
    data += node.attribute("points").value();
    return PathSegments(data);
  }
  const auto ring = [](Point centre, Point radius) {
    const Box box{centre - radius, centre + radius};
    const double length = std::numbers::pi * (radius.x + radius.y);
    return std::vector<Segment>(4, Segment{true, box, length / 4});
  };
  const auto length = [&](const char* attribute) { return Attribute(node, attribute); };
  const auto point = [](double x, double y) { return Point(x, y); };
  if (name == "circle") {
    return ring(point(length("cx"), length("cy")), Point(std::abs(length("r"))));
  }
  if (name == "ellipse") {
    return ring(point(length("cx"), length("cy")), glm::abs(point(length("rx"), length("ry"))));
  }
  if (name == "line") {
    const Point from = point(length("x1"), length("y1"));
    const Point to = point(length("x2"), length("y2"));
    return {{false, BoxOf({from, to}), glm::distance(from, to)}};
  }
  if (name == "rect") {
    const Point corner = point(length("x"), length("y"));
    const Point size = glm::abs(point(length("width"), length("height")));
    const Box box{corner, corner + size};
    const bool rounded = length("rx") != 0 || length("ry") != 0;
    return std::vector<Segment>(rounded ? 8 : 4, Segment{rounded, box, size.x + size.y});
  }
  return {};
}

// How much a transform may stretch a length: the largest row sum of its matrix.
double Stretch(std::string_view transform) {
  double stretch = 1;
  for (std::size_t at = 0; at < transform.size();) {
    const std::size_t open = transform.find('(', at);
    const std::size_t close = transform.find(')', open);
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    const std::string_view name = Trim(transform.substr(at, open - at));
    std::vector<double> numbers = Numbers(transform.substr(open + 1, close - open - 1));
    numbers.resize(6, 0);
    const auto sum = [](double a, double b) { return std::abs(a) + std::abs(b); };
    if (name.ends_with("matrix")) {
      stretch *= std::max(sum(numbers[0], numbers[2]), sum(numbers[1], numbers[3]));
    } else if (name.ends_with("scale")) {
      stretch *=
          std::max(std::abs(numbers[0]), std::abs(numbers[1] == 0 ? numbers[0] : numbers[1]));
    } else if (name.ends_with("skewX") || name.ends_with("skewY")) {
      stretch *= 1 + std::abs(std::tan(numbers[0] * std::numbers::pi / 180));
    }
    at = close + 1;
  }
  return std::isfinite(stretch) ? stretch : 1e30;
}

// An attribute, or the same property in the element's style. The rasteriser reads both alike, in
// the order in which they stand, so the later wins.
std::string Property(const pugi::xml_node& node, std::string_view name) {
  std::string value;
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    if (attribute.name() == name) value = attribute.value();
    if (std::string_view(attribute.name()) != "style") continue;
    for (const std::string_view declaration : Split(attribute.value(), ";")) {
      const std::size_t colon = declaration.find(':');
      if (colon != std::string_view::npos && Trim(declaration.substr(0, colon)) == name) {
        value = Trim(declaration.substr(colon + 1));
      }
    }
  }
  return value;
}

Style StyleOf(const pugi::xml_node& node, Style style) {
  style.pixels_per_unit *= Stretch(node.attribute("transform").value());
  if (const std::string fill = Property(node, "fill"); !fill.empty()) style.filled = fill != "none";
  if (const std::string stroke = Property(node, "stroke"); !stroke.empty()) {
    style.stroked = stroke != "none";
  }
  if (const auto width = Numbers(Property(node, "stroke-width")); !width.empty()) {
    style.stroke_width = std::abs(width.front());
  }
  if (const std::string dashes = Property(node, "stroke-dasharray"); !dashes.empty()) {
    double period = 0;
    for (const double dash : Numbers(dashes)) period += std::abs(dash);
    style.dash_period = period;
  }
  for (auto [name, round] : {std::pair{"stroke-linejoin", &style.round_joins},
                             std::pair{"stroke-linecap", &style.round_ends}}) {
    if (const std::string value = Property(node, name); !value.empty()) *round = value == "round";
  }
  return style;
}

// Edges times rows for one shape, in a picture of `size` pixels.
double ShapeCost(const std::vector<Segment>& segments, const Style& style, Point size) {
  if (segments.empty()) return 0;
  const double scale = style.pixels_per_unit;
  const double stroke_pixels = style.stroked ? style.stroke_width * scale : 0;
  // A round corner is cut into pieces that each stray a quarter of a pixel from the circle.
  const bool round = style.round_joins || style.round_ends;
  const double corner_edges =
      round ? kCornerEdges + std::sqrt(stroke_pixels / 2) * std::numbers::pi : kCornerEdges;

  double edges = 0;
  double length = 0;
  Box box = segments.front().box;
  for (const Segment& segment : segments) {
    const double extent = segment.box.Extent() * scale;
    const double pieces =
        segment.curved ? std::min(kMaxCurvePieces, 1 + std::ceil(std::sqrt(2 * extent))) : 1;
    edges += pieces;
    if (style.stroked) edges += pieces + corner_edges;
    length += segment.length;
    box = box.With(segment.box);
  }
  if (style.stroked && style.dash_period > 0) {
    // Each dash is a stroke of its own, with two ends.
    const double dashes = std::ceil(length / style.dash_period);
    edges += dashes * 2 * (corner_edges + 2);
  }
  // The fill and the stroke are drawn one after the other. The edges cross the rows of the
  // shape's box, but never more than the picture's; each is put in its place among those that
  // cross its first row one by one, which for many edges in one row (dashes along a line) is what
  // counts.
  const double passes = (style.filled ? 1 : 0) + (style.stroked ? 1 : 0);
  const Point painted = glm::min((box.high - box.low) * scale + Point(1 + stroke_pixels), size);
  const double per_pass =
      size.x * size.y / kClearedPixelsPerEdge + painted.x * painted.y * kEdgesPerPaintedPixel;
  return passes * per_pass + edges * painted.y + edges * edges / 2;
}

void AddCost(const pugi::xml_node& node, const Style& inherited, Point size, double& cost) {
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const Style style = StyleOf(child, inherited);
    const std::string_view name = child.name();
    // Gradients and their stops are drawn only as the fill of a shape.
    if (name == "defs" || name.ends_with("Gradient")) continue;
    cost += ShapeCost(ShapeSegments(child), style, size);
    AddCost(child, style, size, cost);
  }
}

// What the rasteriser would read as markup in a value, or as the end of the file.
constexpr std::string_view kMarkup("<>&\"\0", 5);

void WriteStartTag(const pugi::xml_node& node, bool empty, std::string& text) {
  text += '<';
  text += node.name();
  for (const pugi::xml_attribute& attribute : node.attributes()) {
    // Of two settings of one attribute, the rasteriser takes the later.
    bool set_again = false;
    for (pugi::xml_attribute later = attribute.next_attribute(); later && !set_again;
         later = later.next_attribute()) {
      set_again = std::string_view(later.name()) == attribute.name();
    }
    if (set_again) continue;
    text += ' ';
    text += attribute.name();
    text += "=\"";
    for (const char character : std::string_view(attribute.value())) {
      text += kMarkup.find(character) == std::string_view::npos ? character : ' ';
    }
    text += '"';
  }
  text += empty ? "/>" : ">";
}

// `node`, or the first element after it among its siblings.
pugi::xml_node ElementFrom(pugi::xml_node node) {
  while (node && node.type() != pugi::node_element) node = node.next_sibling();
  return node;
}

}  // namespace

std::string SvgAsDrawn(std::string_view svg) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(svg.data(), svg.size());
  const pugi::xml_node root = document.child("svg");
  if (!parsed || !root) throw FormatError("the picture is damaged");

  // Element by element, without recursion: a file may nest them deeply.
  std::string text;
  for (pugi::xml_node node = root;;) {
    const pugi::xml_node child = ElementFrom(node.first_child());
    WriteStartTag(node, !child, text);
    if (child) {
      node = child;
      continue;
    }
    for (;;) {
      if (node == root) return text;
      if (const pugi::xml_node next = ElementFrom(node.next_sibling())) {
        node = next;
        break;
      }
      node = node.parent();
      text += "</";
      text += node.name();
      text += '>';
    }
  }
}

double SvgDrawingCost(std::string_view svg, int width, int height) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(svg.data(), svg.size());
  const pugi::xml_node root = document.child("svg");
  if (!parsed || !root) throw FormatError("the picture is damaged");

  // The view box fills the picture, as far as it can without being stretched.
  const Point size(width, height);
  std::vector<double> box = Numbers(root.attribute("viewBox").value());
  box.resize(4, 0);
  Point units(box[2], box[3]);
  if (units.x <= 0 || units.y <= 0) {
    units = Point(Attribute(root, "width", width), Attribute(root, "height", height));
  }
  const Point scales = size / glm::max(units, Point(1e-30));
  double cost = 0;
  AddCost(root, StyleOf(root, {.pixels_per_unit = std::min(scales.x, scales.y)}), size, cost);
  return cost;
}

}  // namespace rivelane
