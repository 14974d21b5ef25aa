// What the hall of fame's popup, cells and rows share.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/game_object.h"
#include "reflect/value.h"

namespace rivelane {

inline constexpr float kSpareCellSize = 100;  // Of a cell beyond the ends of its list.

// From the folder of the hall of fame's templates. Null if there is none of that name.
Ref<GameObject> CreateHallOfFamePart(std::string_view name, Transform& parent);

// A script's number, cut to an integer. Nothing for any other answer.
std::optional<std::int64_t> TrophyIdIn(const Value& answer);

}  // namespace rivelane
