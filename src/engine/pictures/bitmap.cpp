/*
 * Makes, shrinks and touches up pictures in memory. Halved and BleedEdges both rest on Average,
 * which weighs colours by alpha so that transparent pixels do not tint visible ones.
 */
#include "engine/pictures/bitmap.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/numbers.h"

namespace rivelane {
namespace {

// Each colour counts for as much as it can be seen.
Pixel Average(std::initializer_list<Pixel> pixels) {
  int r = 0;
  int g = 0;
  int b = 0;
  int a = 0;
  for (const Pixel& pixel : pixels) {
    r += pixel.r * pixel.a;
    g += pixel.g * pixel.a;
    b += pixel.b * pixel.a;
    a += pixel.a;
  }
  // With nothing visible there is no weight to divide by, so the first pixel stands for all.
  if (a == 0) return *pixels.begin();
  const auto share = [](int sum, int count) { return static_cast<std::uint8_t>(sum / count); };
  // Colours are divided by the summed alpha, but alpha by the number of pixels: red 200 at alpha
  // 255 with a clear pixel gives red 200, alpha 127.
  return {share(r, a), share(g, a), share(b, a), share(a, static_cast<int>(pixels.size()))};
}

}  // namespace

Pixel Pixel::From(Color color) {
  // Adding 0.5 rounds to the nearest: 0.5 becomes 128.
  const auto byte = [](float channel) { return Truncate<std::uint8_t>(channel * 255 + 0.5); };
  return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

void Bitmap::CheckSize(std::int64_t width, std::int64_t height) {
  if (std::min(width, height) < 1 || std::max(width, height) > kMaxSide) {
    throw OutOfRangeError(fmt::format("a picture cannot be {} by {} pixels: a side is from 1 to {}",
                                      width, height, kMaxSide));
  }
}

Bitmap::Bitmap(int width, int height, Pixel fill) : width_(width), height_(height) {
  // Must precede the allocation, as a negative side would turn into a huge count.
  CheckSize(width, height);
  pixels_.assign(static_cast<std::size_t>(width) * height, fill);
}

Bitmap Bitmap::Halved() const {
  Bitmap half((width_ + 1) / 2, (height_ + 1) / 2);
  for (int y = 0; y < height_; y += 2) {
    const int above = std::min(y + 1, height_ - 1);
    for (int x = 0; x < width_; x += 2) {
      // On an odd width the last column pairs with itself: 5 pixels become 3.
      const int right = std::min(x + 1, width_ - 1);
      half.At(x / 2, y / 2) = Average({At(x, y), At(right, y), At(x, above), At(right, above)});
    }
  }
  return half;
}

void Bitmap::BleedEdges() {
  for (int y = 0; y < height_; ++y) {
    const int below = std::max(y - 1, 0);
    const int above = std::min(y + 1, height_ - 1);
    for (int x = 0; x < width_; ++x) {
      Pixel& pixel = At(x, y);
      if (pixel.a != 0) continue;
      const int left = std::max(x - 1, 0);
      const int right = std::min(x + 1, width_ - 1);
      // The pixel comes first, so it keeps its colour when no neighbour is visible.
      pixel = Average({pixel, At(left, y), At(right, y), At(x, below), At(x, above)});
      // Back to zero, so it stays invisible and carries no weight for the pixels visited next.
      pixel.a = 0;
    }
  }
}

}  // namespace rivelane
