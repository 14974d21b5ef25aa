#include "engine/drawing/sdl_renderer.h"

#include <algorithm>
#include <cmath>

#include "base/numbers.h"
#include "engine/pictures/texture.h"

namespace rivelane {
namespace {

// An upload that so many pictures did without is let go.
constexpr std::uint64_t kIdlePictures = 120;

// In pixels: an edge that leans by less counts as straight.
constexpr float kUnseenLean = 0.1F;

// Centring puts many edges exactly on a half. Rounding turns a little below that, so that float
// noise cannot send the two edges of one quad different ways.
int Snap(float position) { return Truncate<int>(std::floor(position + 0.507F)); }

bool IsUpright(const Quad& quad) {
  return std::abs(quad.right.y) < kUnseenLean && std::abs(quad.up.x) < kUnseenLean;
}

bool HasSquareCorners(const Quad& quad) {
  return std::abs(glm::dot(glm::normalize(quad.right), quad.up)) < kUnseenLean;
}

// The whole pixels, at least one, that a stretch of texture coordinates covers: first and count.
std::pair<int, int> SourcePixels(float from, float to, int size) {
  const int first = std::clamp(Snap(from * size), 0, size - 1);
  return {first, std::clamp(Snap(to * size), first + 1, size) - first};
}

}  // namespace

SdlRenderer::SdlRenderer(SdlHandle<SDL_Renderer> renderer) : renderer_(std::move(renderer)) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(renderer_.get(), &info);
  is_software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

void SdlRenderer::Begin() {
  ++picture_;
  std::erase_if(uploads_, [this](const auto& entry) {
    return picture_ - entry.second.last_picture > kIdlePictures;
  });

  SDL_GetRendererOutputSize(renderer_.get(), &width_, &height_);
  clip_ = Rect(0, 0, width_, height_);
  SDL_RenderSetClipRect(renderer_.get(), nullptr);
  SDL_SetRenderDrawColor(renderer_.get(), 0, 0, 0, SDL_ALPHA_OPAQUE);
  SDL_RenderClear(renderer_.get());
}

void SdlRenderer::Clip(const Rect& area) {
  const Rect clip = Intersection(area, Rect(0, 0, width_, height_));
  if (clip == clip_) return;
  const SDL_Rect pixels = ToPixels(clip);
  // SDL takes an empty rectangle for no clipping at all.
  clip_ = SDL_RectEmpty(&pixels) ? Rect() : clip;
  SDL_RenderSetClipRect(renderer_.get(), &pixels);
}

void SdlRenderer::Draw(const Quad& quad) {
  // The software renderer claims memory for the whole of a quad, even what is off the screen.
  const auto seen = quad.SeenIn(clip_, 2.0F * std::max(width_, height_));
  if (!seen || !(quad.color.a > 0)) return;

  if (!quad.texture) {
    // Software would blend even an opaque background, pixel by pixel.
    SDL_SetRenderDrawBlendMode(renderer_.get(),
                               quad.color.a < 1 ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  }
  if (IsUpright(*seen)) {
    DrawUpright(*seen);
  } else if (is_software_) {
    DrawInSoftware(*seen);
  } else {
    DrawTriangles(*seen);
  }
}

Bitmap SdlRenderer::Read() {
  Bitmap bitmap(width_, height_);
  const SDL_Rect all{0, 0, width_, height_};
  if (SDL_RenderReadPixels(renderer_.get(), &all, SDL_PIXELFORMAT_RGBA32, bitmap.TopRow(),
                           bitmap.Pitch()) != 0) {
    ThrowSdlError("cannot read the screen");
  }
  return bitmap;
}

void SdlRenderer::Present() { SDL_RenderPresent(renderer_.get()); }

const SdlRenderer::Upload& SdlRenderer::UploadOf(const Quad& quad) {
  const Texture& texture = *quad.texture;
  Upload& upload = uploads_[{texture.Id(), quad.level}];
  upload.last_picture = picture_;
  if (upload.texture && upload.revision == texture.Revision()) return upload;

  std::optional<Bitmap> scaled;
  if (quad.level != 0) scaled = texture.PixelsAtLevel(quad.level);
  const Bitmap& pixels = scaled ? *scaled : texture.Pixels();
  if (!upload.texture || upload.width != pixels.Width() || upload.height != pixels.Height()) {
    upload.width = pixels.Width();
    upload.height = pixels.Height();
    upload.texture = Own(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                           SDL_TEXTUREACCESS_STATIC, upload.width, upload.height),
                         "cannot make a texture");
    SDL_SetTextureBlendMode(upload.texture.get(), SDL_BLENDMODE_BLEND);
    SDL_SetTextureScaleMode(upload.texture.get(), SDL_ScaleModeLinear);
  }
  SDL_UpdateTexture(upload.texture.get(), nullptr, pixels.TopRow(), pixels.Pitch());
  upload.revision = texture.Revision();
  return upload;
}

// SDL counts y from the top.
SDL_Rect SdlRenderer::ToPixels(const Rect& area) const {
  const int left = Snap(area.x);
  const int top = Snap(area.y + area.height);
  return {left, height_ - top, Snap(area.x + area.width) - left, top - Snap(area.y)};
}

void SdlRenderer::DrawUpright(const Quad& quad) {
  SDL_Rect target = ToPixels(quad.Bounds());
  if (!quad.texture) {
    // A hairline stays visible on a small screen.
    target.w = std::max(target.w, 1);
    target.h = std::max(target.h, 1);
    const Pixel color = Pixel::From(quad.color);
    SDL_SetRenderDrawColor(renderer_.get(), color.r, color.g, color.b, color.a);
    SDL_RenderFillRect(renderer_.get(), &target);
  } else if (!SDL_RectEmpty(&target)) {
    Copy(quad, target, 0, quad.right.x < 0, quad.up.y < 0);
  }
}

void SdlRenderer::DrawInSoftware(const Quad& quad) {
  const Vector2 size(glm::length(quad.right), glm::length(quad.up));
  // Software smooths copies but not triangles, so whatever can be a turned copy is one. Turned
  // copies land only to the nearest pixel, which would open the seams between tiles.
  if (quad.texture && !quad.is_tile && HasSquareCorners(quad)) {
    const Vector2 corner = quad.At({0.5F, 0.5F}) - size / 2.0F;
    const SDL_Rect target = ToPixels({corner.x, corner.y, size.x, size.y});
    if (SDL_RectEmpty(&target)) return;
    const bool mirrored = glm::determinant(glm::mat2(quad.right, quad.up)) < 0;
    Copy(quad, target, -glm::degrees(std::atan2(quad.right.y, quad.right.x)), false, mirrored);
    return;
  }

  // It multiplies a triangle's area by its texture's size in 32 bits, and crashes on overflow.
  constexpr float kSafeEdge = 128;
  const Vector2 cells = glm::ceil(size / kSafeEdge);
  for (int row = 0; row < cells.y; ++row) {
    for (int column = 0; column < cells.x; ++column) {
      DrawTriangles(quad.Part(Vector2(column, row) / cells, Vector2(column + 1, row + 1) / cells));
    }
  }
}

void SdlRenderer::Copy(const Quad& quad, const SDL_Rect& target, double degrees, bool mirror_x,
                       bool mirror_y) {
  const Upload& upload = UploadOf(quad);
  const Rect& part = quad.source;
  const auto [left, width] = SourcePixels(part.x, part.x + part.width, upload.width);
  const auto [bottom, height] = SourcePixels(part.y, part.y + part.height, upload.height);
  const SDL_Rect source{left, upload.height - bottom - height, width, height};
  const auto flip = static_cast<SDL_RendererFlip>((mirror_x ? SDL_FLIP_HORIZONTAL : 0) |
                                                  (mirror_y ? SDL_FLIP_VERTICAL : 0));

  const Pixel tint = Pixel::From(quad.color);
  SDL_SetTextureColorMod(upload.texture.get(), tint.r, tint.g, tint.b);
  SDL_SetTextureAlphaMod(upload.texture.get(), tint.a);
  SDL_RenderCopyEx(renderer_.get(), upload.texture.get(), &source, &target, degrees, nullptr, flip);
}

void SdlRenderer::DrawTriangles(const Quad& quad) {
  const Pixel color = Pixel::From(quad.color);
  const auto vertex = [&](Vector2 along) {
    const Vector2 position = quad.At(along);
    const Vector2 source = glm::clamp(quad.source.Min() + quad.source.Size() * along, 0.0F, 1.0F);
    return SDL_Vertex{{position.x, height_ - position.y},
                      {color.r, color.g, color.b, color.a},
                      {source.x, 1 - source.y}};
  };
  const SDL_Vertex corners[] = {vertex({0, 0}), vertex({1, 0}), vertex({1, 1}), vertex({0, 1})};
  constexpr int kTriangles[] = {0, 1, 2, 0, 2, 3};
  SDL_RenderGeometry(renderer_.get(), quad.texture ? UploadOf(quad).texture.get() : nullptr,
                     corners, std::size(corners), kTriangles, std::size(kTriangles));
}

}  // namespace rivelane
