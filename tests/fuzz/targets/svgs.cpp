// An SVG file, drawn as a bundle's sprite is drawn, which must take no longer than the cost check
// allows for it. Input that is not an SVG file shapes one of the rasteriser's hard cases.
#include <chrono>

#include "base/bytes.h"
#include "engine/pictures/picture_files.h"
#include "engine/pictures/svg_cost.h"
#include "fuzz/fuzz_target.h"
#include "support/costly_svgs.h"

namespace rivelane {
namespace {

// A run may share the machine and carries the sanitizers, and a short drawing is mostly noise:
// what is looked for is an estimate that is low by far more than this.
constexpr double kSlack = 2;
constexpr double kNoiseSeconds = 0.025;

template <class Action>
double SecondsOf(const Action& action) {
  const auto start = std::chrono::steady_clock::now();
  action();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void Run(std::string_view input) {
  const std::string file =
      input.starts_with('<') ? std::string(input) : MakeCostlySvg(AsBytes(input)).file;
  Bitmap bitmap(1, 1);
  bool drawn = false;
  const auto draw = [&] {
    return SecondsOf([&] {
      drawn = Accepts([&] {
        try {
          bitmap = RasteriseSvg(file, 1);
        } catch (const OutOfRangeError&) {
          throw FormatError("too large");
        }
      });
    });
  };
  double seconds = draw();
  if (!drawn) return;
  // The check itself runs with the sanitizers, and the rasteriser without.
  double cost = 0;
  const double checking =
      SecondsOf([&] { cost = SvgDrawingCost(SvgAsDrawn(file), bitmap.Width(), bitmap.Height()); });
  Ensure(cost <= kMaxSvgDrawingCost, "a picture that is drawn is within the limit");
  const double allowed = cost / kMaxSvgDrawingCost * kSecondsAtMaxSvgDrawingCost;
  const auto within = [&] { return seconds - checking <= kSlack * allowed + kNoiseSeconds; };
  // A drawing that the machine held up is tried again.
  for (int again = 0; again < 2 && !within(); ++again) seconds = std::min(seconds, draw());
  Ensure(within(), "a picture draws in the time that its cost allows");
}

std::vector<std::string> Seeds() {
  std::vector<std::string> seeds;
  for (int kind = 0; kind < CostlySvgKinds(); ++kind) {
    for (const std::uint8_t size : {2, 5}) {
      seeds.push_back(std::string{static_cast<char>(kind), static_cast<char>(size), '\x40', '\x20',
                                  '\x10', '\x80', '\x08', '\x30'});
    }
  }
  // Longer ones would be cut short.
  for (const CostlySvg& svg : OrdinarySvgs()) {
    if (svg.file.size() <= 4'096) seeds.push_back(svg.file);
  }
  return seeds;
}

}  // namespace

FuzzTarget SvgsTarget() { return {Seeds(), Run}; }

}  // namespace rivelane
