/*
 * Registers the table's cards, tweens, buttons and two plain behaviours with the reflection
 * registry, under the text names that templates and scripts use. DescribeTable is the one entry:
 * it passes the registry to a helper for each group and registers the rest itself. The helpers
 * build chains of calls, in which Names gives the parameter names of the method or function just
 * before it. Members that two classes share by name are added by function templates, which return
 * the description so that the chain can go on.
 */
#include "ui/describe.h"

#include "reflect/registry.h"
#include "ui/describe_pointer_step.h"
#include "ui/table/buttons.h"
#include "ui/table/card_manager.h"
#include "ui/table/statusbar.h"
#include "ui/table/tween.h"
#include "ui/table/ui_card.h"
#include "ui/table/ui_scaler.h"

namespace rivelane {
namespace {

using reflect::Registry;

// The sprites that a card and the record of a face both have.
template <class T>
reflect::Description<T> WithSprites(reflect::Description<T> description) {
  // The member pointers are taken from T itself, so T needs no common base, only members of these
  // names. Renaming one in CardSprites or UICard alone stops this from compiling.
  return description.Field("frontBGSprite", &T::frontBGSprite)
      .Field("rankSprite", &T::rankSprite)
      .Field("suitSSprite", &T::suitSSprite)
      .Field("suitLSprite", &T::suitLSprite)
      .Field("backBGSprite", &T::backBGSprite)
      .Field("isBlack", &T::isBlack);
}

void DescribeCards(Registry& registry) {
  WithSprites(registry.Class<CardSprites>("CardSprites"));

  // isBack and CardStr can be read but not set, because they are results: CheckFlip derives isBack
  // from the turn, and SetCard stores the text whose pictures it has put up. Writing either would
  // not by itself change a picture.
  WithSprites(registry.Class<UICard, Behaviour>("UICard"))
      .ReadOnly("isBack", &UICard::isBack)
      .ReadOnly("CardStr", &UICard::CardStr)
      .Method("OnCreate", &UICard::OnCreate)
      .Method("SetCard", &UICard::SetCard)
      .Names("card")
      .Method("SetCardFromEvent", &UICard::SetCardFromEvent)
      .Names("card")
      .Method("SetMiniCard", &UICard::SetMiniCard)
      .Names("card")
      .Method("SetMiniCardToPossible", &UICard::SetMiniCardToPossible)
      .Names("card, anyRank, anyType, gameType")
      .Method("SetSprite", &UICard::SetSprite)
      .Names("rank, suitS, suitL")
      .Method("SetBGSprite", &UICard::SetBGSprite)
      .Names("front, back")
      .Method("ShowFront", &UICard::ShowFront)
      .Method("ShowBG", &UICard::ShowBG)
      .Method("Flip", &UICard::Flip)
      .Method("CheckFlip", &UICard::CheckFlip)
      .Method("ShowHighlight", &UICard::ShowHighlight)
      .Names("isShowdown")
      .Method("HideHighlight", &UICard::HideHighlight)
      .Method("ShowDimm", &UICard::ShowDimm)
      .Method("HideDimm", &UICard::HideDimm);

  registry.Class<CardManager>("CardManager")
      .Function("GetCardTypeStr", CardManager::GetCardTypeStr)
      .Names("suit")
      .Function("GetCardNumberStr", CardManager::GetCardNumberStr)
      .Names("rank")
      .Function("GetMovieCardTypeStr", CardManager::GetMovieCardTypeStr)
      .Names("suit")
      .Function("GetMovieCardNumberStr", CardManager::GetMovieCardNumberStr)
      .Names("rank")
      .Function("GetSprite", CardManager::GetSprite)
      .Names("name")
      .Function("GetCardSprite", CardManager::GetCardSprite)
      .Names("card")
      .Function("GetMiniCardSprite", CardManager::GetMiniCardSprite)
      .Names("card, anyRank, anyType")
      .Function("GetMovieCardTexture", CardManager::GetMovieCardTexture)
      .Names("card")
      .Function("CreateUICard", CardManager::CreateUICard)
      .Names("parent")
      .Function("CreateRabbitCard", CardManager::CreateRabbitCard)
      .Names("parent")
      .Function("CreateUICardMini", CardManager::CreateUICardMini)
      .Names("parent")
      .Function("CreateUICardRabbitMini", CardManager::CreateUICardRabbitMini)
      .Names("parent");
}

void DescribeTween(Registry& registry) {
  using enum Tween::Type;
  // Each text is paired with its enumerator, not with a position, so the order in the enum is free
  // to change. Both enums are opened in this one scope, so they must not share an enumerator's
  // name.
  registry.Enum<Tween::Type>("Tween.Type", {{"Scale", Scale},
                                            {"Rotation", Rotation},
                                            {"Position", Position},
                                            {"Alpha", Alpha},
                                            {"WorldPosition", WorldPosition}});
  using enum Tween::PlayType;
  registry.Enum<Tween::PlayType>("Tween.PlayType",
                                 {{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}});

  // Not every field takes effect at once when it is written. The steps read `from` directly, while
  // `to` counts only through the difference that is taken at creation and in Restart. With from 0
  // and to 10, setting from to 5 midway makes the tween head for 15 until it is restarted.
  registry.Class<Tween, Behaviour>("Tween")
      .Field("type", &Tween::type)
      .Field("playtype", &Tween::playtype)
      .Field("curve", &Tween::curve)
      .Field("original", &Tween::original)
      .Field("from", &Tween::from)
      .Field("to", &Tween::to)
      .Field("duration", &Tween::duration)
      .Field("delay", &Tween::delay)
      .Field("endValue", &Tween::endValue)
      .Field("isNeedSetFrom", &Tween::isNeedSetFrom)
      .Field("TargetColor", &Tween::TargetColor)
      .Method("OnEnable", &Tween::OnEnable)
      .Method("IsPlay", &Tween::IsPlay)
      .Method("Restart", &Tween::Restart)
      .Method("Backward", &Tween::Backward)
      .Method("Stop", &Tween::Stop)
      .Method("SeekEnd", &Tween::SeekEnd)
      .Method("DontAutoStart", &Tween::DontAutoStart)
      .Method("AutoStart", &Tween::AutoStart);
}

template <class T>
reflect::Description<T> WithPressScale(reflect::Description<T> description) {
  return description.Field("normalScale", &T::normalScale)
      .Field("pressScale", &T::pressScale)
      .Field("duration", &T::duration)
      .Method("OnPointerDown", WithOptionalEvent(&T::OnPointerDown))
      .Names("event")
      .Method("OnPointerUp", WithOptionalEvent(&T::OnPointerUp))
      .Names("event");
}

void DescribeButtons(Registry& registry) {
  WithPressScale(registry.Class<UIButtonScale, Behaviour>("UIButtonScale"));

  // The base is chosen here and the shared chain added around it, so this class can derive from
  // EventRelay where UIButtonScale derives from Behaviour.
  WithPressScale(registry.Class<NonDrawButton, EventRelay>("NonDrawButton"))
      .Field("interactable", &NonDrawButton::interactable)
      .Property("ClickCallback", &NonDrawButton::ClickCallback);

  registry.Class<NonDrawBox, EventRelay>("NonDrawBox")
      .Property("ClickCallback", &NonDrawBox::ClickCallback)
      .Method("OnPointerClick", WithOptionalEvent(&NonDrawBox::OnPointerClick))
      .Names("event");

  // In a template, the bare name is short for the engine's.
  registry.Class<EventTrigger, Behaviour>("Table.EventTrigger");
}

}  // namespace

void DescribeTable(Registry& registry) {
  DescribeCards(registry);
  DescribeTween(registry);
  DescribeButtons(registry);

  // Name and base are enough: what these two override is protected, so its address could not be
  // taken here.
  registry.Class<Statusbar, Behaviour>("Statusbar");
  registry.Class<UIScaler, Behaviour>("UIScaler");
}

}  // namespace rivelane
