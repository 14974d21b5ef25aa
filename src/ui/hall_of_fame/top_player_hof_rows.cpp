/*
 * Fills the rows of a ranking and handles the trophies that they borrow from the scripts. Init
 * must run before the setters, because it finds the parts that they write to. SetSymbol and
 * SetRing give back what the row held before they borrow again, so a reused row does not pile
 * trophies up. The subclasses change paths and the form of the points, and hide what their
 * template has too much.
 */
#include "ui/hall_of_fame/top_player_hof_rows.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "foundation/scene/go_helper.h"
#include "host/lua.h"
#include "ui/hall_of_fame/parts.h"
#include "ui/localization/localize_manager.h"
#include "ui/localization/show_literal.h"
#include "ui/profile/profile.h"
#include "ui/text/money_palicy.h"
#include "ui/text/name_text_roller.h"

namespace rivelane {
namespace {

constexpr int kPointsUnitKey = 51156;

}  // namespace

void TopPlayerHOFCellUI::Loan::Borrow(std::string_view kind, Ref<Transform> parent, std::int64_t id,
                                      auto... more) {
  // Kept so that GiveBack calls the matching function: what "Symbols.PopRing" gave goes back
  // through "Symbols.PushRing".
  kind_ = kind;
  object_ = Lua::Call(fmt::format("Symbols.Pop{}", kind), parent, id, more...);
}

void TopPlayerHOFCellUI::Loan::GiveBack() {
  // Emptied before the call, so that a second GiveBack, or one after a failed call, does not
  // return the same object twice.
  const Value object = std::exchange(object_, nullptr);
  if (!object.IsNil()) Lua::Call(fmt::format("Symbols.Push{}", kind_), object);
}

void TopPlayerHOFCellUI::Init() {
  UserProfile = Profile::Create(*GOHelper::Find(Go, "UnitFace - anchor/ProfilePos", true));
  NameTextRoller = GOHelper::Get<rivelane::NameTextRoller>(Go, "Text_username_roller");
  SymbolsPos = GOHelper::Find(Go, GetSymbolsPosPath(), true);
  // This place lies inside the profile, so the profile must be made first.
  SymbolFramePos = GOHelper::Find(UserProfile, "FramePos", true);
  PointText = GOHelper::Get<TextGraphic>(Go, GetPointTextPath());
}

void TopPlayerHOFCellUI::SetNickname(const std::string& nickname) { NameTextRoller->Set(nickname); }

void TopPlayerHOFCellUI::SetPicture(const std::string& url) { Profile::Set(*UserProfile, url); }

void TopPlayerHOFCellUI::SetSymbol(UserInfo::SymbolType type, std::int64_t symbolId, int count) {
  // Both go back before the id is tested, or a player without a trophy would show that of the
  // player before.
  SymbolFrameGo.GiveBack();
  SymbolGo.GiveBack();
  if (symbolId < 1) return;
  switch (type) {
    case UserInfo::SymbolType::Rings: return SymbolGo.Borrow("Ring", SymbolsPos, symbolId, count);
    case UserInfo::SymbolType::Bracelets: return SymbolGo.Borrow("Bracelet", SymbolsPos, symbolId);
    case UserInfo::SymbolType::Crowns:
      SymbolGo.Borrow("Crown", SymbolsPos, symbolId);
      return SymbolFrameGo.Borrow("CrownFrame", SymbolFramePos, symbolId);
    default: return;
  }
}

void TopPlayerHOFCellUI::SetPoint(std::int64_t point) {
  PointText->SetText(MoneyPalicy2::GetNumberFullString(point, "$"));
}

void TopPlayerHOF_ST_CellUI::Init() {
  TopPlayerHOFCellUI::Init();
  RingPos = GOHelper::Find(Go, "Point/Text_Point/Symbols_Pos", true);
}

void TopPlayerHOF_ST_CellUI::SetPoint(std::int64_t point) {
  // Points below zero are shown as 0.
  ShowLiteral(PointText,
              fmt::format("<size=26>{}</size> <size=22>{}</size>", std::max<std::int64_t>(point, 0),
                          LocalizeManager::GetText(kPointsUnitKey)));
}

void TopPlayerHOF_ST_CellUI::SetRing(std::int64_t symbolId, int count) {
  // Given back even if no new ring follows, for the same reason as in SetSymbol.
  RingGo.GiveBack();
  if (symbolId > 0) RingGo.Borrow("Ring", RingPos, symbolId, count);
}

void TopPlayerHOF_Champion_CellUI::Init() {
  TopPlayerHOFCellUI::Init();
  GOHelper::SetActive(GOHelper::Find(Go, "Point", true), false);
}

void TopPlayerHOF_Champion_ST_CellUI::Init() {
  TopPlayerHOF_ST_CellUI::Init();
  GOHelper::SetActive(GOHelper::Find(Go, "Text_Earning", true), false);
}

}  // namespace rivelane
