#include "script/state.h"

#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/scope_exit.h"
#include "base/strings.h"
#include "script/stack.h"

namespace rivelane::script {
namespace {

// Lua bounds the nesting of one thread's calls, but a script can also recurse through the host
// into fresh coroutines, or into a fresh interpreter.
constexpr int kMaxNestedEntries = 64;

using Work = std::function<void(lua_State*)>;

int RunWork(lua_State* lua) {
  const Work& work = *static_cast<const Work*>(lua_touserdata(lua, 1));
  lua_settop(lua, 0);
  return Border(
      lua, [] { return "host"; },
      [&] {
        work(lua);
        return 0;
      });
}

int AddTraceback(lua_State* lua) {
  luaL_traceback(lua, lua, luaL_tolstring(lua, 1, nullptr), 1);
  return 1;
}

}  // namespace

State::State(Hooks hooks) : hooks(std::move(hooks)), main_(luaL_newstate()) {
  if (!main_) throw std::bad_alloc();
  *static_cast<State**>(lua_getextraspace(main_)) = this;
}

State::~State() {
  closed_ = true;
  lua_close(main_);
}

bool State::Enter(const Work& work) {
  if (closed_) return false;
  const auto alive = shared_from_this();

  static int depth = 0;
  ++depth;
  const ScopeExit leave([] { --depth; });
  // The report of the overflow needs room to enter, too.
  if (depth > kMaxNestedEntries + (reporting_ ? 1 : 0) || !lua_checkstack(main_, 3)) {
    Report("stack overflow between the scripts and the host");
    return false;
  }

  const int top = lua_gettop(main_);
  lua_pushcfunction(main_, AddTraceback);
  lua_pushcfunction(main_, RunWork);
  lua_pushlightuserdata(main_, const_cast<Work*>(&work));
  const bool finished = lua_pcall(main_, 1, 0, top + 1) == LUA_OK;
  const std::string error(finished ? "" : TextAt(main_, -1));
  lua_settop(main_, top);

  if (!finished) Report(error);
  return finished;
}

void State::Report(const std::string& error) {
  if (reporting_ || closed_) return hooks.warning(error);
  reporting_ = true;
  const ScopeExit done([this] { reporting_ = false; });
  hooks.error(error);
}

void State::Release(int slot) {
  if (!closed_ && lua_checkstack(main_, 1)) luaL_unref(main_, LUA_REGISTRYINDEX, slot);
}

void Raise(lua_State* lua, std::string_view title, std::string_view message) {
  luaL_where(lua, 1);
  PushText(lua, fmt::format("{}: {}", title, message));
  lua_concat(lua, 2);
  lua_error(lua);
  std::terminate();  // lua_error does not return, but is not declared so.
}

void LoadChunk(lua_State* lua, std::string_view chunk, std::string_view name) {
  chunk = WithoutByteOrderMark(chunk);
  const std::string source = fmt::format("@{}", name);
  if (luaL_loadbufferx(lua, chunk.data(), chunk.size(), source.c_str(), "t") != LUA_OK) {
    lua_error(lua);
  }
}

}  // namespace rivelane::script
