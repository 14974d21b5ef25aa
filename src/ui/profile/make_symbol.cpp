/*
 * On creation each component hands its public fields to a script function and keeps the object
 * that comes back in _goSymbol, so the fields must be set before OnCreate runs.
 */
#include "ui/profile/make_symbol.h"

#include "engine/text/text.h"
#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/profile/symbols.h"

namespace rivelane {

void MakeSymbolComponent::OnCreate() {
  for (const Ref<Transform>& child : GetTransform().GetChildren()) {
    GOHelper::SetActive(child, false);
  }
  // The placeholders are off by now, so an unset kind or id leaves the place empty.
  if (_symbolType == UserInfo::SymbolType::Unknown || _lItemID <= 0) return;
  _goSymbol = Lua::Call("Symbols.CreateFromType", GetTransform(), _symbolType, _lItemID, _iCount)
                  .As<Ref<GameObject>>();
}

void MakeSymbolComponent::SetCount(int count) {
  _iCount = count;
  // Until a trophy exists the count is only stored, and OnCreate passes it on.
  if (!_goSymbol) return;
  if (const auto text = GOHelper::Get<TextGraphic>(_goSymbol, Symbols::kCountText)) {
    text->SetText(std::to_string(count));
    GOHelper::SetActive(text, count > 0);
  }
}

void MakeSymbolFromSeasonIdComponent::OnCreate() {
  if (_symbolType == UserInfo::SymbolType::Unknown) return;
  _goSymbol = Lua::Call("Symbols.CreateSymbolFromSeasonId", GetTransform(), _symbolType, _channelId,
                        _gameType)
                  .As<Ref<GameObject>>();
}

}  // namespace rivelane
