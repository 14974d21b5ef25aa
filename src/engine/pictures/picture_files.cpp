#include "engine/pictures/picture_files.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <sstream>

#include <SDL_image.h>
#include <pugixml.hpp>

#include "base/errors.h"
#include "base/numbers.h"
#include "base/strings.h"
#include "engine/pictures/sdl_handle.h"
#include "engine/pictures/svg_cost.h"

namespace rivelane {
namespace {

using namespace std::string_view_literals;

constexpr char kDamaged[] = "the picture is damaged";
constexpr char kCannotEncode[] = "cannot encode the picture";

std::int64_t BigEndian(std::string_view file, std::size_t at, std::size_t length) {
  if (at + length > file.size()) throw FormatError(kDamaged);
  std::int64_t number = 0;
  for (const std::uint8_t byte : AsBytes(file.substr(at, length))) number = number << 8 | byte;
  return number;
}

void CheckPng(std::string_view file) {
  constexpr std::size_t kHeader = 12;  // The first chunk's name, then the width and the height.
  if (file.find("IHDR") != kHeader) throw FormatError(kDamaged);
  Bitmap::CheckSize(BigEndian(file, kHeader + 4, 4), BigEndian(file, kHeader + 8, 4));
}

// Each scan costs the decoder a pass over the whole picture, however few bytes it takes: a file of
// a few hundred kilobytes can hold tens of thousands. Encoders write at most a few dozen.
constexpr int kMaxScans = 100;

// Where the coded data that begin at `at` end: at the first marker that is neither a restart nor
// a stuffed byte.
std::size_t EndOfScan(std::string_view file, std::size_t at) {
  for (;; ++at) {
    at = file.find('\xFF', at);
    if (at == std::string_view::npos || at + 1 == file.size()) throw FormatError(kDamaged);
    const auto next = static_cast<std::uint8_t>(file[at + 1]);
    const bool in_data = next == 0x00 || (next >= 0xD0 && next <= 0xD7) || next == 0xFF;
    if (!in_data) return at;
  }
}

// Walks the segments, each a marker and a length that counts itself, and the coded data after each
// start of scan, to the end of the picture.
void CheckJpeg(std::string_view file) {
  constexpr int kPadding = 0xFFFF;
  constexpr int kStartOfScan = 0xFFDA;
  // Without it, the decoder would fill in the missing part with grey and report success.
  constexpr int kEndOfImage = 0xFFD9;
  const auto has_length = [](auto marker) {
    return marker >= 0xFFC0 && (marker < 0xFFD0 || marker > 0xFFD9);
  };
  const auto starts_frame = [](auto marker) {
    return marker <= 0xFFCF && marker != 0xFFC4 && marker != 0xFFC8 && marker != 0xFFCC;
  };

  int scans = 0;
  std::size_t at = 2;
  for (std::int64_t marker = 0; (marker = BigEndian(file, at, 2)) != kEndOfImage;) {
    if (marker == kPadding) {
      ++at;
      continue;
    }
    if (!has_length(marker)) throw FormatError(kDamaged);
    if (starts_frame(marker)) {
      Bitmap::CheckSize(BigEndian(file, at + 7, 2), BigEndian(file, at + 5, 2));
    }
    at += 2 + BigEndian(file, at + 2, 2);
    if (marker != kStartOfScan) continue;
    if (++scans > kMaxScans) throw FormatError("the picture has too many scans");
    at = EndOfScan(file, at);
  }
  if (scans == 0) throw FormatError(kDamaged);
}

struct Format {
  std::string_view signature;
  void (*check)(std::string_view file);
  SDL_Surface* (*load)(SDL_RWops* stream);
};

constexpr Format kFormats[] = {
    {"\x89PNG\r\n\x1A\n"sv, CheckPng, IMG_LoadPNG_RW},
    {"\xFF\xD8"sv, CheckJpeg, IMG_LoadJPG_RW},
};

// The root's width and height in pixels, or else those of its view box.
Vector2 SvgSize(std::string_view svg) {
  pugi::xml_document document;
  const bool parsed = document.load_buffer(svg.data(), svg.size());
  const pugi::xml_node root = document.child("svg");
  if (!parsed || !root) throw FormatError(kDamaged);

  Rect box;
  std::istringstream(ReplaceAll(root.attribute("viewBox").value(), ",", " ")) >> box.x >> box.y >>
      box.width >> box.height;
  const auto length = [&](const char* name, float otherwise) {
    return ParseNumber<float>(ReplaceAll(root.attribute(name).value(), "px", ""))
        .value_or(otherwise);
  };
  return {length("width", box.width), length("height", box.height)};
}

SdlHandle<SDL_RWops> ReaderOf(std::string_view file) {
  return Own<FormatError>(SDL_RWFromConstMem(file.data(), Truncate<int>(file.size())), kDamaged);
}

// Shares the bitmap's memory.
SdlHandle<SDL_Surface> SurfaceOf(const Bitmap& bitmap) {
  return Own(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(bitmap.TopRow()), bitmap.Width(),
                                                bitmap.Height(), 0, bitmap.Pitch(),
                                                SDL_PIXELFORMAT_RGBA32),
             kCannotEncode);
}

// Takes the top left `width` by `height` pixels of what a loader gave.
Bitmap ToBitmap(SDL_Surface& loaded, int width, int height) {
  Bitmap bitmap(width, height);
  SDL_SetSurfaceBlendMode(&loaded, SDL_BLENDMODE_NONE);
  if (SDL_BlitSurface(&loaded, nullptr, SurfaceOf(bitmap).get(), nullptr) != 0) {
    ThrowSdlError<FormatError>(kDamaged);
  }
  return bitmap;
}

// SDL's own memory streams cannot grow, and its JPEG writer does not notice when one is full.
template <class Save>
Bytes Written(Save save) {
  Bytes file;
  SDL_RWops stream{};
  stream.hidden.unknown.data1 = &file;
  stream.write = [](SDL_RWops* self, const void* data, std::size_t size, std::size_t count) {
    Bytes& file = *static_cast<Bytes*>(self->hidden.unknown.data1);
    const auto* const bytes = static_cast<const std::uint8_t*>(data);
    file.insert(file.end(), bytes, bytes + size * count);
    return count;
  };
  if (save(&stream) != 0) ThrowSdlError(kCannotEncode);
  return file;
}

}  // namespace

Bitmap DecodePicture(ByteView file) {
  const std::string_view content = AsText(file);
  for (const Format& format : kFormats) {
    if (!content.starts_with(format.signature)) continue;
    format.check(content);
    const auto loaded = Own<FormatError>(format.load(ReaderOf(content).get()), kDamaged);
    Bitmap bitmap = ToBitmap(*loaded, loaded->w, loaded->h);
    bitmap.BleedEdges();
    return bitmap;
  }
  throw FormatError("the picture is neither PNG nor JPEG");
}

Bitmap RasteriseSvg(std::string_view svg, int scale) {
  // The rasteriser draws what was costed, and nothing else.
  const std::string drawn = SvgAsDrawn(svg);
  const Vector2 size = glm::ceil(SvgSize(drawn)) * static_cast<float>(scale);
  const int width = Truncate<int>(size.x);
  const int height = Truncate<int>(size.y);
  Bitmap::CheckSize(width, height);
  if (SvgDrawingCost(drawn, width, height) > kMaxSvgDrawingCost) throw FormatError(kDamaged);
  const auto loaded =
      Own<FormatError>(IMG_LoadSizedSVG_RW(ReaderOf(drawn).get(), width, height), kDamaged);
  return ToBitmap(*loaded, width, height);
}

bool CanRasteriseSvg(std::string_view svg, int scale) {
  try {
    const std::string drawn = SvgAsDrawn(svg);
    const Vector2 size = glm::ceil(SvgSize(drawn)) * static_cast<float>(scale);
    Bitmap::CheckSize(Truncate<int64_t>(size.x), Truncate<int64_t>(size.y));
    return SvgDrawingCost(drawn, Truncate<int>(size.x), Truncate<int>(size.y)) <=
           kMaxSvgDrawingCost;
  } catch (const Error&) {
    return false;
  }
}

Bytes EncodePng(const Bitmap& bitmap) {
  const std::span pixels(bitmap.TopRow(),
                         static_cast<std::size_t>(bitmap.Width()) * bitmap.Height());
  SdlHandle<SDL_Surface> surface = SurfaceOf(bitmap);
  if (std::ranges::all_of(pixels, [](Pixel pixel) { return pixel.a == SDL_ALPHA_OPAQUE; })) {
    surface = Own(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGB24, 0), kCannotEncode);
  }
  return Written([&](SDL_RWops* stream) { return IMG_SavePNG_RW(surface.get(), stream, 0); });
}

Bytes EncodeJpeg(const Bitmap& bitmap, int quality) {
  return Written([&](SDL_RWops* stream) {
    return IMG_SaveJPG_RW(SurfaceOf(bitmap).get(), stream, 0, std::clamp(quality, 1, 100));
  });
}

}  // namespace rivelane
