/*
 * Holds the list of names that pass between the host and its Lua scripts, and compares that list
 * with the calls found in the C++ sources. The script reference uses both halves: it turns each
 * entry into annotations, and with `--check` it prints each difference and fails. The comparison
 * reads the sources as plain text through regular expressions, gathers names and prefixes over the
 * whole tree first, and then checks list and sources against each other in both directions. A call
 * is thus found by its spelling, so one written in a new way needs a pattern here besides its
 * entry.
 */
#include "host_calls.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <regex>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/files.h"
#include "device/billing.h"
#include "engine/assets/text_asset.h"
#include "engine/pictures/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "reflect/traits.h"
#include "ui/localization/language.h"
#include "ui/popups/lua_popup.h"
#include "ui/profile/symbol_type.h"

namespace rivelane {
namespace {

using Side = HostCall::Side;
using Symbol = UserInfo::SymbolType;
using Placed = Ref<GameObject>;
using Parent = Ref<Transform>;
using Answer = std::optional<std::int64_t>;
// A script function that runs as a routine; the last text that it yields is the answer.
using Fetch = std::function<void()>;

// Gives the shape of a plain signature, so that an entry can be written like a C++ declaration.
// The reference writer reads part 0 of the type as the result and the rest as parameters:
// `bool(LuaPopup&)` has one parameter and needs one name, while a `void` result yields no
// `---@return` line.
template <class Signature>
reflect::Shape Function() {
  return reflect::ShapeOf<std::function<Signature>>();
}

}  // namespace

// The order of the entries is the order in which the reference prints them. An entry of a function
// must name exactly as many parameters as its signature has, separated by a comma and a space, or
// the reference writer throws. The part of a path before a dot becomes a table there, as `Config`
// does for "Config.Load", and must not be the name of a class that scripts reach.
std::span<const HostCall> HostCalls() {
  // Built once, on the first call. The entries hold string views, so their texts must outlive the
  // vector, as literals do.
  static const std::vector<HostCall> calls{
      // Booting.
      {"Log", Side::Scripts, Function<void(std::string)>(), "line",
       "Each line of `print`. Until it is defined, lines are dropped."},
      {"LogError", Side::Scripts, Function<void(std::string)>(), "text",
       "Each uncaught error, with its traceback. Until it is defined, errors go to the engine "
       "log."},
      {"Assets_LoadFromBundles", Side::Scripts,
       Function<Shared<TextAsset>(std::string, const reflect::Type&, std::string)>(),
       "path, type, word",
       "For each `require`, with \"scripts/<name>\", Engine.TextAsset and \"Lua\". Give nil to "
       "have the resources searched."},
      {"tablelength", Side::Host, Function<std::int64_t(Shared<reflect::Table>)>(), "T",
       "The number of the table's keys."},
      {"Config.Load", Side::Scripts, Function<Shared<reflect::Table>(std::string)>(), "json",
       "The start-up configuration's text. Give a table by client version, with \"Common\" for "
       "every other."},

      // The host object; the first three are bound by Ostrand.App.OnLuaInitialized().
      {"Net.OnBinary", Side::Scripts, Function<void(Bytes)>(), "data",
       "Each binary frame from the game server, undecoded."},
      {"App.OnTouch", Side::Scripts, Function<void()>(), "",
       "In each frame in which a pointer went down."},
      {"App.OnBackButton", Side::Scripts, Function<void()>(), "",
       "In each frame in which the back key was pressed."},
      {"App.OnApplicationPause", Side::Scripts, Function<void(bool)>(), "paused",
       "When the application goes to the background, and when it comes back."},

      // Texts, pictures, popups and events.
      {"Datas_GetText", Side::Scripts, Function<std::optional<std::string>(int, Language)>(),
       "key, language", "A localized text. Give nil to be asked again later."},
      {"Assets_Load", Side::Scripts, Function<Shared<Sprite>(std::string, const reflect::Type&)>(),
       "path, type", "A sprite of the two Chinese languages, by its path."},
      {"Popup_BackFromCS", Side::Scripts, Function<bool(LuaPopup&)>(), "popup",
       "The back key, offered for the topmost listed popup. Give true if it was used."},
      {"Messenger.Publish", Side::Scripts, Function<void(std::string)>(), "message",
       "\"Localize.OnChangedLanguage\", \"SlideTopBottom.OnShow\" and \"SlideTopBottom.OnHide\"."},
      {"Message_Pub", Side::Scripts, Function<void(std::string)>(), "message",
       "\"FB_Initialized\", once the social sign-in is ready."},
      {"Lobby.GetRootTransform", Side::Scripts, Function<Parent()>(), "",
       "Where tooltips are shown."},

      // Sounds.
      {"Sound_Play", Side::Scripts, Function<Value(std::string)>(), "name",
       "A sound's Sound.AudioType name, or a clip's name. Give a handle for Sound_Stop."},
      {"Sound_PlayLoop", Side::Scripts, Function<Value(std::string)>(), "name",
       "A looping sound's Sound.AudioType name. Give a handle for Sound_Stop."},
      {"Sound_Stop", Side::Scripts, Function<void(Value)>(), "handle",
       "A handle that Sound_Play or Sound_PlayLoop gave."},
      {"RealSound_Play", Side::Scripts, Function<void(std::string, int, std::string)>(),
       "clipName, layer, folder", "A clip of a sound player; the folder ends in \"/\"."},

      // Services.
      {"ShopData.SetConfiguration", Side::Scripts, Function<void(StoreConfiguration&)>(),
       "configuration", "When the store starts. Add the products to it."},
      {"UserData.GetUserIDString", Side::Scripts, Function<std::optional<std::string>()>(), "",
       "The player's id, for crash reports and ads; nil or \"\" before the login."},
      {"App.UpdateUserPushInfo", Side::Scripts, Function<void(std::string, std::string)>(),
       "userId, pushToken", "A push token, with an empty user id."},
      {"RecvedDeepLink", Side::Host, reflect::ShapeOf<std::optional<std::string>>(), "",
       "The last deep link that opened the application."},

      // Profiles, trophies and the hall of fame.
      {"Symbols.CreateFromType", Side::Scripts,
       Function<Placed(Parent, Symbol, std::int64_t, int)>(), "parent, symbolType, itemId, count",
       "A symbol under `parent`."},
      {"Symbols.CreateSymbolFromSeasonId", Side::Scripts,
       Function<Placed(Parent, Symbol, int, int)>(), "parent, symbolType, channelId, gameType",
       "A season's symbol under `parent`."},
      {"Symbols.GetRankRewardSymbol", Side::Scripts,
       Function<Shared<reflect::Table>(std::int64_t)>(), "id",
       "The numbers Season, SeasonTimeGroup, GameType and, for bracelets, ChanelId."},
      {"Datas.GetWithId", Side::Scripts,
       Function<Shared<reflect::Table>(std::string, std::int64_t)>(), "sheet, id",
       "A row of \"RankRewardSymbol\", with the numbers Season and SeasonTimeGroup."},
      {"Symbols.GetSymbolIDFromSeasonID", Side::Scripts, Function<Answer(std::int64_t, int, int)>(),
       "seasonId, gameType, channelId", "The trophy id for a rank."},
      {"Symbols.GetSymbolIDFromType", Side::Scripts, Function<Answer(int, int)>(),
       "seasonId, gameType", "The crown of a champion's title; 0 for none."},
      {"Symbols.PopRing", Side::Scripts, Function<Placed(Parent, std::int64_t, int)>(),
       "parent, id, count", "A ring placed under `parent`, for Symbols.PushRing to take back."},
      {"Symbols.PopBracelet", Side::Scripts, Function<Placed(Parent, std::int64_t)>(), "parent, id",
       "A bracelet placed under `parent`, for Symbols.PushBracelet to take back."},
      {"Symbols.PopCrown", Side::Scripts, Function<Placed(Parent, std::int64_t)>(), "parent, id",
       "A crown placed under `parent`, for Symbols.PushCrown to take back."},
      {"Symbols.PopCrownFrame", Side::Scripts, Function<Placed(Parent, std::int64_t)>(),
       "parent, id",
       "A crown's frame placed under `parent`, for Symbols.PushCrownFrame to take back."},
      {"Symbols.PushRing", Side::Scripts, Function<void(Placed)>(), "object",
       "A ring that Symbols.PopRing gave."},
      {"Symbols.PushBracelet", Side::Scripts, Function<void(Placed)>(), "object",
       "A bracelet that Symbols.PopBracelet gave."},
      {"Symbols.PushCrown", Side::Scripts, Function<void(Placed)>(), "object",
       "A crown that Symbols.PopCrown gave."},
      {"Symbols.PushCrownFrame", Side::Scripts, Function<void(Placed)>(), "object",
       "A crown's frame that Symbols.PopCrownFrame gave."},
      {"FreeChipData.GetFreeChipDailyStreakBonusRate", Side::Scripts, Function<double(int)>(),
       "day", "The bonus of a day from 1 to 6, in percent."},
      {"TopPlayer.GetRankingPreviousTopPlayers", Side::Scripts, Function<Fetch()>(), "",
       "A function that the host runs as a routine; the last text it yields is the seasons' list."},
      {"TopPlayer.GetRankingHallOfFame", Side::Scripts, Function<Fetch(int)>(), "seasonId",
       "The same, for the ranking of one season."},
      {"TopPlayerResultPopup.OpenHOF", Side::Scripts, Function<void(std::string)>(), "answer",
       "The seasons' list, once on each device for each new season."},
  };
  // The span points into the static vector, so callers may keep it without owning anything.
  return calls;
}

// A name that the sources make with fmt::format stands for each name of the list that it begins.
std::set<std::string> UnlistedHostCalls(const std::filesystem::path& sources) {
  // A name written out, also in Lua's own files and in App's binding; a name in a constant of the
  // same file; a formatted name; a function that a chunk of the host defines.
  static const std::regex kCall(
      R"re((?:^|[^\w>.])(?:Lua::)?)re"
      R"re((?:Call|GetFunction|FindFunction|SetGlobal|BindIfDefined)\(\s*"([\w.]+)")re");
  // Catches only the constant's identifier; its text is looked up further down.
  static const std::regex kCallOfConstant(R"(Lua::Call\(\s*(k\w+)\b)");
  // The placeholder must directly follow the prefix: `Lua::Call(fmt::format("Symbols.Pop{}",
  // kind))` gives "Symbols.Pop". Whatever comes after the placeholder is ignored.
  static const std::regex kCallOfFamily(R"re(Lua::Call\(\s*fmt::format\(\s*"([\w.]+)\{\}")re");
  // The name must follow a line break and an unindented `function`, so local and indented
  // functions of a chunk are not taken.
  static const std::regex kDefined(R"(\nfunction ([\w.]+)\()");

  std::set<std::string> called;
  // Prefixes are kept apart from whole names, since a prefix is no global itself and would
  // otherwise be reported as a call that the list lacks.
  std::set<std::string> families;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(sources)) {
    const std::string extension = entry.path().extension();
    if (extension != ".cpp" && extension != ".h") continue;
    // The matches below are iterators into this string, so it has to stay alive and unchanged
    // until the file is done.
    const std::string text = ReadFile(entry.path()).value();
    // Hands the first capture group of each match to `take`. Any pattern passed here must
    // therefore have the name as its first capturing group, with other groups written as
    // `(?:...)`.
    const auto each = [&](const std::regex& pattern, auto take) {
      for (std::sregex_iterator match(text.begin(), text.end(), pattern), end; match != end;
           ++match) {
        // `str()` copies the name out, so it outlasts the file's text.
        take((*match)[1].str());
      }
    };
    const auto add = [&](std::string name) { called.insert(std::move(name)); };
    each(kCall, add);
    each(kDefined, add);
    each(kCallOfFamily, [&](std::string prefix) { families.insert(std::move(prefix)); });
    // A file may give one name of constant several texts, each in its own function.
    each(kCallOfConstant, [&](const std::string& constant) {
      // For `Lua::Call(kEvent, ...)` this searches the same text for `kEvent = "..."` and adds
      // each text found. The identifier consists of word characters, so it needs no escaping, and
      // the temporary regex lives until this call of `each` returns.
      each(std::regex(constant + R"re(\s*=\s*"([\w.]+)")re"), add);
    });
  }
  // Done after the whole tree is read, since any file may add such a name. Left in, "tostring"
  // would count as a call that the list lacks.
  for (const std::string_view own : kLuaOwnFunctions) called.erase(std::string(own));

  std::set<std::string> unlisted;
  // Filled by the first loop and read by the two after it, so that loop has to come first.
  std::set<std::string> listed;
  for (const HostCall& call : HostCalls()) {
    const std::string path(call.path);
    listed.insert(path);
    // With the prefix "Symbols.Pop", both Symbols.PopRing and Symbols.PopCrownFrame count as
    // called, though neither is written out at the call.
    const bool of_family = std::ranges::any_of(
        families, [&](const std::string& prefix) { return path.starts_with(prefix); });
    if (!called.contains(path) && !of_family) {
      unlisted.insert(
          fmt::format("tools/host_calls.cpp lists {}, which the host never calls", path));
    }
  }
  // The other direction needs the exact name: a called "Sound_Play" is not covered by a listed
  // "Sound_PlayLoop".
  for (const std::string& name : called) {
    if (!listed.contains(name)) {
      unlisted.insert(fmt::format("the host calls {}, which tools/host_calls.cpp lacks", name));
    }
  }
  // One listed name is enough for a prefix, because the text alone does not tell which names the
  // format will make.
  for (const std::string& prefix : families) {
    if (std::ranges::none_of(listed,
                             [&](const std::string& path) { return path.starts_with(prefix); })) {
      unlisted.insert(
          fmt::format("the host calls {}..., which tools/host_calls.cpp lacks", prefix));
    }
  }
  // Empty when list and sources agree. Being a set, it comes out sorted and holds each line once,
  // however many files make the same call.
  return unlisted;
}

}  // namespace rivelane
