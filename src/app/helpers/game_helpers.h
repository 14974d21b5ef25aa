// The helpers of "Ostrand.Lua" that have rules of the game's own.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "base/shared.h"
#include "host/numbers/integer_box.h"
#include "protocol/messages_fwd.h"
#include "reflect/value.h"

namespace rivelane {

class Texture;

// Calls `callback` with the first room that the player was in and its ticket, as two ULong boxes;
// with two zeros if there is no such room.
void GetRejoinRoomId(const Protobuf::LoginRes& answer,
                     const std::function<void(ULong room, ULong ticket)>& callback);

// The year and the month's name in the current language. An id begins with the six digits of both;
// a shorter one throws OutOfRangeError.
std::string GetSeasonString(std::int64_t seasonId);

// Returns at once; the hall of fame opens when its list of seasons is there.
void TopPlayerHOFPopupOpen(int season_id);

// The disc around a point of `source`, in the bottom left corner of a transparent picture.
Shared<Texture> CalculateTexture(int width, int height, float radius, float center_x,
                                 float center_y, const Texture& source);

}  // namespace rivelane
