// The interface's own news, for Messenger::Global.
#pragma once

#include <cstdint>

namespace rivelane {

// The type alone is the message.
struct InGameMessage {
  struct MyTurn {};
  struct AutoOpenSlot {};
  struct AutoHideSlot {};
  struct CloseTip {};
};

struct ChangeBankMoney {
  enum class Type {
    UNKNOWN = -1,
    SLOT,
    TIP,
    REBUYIN,
    BILLING,
    AUTO_REBUYIN,
    AUTO_TOP_OFF,
    MISSION,
    LEAGUE,
    JACKPOT,
    ALL,
  };

  std::int64_t money = 0;
  Type type = Type::UNKNOWN;
  std::int64_t rechargeMoney = 0;
};

struct ChangeFreeSpin {
  std::int32_t count = 0;
};

}  // namespace rivelane
