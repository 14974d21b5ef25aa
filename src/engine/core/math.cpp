#include "engine/core/math.h"

#include <charconv>

#include <glm/gtx/euler_angles.hpp>

namespace rivelane {

// Both directions work in double precision, so that 90 degrees come back as exactly 90.
Quaternion FromEulerAngles(Vector3 degrees) {
  const glm::dvec3 radians = glm::radians(glm::dvec3(degrees));
  return Quaternion(glm::quat_cast(glm::eulerAngleYXZ(radians.y, radians.x, radians.z)));
}

Vector3 ToEulerAngles(Quaternion rotation) {
  glm::dvec3 radians{};
  glm::extractEulerAngleYXZ(glm::mat4_cast(glm::normalize(glm::dquat(rotation))), radians.y,
                            radians.x, radians.z);
  // Anything finer is the noise of a single-precision quaternion.
  constexpr double kStepsPerDegree = 10'000;
  const glm::dvec3 degrees = glm::round(glm::degrees(radians) * kStepsPerDegree) / kStepsPerDegree;
  return Vector3(glm::mod(degrees, 360.0));
}

std::optional<Color> Color::Parse(std::string_view text) {
  if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
  std::uint32_t rgba = 0;
  const char* const end = text.data() + text.size();
  if (std::from_chars(text.data() + 1, end, rgba, 16).ptr != end) return std::nullopt;
  if (text.size() == 7) rgba = rgba << 8 | 0xFF;
  return FromBytes(rgba >> 24, rgba >> 16, rgba >> 8, rgba);
}

}  // namespace rivelane
