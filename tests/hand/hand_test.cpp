/*
 * Exercises the HoldemHand functions as Lua scripts see them. The fixture loads two helpers into
 * the script state before each test, mask to build a card mask from text and joined to turn a
 * returned list back into text. Each test then runs one script whose expect, expect_error and
 * expect_near calls do the checking. Together they pin the numbers, card order, error texts and
 * list lifetimes that a script can observe.
 */
#include "support/script_test.h"

namespace rivelane {
namespace {

class HandTest : public ScriptTest {
 protected:
  void SetUp() override {
    ScriptTest::SetUp();
    // These functions are global on purpose of use: the later Run calls of a test find them by
    // name. In mask the shift binds tighter than the or, so each card sets the bit of its index,
    // and a card named twice sets it once. joined reads its list through ipairs and ignores
    // further arguments, so a call that returns cards and a type can be passed to it directly.
    Run(R"lua(
      function mask(cards)
        local bits = 0
        for card in cards:gmatch("%S+") do bits = bits | 1 << HoldemHand.ParseCard(card) end
        return ULong(bits)
      end

      function joined(list)
        local cards = {}
        for i, card in ipairs(list) do cards[i] = card end
        return table.concat(cards, " ")
      end
    )lua");
  }
};

TEST_F(HandTest, ReadsAndComparesSingleCards) {
  // A card's index is its suit times 13 plus its rank, with clubs, diamonds, hearts and spades as
  // 0 to 3: the ten of hearts is 2 * 13 + 8 = 34. ParseCard answers an unknown rank with a
  // negative number, whereas GetCard raises an error for it. MaskToString takes a plain integer as
  // well as a ULong and lists the highest index first.
  Run(R"lua(
    expect({HoldemHand.GetCard("10h")}, {34, "T", "h"})
    expect(HoldemHand.ParseCard("Xs"), -2)
    expect(HoldemHand.MaskToString(mask("2c Td Ah")), "Ah Td 2c")
    expect(HoldemHand.MaskToString(3), "3c 2c")

    expect(HoldemHand.GetCardValue("As"), 90)
    for _, case in ipairs{{"As", "Ks", -1}, {"Ks", "Ts", 1}, {"9c", "9s", 0}, {"Jd", "9d", -1}} do
      expect(HoldemHand.CompareTo(case[1], case[2]), case[3])
    end

    expect_error("Bad hand string", HoldemHand.ParseCard, "1")
    expect_error("not the index of a card", HoldemHand.GetCard, "Xs")
    expect_error("not the index of a card", HoldemHand.GetCardSuit, 52)
    expect_error("empty", HoldemHand.CompareTo, "As", "")
  )lua");
}

TEST_F(HandTest, ValuesAndTypesHaveTheirAgreedNumbers) {
  // In 0x060B2000 the 6 is the full house, B the kings and 2 the fours. The two enums count in
  // opposite directions: HandTypes rises with strength, from 0 to 9, while HandType has the royal
  // flush at 1 and the low high card at 16. GetHandType reports a royal flush as a plain
  // StraightFlush; GetMadeCards is the call that tells them apart.
  Run(R"lua(
    expect(HoldemHand.GetHandValue(mask("Kh Kd"), mask("Ks 4c 4d")).Value, 0x060B2000)
    expect(HoldemHand.GetHandType(mask("As Ks Qs Js Ts")), HandTypes.StraightFlush)
    expect({HandTypes.HighCard, HandTypes.Flush, HandTypes.RoyalStraightFlush}, {0, 5, 9})
    expect({HandType.RoyalStraightFlush, HandType.HighCard_LOW, HandType.MAX}, {1, 16, 23})
  )lua");
}

TEST_F(HandTest, MadeCardsComeFirstAndTheRestByRank) {
  // The made part can exceed five cards: a six-card flush is listed whole, and two sets of three
  // give six cards with the higher rank first. Equal ranks run from clubs to spades. In a wheel
  // the ace comes after the two, since it plays low there, and the spare five and king follow
  // among the rest. No cards at all count as HighCard with an empty list.
  Run(R"lua(
    for _, case in ipairs{
      {"Ah Kd", "Qs 7c Th",       "HighCard",           "Ah Kd Qs Th 7c"},
      {"9s 9c", "Kd Qh 2c 3s Td", "Pair",               "9c 9s Kd Qh Td 3s 2c"},
      {"Ah Kd", "Ac 7s 7d 2h 9c", "TwoPair",            "Ac Ah 7d 7s Kd 9c 2h"},
      {"As 2d", "3c 4h 5s 5d Kc", "Straight",           "5s 4h 3c 2d As Kc 5d"},
      {"Ah Th", "Kh 7h 5h 3h Ks", "Flush",              "Ah Kh Th 7h 5h 3h Ks"},
      {"5c 7d", "5h 5s 7h 7s Ad", "FullHouse",          "7d 7h 7s 5c 5h 5s Ad"},
      {"9c 9d", "9h 9s Kd Qc Jh", "FourOfAKind",        "9c 9d 9h 9s Kd Qc Jh"},
      {"Ac 5s", "2c 3c 4c 5c 6d", "StraightFlush",      "5c 4c 3c 2c Ac 6d 5s"},
      {"Ah Kh", "Qh Jh Th 2c 3d", "RoyalStraightFlush", "Ah Kh Qh Jh Th 3d 2c"},
      {"",      "",               "HighCard",           ""},
    } do
      local cards, made = HoldemHand.GetMadeCards(mask(case[1]), mask(case[2]))
      expect(joined(cards), case[4])
      expect(made, HandTypes[case[3]])
    end
  )lua");
}

TEST_F(HandTest, TheFirstFiveMadeCardsAreTheHandThatPlays) {
  // Cards are drawn until seven different ones are held, so a repeat costs another draw. Odd deals
  // use indices 0 to 25, two suits, which makes flushes frequent. Comparing the mask with bits
  // shows that no card was lost or added. Fourteen characters are the first five cards, ten for
  // the cards and four for the spaces between them, and these alone must reach the value of all
  // seven.
  Run(R"lua(
    math.randomseed(6)
    for deal = 1, 400 do
      local bits, dealt = 0, 0
      while dealt < 7 do
        local card = 1 << math.random(0, deal % 2 == 0 and 51 or 25)
        if bits & card == 0 then bits, dealt = bits | card, dealt + 1 end
      end
      local cards = joined(HoldemHand.GetMadeCards(ULong(bits), ULong()))
      expect(mask(cards).Value, bits)
      expect(HoldemHand.GetHandValue(mask(cards:sub(1, 14)), ULong()).Value,
             HoldemHand.GetHandValue(ULong(bits), ULong()).Value)
    end
  )lua");
}

TEST_F(HandTest, OmahaPlaysExactlyTwoHoleCards) {
  Run(R"lua(
    for _, case in ipairs{
      {"Ah Ad Kc Qd", nil,              "Pair",      0x10C0000, "Ad Ah"},
      {"Ah Ad Kc Qd", "As Kd 7h",       "Trips",     0x30CB500, "As Ad Ah Kd 7h"},
      {"As Ks Qs Js", "Ts 9s 2c",       "HighCard",  0x00CB870, "As Ks Ts 9s 2c"},
      {"As Kd Qd 2c", "Ts 9s 3s 4s",    "HighCard",  0x00CB872, "As Kd Ts 9s 4s"},
      {"Jd Jc Qd 2c", "Ts 9s 3h 3d 8c", "Straight",  0x40A0000, "Qd Jd Ts 9s 8c"},
    } do
      local cards, made = HoldemHand.GetOmahaMadeCards(case[1], case[2])
      expect(joined(cards), case[5])
      expect(made, HandTypes[case[3]])
      expect(HoldemHand.GetOmahaMadeHandValue(case[1], case[2]), case[4])
    end

    expect(HoldemHand.GetOmahaMadeHandValue("Ah ?? Ad ??", ""), 0x10C0000)
    expect(HoldemHand.GetOmahaMadeHandValue("As ?? Kd ??", ""), 0x00CB000)
    expect_error("four hole cards", HoldemHand.GetOmahaMadeHandValue, "Ah Ad Kc", "")
    expect_error("three cards", HoldemHand.GetOmahaMadeCards, "Ah Ad Kc Qd", "As Kd")
    expect_error("not the index of a card", HoldemHand.GetOmahaMadeCards, "Ah Ad Kc Qd", "As Kd ??")
  )lua");
}

TEST_F(HandTest, PossiblesAreTheOutsToAStraightOrBetter) {
  // Nine hearts are left after the four in play: Th and 5h complete the straight flush and the
  // other seven the flush. Each card is listed under the type it makes, and types below a straight
  // have no entry. Opponents may sit under any key, as a ULong or an integer, but not as text. Ah
  // Qh beats each plain flush, and the tens held by the other opponent leave Ts as the single ten
  // among the straights.
  Run(R"lua(
    local outs = HoldemHand.GetPossibles(mask("9h 8h"), mask("7h 6h Kc"))
    expect(joined(outs[HandTypes.StraightFlush]), "Th 5h")
    expect(joined(outs[HandTypes.Flush]), "Ah Kh Qh Jh 4h 3h 2h")
    expect(joined(outs[HandTypes.Straight]), "Ts 5s Td 5d Tc 5c")
    expect(outs[HandTypes.Pair], nil)

    local opponents = {left = mask("Ah Qh"), right = mask("Tc Td").Value}
    outs = HoldemHand.GetPossibles(mask("9h 8h"), mask("7h 6h Kc"), opponents)
    expect(outs[HandTypes.Flush], nil)
    expect(joined(outs[HandTypes.Straight]), "Ts 5s 5d 5c")

    -- The opponent holds seven cards to the player's six: the queen of hearts gives four queens.
    outs = HoldemHand.GetPossibles(mask("Ah"), mask("Kh 2h 7h Qc"), {mask("Qs Qd")})
    expect(joined(outs[HandTypes.Flush]), "Jh Th 9h 8h 6h 5h 4h 3h")

    expect_error("expected an integer", HoldemHand.GetPossibles, ULong(), ULong(), {"Ah Qh"})
  )lua");
}

TEST_F(HandTest, CardListsAreRefilledButOddsAreTheCallersOwn) {
  // A script that needs a card list after the next call must copy it first: made shows the aces of
  // the later Omaha call, and outs loses its flush entry. The odds arrays are separate for each
  // call. The zero written for one pair of aces must not show up in the figures of another, which
  // share the same starting odds. Lua counts from 1, so entry 2 is the pair, type 1.
  Run(R"lua(
    local made = HoldemHand.GetMadeCards(mask("9s 9c"), ULong())
    HoldemHand.GetOmahaMadeCards("Ah Ad Kc Qd", "")
    expect(joined(made), "Ad Ah")

    local outs = HoldemHand.GetPossibles(mask("Ah Kh"), mask("2h 7h Qc"))
    HoldemHand.GetPossibles(ULong(), ULong())
    expect(outs[HandTypes.Flush], nil)

    HoldemHand.HandPlayerOpponentOdds(mask("As Ah"), ULong())[2] = 0
    local player, opponent = HoldemHand.HandPlayerOpponentOdds(mask("Ac Ad"), ULong())
    expect_near({#player, player[2], opponent[2]}, {9, 0.286740, 0.000176}, 5e-7)
  )lua");
}

TEST_F(HandTest, OddsComeAsWinsLossesTiesAndTotal) {
  // Each list has one entry per player, and wins, losses and ties of a player add up to the total:
  // 1388072 + 317694 + 6538 = 1712304, the number of five-card boards from the 48 cards left. In
  // the first Omaha case 52 cards less eight in the hands, three on the flop and one dead leave 40
  // turns. Board text may be packed without spaces, as the six refused cards are.
  Run(R"lua(
    expect({HoldemHand.GetHandOdds({"As Ah", "Kd Kc"}, "", "")},
           {{1388072, 317694}, {317694, 1388072}, {6538, 6538}, 1712304})
    expect_error("There must be two pocket cards.", HoldemHand.GetHandOdds, {"As"}, "", "")
    expect_error("five board cards", HoldemHand.GetHandOdds, {"As Ah"}, "2c3c4c5c6c7c", "")

    -- Only the turn counts, where the one king that is not dead saves the kings.
    local holes = {"As Ah 2c 3d", "Kd Kc 2d 3c"}
    expect({HoldemHand.GetOmahaHandOdds(holes, "7h 8s Qd", "Ks")}, {{39, 1}, {1, 39}, {0, 0}, 40})
    expect({HoldemHand.GetOmahaHandOdds(holes, "7h 8s Qd Jc 9c", "")}, {{39, 0}, {0, 39}, {0, 0}, 39})
    expect_error("three cards", HoldemHand.GetOmahaHandOdds, holes, "", "")
  )lua");
}

// A piece that is no card would leave the card meant there in the deck, to be dealt as the next
// one.
TEST_F(HandTest, OddsRefuseAPieceThatIsNoCard) {
  // The bad piece is tried at the front, in the middle and at the end, and also beside a full
  // count of real cards, as in As Ks Xx. Counting the good cards alone would let that one through.
  // A bad pocket is reported by its required number of cards, a bad board by the piece itself,
  // even when the text is packed.
  Run(R"lua(
    local holdem, omaha = HoldemHand.GetHandOdds, HoldemHand.GetOmahaHandOdds
    local other, flop = "2c 3c 4c 5c", "7d 8h 9s"
    for _, case in ipairs{
      {"four hole cards", omaha, {"Xx As Ks Qd", other}, flop},
      {"four hole cards", omaha, {other, "As Ks Qd 1x"}, flop},
      {"four hole cards", omaha, {"Xx As Ks Qd", "Xx Ah Kh Qh"}, flop},
      {"Xx on the board", omaha, {"As Ks Qd Jd", other}, "7d Xx 8h 9s"},
      {"Xx on the board", omaha, {"As Ks Qd Jd", other}, "7d 8h 9s Xx"},
      {"two pocket cards", holdem, {"As Ks Xx", "Qd Qc"}, flop},
      {"two pocket cards", holdem, {"As Ks", "Qd Qc 1x"}, flop},
      {"Xx on the board", holdem, {"As Ks", "Qd Qc"}, "7d Xx 8h"},
      {"Xx on the board", holdem, {"As Ks", "Qd Qc"}, "7d 8h Xx"},
      {"9x on the board", holdem, {"As Ks", "Qd Qc"}, "7d8h9x"},
    } do
      expect_error(case[1], case[2], case[3], case[4], "")
    end
  )lua");
}

TEST_F(HandTest, ACardNamedTwiceAmongThePocketsAndTheBoardIsRefused) {
  // Repeats are tried within one pocket, between pockets, within the board and between pocket and
  // board. 7D counts as 7d, so a capital suit does not hide a repeat. A mask cannot hold a card
  // twice, so for masks the clash lies between two arguments or two opponents. table.unpack from
  // index 3 passes on whatever arguments the row has. For dead cards, As 7d 3h 3h must give the
  // same odds as 3h, because As and 7d are already out of the deck.
  Run(R"lua(
    local omaha = "Ah Ad Kc Qd"
    for _, case in ipairs{
      {"As", HoldemHand.GetHandOdds, {"As As"}, "", ""},
      {"As", HoldemHand.GetHandOdds, {"As Ks", "As Qd"}, "", ""},
      {"Jc", HoldemHand.GetHandOdds, {"As Ks", "Jc Qd"}, "2c 7d Jc", ""},
      {"7d", HoldemHand.GetHandOdds, {"As Ks"}, "2c 7d 7D", ""},
      {"Qd", HoldemHand.GetOmahaHandOdds, {"As Ks Qd Qd", omaha}, "2c 7d 9h", ""},
      {"Ah", HoldemHand.GetOmahaHandOdds, {"As Ks Qs Ah", omaha}, "2c 7d 9h", ""},
      {"9h", HoldemHand.GetOmahaHandOdds, {"As Ks Qs 9h", omaha}, "2c 7d 9h", ""},
      {"As", HoldemHand.HandPlayerOpponentOdds, mask("As Ks"), mask("As 3d 4h")},
      {"Kh", HoldemHand.GetPossibles, mask("Ah Kh"), mask("Kh 7h Qc")},
      {"Kh", HoldemHand.GetPossibles, mask("Ah Kh"), mask("2h 7h Qc"), {mask("Kh Qd")}},
      {"Qc", HoldemHand.GetPossibles, mask("Ah Kh"), mask("2h 7h Qc"), {mask("Qc Qd")}},
      {"Js", HoldemHand.GetPossibles, mask("Ah Kh"), mask("2h 7h Qc"), {mask("Js Jd"), mask("Js Tc")}},
    } do
      expect_error(case[1] .. " is named more than once", case[2], table.unpack(case, 3))
    end

    -- Dead cards may repeat what is known: a card that is out is out.
    local function plain(list)
      local copy = {}
      for i, count in ipairs(list) do copy[i] = count end
      return copy
    end
    for _, odds in ipairs{
      {HoldemHand.GetHandOdds, {"As Ks", "Qd Qc"}, "2c 7d 9h"},
      {HoldemHand.GetOmahaHandOdds, {"As Ks Qs Js", omaha}, "2c 7d 9h"},
    } do
      local count, pockets, board = table.unpack(odds)
      local wins, losses, ties, total = count(pockets, board, "3h")
      expect({count(pockets, board, "As 7d 3h 3h")}, {plain(wins), plain(losses), plain(ties), total})
    end
  )lua");
}

TEST_F(HandTest, EveryMaskOfTheDeckIsTakenAndOtherBitsAreRefused) {
  // Every fifth round keeps all 52 cards, and the others thin the mask one to four times.
  // math.random yields 63 bits here, so the shift makes room for the lowest one, which comes from
  // the round number. The opponents get the complement of the mask and an empty hand, so nothing
  // is named twice. The refusals use bit 52, the first beyond the deck, and bit 63, which makes a
  // Lua integer negative, in each mask position; the last function adds a real card, so the pocket
  // has two bits but not two cards.
  Run(R"lua(
    local deck = (1 << 52) - 1
    math.randomseed(7)
    for round = 1, 200 do
      local bits = deck
      for _ = 1, round % 5 do bits = bits & (math.random(0, math.maxinteger) << 1 | round & 1) end
      local cards = HoldemHand.GetMadeCards(ULong(bits), ULong())
      expect(mask(joined(cards)).Value, bits)
      HoldemHand.GetPossibles(ULong(bits), ULong(), {deck & ~bits, 0})
    end

    for _, call in ipairs{
      function(beyond) return HoldemHand.GetHandType(beyond) end,
      function(beyond) return HoldemHand.GetHandValue(mask("As"), beyond) end,
      function(beyond) return HoldemHand.GetMadeCards(beyond, mask("As")) end,
      function(beyond) return HoldemHand.GetPossibles(mask("As Ks"), mask("2c 3c 4c"), {beyond}) end,
      function(beyond) return HoldemHand.HandPlayerOpponentOdds(mask("As Ks"), beyond) end,
      function(beyond) return HoldemHand.HandPlayerOpponentOdds(ULong(beyond.Value | 1), ULong()) end,
    } do
      for _, bit in ipairs{52, 63} do
        expect_error("cards of the deck", call, ULong(1 << bit))
      end
    end
  )lua");
}

}  // namespace
}  // namespace rivelane
