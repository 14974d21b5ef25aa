/*
 * Puts a card's pictures on its image parts and keeps the visible side in step with its rotation.
 * The setters ask CardManager for the sprites; SetFace shows rank and suit at once, while
 * SetBGSprite only stores the backgrounds until Flip picks one. CheckFlip runs every frame and
 * calls Flip when the side has changed. Whatever touches a part needs FindParts to have run,
 * directly or through SetSprite or Flip.
 */
#include "ui/table/ui_card.h"

#include <utility>

#include "foundation/scene/go_helper.h"
#include "ui/table/card_manager.h"

namespace rivelane {
namespace {

// Ranks are white pictures, and take their colour from these.
constexpr Color rankColorType1 = Color::FromBytes(180, 20, 0);
constexpr Color rankColorType2 = Color::FromBytes(20, 20, 20);
constexpr Color kAnyColor{0.47F, 0.47F, 0.47F, 1};

// Where the two pictures of a mini card go, from its top edge.
struct MiniLayout {
  Vector2 rank;
  Vector2 suit;
  Vector3 suit_scale;
};

constexpr MiniLayout kExactLayout{{0, -22}, {0, -65}, {1, 1, 1}};
constexpr MiniLayout kAnyLayout{{0, -15}, {0, -55}, {1.2F, 1.2F, 1}};

}  // namespace

void UICard::OnCreate() {
  isBack = true;
  FindParts();
  if (highlightAni) GOHelper::SetActive(highlightAni->GetTransform().GetParent(), true);
  HideHighlight();
  CheckFlip();
  // CheckFlip draws only when the side differs from the back assumed above, so a card that is in
  // fact turned over gets its pictures here.
  Flip();
}

void UICard::FindParts() {
  // Marked before the search, so the parts are looked for once, even if some are missing.
  if (std::exchange(found_parts_, true)) return;
  constexpr bool kQuietly = false;
  rankImage = GOHelper::Get<Image>(*this, "Face/Rank");
  suitSImage = GOHelper::Get<Image>(*this, "Face/Suit_S");
  suitLImage = GOHelper::Get<Image>(*this, "Face/Suit_L", kQuietly);
  backImage = GOHelper::Get<Image>(*this, "Plane");
  dimmImage = GOHelper::Get<Image>(*this, "Dimm");
  highlightAni = GOHelper::Get<Animation>(*this, "Highlight/Highlight01", kQuietly);
}

void UICard::SetCard(const std::string& card) {
  // Fetched first, because an unknown suit throws here, before any member has changed.
  const CardSprites sprites = CardManager::GetCardSprite(card);
  CardStr = card;
  SetFace(sprites);
  SetBGSprite(sprites.frontBGSprite, sprites.backBGSprite);
}

void UICard::SetCardFromEvent(const std::string& card) {
  SetFace(CardManager::GetCardSprite(card));
  CardStr = card;
}

void UICard::SetMiniCard(const std::string& card) {
  const CardSprites sprites = CardManager::GetMiniCardSprite(card, false, false);
  SetFace(sprites);
  SetBGSprite(sprites.frontBGSprite, sprites.backBGSprite);
  Flip();
}

void UICard::SetMiniCardToPossible(const std::string& card, bool anyRank, bool anyType,
                                   GameType gameType) {
  const CardSprites sprites = CardManager::GetMiniCardSprite(card, anyRank, anyType);
  SetFace(sprites);
  SetBGSprite(sprites.frontBGSprite, sprites.backBGSprite);

  // SetFace has just coloured the rank by its suit. Grey replaces that for an open rank or suit,
  // and GameType::Red replaces both. When any suit will do, the suit's image holds a white rank
  // picture and needs the ink; otherwise white leaves the picture its own colours.
  const bool any = anyRank || anyType;
  const bool all_red = gameType == GameType::Red;
  if (any) rankImage->color = kAnyColor;
  if (all_red) rankImage->color = rankColorType1;
  const Color ink = all_red ? rankColorType1 : rankColorType2;
  suitSImage->color = anyType ? ink : kWhite;

  // Both layouts set all three values, so a card that is used again keeps nothing of the former
  // one.
  const MiniLayout& layout = any ? kAnyLayout : kExactLayout;
  rankImage->GetTransform().SetAnchoredPosition(layout.rank);
  suitSImage->GetTransform().SetAnchoredPosition(layout.suit);
  suitSImage->GetTransform().SetLocalScale(layout.suit_scale);
}

void UICard::SetFace(const CardSprites& sprites) {
  isBlack = sprites.isBlack;
  // This comes before the colour, since it finds rankImage on a card that is not yet created.
  SetSprite(sprites.rankSprite, sprites.suitSSprite, sprites.suitLSprite);
  rankImage->color = isBlack ? rankColorType2 : rankColorType1;
}

void UICard::SetSprite(Shared<Sprite> rank, Shared<Sprite> suitS, Shared<Sprite> suitL) {
  FindParts();
  rankSprite = std::move(rank);
  suitSSprite = std::move(suitS);
  suitLSprite = std::move(suitL);
  rankImage->SetSprite(rankSprite);
  suitSImage->SetSprite(suitSSprite);
  if (suitLImage) suitLImage->SetSprite(suitLSprite);
}

void UICard::SetBGSprite(Shared<Sprite> front, Shared<Sprite> back) {
  frontBGSprite = std::move(front);
  backBGSprite = std::move(back);
}

void UICard::ShowFront() { GetTransform().SetEulerAngles({0, 0, 0}); }

void UICard::ShowBG() {
  GetTransform().SetEulerAngles({0, 180, 0});
  Flip();
}

void UICard::Flip() {
  FindParts();
  rankImage->SetEnabled(!isBack);
  suitSImage->SetEnabled(!isBack);
  if (suitLImage) suitLImage->SetEnabled(!isBack);
  backImage->SetSprite(isBack ? backBGSprite : frontBGSprite);
}

void UICard::CheckFlip() {
  const float turn = GetTransform().GetEulerAngles().y;
  // Edge-on, at exactly 90 or 270, counts as the front.
  const bool back = turn > 90 && turn < 270;
  if (std::exchange(isBack, back) != back) Flip();
}

void UICard::ShowHighlight(bool isShowdown) {
  FindParts();
  GOHelper::SetActive(highlightAni, true);
  if (highlightAni) {
    highlightAni->Play(isShowdown ? "Card_Highlight02_showdown" : "Card_Highlight01_made");
  }
}

void UICard::HideHighlight() {
  FindParts();
  GOHelper::SetActive(highlightAni, false);
}

void UICard::ShowDimm() {
  FindParts();
  GOHelper::SetActive(dimmImage, true);
}

void UICard::HideDimm() {
  FindParts();
  GOHelper::SetActive(dimmImage, false);
}

}  // namespace rivelane
