// The engine's small value types. x points right and y up, on the screen as in the scene, and
// angles are in degrees.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace rivelane {

// Unlike the rest of the engine's types, these start undefined: write `Vector2 size{}`.
using Vector2 = glm::vec2;
using Vector3 = glm::vec3;
using Quaternion = glm::quat;
using Matrix = glm::mat4;

inline constexpr Quaternion kNoRotation(1, 0, 0, 0);

// Turns about z, then x, then y. That order leaves y its whole circle, which a card's flip needs.
Quaternion FromEulerAngles(Vector3 degrees);
// Each angle is at least 0 and below 360.
Vector3 ToEulerAngles(Quaternion rotation);

// Each channel from 0 to 1, not premultiplied.
struct Color {
  static constexpr Color FromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b,
                                   std::uint8_t a = 255) {
    return {r / 255.0F, g / 255.0F, b / 255.0F, a / 255.0F};
  }
  // "#RRGGBB" or "#RRGGBBAA".
  static std::optional<Color> Parse(std::string_view text);

  Color operator*(const Color& tint) const {
    return {r * tint.r, g * tint.g, b * tint.b, a * tint.a};
  }
  bool operator==(const Color&) const = default;

  float r = 0;
  float g = 0;
  float b = 0;
  float a = 1;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kTransparent{0, 0, 0, 0};

// (x, y) is the bottom left corner.
struct Rect {
  Vector2 Min() const { return {x, y}; }
  Vector2 Max() const { return {x + width, y + height}; }
  Vector2 Size() const { return {width, height}; }
  bool Contains(Vector2 point) const {
    return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
  }
  bool operator==(const Rect&) const = default;

  float x = 0;
  float y = 0;
  float width = 0;
  float height = 0;
};

}  // namespace rivelane
