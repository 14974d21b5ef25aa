/*
 * Turns card text into 64-bit masks and back. The readers of text all go through NextCard, which
 * reads one card at an index and moves that index on; they differ in how they treat repeated cards
 * and leftover text. The tables are computed at compile time, and their string views point into
 * constant arrays, so they stay valid for the whole run. A negative result is not a card but a
 * reason to stop, so it must be tested before it indexes a table.
 */
#include "hand/evaluator/cards.h"

#include <fmt/format.h>

#include "base/errors.h"
#include "hand/evaluator/tabulate.h"

namespace rivelane::HoldemHand {
namespace {

constexpr std::string_view kRankNames[kRanks] = {
    "Two",  "Three", "Four", "Five",  "Six",  "Seven", "Eight",
    "Nine", "Ten",   "Jack", "Queen", "King", "Ace",
};

// What the texts of the tables point into.
constexpr auto kSpellings = Tabulate<std::array<char, 2>, NumberOfCards>([](int card) {
  // Card 21 has rank 21 % 13 = 8 and suit 21 / 13 = 1, which spells Td.
  return std::array{kRankCharacters[CardRank(card)], kSuitCharacters[CardSuit(card)]};
});

constexpr std::string_view Spelling(int card) {
  return {kSpellings[card].data(), kSpellings[card].size()};
}

// The place of `character` in either spelling of an alphabet, or kMalformedCard.
int PlaceOf(char character, std::string_view usual, std::string_view other_case) {
  // npos is the largest size_t, so min prefers the alphabet that has the character; digits stand
  // at the same place in both.
  const std::size_t place = std::min(usual.find(character), other_case.find(character));
  return place == std::string_view::npos ? kMalformedCard : static_cast<int>(place);
}

int NextRank(std::string_view text, std::size_t& index) {
  const char first = text[index++];
  if (first != '1') return PlaceOf(first, kRankCharacters, "23456789tjqka");
  if (index == text.size()) throw ArgumentError("Bad hand string");
  // The index stays on the character after the 1, which lets ValidateHand see that the text was
  // not used up.
  if (text[index] != '0') return kNoMoreCards;
  ++index;
  return RankTen;
}

// Hands `take` the mask of each card up to the first that is malformed, and gives their count.
template <class Take>
int ReadCards(std::string_view hand, Take take) {
  int cards = 0;
  std::size_t index = 0;
  for (int card = 0; (card = NextCard(hand, index)) >= 0; ++cards) take(CardMasksTable[card]);
  return cards;
}

std::string Joined(std::string_view pocket, std::string_view board) {
  // The blank keeps a 1 that ends the pocket from joining a 0 that starts the board into a ten.
  return fmt::format("{} {}", pocket, board);
}

}  // namespace

constexpr ByCard<std::string_view> CardTable = Tabulate<std::string_view, NumberOfCards>(Spelling);
constexpr ByCard<std::string_view> rankStr =
    Tabulate<std::string_view, NumberOfCards>([](int card) { return Spelling(card).substr(0, 1); });
constexpr ByCard<std::string_view> suitStr =
    Tabulate<std::string_view, NumberOfCards>([](int card) { return Spelling(card).substr(1); });
constexpr ByCard<std::string_view> ranktbl =
    Tabulate<std::string_view, NumberOfCards>([](int card) { return kRankNames[CardRank(card)]; });
constexpr ByCard<char> rankchar =
    Tabulate<char, NumberOfCards>([](int card) { return Spelling(card)[0]; });
constexpr ByCard<CardSet> CardMasksTable =
    Tabulate<CardSet, NumberOfCards>([](int card) { return CardSet{1} << card; });

int CheckedCard(int card) {
  if (card < 0 || card >= NumberOfCards) {
    throw OutOfRangeError(fmt::format("{} is not the index of a card", card));
  }
  return card;
}

CardSet Mask(int index) { return CardMasksTable[CheckedCard(index)]; }

std::string_view GetCard(int index) { return CardTable[CheckedCard(index)]; }

int NextCard(std::string_view text, std::size_t& index) {
  while (index < text.size() && text[index] == ' ') ++index;
  if (index >= text.size()) return kNoMoreCards;

  const int rank = NextRank(text, index);
  if (rank < 0) return rank;
  if (index == text.size()) return kMalformedCard;
  const int suit = PlaceOf(text[index++], kSuitCharacters, "CDHS");
  return suit < 0 ? suit : rank + kRanks * suit;
}

int ParseCard(std::string_view card) {
  std::size_t index = 0;
  return NextCard(card, index);
}

CardSet ParseHand(std::string_view hand, int& cards) {
  CardSet mask = 0;
  cards = ReadCards(hand, [&mask](CardSet card) { mask |= card; });
  return mask;
}

CardSet ParseHand(std::string_view pocket, std::string_view board, int& cards) {
  return ParseHand(Joined(pocket, board), cards);
}

CardSet ParseHand(std::string_view hand) {
  int cards = 0;
  return ParseHand(hand, cards);
}

std::optional<std::string_view> StrayPiece(std::string_view hand) {
  for (std::size_t index = 0;;) {
    while (index < hand.size() && hand[index] == ' ') ++index;
    // NextCard moves the index even when it fails, so the start is kept before the call. For "As
    // Xd Kd" the second round starts at 3, fails on X and gives back "Xd"; for a last piece find
    // gives npos, and substr clips the count to what is left.
    const std::size_t start = index;
    if (NextCard(hand, index) >= 0) continue;
    if (start == hand.size()) return std::nullopt;
    return hand.substr(start, hand.find(' ', start) - start);
  }
}

void AddDistinct(CardSet& known, CardSet cards) {
  const CardSet again = known & cards & kDeck;
  if (again != 0) {
    throw ArgumentError(
        fmt::format("{} is named more than once", CardTable[std::countr_zero(again)]));
  }
  // Joined only after the check, so a throw leaves known as it was.
  known |= cards;
}

CardSet ParseDistinct(std::string_view hand, CardSet& known, int& cards) {
  CardSet mask = 0;
  cards = ReadCards(hand, [&](CardSet card) {
    // A throw here leaves the cards read before it in known, and the caller's count unassigned.
    AddDistinct(known, card);
    mask |= card;
  });
  return mask;
}

bool ValidateHand(std::string_view hand) {
  // No card ends so, and this is the one text that makes the parser throw.
  if (hand.ends_with('1')) return false;

  CardSet seen = 0;
  std::size_t index = 0;
  int card = 0;
  while ((card = NextCard(hand, index)) >= 0) {
    if (seen & CardMasksTable[card]) return false;
    seen |= CardMasksTable[card];
  }
  // In "As 1x" the reader stops after the 1 with kNoMoreCards and index 4 of 5, so the last test
  // rejects it; an empty text fails the first.
  return seen != 0 && card == kNoMoreCards && index == hand.size();
}

bool ValidateHand(std::string_view pocket, std::string_view board) {
  return ValidateHand(Joined(pocket, board));
}

CardTexts MaskToTexts(CardSet mask) {
  CardTexts texts;
  for (int card = NumberOfCards - 1; card >= 0; --card) {
    if (mask & CardMasksTable[card]) texts.emplace_back(CardTable[card]);
  }
  return texts;
}

// The vector of texts is a temporary that join only refers to, so the string has to be built
// within this same expression.
std::string MaskToString(CardSet mask) { return fmt::to_string(fmt::join(MaskToTexts(mask), " ")); }

}  // namespace rivelane::HoldemHand
