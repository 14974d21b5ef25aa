/*
 * Draws through a Painter on a headless screen and compares single pixels of the captured picture
 * with the expected colours. Each drawing goes through Painted, which opens a new screen, moves
 * the origin to its middle and hands the painter to the test's lambda. Pixel rows count upwards
 * from the bottom, so a larger y is higher in the picture. The last test also feeds in zero, huge
 * and non-finite numbers, where finishing is all that is asked.
 */
#include "engine/drawing/painter.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <gmock/gmock.h>

#include "engine/drawing/renderer.h"
#include "engine/drawing/screen.h"
#include "engine/pictures/sprite.h"
#include "support/pictures.h"

namespace rivelane {
namespace {

// Centred on the origin so that turning and scaling keep its middle in place. Unscaled on a screen
// of 100, it covers 10 to 90 both ways.
constexpr Rect kSquare{-40, -40, 80, 80};

Matrix Turned(Vector3 degrees) { return glm::mat4_cast(FromEulerAngles(degrees)); }
Matrix Scaled(float scale) { return glm::scale(Matrix(1), Vector3(scale)); }

// Paints around the middle of a square screen.
Shared<Texture> Painted(const Matrix& placement, const std::function<void(Painter&)>& paint,
                        int side = 100) {
  // Reopening the screen for each picture lets every call choose its own size.
  Screen::Open({.width = side, .height = side, .headless = true});
  return MakeShared<Texture>(Screen::Capture([&](Renderer& renderer) {
    // The placement is applied first and the shift to the middle last; the other way round, a turn
    // would swing the square around the screen's corner.
    const Matrix middle = glm::translate(Matrix(1), Vector3(side / 2, side / 2, 0));
    Painter painter(renderer, middle * placement, kWhite);
    paint(painter);
  }));
}

TEST(Painter, PicturesTurnMirrorAndLean) {
  // Degrees around z are applied before those around y. With {0, 180, 45} the top left corner
  // (-40, 40) first turns to (-57, 0) and is then mirrored to (57, 0), so red shows on the right
  // at x 78. A lean of 60 degrees around y halves the width to 40, from 30 to 70, which leaves x
  // 25 bare.
  const struct {
    Vector3 degrees;
    Vector2 red;    // A point in the picture's top left quarter,
    Vector2 white;  // one in its bottom right,
    Vector2 bare;   // and one that it leaves free.
  } cases[] = {
      {{0, 0, 0}, {30, 70}, {70, 30}, {5, 50}},     {{0, 180, 0}, {70, 70}, {30, 30}, {5, 50}},
      {{180, 0, 0}, {30, 30}, {70, 70}, {5, 50}},   {{0, 60, 0}, {40, 70}, {60, 30}, {25, 50}},
      {{0, 0, 90}, {30, 30}, {70, 70}, {5, 50}},    {{0, 0, 45}, {22, 50}, {78, 50}, {15, 15}},
      {{0, 180, 45}, {78, 50}, {22, 50}, {15, 15}}, {{0, 60, 45}, {36, 50}, {64, 50}, {15, 50}},
  };
  const auto picture = Quarters(16);
  for (const auto& [degrees, red, white, bare] : cases) {
    SCOPED_TRACE(testing::Message() << degrees.x << ' ' << degrees.y << ' ' << degrees.z);
    const auto shot = Painted(Turned(degrees), [&](Painter& painter) {
      // The tint multiplies the picture: red has no green to halve and stays red, while white
      // takes on the tint itself.
      painter.Draw(*picture, kSquare, kWholeTexture, {1, 0.5F, 1, 1});
    });
    EXPECT_THAT(shot->GetPixel(red.x, red.y), LooksLike(kRed));
    EXPECT_THAT(shot->GetPixel(white.x, white.y), LooksLike({1, 0.5F, 1, 1}));
    EXPECT_EQ(shot->GetPixel(bare.x, bare.y), kBlack);
  }
}

TEST(Painter, ScalingIsSmoothBothWaysAndAnSvgStaysSharp) {
  Texture stripes(64, 64);
  for (int i = 0; i < 64 * 64; ++i) stripes.SetPixel(i % 64, i / 64, i % 8 == 0 ? kWhite : kBlack);
  const auto draw = [](const Texture& texture, float side) {
    return Painted(Scaled(side / kSquare.width), [&](Painter& painter) {
      painter.Draw(texture, kSquare, kWholeTexture, kWhite);
    });
  };
  // Eight stripe pixels shrink into one here, and one of the eight is white, so their average is
  // 1/8. Picking a single source pixel would give plain black or white.
  EXPECT_THAT(draw(stripes, 8)->GetPixel(50, 50), LooksLike({0.125F, 0.125F, 0.125F, 1}));
  // Enlarged, the border between the red and the green quarter is blended, so green is about half
  // there.
  EXPECT_NEAR(draw(*Quarters(2), 80)->GetPixel(50, 85).g, 0.5, 0.05);

  const auto svg =
      Texture::FromSvg("<svg width='4' height='4'><circle cx='2' cy='2' r='2' fill='red'/></svg>");
  const auto disc = draw(*svg, 80);
  // The radius of 2 becomes 40 on the screen. (26, 26) is about 37 from the middle and inside,
  // (30, 30) about 42 and outside; an enlarged 4 by 4 bitmap would smear the edge between them.
  EXPECT_THAT(disc->GetPixel(50 + 26, 50 + 26), LooksLike(kRed));
  EXPECT_THAT(disc->GetPixel(50 + 30, 50 + 30), LooksLike(kBlack));
}

TEST(Painter, AChangedTextureIsDrawnAnewWithinOnePicture) {
  Texture atlas(1, 1);
  const auto shot = Painted(Matrix(1), [&](Painter& painter) {
    // The first quad must keep the red it was drawn with. If the texture were read only once the
    // picture is finished, both pixels would be blue.
    atlas.SetPixel(0, 0, kRed);
    painter.Draw(atlas, {-1, 0, 1, 1}, kWholeTexture, kWhite);
    atlas.SetPixel(0, 0, kBlue);
    painter.Draw(atlas, {0, 0, 1, 1}, kWholeTexture, kWhite);
  });
  EXPECT_THAT(shot->GetPixel(49, 50), LooksLike(kRed));
  EXPECT_THAT(shot->GetPixel(50, 50), LooksLike(kBlue));
}

TEST(Painter, ASourcePastTheEdgesRepeats) {
  const auto shot = Painted(Matrix(1), [](Painter& painter) {
    // The source runs from -0.5 to 1.5 across, so it shows two picture widths, and its negative
    // height turns it upside down. Pixel (20, 20) reads -0.25 across, which wraps to 0.75, and
    // 0.875 up: the green top right quarter.
    painter.DrawRepeating(*Quarters(40), kSquare, {-0.5F, 1, 2, -1}, kWhite);
  });
  for (const int x : {20, 60}) {
    EXPECT_THAT(shot->GetPixel(x, 20), LooksLike(kGreen));
    EXPECT_THAT(shot->GetPixel(x + 20, 80), LooksLike(kBlue));
  }
}

TEST(Painter, HugeQuadsCoverTheScreenAndSenselessOnesDoNoHarm) {
  Sprite sprite(Quarters(1024));
  for (const Vector3 degrees : {Vector3(0), Vector3(0, 0, 30), Vector3(0, 40, 30)}) {
    // At 12 the square is 960 wide and nearly fills the screen of 1000; at 1000 its corners lie
    // far outside. The source is the white quarter alone, so any covered pixel must be white.
    for (const float scale : {12.0F, 1000.0F}) {
      const auto shot = Painted(
          Turned(degrees) * Scaled(scale),
          [&](Painter& painter) {
            painter.Draw(*sprite.texture, kSquare, {0.5F, 0, 0.5F, 0.5F}, kWhite);
          },
          1000);
      EXPECT_THAT(shot->GetPixel(300, 600), LooksLike(kWhite)) << degrees.y << ' ' << scale;
    }
  }

  sprite.texture = Quarters(4);
  // No pixel is checked in these loops. Doubling 3e38 overflows a float, so the Fill below also
  // meets an infinite size, and a positive number gives it a negative one.
  for (const float number : {0.0F, -1e-30F, 1e9F, -1e19F, 3e38F, INFINITY, NAN}) {
    sprite.border = {number, 1, 1, number};
    for (const Matrix& placement : {Matrix(1), Turned({0, 40, 30}), Scaled(number)}) {
      Painted(placement, [&](Painter& painter) {
        painter.Fill({number, number, -2 * number, -2 * number}, {number, 0, 0, number});
        painter.Draw(*sprite.texture, kSquare, {number, number, number, number}, kWhite);
        painter.DrawRepeating(*sprite.texture, kSquare, {number, 0, number, 1}, kWhite);
        painter.DrawSliced(sprite, {0, 0, 40, number}, kWhite);
      });
    }
  }
}

}  // namespace
}  // namespace rivelane
