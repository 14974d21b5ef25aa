// A playing card. The side that it shows follows from how far it is turned about the vertical axis,
// so whatever turns it flips it.
#pragma once

#include <string>

#include "engine/canvas/image.h"
#include "engine/motion/animation.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

struct CardSprites;

// The kinds of table.
enum class GameType {
  Cash,
  SitNGo,
  Tournament,
  CustomCashGame,
  CustomSitNGo,
  AllinOrFold,
  HeadsUp,
  Red,
  TenToAce,
};

// A setter throws for an unknown suit, and the card stays as it was.
class UICard : public Behaviour {
 public:
  // New backgrounds show at the next Flip, which only SetMiniCard calls itself.
  void SetCard(const std::string& card);
  void SetCardFromEvent(const std::string& card);  // Keeps the backgrounds.
  void SetMiniCard(const std::string& card);
  // A mini card that stands for any rank of its suit, or for its rank in any suit.
  void SetMiniCardToPossible(const std::string& card, bool anyRank, bool anyType,
                             GameType gameType);
  void SetSprite(Shared<Sprite> rank, Shared<Sprite> suitS, Shared<Sprite> suitL);
  void SetBGSprite(Shared<Sprite> front, Shared<Sprite> back);

  // These turn it at once; the side follows at the next CheckFlip.
  void ShowFront();
  void ShowBG();
  // Shows the side that was last found to be up.
  void Flip();
  // Runs every frame.
  void CheckFlip();

  void ShowHighlight(bool isShowdown);
  void HideHighlight();
  void ShowDimm();
  void HideDimm();

  void OnCreate() override;  // Scripts call it too.

  Shared<Sprite> frontBGSprite;
  Shared<Sprite> rankSprite;
  Shared<Sprite> suitSSprite;
  Shared<Sprite> suitLSprite;
  Shared<Sprite> backBGSprite;
  bool isBlack = false;
  bool isBack = false;
  std::string CardStr;  // As last given to SetCard or SetCardFromEvent.

 private:
  void OnUpdate() override { CheckFlip(); }

  // Every operation begins with this, since a card under an inactive parent is not yet created.
  void FindParts();
  void SetFace(const CardSprites& sprites);

  bool found_parts_ = false;
  Ref<Image> rankImage;
  Ref<Image> suitSImage;
  Ref<Image> suitLImage;  // Optional.
  Ref<Image> backImage;   // The background of either side.
  Ref<Image> dimmImage;
  Ref<Animation> highlightAni;  // Optional.
};

}  // namespace rivelane
