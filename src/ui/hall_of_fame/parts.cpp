/*
 * Makes the hall of fame's parts from their templates and reads trophy ids out of the scripts'
 * answers.
 */
#include "ui/hall_of_fame/parts.h"

#include <fmt/format.h>

#include "base/numbers.h"
#include "foundation/assets/assets.h"

namespace rivelane {

Ref<GameObject> CreateHallOfFamePart(std::string_view name, Transform& parent) {
  return Assets::Instantiate(fmt::format("Prefabs/Popups/TopPlayer_HOF/{}", name), parent);
}

std::optional<std::int64_t> TrophyIdIn(const Value& answer) {
  if (answer.GetKind() == reflect::Kind::Integer) return answer.As<std::int64_t>();
  // A script may give a whole number as a double, so 12.0 counts as 12.
  if (answer.GetKind() == reflect::Kind::Number) return Truncate<std::int64_t>(answer.As<double>());
  return std::nullopt;
}

}  // namespace rivelane
