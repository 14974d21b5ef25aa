/*
 * Turns a short run of bytes into an SVG that is heavy to draw, and also builds a fixed set of
 * everyday pictures. In MakeCostlySvg the first byte picks a generator, the second the size, and
 * the generator takes the rest from the same reader, so adding, dropping or moving a read changes
 * what all later bytes mean. OrdinarySvgs takes no input and draws its variety from a generator
 * with a fixed seed.
 */
#include "support/costly_svgs.h"

#include <cmath>
#include <cstdint>
#include <numbers>

#include <fmt/format.h>

namespace rivelane {
namespace {

// The ordinary pictures are drawn in 64 units, so this makes 32 pixels a unit. The bar chart below
// writes that 32 out as its scale, and the two must change together.
constexpr int kOrdinarySide = 2'048;

std::string Svg(int side, const std::string& inside) {
  return fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}'>{1}</svg>",
                     side, inside);
}

// The reader of `numbers`: each call takes the next, or 0 past the end.
class Numbers {
 public:
  // Only views the bytes, so they must outlive the reader.
  explicit Numbers(std::span<const std::uint8_t> numbers) : numbers_(numbers) {}
  int Next() { return next_ < numbers_.size() ? numbers_[next_++] : 0; }
  // From 0 to `most`, spread so that small values are as likely as large ones of their size.
  double Spread(double most) { return most * std::pow(Next() / 255.0, 2); }

 private:
  std::span<const std::uint8_t> numbers_;
  std::size_t next_ = 0;
};

std::string Stroke(Numbers& numbers, double width) {
  const char* joins[] = {"miter", "round", "bevel"};
  const char* ends[] = {"butt", "round", "square"};
  std::string stroke = fmt::format(" fill='none' stroke='#000' stroke-width='{:.3f}'", width);
  stroke += fmt::format(" stroke-linejoin='{}' stroke-linecap='{}'", joins[numbers.Next() % 3],
                        ends[numbers.Next() % 3]);
  // A period of at most 0.05 means no dashes: byte 7 gives 0.048 and a solid line, byte 8 gives
  // 0.063 and dashes of 0.031. The limit also keeps both lengths from being written as 0.000.
  if (const double period = numbers.Spread(64); period > 0.05) {
    stroke += fmt::format(" stroke-dasharray='{:.3f} {:.3f}'", period / 2, period / 2);
  }
  return stroke;
}

// Steep edges over the whole height, one after the other, and flat ones across all of them.
std::string Zigzag(Numbers& numbers, int side) {
  // The square in Spread favours small counts: byte 128 gives 2017 edges, about a quarter of the
  // 8002 that byte 255 gives.
  const int steep = 2 + static_cast<int>(numbers.Spread(8'000));
  const int flat = static_cast<int>(numbers.Spread(2'000));
  std::string path = "M0 0";
  for (int edge = 0; edge < steep; ++edge) {
    path += fmt::format("L{:.2f} {}", static_cast<double>(edge) * side / steep,
                        edge % 2 == 0 ? side : 0);
  }
  // When `flat` is 0 the loop does not run, so the division by it is never reached.
  for (int edge = 0; edge < flat; ++edge) {
    path += fmt::format("L{} {:.2f}", edge % 2 == 0 ? side : 0,
                        static_cast<double>(edge) * side / flat);
  }
  // This is a format string, not finished text: for side 64 it becomes rotate(90 32 32). The
  // quarter turn about the centre swaps the roles of steep and flat edges.
  const std::string turn = numbers.Next() % 2 == 0 ? "" : " transform='rotate(90 {0} {0})'";
  return fmt::format("<path d='{}z'{}/>", path, fmt::format(fmt::runtime(turn), side / 2));
}

// Lines through one point, or a lattice of lines that all cross each other.
std::string Crossings(Numbers& numbers, int side) {
  const int lines = 2 + static_cast<int>(numbers.Spread(3'000));
  const bool fan = numbers.Next() % 2 == 0;
  std::string path;
  for (int line = 0; line < lines; ++line) {
    const double at = static_cast<double>(line) * side / lines;
    // Half a turn of angles is enough, as each line reaches both ways from the centre: four lines
    // lie at 0, 45, 90 and 135 degrees.
    if (fan) {
      const double angle = std::numbers::pi * line / lines;
      const double x = side / 2.0 * std::cos(angle);
      const double y = side / 2.0 * std::sin(angle);
      path += fmt::format("M{:.2f} {:.2f}L{:.2f} {:.2f}", side / 2.0 - x, side / 2.0 - y,
                          side / 2.0 + x, side / 2.0 + y);
    } else {
      // With side 64 and `at` 16 this runs from (16, 0) to (48, 64). The order along the bottom is
      // the reverse of that along the top, so each line crosses all the others.
      path += fmt::format("M{:.2f} 0L{:.2f} {}", at, side - at, side);
    }
  }
  // Without a stroke the path keeps SVG's default fill. Its two-point pieces enclose no area, so
  // the file is full of edges that paint nothing.
  const std::string stroke = numbers.Next() % 2 == 0 ? "" : Stroke(numbers, numbers.Spread(40));
  return fmt::format("<path d='{}'{}/>", path, stroke);
}

// A stroked zigzag or spiral, with dashes, joins and ends of some width.
std::string Strokes(Numbers& numbers, int side) {
  const int points = 2 + static_cast<int>(numbers.Spread(2'000));
  const bool spiral = numbers.Next() % 2 == 0;
  // Read here rather than at its use below, but still ahead of the join, end and dashes that
  // Stroke reads.
  const double width = numbers.Spread(side / 2.0);
  // One M is enough: SVG takes the further pairs after it as line ends.
  std::string path = "M";
  for (int point = 0; point < points; ++point) {
    const double share = static_cast<double>(point) / points;
    if (spiral) {
      // Twenty turns, with a radius that grows from 0 towards half the side. Halfway, in a
      // 64-pixel picture, the point is (48, 32).
      const double angle = share * 40 * std::numbers::pi;
      path += fmt::format("{:.2f} {:.2f} ", side / 2.0 * (1 + share * std::cos(angle)),
                          side / 2.0 * (1 + share * std::sin(angle)));
    } else {
      path += fmt::format("{:.2f} {} ", share * side, point % 2 == 0 ? 0 : side);
    }
  }
  return fmt::format("<path d='{}'{}/>", path, Stroke(numbers, width));
}

// Curves with their controls far out, many circles in one place, or an arc round and round.
std::string Curves(Numbers& numbers, int side) {
  const int count = 1 + static_cast<int>(numbers.Spread(1'500));
  // Up to 20 times the side, so that control points can lie far outside the picture while the
  // curves' ends stay on its left and right borders.
  const double reach = numbers.Spread(side * 20.0);
  std::string inside;
  switch (numbers.Next() % 3) {
    case 0: {
      std::string path = fmt::format("M0 {}", side / 2);
      for (int curve = 0; curve < count; ++curve) {
        path += fmt::format("C{:.0f} {:.0f} {:.0f} {:.0f} {} {}", reach, -reach, -reach, reach,
                            side * (curve % 2), side / 2);
      }
      inside = fmt::format("<path d='{}'/>", path);
      break;
    }
    case 1:
      for (int circle = 0; circle < count; ++circle) {
        // Each circle reads four bytes: width, join, end and dashes. Once the input has run out,
        // the remaining circles get a stroke width of 0.
        inside += fmt::format("<circle cx='{0}' cy='{0}' r='{1:.1f}'{2}/>", side / 2,
                              1 + circle * side / 2.0 / count, Stroke(numbers, numbers.Spread(20)));
      }
      break;
    default: {
      std::string path = fmt::format("M{} {}", side / 2, side / 4);
      for (int arc = 0; arc < count; ++arc) {
        // The ends are one unit apart and the radius is at least 1, so with the large-arc flag set
        // each arc is most of a circle. The alternating sign returns to the starting point after
        // every second arc, which piles the circles on each other.
        path += fmt::format("a{0:.1f} {0:.1f} 0 1 1 {1} 0", reach / 40 + 1, arc % 2 == 0 ? 1 : -1);
      }
      inside = fmt::format("<path d='{}'/>", path);
    }
  }
  return inside;
}

using Kind = std::string (*)(Numbers&, int);
// The index is the first byte modulo 4, so reordering these changes what existing inputs draw.
constexpr Kind kKinds[] = {Zigzag, Crossings, Strokes, Curves};

}  // namespace

int CostlySvgKinds() { return std::size(kKinds); }

CostlySvg MakeCostlySvg(std::span<const std::uint8_t> given) {
  Numbers numbers(given);
  const Kind kind = kKinds[numbers.Next() % std::size(kKinds)];
  // One of 64, 128, 256, 512, 1024 and 2048: byte 5 gives 2048, and byte 6 starts again at 64.
  // With no input at all, the result is a 64-pixel zigzag with the path "M0 0L0.00 64L32.00 0z".
  const int side = 64 << (numbers.Next() % 6);
  return {Svg(side, kind(numbers, side)), side};
}

std::vector<CostlySvg> OrdinarySvgs() {
  constexpr int kSide = kOrdinarySide;
  // The fixed seed gives the same pictures on each call. An additional draw anywhere changes all
  // that are made after it.
  std::uint32_t state = 7;
  const auto random = [&](double most) {
    // Relies on unsigned 32-bit wrap-around. The result uses the upper 24 bits, as the low bits of
    // such a generator repeat soonest, and is at least 0 and below `most`.
    state = state * 1664525 + 1013904223;
    return most * (state >> 8) / double{1 << 24};
  };
  const auto colour = [&] { return static_cast<int>(random(1 << 24)); };
  std::vector<CostlySvg> svgs;
  const auto add = [&](const std::string& inside) {
    svgs.push_back({fmt::format("<svg xmlns='http://www.w3.org/2000/svg' width='{0}' height='{0}' "
                                "viewBox='0 0 64 64'>{1}</svg>",
                                kSide, inside),
                    kSide});
  };
  // Icons drawn at 64 units.
  add("<rect x='4' y='4' width='56' height='56' rx='8' fill='#2a6'/><path d='M16 32l10 10 22-22' "
      "fill='none' stroke='#fff' stroke-width='6' stroke-linecap='round' "
      "stroke-linejoin='round'/>");
  add("<circle cx='32' cy='32' r='28' fill='#e52'/><path d='M32 14a18 18 0 1 1-0.1 0zM28 "
      "22h8v14h-8z"
      "M28 40h8v8h-8z' fill='#fff'/>");
  add("<path d='M32 6l7.6 15.4 17 2.5-12.3 12 2.9 16.9L32 45l-15.2 8 2.9-17-12.3-12 17-2.5z' "
      "fill='#fc3' stroke='#a70' stroke-width='2' stroke-linejoin='round'/>");
  // A dotted ring.
  add("<circle cx='32' cy='32' r='28' fill='none' stroke='#246' stroke-width='1.5' "
      "stroke-linecap='round' stroke-dasharray='0 2.5'/>");
  std::string bars;
  for (int bar = 0; bar < 400; ++bar) {
    // Bars are 1 to 63 units high and stand on the bottom edge. At 0.16 units each, 400 of them
    // fill the 64 units exactly, and in pixels they are 3.84 wide and 5.12 apart, so their sides
    // mostly fall within pixels.
    const double height = 1 + random(62);
    bars += fmt::format("<rect x='{:.2f}' y='{:.2f}' width='0.12' height='{:.2f}' fill='#{:06x}'/>",
                        bar * 0.16, 64 - height, height, colour());
  }
  // Added without `add`, since Svg sets no viewBox: here the group's transform does the scaling
  // from 64 units to 2048 pixels.
  svgs.push_back({Svg(kSide, fmt::format("<g transform='scale(32)'>{}</g>", bars)), kSide});
  std::string polygons;
  for (int polygon = 0; polygon < 150; ++polygon) {
    const double x = random(64);
    const double y = random(64);
    const double radius = 1 + random(9);
    // From 3 to 11 corners, as the draw is below 9 and is cut to a whole number.
    const int corners = 3 + static_cast<int>(random(9));
    std::string points;
    for (int corner = 0; corner < corners; ++corner) {
      const double angle = 2 * std::numbers::pi * corner / corners;
      points +=
          fmt::format("{:.2f},{:.2f} ", x + radius * std::cos(angle), y + radius * std::sin(angle));
    }
    polygons += fmt::format(
        "<polygon points='{}' fill='#{:06x}' stroke='#000' "
        "stroke-width='0.1'/>",
        points, colour());
  }
  add(polygons);
  std::string circles;
  for (int circle = 0; circle < 600; ++circle) {
    circles += fmt::format(
        "<circle cx='{:.2f}' cy='{:.2f}' r='{:.2f}' fill='#{:06x}' "
        "stroke='#fff' stroke-width='0.06'/>",
        random(64), random(64), 0.2 + random(3.5), colour());
  }
  add(circles);
  return svgs;
}

}  // namespace rivelane
