/*
 * Small helpers with separate jobs: picking the room to rejoin out of a login answer, turning a
 * season id into localized text, starting the hall of fame popup and cutting a disc out of a
 * texture. They share no state and do not call each other. The first two throw on input they
 * cannot use, before they give any result.
 */
#include "app/helpers/game_helpers.h"

#include <cmath>

#include "base/errors.h"
#include "base/format.h"
#include "base/numbers.h"
#include "engine/pictures/texture.h"
#include "foundation/routines/coroutine_ex.h"
#include "host/numbers/integer_box.h"
#include "protocol/messages.h"
#include "ui/hall_of_fame/top_player_hof_popup.h"
#include "ui/localization/localize_manager.h"

namespace rivelane {

void GetRejoinRoomId(const Protobuf::LoginRes& answer,
                     const std::function<void(ULong room, ULong ticket)>& callback) {
  if (!callback) throw ArgumentError("the callback is missing");
  ULong room;
  ULong ticket;
  // The lists are read as pairs, so entry 0 of one belongs to entry 0 of the other. A room without
  // a ticket throws, and the callback is not called.
  if (!answer.roomidlist().empty()) {
    if (answer.ticketidlist().empty()) throw OutOfRangeError("the room to rejoin has no ticket");
    room = ULong(answer.roomidlist(0));
    ticket = ULong(answer.ticketidlist(0));
  }
  callback(room, ticket);
}

std::string GetSeasonString(std::int64_t seasonId) {
  constexpr int kPatternKey = 51200;
  constexpr int kKeyBeforeJanuary = 52799;
  constexpr std::size_t kYearDigits = 4;
  constexpr std::size_t kMonthDigits = 2;

  const std::string id = std::to_string(seasonId);
  if (id.size() < kYearDigits + kMonthDigits) {
    throw OutOfRangeError(Format("the season {0} has no month", id));
  }
  // For 202403 the digits "03" give month 3, so the name is text 52799 + 3 = 52802; January is
  // 52800. Digits after the sixth are ignored.
  const int month = std::stoi(id.substr(kYearDigits, kMonthDigits));
  const std::string pattern = LocalizeManager::GetText(kPatternKey);
  return Format(pattern, id.substr(0, kYearDigits),
                LocalizeManager::GetText(kKeyBeforeJanuary + month));
}

void TopPlayerHOFPopupOpen(int season_id) {
  CoroutineExHelper::Start(TopPlayerHOFPopup::Open(season_id));
}

Shared<Texture> CalculateTexture(int width, int height, float radius, float center_x,
                                 float center_y, const Texture& source) {
  Bitmap disc(width, height);
  // Column 0 stands for the truncated left edge: center_x 10.5 and radius 4 give trunc(6.5) = 6,
  // so column 4 reads x = 10 of the source.
  const double left = std::trunc(center_x - radius);
  const double bottom = std::trunc(center_y - radius);
  // Bounded by the new picture too, since the radius may be anything.
  for (int row = 0; row < height && bottom + row < center_y + radius; ++row) {
    for (int column = 0; column < width && left + column < center_x + radius; ++column) {
      const double x = left + column;
      const double y = bottom + row;
      if (std::hypot(x - center_x, y - center_y) > radius) continue;
      disc.At(column, row) = Pixel::From(source.GetPixel(Truncate<int>(x), Truncate<int>(y)));
    }
  }
  return MakeShared<Texture>(std::move(disc));
}

}  // namespace rivelane
