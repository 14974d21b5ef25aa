// A picture that can be drawn, read and changed. Pixel (0, 0) is the bottom left, and texture
// coordinates run from (0, 0) there to (1, 1) at the top right.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "base/bytes.h"
#include "base/shared.h"
#include "engine/assets/asset.h"
#include "engine/core/math.h"
#include "engine/pictures/bitmap.h"

namespace rivelane {

class Texture : public Asset {
 public:
  // Transparent. Throws OutOfRangeError for a size that a Bitmap cannot have.
  Texture(int width, int height) : Texture(Bitmap(width, height)) {}
  explicit Texture(Bitmap bitmap);

  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  // From a PNG or JPEG file, which may come from anywhere. Throws if it is damaged or too large.
  static Shared<Texture> Decode(ByteView file);
  // From an SVG file, which stays sharp however large it is drawn. Throws as Decode does.
  static Shared<Texture> FromSvg(std::string svg);

  Bytes EncodeToPNG() const;
  // Quality is from 1 to 100.
  Bytes EncodeToJPG(int quality) const;

  int Width() const { return bitmap_.Width(); }
  int Height() const { return bitmap_.Height(); }
  Vector2 Size() const { return {Width(), Height()}; }

  // A point outside reads the nearest edge.
  Color GetPixel(int x, int y) const;
  // Pixel (x, y) lies at (x / width, y / height); between pixels, the four around are mixed.
  Color GetPixelBilinear(float u, float v) const;
  // A point outside is ignored. A change shows the next time that the texture is drawn.
  void SetPixel(int x, int y, Color color);

  // Pixel (x, y) of the copy is the bilinear sample at (x / width, y / height).
  Shared<Texture> Resampled(int width, int height) const;

  const Bitmap& Pixels() const { return bitmap_; }
  // For many changes at once. Ask anew after each drawing, since asking is what marks the change.
  Bitmap& EditPixels();

  // The rest is for renderers, which keep copies of their own.

  // Never the same for two textures.
  std::uint64_t Id() const { return id_; }
  // Goes up with every change.
  std::uint64_t Revision() const { return revision_; }

  // Level n is the picture at 2^n times its size. This gives the smallest level that is sharp when
  // drawn at `scale` times the size; only an SVG has levels above 0.
  int LevelFor(float scale) const;
  Bitmap PixelsAtLevel(int level) const;

  // Makes every level below 0 now, a third more memory, so that drawing a large picture small
  // never has to. For a picture made off the main thread; a change to the pixels forgets them.
  void PrepareSmallerLevels();
  // Of the pixels and the levels kept.
  std::size_t MemorySize() const;

 private:
  Bitmap bitmap_;
  std::string svg_;              // Empty unless the pixels are still those of an SVG file.
  std::vector<Bitmap> smaller_;  // Levels -1, -2 and so on, if they were made ahead.
  int svg_levels_ = 0;           // The largest level above 0 that the SVG file may be drawn at.
  std::uint64_t id_;
  std::uint64_t revision_ = 0;
};

}  // namespace rivelane
