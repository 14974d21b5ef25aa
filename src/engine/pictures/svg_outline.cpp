/*
 * Turns SVG elements into Segments, each made of cubic curves with a box and a length.
 * ShapeSegments picks the way by the element's name: paths, polylines and polygons go through
 * PathSegments, which splits the text at its command letters, and the other shapes are built
 * straight from their attributes. Numbers and Lengths read the text for all of them, while
 * ArcShape and Quarter supply the round parts. Transform stands apart and turns a transform list
 * into a matrix. No state is kept between calls.
 */
#include "engine/pictures/svg_outline.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <numbers>
#include <string>
#include <utility>

#include <pugixml.hpp>

#include "base/strings.h"

namespace rivelane {
namespace {

// At does not run evenly along such a line: t = 0.25 lies only 0.15625 of the way.
Cubic Line(Point from, Point to) { return {from, from, to, to}; }

Box BoxOf(std::initializer_list<Point> points) {
  // Starts from the first point and not from zero, which would pull the origin into the box. The
  // list must not be empty.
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

// An elliptical arc as cubic curves of a quarter turn at most, as the rasteriser draws it: from
// its ends, radii, tilt in degrees and flags to its centre, and on round it.
std::vector<Cubic> ArcShape(Point from, Point radii, double tilt, bool large, bool sweep,
                            Point to) {
  radii = glm::abs(radii);
  // This also keeps the divisions by the radii below from dividing by zero.
  if (radii.x == 0 || radii.y == 0 || from == to) return {Line(from, to)};
  const double angle = tilt * std::numbers::pi / 180;
  // glm takes columns, so this turns by the angle and its transpose turns back. `half` is then
  // half the chord in the ellipse's own axes, with `from` at +half and `to` at -half about the
  // middle.
  const glm::dmat2 turn(std::cos(angle), std::sin(angle), -std::sin(angle), std::cos(angle));
  const Point half = glm::transpose(turn) * ((from - to) / 2.0);
  // Radii too small to join the ends grow until they do.
  const double reach = glm::dot(half / radii, half / radii);
  // Radii of 1 with ends 4 apart give a reach of 4, so they grow to 2 and the arc is a half
  // circle.
  if (reach > 1) radii *= std::sqrt(reach);
  const Point square = radii * radii;
  const double spare =
      square.x * square.y - square.x * half.y * half.y - square.y * half.x * half.x;
  const double crossing = square.x * half.y * half.y + square.y * half.x * half.x;
  // Radii that have just grown leave nothing spare, and rounding may take it a little below 0,
  // where the root would be NaN.
  double lift = crossing > 0 ? std::sqrt(std::max(0.0, spare / crossing)) : 0;
  // Two ellipses pass through both ends, and the flags choose. From (1, 0) to (0, 1) with radii of
  // 1 and sweep set, the centre is (0, 0) for the small arc and (1, 1) for the large one.
  if (large == sweep) lift = -lift;
  const Point centre_turned(lift * radii.x * half.y / radii.y, -lift * radii.y * half.x / radii.x);
  const Point centre = turn * centre_turned + (from + to) / 2.0;
  const auto angle_of = [](Point direction) { return std::atan2(direction.y, direction.x); };
  const double start = angle_of((half - centre_turned) / radii);
  double span = angle_of((-half - centre_turned) / radii) - start;
  // The difference of two angles may go round the wrong way: from 135 to -135 degrees it is -270,
  // which a sweep turns into 90.
  if (sweep && span < 0) span += 2 * std::numbers::pi;
  if (!sweep && span > 0) span -= 2 * std::numbers::pi;
  // Huge radii can overflow on the way here; a straight line then stands in for the arc.
  if (!std::isfinite(span) || !std::isfinite(centre.x + centre.y)) return {Line(from, to)};

  // The small allowance keeps a quarter turn that rounding made slightly longer from being cut in
  // two.
  const int quarters =
      std::max(1, static_cast<int>(std::ceil(std::abs(span) / (std::numbers::pi / 2) - 1e-9)));
  const double step = span / quarters;
  // For a quarter turn this is 0.5523. It is negative when the step is, so that the controls lie
  // along the way the arc runs.
  const double handle = 4.0 / 3 * std::tan(step / 4);
  const auto on = [&](double at) {
    return turn * (radii * Point(std::cos(at), std::sin(at))) + centre;
  };
  const auto heading = [&](double at) {
    return turn * (radii * Point(-std::sin(at), std::cos(at)));
  };
  std::vector<Cubic> shape;
  for (int quarter = 0; quarter < quarters; ++quarter) {
    const double first = start + quarter * step;
    const double last = first + step;
    shape.push_back({on(first), on(first) + handle * heading(first),
                     on(last) - handle * heading(last), on(last)});
  }
  // Rounding in the sines and cosines would otherwise leave tiny gaps to the neighbouring
  // segments.
  shape.front()[0] = from;
  shape.back()[3] = to;
  return shape;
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
  // The control that a smooth curve reflects, and the command that set it.
  Point control{0, 0};
  char controlled_by = 0;
  // The fill closes each figure, whether or not the data do.
  const auto close_for_fill = [&] {
    if (at != start) {
      segments.push_back({false, BoxOf({at, start}), 0, {Line(at, start)}, false});
    }
  };
  std::size_t index = 0;
  while (index < data.size()) {
    const char letter = data[index];
    const auto command = std::ranges::find(
        kCommands, std::toupper(static_cast<unsigned char>(letter)), &Command::name);
    // Only text before the first command gets here, since every later round starts at a command
    // letter.
    if (command == kCommands.end()) {
      ++index;
      continue;
    }
    // The letter e is not among these, so a number such as 1e3 stays whole.
    std::size_t end = data.find_first_of("MmLlHhVvCcSsQqTtAaZz", index + 1);
    if (end == std::string_view::npos) end = data.size();
    const std::vector<double> numbers = Numbers(data.substr(index + 1, end - index - 1));
    index = end;
    const bool relative = std::islower(static_cast<unsigned char>(letter)) != 0;
    // Must come before the loop below, which would advance by 0 arguments and never end.
    if (command->arguments == 0) {
      segments.push_back({false, BoxOf({at, start}), glm::distance(at, start), {Line(at, start)}});
      at = start;
      controlled_by = 0;
      continue;
    }
    // One letter may serve several groups, as in "L 1 2 3 4". Numbers too few for a whole group
    // are dropped.
    for (std::size_t first = 0; first + command->arguments <= numbers.size();
         first += command->arguments) {
      const auto point = [&](std::size_t x, std::size_t y) {
        const Point given(numbers[first + x], numbers[first + y]);
        // `at` moves on only after the whole group, so the controls and the end of a relative
        // curve are all measured from its start.
        return relative ? at + given : given;
      };
      const auto reflected = [&](const char* by) {
        return std::strchr(by, controlled_by) != nullptr ? 2.0 * at - control : at;
      };
      // H and V change one coordinate and keep the other from here.
      Point to = at;
      Segment segment{command->curved};
      char sets_control = 0;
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
          segment.shape = ArcShape(at, {numbers[first], numbers[first + 1]}, numbers[first + 2],
                                   numbers[first + 3] != 0, numbers[first + 4] != 0, to);
          segment.arc = true;
          break;
        }
        case 'C':
        case 'S': {
          // Counted from the back, the second control and the end stand in the same places for C
          // and S.
          to = point(command->arguments - 2, command->arguments - 1);
          // Has to be worked out before the next line replaces the control that it may reflect.
          const Point first_control = command->name == 'C' ? point(0, 1) : reflected("CS");
          control = point(command->arguments - 4, command->arguments - 3);
          segment.shape = {{at, first_control, control, to}};
          sets_control = 'C';
          break;
        }
        case 'Q':
        case 'T': {
          to = point(command->arguments - 2, command->arguments - 1);
          control = command->name == 'Q' ? point(0, 1) : reflected("Q");
          // A quadratic curve is the cubic whose controls lie two thirds of the way to its one
          // control: (0, 0), (3, 3), (6, 0) gives the controls (2, 2) and (4, 2).
          segment.shape = {{at, at + 2.0 / 3 * (control - at), to + 2.0 / 3 * (control - to), to}};
          sets_control = 'Q';
          break;
        }
        default: to = point(command->arguments - 2, command->arguments - 1);
      }
      if (segment.shape.empty()) segment.shape = {Line(at, to)};
      if (command->name != 'A') {
        const Cubic& curve = segment.shape.front();
        // A cubic curve stays within the hull of its four points, so their box holds it.
        segment.box = BoxOf({curve[0], curve[1], curve[2], curve[3]});
        segment.length = LengthThrough({curve[0], curve[1], curve[2], curve[3]});
      }
      // Further pairs after an M draw lines: "M0 0 5 0 5 5" is one move and two lines.
      const bool moves = command->name == 'M' && first == 0;
      if (moves) {
        // Reads `at` and `start` of the figure that ends here, so it must run before either
        // changes.
        close_for_fill();
        start = to;
      } else {
        segments.push_back(std::move(segment));
      }
      at = to;
      controlled_by = sets_control;
    }
  }
  close_for_fill();
  return segments;
}

// A quarter of an ellipse, turning from `from` towards `to` about the corner of their box that
// `corner` names, as a cubic curve.
Cubic Quarter(Point from, Point corner, Point to) {
  // The handle that ArcShape finds for a quarter turn, 4/3 of the tangent of 22.5 degrees.
  constexpr double kHandle = 0.5523;
  return {from, from + kHandle * (corner - from), to + kHandle * (corner - to), to};
}

}  // namespace

Point At(const Cubic& curve, double t) {
  const double s = 1 - t;
  return s * s * s * curve[0] + 3 * s * s * t * curve[1] + 3 * s * t * t * curve[2] +
         t * t * t * curve[3];
}

std::vector<double> Numbers(std::string_view text) { return Lengths(text, false); }

std::vector<double> Lengths(std::string_view text, bool with_units) {
  // Pixels in each unit, as the rasteriser takes them; a length relative to a font or to the
  // picture counts as if it were large.
  constexpr std::pair<std::string_view, double> kUnits[] = {
      {"px", 1},  {"pt", 96.0 / 72}, {"pc", 16}, {"mm", 96 / 25.4}, {"cm", 96 / 2.54},
      {"in", 96}, {"em", 16},        {"ex", 16}, {"%", 41},
  };
  std::vector<double> numbers;
  // strtod reads on until a terminator, which a view need not have.
  const std::string copy(text);
  for (const char* at = copy.c_str(); *at;) {
    char* end = nullptr;
    double number = std::strtod(at, &end);
    // No number starts here, so one character is skipped. Commas, spaces and units pass this way.
    if (end == at) {
      ++at;
      continue;
    }
    // Text such as "inf", "nan" or 1e999 would otherwise carry infinities and NaN into the
    // geometry.
    if (!std::isfinite(number)) number = 1e30;
    if (with_units) {
      const std::string_view rest(end);
      for (const auto& [unit, pixels] : kUnits) {
        // At most one unit matches, as none begins another: "2in" gives 192. The unit must follow
        // without a space.
        if (rest.starts_with(unit)) number *= pixels;
      }
    }
    numbers.push_back(number);
    at = end;
  }
  return numbers;
}

double Attribute(const pugi::xml_node& node, const char* name, double otherwise) {
  // pugixml reads a missing attribute as empty text, so that and text without a number both give
  // `otherwise`.
  const std::vector<double> lengths = Lengths(node.attribute(name).value());
  return lengths.empty() ? otherwise : lengths.front();
}

std::vector<Segment> ShapeSegments(const pugi::xml_node& node) {
  const std::string_view name = node.name();
  if (name == "path") return PathSegments(node.attribute("d").value());
  if (name == "polyline" || name == "polygon") {
    // With the letter in front, the first pair of points is a move and the later ones draw lines.
    std::string data = "M";
    data += node.attribute("points").value();
    return PathSegments(data);
  }
  const auto ring = [](Point centre, Point radius) {
    const Box box{centre - radius, centre + radius};
    const double length = std::numbers::pi * (radius.x + radius.y);
    // Each quarter carries the box of the whole ring. They run right, down, left, up, with y
    // growing downwards, and each ends where the next begins.
    std::vector<Segment> segments(4, Segment{true, box, length / 4});
    const Point right = centre + Point(radius.x, 0);
    const Point down = centre + Point(0, radius.y);
    const Point left = centre - Point(radius.x, 0);
    const Point up = centre - Point(0, radius.y);
    segments[0].shape = {Quarter(right, box.high, down)};
    segments[1].shape = {Quarter(down, {box.low.x, box.high.y}, left)};
    segments[2].shape = {Quarter(left, box.low, up)};
    segments[3].shape = {Quarter(up, {box.high.x, box.low.y}, right)};
    return segments;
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
    return {{false, BoxOf({from, to}), glm::distance(from, to), {Line(from, to)}}};
  }
  if (name == "rect") {
    const Point corner = point(length("x"), length("y"));
    const Point size = glm::abs(point(length("width"), length("height")));
    const Box box{corner, corner + size};
    // A radius that is not given is the other one; neither is more than half the side.
    Point radius = glm::abs(point(length("rx"), length("ry")));
    if (radius.x == 0) radius.x = radius.y;
    if (radius.y == 0) radius.y = radius.x;
    // In a rectangle of 100 by 30, rx = 20 alone gives (20, 20) and then (20, 15).
    radius = glm::min(radius, size / 2.0);
    const bool rounded = radius.x > 0 && radius.y > 0;
    // Half the perimeter is no less than the length of any one side or corner.
    std::vector<Segment> segments(rounded ? 8 : 4, Segment{rounded, box, size.x + size.y});
    const Point low = box.low;
    const Point high = box.high;
    const std::array<Point, 4> corners = {low, Point(high.x, low.y), high, Point(low.x, high.y)};
    for (int side = 0; side < 4; ++side) {
      const Point from = corners[side];
      const Point to = corners[(side + 1) % 4];
      // The sign leaves only the axis that the side runs along. With that rectangle at the origin,
      // the top side is the line from (20, 0) to (80, 0), and its corner curves on to (100, 15).
      const Point inward = glm::sign(to - from) * radius;
      const Point next_inward = glm::sign(corners[(side + 2) % 4] - to) * radius;
      if (!rounded) {
        segments[side].shape = {Line(from, to)};
        continue;
      }
      segments[2 * side].shape = {Line(from + inward, to - inward)};
      segments[2 * side + 1].shape = {Quarter(to - inward, to, to + next_inward)};
    }
    return segments;
  }
  return {};
}

glm::dmat3 Transform(std::string_view transform) {
  glm::dmat3 matrix(1);
  for (std::size_t at = 0; at < transform.size();) {
    const std::size_t open = transform.find('(', at);
    const std::size_t close = transform.find(')', open);
    // A list that breaks off keeps the transforms before the break.
    if (open == std::string_view::npos || close == std::string_view::npos) break;
    const std::string_view name = Trim(transform.substr(at, open - at));
    std::vector<double> numbers = Numbers(transform.substr(open + 1, close - open - 1));
    // Counted before the padding, since scale(2) means 2 both ways while the other transforms take
    // missing numbers as 0.
    const std::size_t given = numbers.size();
    numbers.resize(6, 0);
    const auto radians = [](double degrees) { return degrees * std::numbers::pi / 180; };
    glm::dmat3 step(1);
    // A comma between two transforms is still in front of the name, so only its end is compared.
    // An unknown name leaves the identity.
    if (name.ends_with("matrix")) {
      // Column by column, so the last two numbers are the shift.
      step = glm::dmat3(numbers[0], numbers[1], 0, numbers[2], numbers[3], 0, numbers[4],
                        numbers[5], 1);
    } else if (name.ends_with("translate")) {
      step[2] = glm::dvec3(numbers[0], numbers[1], 1);
    } else if (name.ends_with("scale")) {
      step[0][0] = numbers[0];
      step[1][1] = given > 1 ? numbers[1] : numbers[0];
    } else if (name.ends_with("rotate")) {
      const double angle = radians(numbers[0]);
      const glm::dvec2 pivot(numbers[1], numbers[2]);
      glm::dmat3 turn(1);
      turn[0] = glm::dvec3(std::cos(angle), std::sin(angle), 0);
      turn[1] = glm::dvec3(-std::sin(angle), std::cos(angle), 0);
      glm::dmat3 to_pivot(1);
      glm::dmat3 from_pivot(1);
      to_pivot[2] = glm::dvec3(pivot, 1);
      from_pivot[2] = glm::dvec3(-pivot, 1);
      // Applied from right to left: rotate(90 10 0) takes (11, 0) to (1, 0), then (0, 1), then
      // (10, 1).
      step = to_pivot * turn * from_pivot;
    } else if (name.ends_with("skewX")) {
      // The second column's x: skewX(45) takes (0, 10) to (10, 10).
      step[1][0] = std::tan(radians(numbers[0]));
    } else if (name.ends_with("skewY")) {
      step[0][1] = std::tan(radians(numbers[0]));
    }
    // Multiplied on the right, so "translate(10) scale(2)" takes (1, 0) to (12, 0).
    matrix *= step;
    at = close + 1;
  }
  return matrix;
}

}  // namespace rivelane
