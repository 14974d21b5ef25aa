// From a card's text, such as "As" or "Td", to its pictures; and the making of card objects.
#pragma once

#include <string>
#include <string_view>

#include "engine/pictures/sprite.h"
#include "ui/table/ui_card.h"

namespace rivelane {

// Any of them may be null.
struct CardSprites {
  Shared<Sprite> frontBGSprite;
  Shared<Sprite> rankSprite;
  Shared<Sprite> suitSSprite;  // The small suit.
  Shared<Sprite> suitLSprite;  // The large one.
  Shared<Sprite> backBGSprite;
  bool isBlack = false;
};

// An unknown suit is an ArgumentError. An unknown rank only leads to a picture that is not there.
class CardManager {
 public:
  // The pieces of the pictures' names. Each looks at the first character of its text, and only the
  // first of the four takes either case.
  static std::string GetCardTypeStr(std::string_view suit);
  static std::string GetCardNumberStr(std::string_view rank);
  static std::string GetMovieCardTypeStr(std::string_view suit);
  static std::string GetMovieCardNumberStr(std::string_view rank);

  static Shared<Sprite> GetSprite(std::string_view name);
  // The empty text gives just the two backgrounds.
  static CardSprites GetCardSprite(std::string_view card);
  // A card of any rank shows only its suit; one of any suit shows its rank in the suit's place.
  static CardSprites GetMiniCardSprite(std::string_view card, bool anyRank, bool anyType);
  // The whole face in one picture.
  static Shared<Texture> GetMovieCardTexture(std::string_view card);

  // Face up, in the middle of the parent. A rabbit card is one that would have been dealt had the
  // hand gone on. A missing template is logged and gives null.
  static Ref<UICard> CreateUICard(Transform& parent);
  static Ref<UICard> CreateRabbitCard(Transform& parent);
  static Ref<UICard> CreateUICardMini(Transform& parent);
  static Ref<UICard> CreateUICardRabbitMini(Transform& parent);
};

}  // namespace rivelane
