/*
 * Keeps one bitmap and serves reads, edits, copies and scaled levels of it. Levels above 0 are
 * rasterised anew from the SVG text, while those below are halved from the bitmap or taken from
 * the list that PrepareSmallerLevels fills. Changes go through EditPixels, which drops both
 * sources and counts up the revision.
 */
#include "engine/pictures/texture.h"

#include <algorithm>
#include <atomic>
#include <bit>
#include <cmath>

#include "base/numbers.h"
#include "engine/pictures/picture_files.h"

namespace rivelane {
namespace {

std::uint64_t NextId() {
  // Atomic, so that textures made on several threads at once still get different ids.
  static std::atomic<std::uint64_t> last_id = 0;
  return ++last_id;
}

// Where a texture coordinate falls among `count` pixels.
struct Between {
  Between(float coordinate, int count) {
    // With 4 pixels, 0.4 falls at 1.6, which is pixel 1 with a weight of 0.6 for pixel 2. From
    // 0.75 up it is the last pixel alone. fmax also turns NaN into 0, which the cast below needs.
    const float position = std::fmin(std::fmax(coordinate * count, 0.0F), count - 1.0F);
    first = static_cast<int>(position);
    second = std::min(first + 1, count - 1);
    weight = position - first;
  }

  int first;
  int second;
  float weight;  // Of the second.
};

Color Mix(const Color& from, const Color& to, float weight) {
  return {from.r + (to.r - from.r) * weight, from.g + (to.g - from.g) * weight,
          from.b + (to.b - from.b) * weight, from.a + (to.a - from.a) * weight};
}

Color Sample(const Bitmap& bitmap, const Between& x, const Between& y) {
  const auto row = [&](int index) {
    return Mix(bitmap.At(x.first, index).ToColor(), bitmap.At(x.second, index).ToColor(), x.weight);
  };
  return Mix(row(y.first), row(y.second), y.weight);
}

// How many times `number` can be halved before it is 1.
int Halvings(int number) { return std::bit_width(static_cast<unsigned>(number)) - 1; }

}  // namespace

Texture::Texture(Bitmap bitmap) : bitmap_(std::move(bitmap)), id_(NextId()) {}

Shared<Texture> Texture::Decode(ByteView file) { return MakeShared<Texture>(DecodePicture(file)); }

Shared<Texture> Texture::FromSvg(std::string svg) {
  auto texture = MakeShared<Texture>(RasteriseSvg(svg, 1));
  // Drawing grows with the size, so a picture that is cheap at its own may be slow much larger.
  while (texture->svg_levels_ <
             Halvings(Bitmap::kMaxSide / std::max(texture->Width(), texture->Height())) &&
         CanRasteriseSvg(svg, 2 << texture->svg_levels_)) {
    // The shift above is the scale of the next level, 2 for the first and 4 for the second, so the
    // first refusal ends the search.
    ++texture->svg_levels_;
  }
  // Moved only now, as the loop still reads it.
  texture->svg_ = std::move(svg);
  return texture;
}

Bytes Texture::EncodeToPNG() const { return EncodePng(bitmap_); }

Bytes Texture::EncodeToJPG(int quality) const { return EncodeJpeg(bitmap_, quality); }

Color Texture::GetPixel(int x, int y) const {
  return bitmap_.At(std::clamp(x, 0, Width() - 1), std::clamp(y, 0, Height() - 1)).ToColor();
}

Color Texture::GetPixelBilinear(float u, float v) const {
  return Sample(bitmap_, {u, Width()}, {v, Height()});
}

void Texture::SetPixel(int x, int y, Color color) {
  // Returns before EditPixels, so a miss neither raises the revision nor drops the SVG.
  if (x < 0 || x >= Width() || y < 0 || y >= Height()) return;
  EditPixels().At(x, y) = Pixel::From(color);
}

Shared<Texture> Texture::Resampled(int width, int height) const {
  Bitmap copy(width, height);
  for (int y = 0; y < height; ++y) {
    const Between row(static_cast<float>(y) / height, Height());
    for (int x = 0; x < width; ++x) {
      copy.At(x, y) = Pixel::From(Sample(bitmap_, {static_cast<float>(x) / width, Width()}, row));
    }
  }
  return MakeShared<Texture>(std::move(copy));
}

Bitmap& Texture::EditPixels() {
  // Both describe the old pixels. Without the SVG text, LevelFor goes no higher than 0.
  svg_.clear();
  smaller_.clear();
  ++revision_;
  return bitmap_;
}

int Texture::LevelFor(float scale) const {
  // A picture stretched by this much still looks sharp, and a scale that wavers around a power of
  // two keeps its level.
  constexpr float kUnnoticedStretch = 1.05F;
  // A scale of 2 gives 0.93 and so level 1, while 1.04 falls just below 0 and stays at level 0.
  const int level = Truncate<int>(std::ceil(std::log2(scale / kUnnoticedStretch)));
  // The shorter side sets the limit: 256 by 8 stops at -3, which is 32 by 1.
  const int smallest = -Halvings(std::min(Width(), Height()));
  const int largest = svg_.empty() ? 0 : svg_levels_;
  return std::clamp(level, smallest, largest);
}

Bitmap Texture::PixelsAtLevel(int level) const {
  if (level > 0) return RasteriseSvg(svg_, 1 << level);
  if (level < 0 && -level <= std::ssize(smaller_)) return smaller_[-level - 1];
  // Climbs to the nearest level at hand and halves on the way back, so level -2 may be the bitmap
  // halved twice.
  return level == 0 ? bitmap_ : PixelsAtLevel(level + 1).Halved();
}

void Texture::PrepareSmallerLevels() {
  smaller_.clear();
  for (int level = -1; level >= -Halvings(std::min(Width(), Height())); --level) {
    smaller_.push_back((smaller_.empty() ? bitmap_ : smaller_.back()).Halved());
  }
}

std::size_t Texture::MemorySize() const {
  const auto size = [](const Bitmap& bitmap) {
    return static_cast<std::size_t>(bitmap.Height()) * bitmap.Pitch();
  };
  std::size_t total = size(bitmap_);
  for (const Bitmap& level : smaller_) total += size(level);
  return total;
}

}  // namespace rivelane
