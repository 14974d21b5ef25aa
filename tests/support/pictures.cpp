/*
 * Builds a known texture, compares colours within a tolerance and captures the screen, writing the
 * capture to disk only when an environment variable names a folder.
 */
#include "support/pictures.h"

#include <cstdlib>
#include <filesystem>
#include <ostream>

#include <fmt/format.h>

#include "base/files.h"
#include "engine/canvas/scene_drawing.h"

namespace rivelane {

Shared<Texture> Quarters(int side) {
  const Pixel quarters[2][2] = {{Pixel::From(kBlue), Pixel::From(kWhite)},
                                {Pixel::From(kRed), Pixel::From(kGreen)}};
  Bitmap bitmap(side, side);
  for (int y = 0; y < side; ++y) {
    // With a side of 4, 2 * x / side is 0 for columns 0 and 1, and 1 for columns 2 and 3. Row 0 of
    // the table is the lower half, so y counts upwards.
    for (int x = 0; x < side; ++x) bitmap.At(x, y) = quarters[2 * y / side][2 * x / side];
  }
  return MakeShared<Texture>(std::move(bitmap));
}

testing::Matcher<Color> LooksLike(Color expected) {
  // On a scale of 0 to 1, 0.03 is between 7 and 8 steps of an 8-bit channel.
  const auto near = [](float channel) { return testing::FloatNear(channel, 0.03F); };
  return testing::FieldsAre(near(expected.r), near(expected.g), near(expected.b), near(expected.a));
}

Shared<Texture> Screenshot(std::string_view name) {
  auto picture = CaptureScreen();
  if (const char* const folder = std::getenv("RIVELANE_SCREENSHOTS")) {
    ReplaceFile(std::filesystem::path(folder) / fmt::format("{}.png", name),
                AsText(picture->EncodeToPNG()));
  }
  return picture;
}

void PrintTo(const Color& color, std::ostream* out) {
  *out << fmt::format("({:.2f}, {:.2f}, {:.2f}, {:.2f})", color.r, color.g, color.b, color.a);
}

}  // namespace rivelane
