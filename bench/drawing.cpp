// A whole frame of 200 sprites and 50 texts, against the SDL calls that it comes down to, made
// directly. Both go to the software renderer. The aim is 1.5.

#include <map>
#include <vector>

#include <fmt/format.h>

#include "engine/canvas/image.h"
#include "engine/canvas/scene_drawing.h"
#include "engine/drawing/sdl_renderer.h"
#include "engine/scene/scene.h"
#include "engine/text/text.h"
#include "ratio.h"
#include "running_program.h"
#include "table_scene.h"

namespace rivelane {
namespace {

SdlHandle<SDL_Surface> NewSurface() {
  return Own(SDL_CreateRGBSurfaceWithFormat(0, Screen::Width(), Screen::Height(), 0,
                                            SDL_PIXELFORMAT_BGR888),
             "no surface");
}

// The renderer draws into `surface` without owning it, so the surface has to outlive the handle
// returned.
SdlHandle<SDL_Renderer> RendererOn(SDL_Surface& surface) {
  return Own(SDL_CreateSoftwareRenderer(&surface), "no renderer");
}

// Notes the textured quads of one picture as ready-made SDL arguments, and plays them back.
class DirectCalls : public Renderer {
 public:
  void Begin() override {}
  void Clip(const Rect&) override {}
  Bitmap Read() override { return {1, 1}; }

  // Quads without a texture are left out, so neither Play nor Count covers them. Textures are
  // created at their first quad and shared by later ones, but the pixels are uploaded again for
  // each quad; all of that happens while recording, outside Play.
  void Draw(const Quad& quad) override {
    if (!quad.texture) return;
    const Bitmap pixels = quad.texture->PixelsAtLevel(quad.level);
    SdlHandle<SDL_Texture>& texture = textures_[quad.texture];
    if (!texture) {
      texture.reset(SDL_CreateTexture(renderer_.get(), SDL_PIXELFORMAT_RGBA32,
                                      SDL_TEXTUREACCESS_STATIC, pixels.Width(), pixels.Height()));
      SDL_SetTextureBlendMode(texture.get(), SDL_BLENDMODE_BLEND);
      SDL_SetTextureScaleMode(texture.get(), SDL_ScaleModeLinear);
    }
    SDL_UpdateTexture(texture.get(), nullptr, pixels.TopRow(), pixels.Pitch());
    const Vector2 size(pixels.Width(), pixels.Height());
    // The source is a fraction of the texture and is scaled to pixels first: from 0.25, 0.5 wide,
    // on 64 pixels gives 16 and 32. The target is in screen units already.
    copies_.push_back(
        {texture.get(), FromTheTop(quad.source.Min() * size, quad.source.Size() * size, size.y),
         FromTheTop(quad.origin, quad.Bounds().Size(), Screen::Height()), Pixel::From(quad.color)});
  }

  void Play() const {
    SDL_RenderClear(renderer_.get());
    for (const auto& [texture, source, target, tint] : copies_) {
      // Tint and alpha are state of the texture, not of the copy, so they are set before each copy
      // in case the last one with this texture had others.
      SDL_SetTextureColorMod(texture, tint.r, tint.g, tint.b);
      SDL_SetTextureAlphaMod(texture, tint.a);
      SDL_RenderCopy(renderer_.get(), texture, &source, &target);
    }
    SDL_RenderPresent(renderer_.get());
  }

  std::size_t Count() const { return copies_.size(); }

 private:
  struct Copy {
    SDL_Texture* texture;
    SDL_Rect source;
    SDL_Rect target;
    Pixel tint;
  };

  // Turns a rectangle measured from the bottom edge into SDL's, measured from the top. With a
  // height of 100, one at 10 that is 20 high starts at 100 - 10 - 20 = 70.
  static SDL_Rect FromTheTop(Vector2 min, Vector2 size, float height) {
    const glm::ivec4 rect = glm::round(glm::vec4(min.x, height - min.y - size.y, size));
    return {rect.x, rect.y, rect.z, rect.w};
  }

  // Members are destroyed in reverse order: the textures go before their renderer, and the
  // renderer before the surface it draws on. The copies only borrow their textures from the map.
  SdlHandle<SDL_Surface> surface_ = NewSurface();
  SdlHandle<SDL_Renderer> renderer_ = RendererOn(*surface_);
  std::map<const Texture*, SdlHandle<SDL_Texture>> textures_;
  std::vector<Copy> copies_;
};

void DrawSpritesAndTexts(benchmark::State& state) {
  RunningProgram& program = RunningProgram::Get();
  GameObject& table = BuildTable();
  program.Step();

  // The picture is recorded once, before the timing, so the direct side repeats fixed SDL calls
  // while the other side steps the program and walks the scene each time.
  DirectCalls direct;
  DrawScene(direct);
  const auto surface = NewSurface();
  SdlRenderer renderer(RendererOn(*surface));
  MeasureRatio(
      state,
      [&] {
        program.Step();
        renderer.Begin();
        DrawScene(renderer);
        renderer.Present();
      },
      [&] { direct.Play(); });
  // The number of textured quads recorded, which shows how much drawing the ratio stands for.
  state.counters["quads"] = direct.Count();
  Scene::DestroyImmediate(table);
}
BENCHMARK(DrawSpritesAndTexts);

}  // namespace
}  // namespace rivelane
