#include "engine/pictures/svg_cost.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include <glm/glm.hpp>
#include <pugixml.hpp>

#include "base/errors.h"
#include "base/strings.h"
#include "engine/pictures/edge_order_cost.h"
#include "engine/pictures/svg_outline.h"

namespace rivelane {
namespace {

// The rasteriser cuts a curve in halves until each piece is within half a pixel of a line, at
// most ten times over.
constexpr double kMaxCurvePieces = 1'024;
// What the rasteriser makes of a corner, an end or a dash that is neither round nor in a curve.
constexpr double kCornerEdges = 3;

// The work of each step, in the units of SvgDrawingCost, as timed on a desktop computer and
// rounded up. Making the picture, clearing it and handing it over: a pixel; and the file, whatever
// its size, with the few milliseconds by which claiming the picture's memory varies.
constexpr double kWorkPerPicturePixel = 60;
constexpr double kWorkPerFile = 2e7;
// Taking a shape in, however small: a circle, an ellipse or a rounded rectangle takes longer.
constexpr double kWorkPerShape = 2e4;
constexpr double kWorkPerRoundShape = 1.5e5;
constexpr double kWorkPerArc = 1e5;
// Filling or stroking it: a pixel of the picture, a row of the shape's box and a pixel of it, and
// a pixel painted, in one colour or a gradient.
constexpr double kWorkPerPassPixel = 1.0 / 40;
constexpr double kWorkPerRow = 500;
constexpr double kWorkPerBoxPixel = 0.3;
constexpr double kWorkPerPaintedPixel = 50;
constexpr double kWorkPerGradedPixel = 100;
// An edge that crosses a row of pixels, stepped and filled from in each of its sample rows; and
// two edges compared while the edges are put in order.
constexpr double kWorkPerEdgeRow = 200;
constexpr double kWorkPerComparison = 5;
// Past the limit for a picture of any size.
constexpr double kBeyondAnyLimit = 1e12;
// Groups within groups, far past what any drawing needs; a file nested deeper is damaged. The
// reckoning goes down them one call a level.
constexpr int kMaxNesting = 1'000;

// What a shape inherits from the groups around it. Lengths are in the shape's own units.
struct Style {
  glm::dmat3 to_pixels{1};
  bool filled = true;
  bool stroked = false;
  bool fill_graded = false;  // Painted with a gradient, which costs more a pixel.
  bool stroke_graded = false;
  double stroke_width = 1;
  double dash_period = 0;            // None.
  std::vector<double> dash_pattern;  // Dash and gap lengths, an even number of them; or none.
  bool round_joins = false;
  bool round_ends = false;
};

// How much a matrix may stretch a length: the largest row sum of its linear part.
double Stretch(const glm::dmat3& matrix) {
  const double stretch = std::max(std::abs(matrix[0][0]) + std::abs(matrix[1][0]),
                                  std::abs(matrix[0][1]) + std::abs(matrix[1][1]));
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
  style.to_pixels *= Transform(node.attribute("transform").value());
  if (const std::string fill = Property(node, "fill"); !fill.empty()) {
    style.filled = fill != "none";
    style.fill_graded = fill.starts_with("url(");
  }
  if (const std::string stroke = Property(node, "stroke"); !stroke.empty()) {
    style.stroked = stroke != "none";
    style.stroke_graded = stroke.starts_with("url(");
  }
  if (const auto width = Lengths(Property(node, "stroke-width")); !width.empty()) {
    style.stroke_width = std::abs(width.front());
  }
  if (const std::string dashes = Property(node, "stroke-dasharray"); !dashes.empty()) {
    style.dash_pattern.clear();
    double period = 0;
    for (const double dash : Lengths(dashes)) {
      period += std::abs(dash);
      style.dash_pattern.push_back(std::abs(dash));
    }
    style.dash_period = period;
    // An odd number of lengths is repeated to make an even one.
    if (style.dash_pattern.size() % 2 == 1) {
      style.dash_pattern.insert(style.dash_pattern.end(), style.dash_pattern.begin(),
                                style.dash_pattern.end());
    }
    if (!(period > 0)) style.dash_pattern.clear();
  }
  for (auto [name, round] : {std::pair{"stroke-linejoin", &style.round_joins},
                             std::pair{"stroke-linecap", &style.round_ends}}) {
    if (const std::string value = Property(node, name); !value.empty()) *round = value == "round";
  }
  return style;
}

// The pieces into which the rasteriser cuts a segment.
double Pieces(const Segment& segment, double scale) {
  const double extent = segment.box.Extent() * scale;
  return segment.curved ? std::min(kMaxCurvePieces, 1 + std::ceil(std::sqrt(2 * extent))) : 1;
}

// The edges of a shape's fill and of its stroke, along the pieces into which the rasteriser cuts
// it, in pixels.
struct ShapeRuns {
  std::vector<EdgeRun> fill;
  std::vector<EdgeRun> stroke;
};

// Follows the dash pattern along the pieces of a segment, from its start, and gives each dash, or
// its part in a piece, as a run of `edges`.
class Dashes {
 public:
  Dashes(const std::vector<double>& pattern, double reach, double edges, std::vector<EdgeRun>& runs)
      : pattern_(pattern), reach_(reach), edges_(edges), runs_(runs) {}

  void Restart() {
    entry_ = 0;
    left_ = pattern_.front();
  }

  // `from` and `to` in the shape's units, drawn through `to_pixels`.
  template <class ToPixels>
  void Along(Point from, Point to, const ToPixels& to_pixels) {
    const double length = glm::distance(from, to);
    const auto at = [&](double along) {
      return to_pixels(length > 0 ? from + (to - from) * (along / length) : from);
    };
    for (double along = 0;;) {
      const double taken = std::min(left_, length - along);
      if (entry_ % 2 == 0) {
        runs_.push_back({at(along), at(along + taken), reach_, edges_, edges_});
      }
      along += taken;
      left_ -= taken;
      if (left_ > 0) return;
      entry_ = (entry_ + 1) % pattern_.size();
      left_ = pattern_[entry_];
    }
  }

 private:
  const std::vector<double>& pattern_;
  double reach_;
  double edges_;
  std::vector<EdgeRun>& runs_;
  std::size_t entry_ = 0;
  double left_ = 0;
};

// The two sides of a stroke along a piece from `from` to `to`, `reach` from it on either hand.
void AddSides(Point from, Point to, double reach, std::vector<EdgeRun>& runs) {
  const double length = glm::distance(from, to);
  if (!(length > 0)) {
    runs.push_back({from, to, reach, 2, 2});
    return;
  }
  const Point aside = Point(to.y - from.y, from.x - to.x) * (reach / length);
  for (const double side : {-1.0, 1.0}) runs.push_back({from + side * aside, to + side * aside});
}

ShapeRuns RunsOf(const std::vector<Segment>& segments, const Style& style, double stroke_pixels,
                 double corner_edges) {
  const double scale = Stretch(style.to_pixels);
  const auto to_pixels = [&](Point point) { return Point(style.to_pixels * glm::dvec3(point, 1)); };
  const double reach = stroke_pixels / 2;
  const bool dashed = !style.dash_pattern.empty();
  ShapeRuns runs;
  // Each dash is a stroke of its own, with two ends.
  Dashes dashes(style.dash_pattern, reach, 2 * (corner_edges + 2), runs.stroke);
  for (const Segment& segment : segments) {
    const bool stroked = style.stroked && segment.stroked;
    if (dashed) dashes.Restart();
    const double pieces = Pieces(segment, scale);
    const int per_curve = static_cast<int>(std::ceil(pieces / std::ssize(segment.shape)));
    for (const Cubic& curve : segment.shape) {
      Point from = curve[0];
      for (int piece = 1; piece <= per_curve; ++piece) {
        const Point to = At(curve, static_cast<double>(piece) / per_curve);
        if (style.filled) runs.fill.push_back({to_pixels(from), to_pixels(to)});
        if (stroked && dashed) dashes.Along(from, to, to_pixels);
        if (stroked && !dashed) AddSides(to_pixels(from), to_pixels(to), reach, runs.stroke);
        from = to;
      }
    }
    if (stroked && !dashed) {
      const Point end = to_pixels(segment.shape.back()[3]);
      runs.stroke.push_back({end, end, reach, corner_edges, corner_edges});
    }
  }
  return runs;
}

// An upper bound on the pixels that a pass paints: in each band of rows, those between the
// leftmost and the rightmost of its edges, and no more than the picture holds. Pixels that no
// edge encloses cost next to nothing.
double PaintedPixels(const std::vector<EdgeRun>& runs, Point size) {
  constexpr int kBands = 64;
  double top = INFINITY;
  double bottom = -INFINITY;
  for (const EdgeRun& run : runs) {
    top = std::min(top, std::min(run.from.y, run.to.y) - run.reach - 1);
    bottom = std::max(bottom, std::max(run.from.y, run.to.y) + run.reach + 1);
  }
  const double band = (bottom - top) / kBands;
  if (!std::isfinite(band) || band <= 0) return runs.empty() ? 0 : size.x * size.y;
  std::vector<double> left(kBands, INFINITY);
  std::vector<double> right(kBands, -INFINITY);
  for (const EdgeRun& run : runs) {
    const double reach = run.reach + 1;
    const Point along = run.to - run.from;
    const auto x_at = [&](double y) {
      const double share = along.y == 0 ? 0 : std::clamp((y - run.from.y) / along.y, 0.0, 1.0);
      return run.from.x + along.x * share;
    };
    const auto band_of = [&](double y) {
      return std::clamp(static_cast<int>((y - top) / band), 0, kBands - 1);
    };
    const int first = band_of(std::min(run.from.y, run.to.y) - reach);
    const int last = band_of(std::max(run.from.y, run.to.y) + reach);
    for (int at = first; at <= last; ++at) {
      const double one = x_at(top + at * band - reach);
      const double other = x_at(top + (at + 1) * band + reach);
      const bool whole = along.y == 0;
      left[at] = std::min(left[at],
                          (whole ? std::min(run.from.x, run.to.x) : std::min(one, other)) - reach);
      right[at] = std::max(right[at],
                           (whole ? std::max(run.from.x, run.to.x) : std::max(one, other)) + reach);
    }
  }
  double painted = 0;
  for (int at = 0; at < kBands; ++at) {
    painted += std::clamp(right[at] - left[at], 0.0, size.x) * std::min(band, size.y);
  }
  return std::min(painted, size.x * size.y);
}

// The rows that the edges of a pass cross, each counted once for each edge, in a picture
// `height` pixels high.
double EdgeRows(const std::vector<EdgeRun>& runs, double height) {
  double rows = 0;
  for (const EdgeRun& run : runs) {
    rows += run.edges * std::min(std::abs(run.to.y - run.from.y) + 2 * run.reach + 1, height);
  }
  return rows;
}

// For one shape, in a picture of `size` pixels.
double ShapeCost(const std::vector<Segment>& segments, const Style& style, Point size) {
  if (segments.empty()) return 0;
  const double scale = Stretch(style.to_pixels);
  const double stroke_pixels = style.stroked ? style.stroke_width * scale : 0;
  // A round corner is cut into pieces that each stray a quarter of a pixel from the circle.
  const bool round = style.round_joins || style.round_ends;
  const double corner_edges =
      round ? kCornerEdges + std::sqrt(stroke_pixels / 2) * std::numbers::pi : kCornerEdges;

  double edges = 0;
  double length = 0;
  double taking_in = 0;
  Box box = segments.front().box;
  for (const Segment& segment : segments) {
    if (segment.arc) taking_in += kWorkPerArc;
    const double pieces = Pieces(segment, scale);
    edges += pieces;
    if (style.stroked && segment.stroked) edges += pieces + corner_edges;
    length += segment.length;
    box = box.With(segment.box);
  }
  if (style.stroked && style.dash_period > 0) {
    // Each dash is a stroke of its own, with two ends, and each period holds as many dashes as
    // the pattern has.
    const double dashes =
        std::ceil(length / style.dash_period) * std::ceil(style.dash_pattern.size() / 2.0);
    edges += dashes * 2 * (corner_edges + 2);
  }
  // The fill and the stroke are drawn one after the other, each in the rows of the shape's box
  // and never more than the picture's.
  const double passes = (style.filled ? 1 : 0) + (style.stroked ? 1 : 0);
  const Point boxed = glm::min((box.high - box.low) * scale + Point(1 + stroke_pixels), size);
  const double per_pass = size.x * size.y * kWorkPerPassPixel + boxed.y * kWorkPerRow +
                          boxed.x * boxed.y * kWorkPerBoxPixel;
  // At most: every edge crosses every row and each is put in its place past all the others, and
  // every pixel is painted.
  const double most = taking_in + passes * (per_pass + boxed.x * boxed.y * kWorkPerGradedPixel) +
                      edges * boxed.y * kWorkPerEdgeRow + edges * edges / 2 * kWorkPerComparison;
  if (!(most < kBeyondAnyLimit)) return most;

  const ShapeRuns runs = RunsOf(segments, style, stroke_pixels, corner_edges);
  double cost = taking_in;
  for (auto [pass, graded] :
       {std::pair{&runs.fill, style.fill_graded}, std::pair{&runs.stroke, style.stroke_graded}}) {
    if (pass->empty()) continue;
    const double per_pixel = graded ? kWorkPerGradedPixel : kWorkPerPaintedPixel;
    cost += per_pass + std::min(boxed.x * boxed.y, PaintedPixels(*pass, size)) * per_pixel +
            EdgeRows(*pass, size.y) * kWorkPerEdgeRow + EdgeOrderCost(*pass) * kWorkPerComparison;
  }
  return cost;
}

void AddCost(const pugi::xml_node& node, const Style& inherited, Point size, int depth,
             double& cost) {
  if (depth > kMaxNesting) throw FormatError("the picture is nested too deeply");
  for (const pugi::xml_node& child : node.children()) {
    if (child.type() != pugi::node_element) continue;
    const Style style = StyleOf(child, inherited);
    const std::string_view name = child.name();
    // Gradients and their stops are drawn only as the fill of a shape.
    if (name == "defs" || name.ends_with("Gradient")) continue;
    const std::vector<Segment> segments = ShapeSegments(child);
    if (!segments.empty()) {
      // A rounded rectangle has its corners as segments of their own.
      const bool round =
          name == "circle" || name == "ellipse" || (name == "rect" && segments.size() == 8);
      cost += (round ? kWorkPerRoundShape : kWorkPerShape) + ShapeCost(segments, style, size);
    }
    AddCost(child, style, size, depth + 1, cost);
  }
}

// What the rasteriser would read as markup in a value, or as the end of the file.
constexpr std::string_view kMarkup("<>&\"\0", 5);

void WriteStartTag(const pugi::xml_node& node, bool empty, std::string& text) {
  text += '<';
  text += node.name();
  // Of two settings of one attribute, the rasteriser takes the later: the last of each name is
  // written, in its place.
  std::vector<pugi::xml_attribute> last;
  std::unordered_set<std::string_view> named;
  for (pugi::xml_attribute attribute = node.last_attribute(); attribute;
       attribute = attribute.previous_attribute()) {
    if (named.emplace(attribute.name()).second) last.push_back(attribute);
  }
  for (auto place = last.rbegin(); place != last.rend(); ++place) {
    const pugi::xml_attribute& attribute = *place;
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

  // The view box fills the picture: stretched to it, unless the file asks that it keep its shape,
  // in the middle by default.
  const Point size(width, height);
  std::vector<double> box = Numbers(root.attribute("viewBox").value());
  box.resize(4, 0);
  Point units(box[2], box[3]);
  Point origin(box[0], box[1]);
  if (units.x <= 0 || units.y <= 0) {
    units = Point(Attribute(root, "width", width), Attribute(root, "height", height));
    origin = Point(0);
  }
  Point scales = size / glm::max(units, Point(1e-30));
  const std::string_view aspect = Trim(root.attribute("preserveAspectRatio").value());
  if (!aspect.empty() && !aspect.starts_with("none")) {
    scales = Point(Contains(aspect, "slice") ? std::max(scales.x, scales.y)
                                             : std::min(scales.x, scales.y));
  }
  glm::dmat3 to_pixels(1);
  to_pixels[0][0] = scales.x;
  to_pixels[1][1] = scales.y;
  to_pixels[2] = glm::dvec3((size - units * scales) / 2.0 - origin * scales, 1);
  double cost = kWorkPerFile + size.x * size.y * kWorkPerPicturePixel;
  AddCost(root, StyleOf(root, {.to_pixels = to_pixels}), size, 0, cost);
  return cost;
}

}  // namespace rivelane
