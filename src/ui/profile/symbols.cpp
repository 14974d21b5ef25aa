/*
 * Turns the id of a trophy into an object from the pool. DataOf asks the scripts where the
 * templates are and caches the answer, BuildSymbol takes the season's template if its bundle is
 * there or else the built-in one, and BuildDated adds the year and season for bracelets and
 * crowns. Rings need no script: their path comes from the id alone, and they show a count instead
 * of a date.
 */
#include "ui/profile/symbols.h"

#include <unordered_map>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/numbers.h"
#include "engine/text/text.h"
#include "foundation/assets/asset_bundles.h"
#include "foundation/debug.h"
#include "foundation/scene/go_helper.h"
#include "foundation/scene/object_pool.h"
#include "host/lua.h"
#include "ui/localization/localize_manager.h"
#include "ui/profile/symbol_type.h"

namespace rivelane {
namespace {

constexpr std::string_view kSymbolsFolder = "Prefabs/Common/Symbols";
constexpr double kSeasonNameKey = 51372;  // Plus the season's time group.

struct SymbolKind {
  std::string_view name;
  std::string_view folder;
  std::string_view design_field;   // The field of a reward that picks the built-in design.
  std::string_view design_prefix;  // What goes before that number in the design's name.
  std::string_view suffix;
};

// In the order of SymbolType.
constexpr SymbolKind kSymbolKinds[] = {
    {"Ring", "Rings", "", "", ""},
    {"Bracelet", "Bracelets", "ChanelId", "ChannelId_", ""},
    {"Crown", "Crowns", "GameType", "GameType_", ""},
    {"CrownFrame", "Crowns", "GameType", "GameType_", "_Frame"},
};

// The enum's number is the index, so a SymbolType added without a row in the table would read past
// its end.
const SymbolKind& KindOf(SymbolType type) { return kSymbolKinds[static_cast<int>(type)]; }

// Where a trophy's templates are. All empty if the scripts do not know the id.
struct SymbolData {
  std::string Path;  // Of the season's bundle.
  std::string DefaultPath;
  std::string Name;  // Of the template in that bundle.
};

struct CachedDatas : std::unordered_map<std::uint64_t, SymbolData> {};

// A field of what the script function `source` gave, which must be a number.
int NumberIn(const Value& answer, std::string_view source, std::string_view field) {
  if (answer.GetKind() != reflect::Kind::Table) {
    throw InvalidCastError(
        fmt::format("{} gave {}, expected a table", source, reflect::Phrase(answer)));
  }
  const Value number = answer.As<Shared<reflect::Table>>()->Get(field);
  // A script's number may arrive as either kind, so both are accepted, and a fraction is cut off
  // at the end.
  if (number.GetKind() != reflect::Kind::Integer && number.GetKind() != reflect::Kind::Number) {
    throw InvalidCastError(fmt::format("{} gave a table whose {} is {}, expected a number", source,
                                       field, reflect::Phrase(number)));
  }
  return Truncate<int>(number.As<double>());
}

SymbolData AskAbout(SymbolType type, std::int64_t id) {
  const SymbolKind& kind = KindOf(type);
  const std::string folder = fmt::format("{}/{}", kSymbolsFolder, kind.folder);
  // Ring 12 is found at Prefabs/Common/Symbols/Rings/12. Its bundle path and name stay empty.
  if (type == SymbolType::Rings) return {{}, fmt::format("{}/{}", folder, id), {}};

  constexpr std::string_view kSource = "Symbols.GetRankRewardSymbol";
  const Value reward = Lua::Call(kSource, id);
  // The empty answer is cached like any other, and BuildSymbol then logs the id and gives null.
  if (reward.IsNil()) return {};
  // For the crown frame 345 with Season 2024, SeasonTimeGroup 3 and GameType 1, the bundle is
  // Crowns/202403_Frame, the built-in design is Crowns/Default/GameType_1_Frame, both under the
  // symbols folder, and the name is 345.
  return {fmt::format("{}/{}{:02}{}", folder, NumberIn(reward, kSource, "Season"),
                      NumberIn(reward, kSource, "SeasonTimeGroup"), kind.suffix),
          fmt::format("{}/Default/{}{}{}", folder, kind.design_prefix,
                      NumberIn(reward, kSource, kind.design_field), kind.suffix),
          std::to_string(id)};
}

// The scripts are asked once for each id, whatever they answer.
const SymbolData& DataOf(SymbolType type, std::int64_t id) {
  const auto bits = static_cast<std::uint64_t>(id);
  // A crown and its frame share an id but not their paths, so a frame is filed under the negated
  // id: crown 7 under 7, its frame under 2^64 - 7. The arithmetic is unsigned because there
  // negation wraps around and cannot overflow.
  const std::uint64_t key = type == SymbolType::CrownFrames ? -bits : bits;
  auto& cache = Immortal<CachedDatas>();
  // AskAbout runs before anything is stored. If it throws, the cache stays as it was and the next
  // call asks again.
  if (!cache.contains(key)) cache.emplace(key, AskAbout(type, id));
  // The reference outlives later insertions, since an unordered_map does not move its elements
  // when it grows.
  return cache.at(key);
}

Ref<GameObject> BuildSymbol(SymbolType type, Ref<Transform> parent, std::int64_t id) {
  const SymbolData& data = DataOf(type, id);
  Ref<GameObject> symbol;
  // Only the paths are cached, not this choice, so a trophy built after the download has finished
  // gets the season's design.
  if (type != SymbolType::Rings && !data.Path.empty() && AssetBundles::IsDownloaded(data.Path)) {
    symbol = ObjectPool::PopFromAssetBundles(data.Path, data.Name);
  } else if (!data.DefaultPath.empty()) {
    symbol = ObjectPool::Pop(data.DefaultPath);
  }
  if (!symbol) {
    Debug::LogError(fmt::format("{}을 만들 수 없습니다. {}", KindOf(type).name, id));
    return nullptr;
  }
  if (parent) symbol->GetTransform().SetParent(parent, false);
  GOHelper::Normalize(symbol);
  return symbol;
}

// A trophy that nobody gets is not left standing.
Ref<GameObject> BuildDated(SymbolType type, Ref<Transform> parent, std::int64_t id) {
  // If the scripts' answer is malformed, this throws before there is an object to give back.
  const Ref<GameObject> symbol = BuildSymbol(type, parent, id);
  try {
    if (symbol) Symbols::SetSeasonInfo(symbol, id);
  } catch (const std::exception&) {
    ObjectPool::Push(symbol);
    throw;
  }
  return symbol;
}

// A null symbol gives a null text, so callers need to test only the text.
Ref<TextGraphic> OptionalText(Ref<GameObject> symbol, std::string_view path) {
  return symbol ? GOHelper::Get<TextGraphic>(symbol, path, false) : nullptr;
}

}  // namespace

Ref<GameObject> Symbols::GetRing(Ref<Transform> parent, std::int64_t id, int count) {
  const Ref<GameObject> ring = BuildSymbol(SymbolType::Rings, parent, id);
  if (const auto text = OptionalText(ring, kCountText)) text->SetText(std::to_string(count));
  return ring;
}

Ref<GameObject> Symbols::GetBracelet(Ref<Transform> parent, std::int64_t id) {
  return BuildDated(SymbolType::Bracelets, parent, id);
}

Ref<GameObject> Symbols::GetCrown(Ref<Transform> parent, std::int64_t id) {
  return BuildDated(SymbolType::Crowns, parent, id);
}

Ref<GameObject> Symbols::GetCrownFrame(Ref<Transform> parent, std::int64_t id) {
  // A frame carries no year or season, hence no BuildDated.
  return BuildSymbol(SymbolType::CrownFrames, parent, id);
}

void Symbols::SetSeasonInfo(Ref<GameObject> go, std::int64_t id) {
  constexpr std::string_view kSource = "Datas.GetWithId";
  const Value reward = Lua::Call(kSource, "RankRewardSymbol", id);
  // The texts then keep what they had.
  if (reward.IsNil()) return;
  // Each number is read only if there is a text for it, so a field missing from the table matters
  // only to trophies that show it.
  if (const auto year = OptionalText(go, "Trophy/Text_Year")) {
    const int number = NumberIn(reward, kSource, "Season");
    year->SetText(std::to_string(number));
  }
  if (const auto season = OptionalText(go, "Trophy/Text_Season")) {
    // Time group 3 gives the key 51375.
    const int key = Truncate<int>(kSeasonNameKey + NumberIn(reward, kSource, "SeasonTimeGroup"));
    const std::string name = LocalizeManager::GetText(key);
    season->SetText(name);
  }
}

}  // namespace rivelane
