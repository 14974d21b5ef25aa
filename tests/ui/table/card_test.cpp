/*
 * Checks playing cards on the table: which sprites a card text picks, which side shows, how
 * possible cards are tinted and laid out, and how highlights and dimming look. The fixture's
 * constructor runs a script that leaves helpers and colours as Lua globals, and the tests' own
 * scripts build on them. Pictures are checked partly by sprite name and partly by pixels of a
 * screenshot. Within one test the Run calls share Lua state, so a card kept in a global can be
 * looked at again after a frame has passed.
 */
#include <gmock/gmock.h>

#include "support/pictures.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

class CardTest : public ScriptTest {
 protected:
  // Bytes turns a colour into whole 0 to 255 values, adding 0.5 before the floor division so that
  // float error cannot drop a channel by one. EachCard visits texts such as "As" at column 1, row
  // 1 and "Kd" at column 13, row 4. Everything meant for the tests is global on purpose, since a
  // local would end with this chunk.
  CardTest() {
    Run(R"(
      felt = Engine.GameObject.Find("MainCanvas").transform
      Engine.Camera.main.backgroundColor = "#14504A"
      function Part(card, path) return card:Get(path, Engine.Image) end
      function Bytes(image)
        local c = image.color
        return {(c.r * 255 + 0.5) // 1, (c.g * 255 + 0.5) // 1, (c.b * 255 + 0.5) // 1}
      end
      red, black, grey, white = {180, 20, 0}, {20, 20, 20}, {120, 120, 120}, {255, 255, 255}

      function EachCard(visit)
        for row, suit in ipairs{"s", "h", "c", "d"} do
          for column = 1, 13 do visit(("A23456789TJQK"):sub(column, column) .. suit, column, row) end
        end
      end
      function Deal(create, x, y)
        local card = create(felt)
        card.transform.anchoredPosition = {x, y}
        return card
      end
    )");
  }
};

// Rank letters and suit letters fail differently. An unknown rank such as the lower-case t only
// leaves the rank sprite empty, while an unknown suit, including an upper-case S or none after a
// rank, raises an error. An empty text is allowed for the card sprites and still brings a back,
// but not for the movie texture. The spelling of the error texts is part of what is compared.
TEST_F(CardTest, NamesThePicturesOfACard) {
  Run(R"(
    local function Names(s)
      local function Name(sprite) return sprite and sprite.name or "-" end
      return {Name(s.rankSprite), Name(s.suitSSprite), Name(s.suitLSprite), s.isBlack}
    end
    local Normal, Mini = CardManager.GetCardSprite, CardManager.GetMiniCardSprite
    local spade, heart, any = "Card_Mini_Suit_Spade", "Card_Mini_Suit_Heart", "Card_Mini_Rank_Any"

    expect(Names(Normal"As"), {"Card_Normal_Rank_1", spade, "Card_Normal_Suit_Spade", true})
    expect(Names(Normal"TH"), {"Card_Normal_Rank_10", heart, "Card_Normal_Suit_Heart", false})
    expect(Names(Normal"ts"), {"-", spade, "Card_Normal_Suit_Spade", true})
    expect(Names(Normal""), {"-", "-", "-", false})
    expect(Normal"".backBGSprite.name, "Card_Normal_Back")

    expect(Names(Mini("Qh", false, false)), {"Card_Mini_Rank_12", heart, heart, false})
    expect(Names(Mini("?s", true, true)), {any, spade, spade, true})
    expect(Names(Mini("K", false, true)), {any, "Card_Mini_Rank_13", "Card_Mini_Rank_13", true})
    expect(Mini("", true, true).frontBGSprite.name, "Card_Mini_Plane")

    expect(CardManager.GetMovieCardTexture"As".name, "CARD_TYPE_MOVIE_SPADES_ACE")
    expect(CardManager.GetMovieCardTexture"1s", nil)
    expect_error("GetCardType : type is invalide! -> S", CardManager.GetMovieCardTexture, "TS")
    expect_error("GetCardType : type is invalide! -> x", Normal, "Ax")
    expect_error("type is invalide!", Normal, "A")
    expect_error("type is invalide!", CardManager.GetMovieCardTexture, "")
  )");
}

// Both layouts fit all 52 cards on one picture: large ones in four rows of 13, mini ones in rows
// of ten below. The last card has place 3 * 13 + 12 = 51, so its mini lands at x = 1 * 70 - 315 =
// -245 and y = -108 - 5 * 96 = -588. The text is passed to assert so that a failure tells which
// card lacks a picture.
TEST_F(CardTest, EveryCardHasItsPictures) {
  Run(R"(
    EachCard(function(text, column, row)
      local card = Deal(CardManager.CreateUICard, (column - 7) * 50, 690 - row * 166)
      card:SetCard(text)
      assert(card.rankSprite and card.suitSSprite and card.suitLSprite, text)
      assert(CardManager.GetMovieCardTexture(text), text)

      local place = (row - 1) * 13 + column - 1
      local mini = Deal(CardManager.CreateUICardMini, place % 10 * 70 - 315, -108 - place // 10 * 96)
      mini:SetMiniCard(text)
      assert(mini.rankSprite and mini.suitSSprite, text)
    end)
  )");
  Step();
  Screenshot("deck");
}

// The limits lie just past a quarter turn: at exactly 90 and 270 degrees the face still shows, at
// 90.5 and 269.5 the back does. Showing the back also has to disable the rank and both suits, or
// they would be drawn over it.
TEST_F(CardTest, ShowsTheSideThatItsWorldRotationTurnsUp) {
  Run(R"(
    card = Deal(CardManager.CreateUICard, 0, 0)
    card:SetCard("Kd")
    function ExpectBack(back)
      expect(Part(card, "Plane").sprite.name, back and "Card_Normal_Back" or "Card_Normal_Plane")
      for _, name in ipairs{"Rank", "Suit_S", "Suit_L"} do
        expect(Part(card, "Face/" .. name).enabled, not back)
      end
    end
    for _, case in ipairs{{90, false}, {90.5, true}, {270, false}, {269.5, true}, {-10, false}} do
      card.transform.localEulerAngles = {0, case[1], 0}
      card:CheckFlip()
      ExpectBack(case[2])
    end
    card:ShowBG()
    ExpectBack(false)
  )");
  // ShowBG has not changed the pictures by the time it returns, which is why ExpectBack(false)
  // still holds just before this. The back is expected only after a frame.
  Step();
  Run(R"(
    ExpectBack(true)
    local hand = felt:Find("Popups")
    card.transform:SetParent(hand)
    hand.localEulerAngles = {0, 180, 0}
  )");
  // No CheckFlip is called here. The card itself was not turned again, only its new parent by 180
  // degrees, so the frame has to notice a rotation that the card inherits.
  Step();
  Run("ExpectBack(false)");
}

// The first card text is set while the parent is inactive, and its red must be there once the
// parent is activated. The picture given to SetBGSprite survives SetCardFromEvent and comes up
// with Flip. CardStr stays "2c" through both SetMiniCard and a SetCard that fails, so neither may
// store its own text there.
TEST_F(CardTest, KeepsWhatASetterDoesNotReplace) {
  Run(R"(
    local hand = felt:Find("Popups")
    hand.gameObject:SetActive(false)
    local card = CardManager.CreateUICard(hand)
    card:SetCard("9h")
    hand.gameObject:SetActive(true)
    expect(Bytes(Part(card, "Face/Rank")), red)

    local festive = CardManager.GetSprite("Card_Mini_Back")
    card:SetBGSprite(festive, festive)
    card:SetCardFromEvent("2c")
    expect(Part(card, "Plane").sprite.name, "Card_Normal_Plane")
    card:Flip()
    expect(Part(card, "Plane").sprite, festive)
    expect(Bytes(Part(card, "Face/Rank")), black)

    card:SetMiniCard("3d")
    expect(Part(card, "Plane").sprite.name, "Card_Mini_Plane")
    expect_error("invalide", card.SetCard, card, "Ax")
    expect(card.CardStr, "2c")
  )");
}

// One card goes through all the cases, so each must undo the one before: the flagged cases come
// first, and the later ones need the plain places -22 and -65 and scale 1 back. With either flag
// set the rank is grey in game 0 and red in game 7. Game 7 reddens the rank of a spade too, and
// the suit is tinted only when the second flag is set: black in game 0, red in game 7.
TEST_F(CardTest, ColoursAndLaysOutAPossibleCard) {
  Run(R"(
    local cash, all_red = 0, 7
    local card = CardManager.CreateUICardMini(felt)
    local rank, suit = Part(card, "Face/Rank"), Part(card, "Face/Suit_S")
    for _, case in ipairs{
      {{"Kh", false, true, cash}, {grey, black, -15, -55, 1.2}},
      {{"Kh", false, true, all_red}, {red, red, -15, -55, 1.2}},
      {{"Kh", true, false, cash}, {grey, white, -15, -55, 1.2}},
      {{"Ks", true, false, all_red}, {red, white, -15, -55, 1.2}},
      {{"Ks", false, false, all_red}, {red, white, -22, -65, 1}},
      {{"Ks", false, false, cash}, {black, white, -22, -65, 1}},
      {{"Kh", false, false, cash}, {red, white, -22, -65, 1}},
    } do
      card:SetMiniCardToPossible(table.unpack(case[1]))
      expect_near({Bytes(rank), Bytes(suit), rank.transform.anchoredPosition.y,
                   suit.transform.anchoredPosition.y, suit.transform.localScale.x}, case[2])
    end
  )");
}

// The four rows hold one template each, and the columns show plain, two highlights, dimmed and
// turned. Setters are looked up by a computed name, so the card has to be passed explicitly as
// self. The fan below turns from 36 * 5 = 180 degrees down to 0 in steps of 36, which puts three
// cards past the quarter turn and three before it.
TEST_F(CardTest, EachTemplateIsHighlightedDimmedAndTurned) {
  Run(R"(
    local M = CardManager
    cards = {}
    for row, create in ipairs{M.CreateUICard, M.CreateRabbitCard, M.CreateUICardMini,
                              M.CreateUICardRabbitMini} do
      local line = {}
      for column, text in ipairs{"As", "Qh", "Tc", "8d", "Js"} do
        line[column] = Deal(create, (column - 3) * 136, ({520, 330, 170, 50})[row])
        line[column][row <= 2 and "SetCard" or "SetMiniCard"](line[column], text)
      end
      line[2]:ShowHighlight(false)
      line[3]:ShowHighlight(true)
      line[4]:ShowDimm()
      line[5]:ShowBG()
      cards[row] = line
    end
    for step = 1, 6 do
      local card = Deal(M.CreateUICard, step * 112 - 392, -120)
      card:SetCard("Kh")
      card.transform.localEulerAngles = {0, 36 * (6 - step), 0}
    end
    for column, case in ipairs{{"Kh", true, false}, {"Ts", false, true}, {"As", false, true}} do
      Deal(M.CreateUICardMini, column * 80 - 352, -300):SetMiniCardToPossible(
          case[1], case[2], case[3], 0)
    end
    local movie = felt:Find("Popups"):Add(Engine.RawImage)
    movie.texture = M.GetMovieCardTexture("Tc")
    movie.transform:SetAnchor({0.8, 0.29}, {0.8, 0.29})
    movie.transform.sizeDelta = {70, 98}
    Deal(M.CreateUICard, -272, -480):SetCard("")
    for column, text in ipairs{"Qd", ""} do
      local large = Deal(M.CreateUICard, column * 216 - 196, -460)
      large.transform.localScale = {1.8, 1.8, 1}
      large:SetCard(text)
      if text == "" then large:ShowBG() end
    end
  )");
  StepSeconds(0.5);
  const auto picture = Screenshot("card-states");
  // The canvas centre is at pixel (360, 640), so a card at (-272, 520) is read 20 to the right of
  // and 50 above its own centre, on bare plane beside the rank. The dimmed card stands at (4 - 3)
  // * 136 = 136 in the same row, and the same offset makes the two pixels comparable.
  const Color plain = picture->GetPixel(360 - 272 + 20, 640 + 520 + 50);
  const Color dimmed = picture->GetPixel(360 + 136 + 20, 640 + 520 + 50);
  EXPECT_GT(plain.r, 0.9F);
  EXPECT_LT(dimmed.r, 0.6F);
  // Where the empty card's rank would be.
  EXPECT_GT(picture->GetPixel(360 - 272 - 28, 640 - 480 + 48).g, 0.9F);

  // The glow of an unhighlighted card can still be fetched by path although it is inactive. For
  // the hidden ones activeSelf is checked, which shows that the object itself was switched off and
  // not merely a parent.
  Run(R"(
    for _, line in ipairs(cards) do
      local function Glow(card) return card:Get("Highlight/Highlight01", Engine.Animation) end
      expect(Glow(line[1]).gameObject.activeInHierarchy, false)
      expect(Glow(line[2]).gameObject.activeInHierarchy, true)
      expect(Glow(line[3]):GetState("Card_Highlight02_showdown").enabled, true)
      line[3]:HideHighlight()
      line[4]:HideDimm()
      expect(Glow(line[3]).gameObject.activeSelf, false)
      expect(Part(line[4], "Dimm").gameObject.activeSelf, false)
    end
  )");
}

}  // namespace
}  // namespace rivelane
