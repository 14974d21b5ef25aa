/*
 * Turns a card's text, a rank letter followed by a suit letter as in Th, into the names of sprites
 * and textures, loads those, and creates card objects from prefabs. SuitOf and RankOf look the
 * letters up in two tables that hold the parts of the names. They treat bad input differently: an
 * unknown suit throws, while an unknown rank gives an empty part of a name.
 */
#include "ui/table/card_manager.h"

#include <algorithm>

#include <fmt/format.h>

#include "base/errors.h"
#include "engine/assets/resources.h"
#include "foundation/scene/go_helper.h"

namespace rivelane {
namespace {

struct SuitNames {
  std::string_view letters;  // Lower case first.
  std::string_view sprite;
  std::string_view movie;
  bool black;
};

constexpr SuitNames kSuits[] = {
    {"cC", "Club", "CARD_TYPE_MOVIE_CLUBS", true},
    {"dD", "Diamond", "CARD_TYPE_MOVIE_DIAMONDS", false},
    {"hH", "Heart", "CARD_TYPE_MOVIE_HEARTS", false},
    {"sS", "Spade", "CARD_TYPE_MOVIE_SPADES", true},
};

struct RankNames {
  char letter = 0;
  std::string_view sprite;
  std::string_view movie;
};

constexpr RankNames kRanks[] = {
    {'2', "_2", "_TWO"},  {'3', "_3", "_THREE"}, {'4', "_4", "_FOUR"},   {'5', "_5", "_FIVE"},
    {'6', "_6", "_SIX"},  {'7', "_7", "_SEVEN"}, {'8', "_8", "_EIGHT"},  {'9', "_9", "_NINE"},
    {'T', "_10", "_TEN"}, {'J', "_11", "_JACK"}, {'Q', "_12", "_QUEEN"}, {'K', "_13", "_KING"},
    {'A', "_1", "_ACE"},
};

enum class LetterCase { Lower, Either };

// Only the first character counts, and an empty text matches no suit and throws. With
// LetterCase::Lower, as the movie names use it, h is a heart but H throws.
const SuitNames& SuitOf(std::string_view text, LetterCase letter_case) {
  for (const SuitNames& suit : kSuits) {
    if (text.starts_with(suit.letters[0])) return suit;
    if (text.starts_with(suit.letters[1]) && letter_case == LetterCase::Either) return suit;
  }
  throw ArgumentError(fmt::format("GetCardType : type is invalide! -> {}", text.substr(0, 1)));
}

// Rank letters are matched in upper case only, so t gives the same empty names as an unknown
// letter.
RankNames RankOf(std::string_view text) {
  const auto* const rank = std::ranges::find_if(
      kRanks, [&](const RankNames& names) { return text.starts_with(names.letter); });
  return rank == std::end(kRanks) ? RankNames() : *rank;
}

// On an empty view substr(1) would throw out_of_range. This way a card that is empty or lacks its
// suit gives an empty text, which SuitOf then reports as an ArgumentError.
std::string_view AfterRank(std::string_view card) { return card.substr(card.empty() ? 0 : 1); }

Shared<Sprite> SpriteOf(std::string_view kind, std::string_view which) {
  return CardManager::GetSprite(fmt::format("{}{}", kind, which));
}

Ref<UICard> CreateCard(Transform& parent, std::string_view path) {
  const Ref<UICard> card = GOHelper::Create<UICard>(parent, path);
  if (card) GOHelper::Normalize(card);
  return card;
}

}  // namespace

std::string CardManager::GetCardTypeStr(std::string_view suit) {
  return std::string(SuitOf(suit, LetterCase::Either).sprite);
}

std::string CardManager::GetCardNumberStr(std::string_view rank) {
  return std::string(RankOf(rank).sprite);
}

std::string CardManager::GetMovieCardTypeStr(std::string_view suit) {
  return std::string(SuitOf(suit, LetterCase::Lower).movie);
}

std::string CardManager::GetMovieCardNumberStr(std::string_view rank) {
  return std::string(RankOf(rank).movie);
}

Shared<Sprite> CardManager::GetSprite(std::string_view name) {
  return Resources::Load<Sprite>(fmt::format("Sprites/Common/Card/{}", name));
}

// Th gives Card_Mini_Suit_Heart, Card_Normal_Suit_Heart and Card_Normal_Rank_10, and is not black.
CardSprites CardManager::GetCardSprite(std::string_view card) {
  CardSprites sprites;
  sprites.frontBGSprite = GetSprite("Card_Normal_Plane");
  sprites.backBGSprite = GetSprite("Card_Normal_Back");
  // Without a card there are only the two backgrounds. Going on would make SuitOf throw.
  if (card.empty()) return sprites;

  const SuitNames& suit = SuitOf(AfterRank(card), LetterCase::Either);
  sprites.isBlack = suit.black;
  sprites.suitSSprite = SpriteOf("Card_Mini_Suit_", suit.sprite);
  sprites.suitLSprite = SpriteOf("Card_Normal_Suit_", suit.sprite);
  sprites.rankSprite = SpriteOf("Card_Normal_Rank", RankOf(card).sprite);
  return sprites;
}

CardSprites CardManager::GetMiniCardSprite(std::string_view card, bool anyRank, bool anyType) {
  CardSprites sprites;
  sprites.frontBGSprite = GetSprite("Card_Mini_Plane");
  sprites.backBGSprite = GetSprite("Card_Mini_Back");
  if (card.empty()) return sprites;

  const std::string_view rank = RankOf(card).sprite;
  // With any suit allowed but a fixed rank, the rank takes the place of the suit: 9h shows
  // Card_Mini_Rank_9 there and Card_Mini_Rank_Any as its rank. The suit letter is not read at all,
  // and the card counts as black. If any rank is allowed, whatever anyType says, 9h shows the
  // heart with Card_Mini_Rank_Any. With neither, it shows the heart and the 9.
  if (anyType && !anyRank) {
    sprites.isBlack = true;
    sprites.suitSSprite = SpriteOf("Card_Mini_Rank", rank);
  } else {
    const SuitNames& suit = SuitOf(AfterRank(card), LetterCase::Either);
    sprites.isBlack = suit.black;
    sprites.suitSSprite = SpriteOf("Card_Mini_Suit_", suit.sprite);
  }
  sprites.suitLSprite = sprites.suitSSprite;
  sprites.rankSprite = SpriteOf("Card_Mini_Rank", anyRank || anyType ? "_Any" : rank);
  return sprites;
}

Shared<Texture> CardManager::GetMovieCardTexture(std::string_view card) {
  // The two parts join without a separator, as the rank's part brings its own underscore: Ah loads
  // CARD_TYPE_MOVIE_HEARTS_ACE. The suit must be in lower case, and an empty card throws.
  return Resources::Load<Texture>("Sprites/Ingame/Cards/" + GetMovieCardTypeStr(AfterRank(card)) +
                                  GetMovieCardNumberStr(card));
}

Ref<UICard> CardManager::CreateUICard(Transform& parent) {
  return CreateCard(parent, "Prefabs/InGame/PlayingCard_Normal");
}

Ref<UICard> CardManager::CreateRabbitCard(Transform& parent) {
  return CreateCard(parent, "Prefabs/InGame/PlayingCard_Normal_Rabbit");
}

Ref<UICard> CardManager::CreateUICardMini(Transform& parent) {
  return CreateCard(parent, "Prefabs/Common/PlayingCard_Mini");
}

Ref<UICard> CardManager::CreateUICardRabbitMini(Transform& parent) {
  return CreateCard(parent, "Prefabs/Common/PlayingCard_Mini_Rabbit");
}

}  // namespace rivelane
