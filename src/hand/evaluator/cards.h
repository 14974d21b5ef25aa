// The deck: how its cards are numbered, how a set of them is a 64-bit mask, and their text, as in
// "As Td". Any thread may call anything in the evaluator.
#pragma once

#include <array>
#include <bit>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rivelane::HoldemHand {

// Bit i stands for card i, and card i is rank + 13 * suit.
using CardSet = std::uint64_t;
// Bit r stands for rank r.
using RankSet = std::uint32_t;
using CardTexts = std::vector<std::string>;

// clang-format off
enum : int {
  Rank2, Rank3, Rank4, Rank5, Rank6, Rank7, Rank8, Rank9,
  RankTen, RankJack, RankQueen, RankKing, RankAce,
};
// clang-format on
enum : int { Clubs, Diamonds, Hearts, Spades };

constexpr std::string_view kRankCharacters = "23456789TJQKA";
constexpr std::string_view kSuitCharacters = "cdhs";
constexpr int kRanks = 13;
constexpr int kSuits = 4;
constexpr int NumberOfCards = kRanks * kSuits;

constexpr int CLUB_OFFSET = kRanks * Clubs;
constexpr int DIAMOND_OFFSET = kRanks * Diamonds;
constexpr int HEART_OFFSET = kRanks * Hearts;
constexpr int SPADE_OFFSET = kRanks * Spades;

constexpr RankSet kAllRanks = (1U << kRanks) - 1;
constexpr CardSet kDeck = (CardSet{1} << NumberOfCards) - 1;

constexpr int kPocketSize = 2;
constexpr int kBoardSize = 5;
constexpr int kShowdownSize = kPocketSize + kBoardSize;
// The cards that play: as many as a straight or a flush takes.
constexpr int kHandSize = 5;

// What the parser gives in place of a card.
constexpr int kNoMoreCards = -1;
constexpr int kMalformedCard = -2;

template <class Entry>
using ByCard = std::array<Entry, NumberOfCards>;

extern const ByCard<std::string_view> CardTable;  // "Ts"
extern const ByCard<std::string_view> rankStr;    // "T"
extern const ByCard<std::string_view> suitStr;    // "s"
extern const ByCard<std::string_view> ranktbl;    // "Ten"
extern const ByCard<char> rankchar;
extern const ByCard<CardSet> CardMasksTable;

constexpr int CardRank(int card) { return card % kRanks; }
constexpr int CardSuit(int card) { return card / kRanks; }

// The ranks that `cards` holds in one of the four suits.
constexpr RankSet CardMask(CardSet cards, int suit) {
  return static_cast<RankSet>(cards >> (suit * kRanks)) & kAllRanks;
}

// Counts all 64 bits, those outside the deck too.
constexpr int BitCount(CardSet mask) { return std::popcount(mask); }

// `card` itself. Throws OutOfRangeError unless it is the index of a card, as do the next two.
int CheckedCard(int card);
CardSet Mask(int index);
std::string_view GetCard(int index);

// Reads one card at `index` and moves past it. Takes either case, "10" for a ten, and blanks in
// front. Any other "1" ends the text, but one that is its last character throws ArgumentError.
int NextCard(std::string_view text, std::size_t& index);
int ParseCard(std::string_view card);

// The cards up to the first that is malformed. A card named twice counts twice in `cards`.
CardSet ParseHand(std::string_view hand, int& cards);
CardSet ParseHand(std::string_view pocket, std::string_view board, int& cards);
CardSet ParseHand(std::string_view hand);
// The piece of `hand` at which ParseHand would stop short of its end, if any: there a card meant
// by the caller would be left in the deck, so odds must refuse it rather than deal it again.
std::optional<std::string_view> StrayPiece(std::string_view hand);

// Adds `cards` to `known`, the cards already placed in one deal, and throws ArgumentError naming
// one that is there already: no deal holds a card twice, so odds that counted it would be no
// deal's. Bits outside the deck are no cards, and never clash.
void AddDistinct(CardSet& known, CardSet cards);
// ParseHand that adds each card to `known` as AddDistinct does, so a card named twice in `hand`
// throws too.
CardSet ParseDistinct(std::string_view hand, CardSet& known, int& cards);

// Whether the whole text is one or more distinct, well-formed cards.
bool ValidateHand(std::string_view hand);
bool ValidateHand(std::string_view pocket, std::string_view board);

// From the ace of spades down to the two of clubs. Bits outside the deck are ignored.
CardTexts MaskToTexts(CardSet mask);
std::string MaskToString(CardSet mask);

}  // namespace rivelane::HoldemHand
