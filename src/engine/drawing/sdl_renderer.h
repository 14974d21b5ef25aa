// The Renderer on SDL, with a graphics chip or without. For source files only.
#pragma once

#include <cstdint>
#include <map>
#include <utility>

#include "engine/drawing/renderer.h"
#include "engine/pictures/sdl_handle.h"

namespace rivelane {

class SdlRenderer : public Renderer {
 public:
  explicit SdlRenderer(SdlHandle<SDL_Renderer> renderer);

  void Begin() override;
  void Clip(const Rect& area) override;
  void Draw(const Quad& quad) override;
  Bitmap Read() override;

  void Present();

 private:
  // SDL's copy of one level of a texture.
  struct Upload {
    SdlHandle<SDL_Texture> texture;
    int width = 0;
    int height = 0;
    std::uint64_t revision = 0;
    std::uint64_t last_picture = 0;
  };

  const Upload& UploadOf(const Quad& quad);
  SDL_Rect ToPixels(const Rect& area) const;

  void DrawUpright(const Quad& quad);
  void DrawInSoftware(const Quad& quad);
  void Copy(const Quad& quad, const SDL_Rect& target, double degrees, bool mirror_x, bool mirror_y);
  void DrawTriangles(const Quad& quad);

  SdlHandle<SDL_Renderer> renderer_;
  bool is_software_ = false;
  int width_ = 0;
  int height_ = 0;
  Rect clip_;
  std::uint64_t picture_ = 0;                                // Counts the calls of Begin.
  std::map<std::pair<std::uint64_t, int>, Upload> uploads_;  // By texture id and level.
};

}  // namespace rivelane
