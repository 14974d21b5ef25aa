// Two components for templates. Each, when it is created, has the scripts build a trophy under it.
#pragma once

#include <cstdint>

#include "engine/scene/behaviour.h"
#include "engine/scene/game_object.h"
#include "ui/profile/symbol_type.h"

namespace rivelane {

// The children that the template gives it are placeholders, and are switched off.
class MakeSymbolComponent final : public Behaviour {
 public:
  // A count of 0 or less is not shown.
  void SetCount(int count);

  UserInfo::SymbolType _symbolType = UserInfo::SymbolType::Unknown;
  std::int64_t _lItemID = -1;
  int _iCount = 1;
  Ref<GameObject> _goSymbol;

 private:
  void OnCreate() override;
};

// The trophy that the present season offers in a channel.
class MakeSymbolFromSeasonIdComponent final : public Behaviour {
 public:
  UserInfo::SymbolType _symbolType = UserInfo::SymbolType::Unknown;
  int _channelId = 0;
  int _gameType = 0;
  Ref<GameObject> _goSymbol;

 private:
  void OnCreate() override;
};

}  // namespace rivelane
