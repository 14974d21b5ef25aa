// For tests that look at pixels.
#pragma once

#include <iosfwd>
#include <string_view>

#include <gmock/gmock.h>

#include "engine/pictures/texture.h"
#include "support/progressive_jpeg.h"

namespace rivelane {

inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kGreen{0, 1, 0, 1};
inline constexpr Color kBlue{0, 0, 1, 1};

// A square: red and green above, blue and white below.
Shared<Texture> Quarters(int side);

// Matches a colour up to the rounding that blending and compression bring.
testing::Matcher<Color> LooksLike(Color expected);

// The screen as it is now. To look at it, run the test with the environment variable
// RIVELANE_SCREENSHOTS naming a folder: the picture is saved there as `name`.png.
Shared<Texture> Screenshot(std::string_view name);

void PrintTo(const Color& color, std::ostream* out);

}  // namespace rivelane
