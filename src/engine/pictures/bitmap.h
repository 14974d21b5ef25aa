// A rectangle of pixels in memory. As everywhere in the engine, (0, 0) is the bottom left.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace rivelane {

// Not premultiplied.
struct Pixel {
  // Channels outside 0 to 1 are brought inside.
  static Pixel From(Color color);
  Color ToColor() const { return Color::FromBytes(r, g, b, a); }
  bool operator==(const Pixel&) const = default;

  std::uint8_t r = 0;
  std::uint8_t g = 0;
  std::uint8_t b = 0;
  std::uint8_t a = 0;
};

class Bitmap {
 public:
  // What every phone's graphics chip takes, and what bounds the memory that a file can claim.
  static constexpr int kMaxSide = 4096;

  // Throws OutOfRangeError unless both sides are from 1 to kMaxSide.
  static void CheckSize(std::int64_t width, std::int64_t height);

  Bitmap(int width, int height, Pixel fill = {});

  int Width() const { return width_; }
  int Height() const { return height_; }

  // The point must be inside.
  Pixel& At(int x, int y) { return pixels_[Index(x, y)]; }
  const Pixel& At(int x, int y) const { return pixels_[Index(x, y)]; }

  // For files and renderers, which want the rows from the top down, Pitch() bytes apart.
  Pixel* TopRow() { return pixels_.data(); }
  const Pixel* TopRow() const { return pixels_.data(); }
  int Pitch() const { return width_ * static_cast<int>(sizeof(Pixel)); }

  // Half as wide and half as high, rounded up.
  Bitmap Halved() const;

  // Gives each fully transparent pixel the colour of a visible neighbour. Smooth scaling mixes the
  // two, and would otherwise leave a dark rim around every shape.
  void BleedEdges();

 private:
  std::size_t Index(int x, int y) const {
    return static_cast<std::size_t>(height_ - 1 - y) * width_ + x;
  }

  int width_;
  int height_;
  std::vector<Pixel> pixels_;
};

}  // namespace rivelane
