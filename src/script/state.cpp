#include "script/state.h"

#include <algorithm>
#include <climits>
#include <cstdint>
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

// Counting is not enough: routines nest between entries, not inside them, and Lua's own calls can
// take nearly this much between two entries. Of the main thread's 8 MiB, one share is for the
// scripts, one for their last entry, and one for the report of the overflow.
constexpr std::uintptr_t kStackShare = 2 << 20;

// The stack grows downward, and statics are initialised at its top.
std::uintptr_t StackPosition() {
  return reinterpret_cast<std::uintptr_t>(__builtin_frame_address(0));
}
const std::uintptr_t stack_top = StackPosition();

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
  const int allowance = reporting_ ? 1 : 0;
  if (depth > kMaxNestedEntries + allowance ||
      StackPosition() < stack_top - kStackShare * (1 + allowance) || !lua_checkstack(main_, 3)) {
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

void State::Charge(lua_State* lua, std::size_t bytes) {
  constexpr std::size_t kStepUnit = 1024;
  uncharged_bytes_ += bytes;
  // It is not running inside a finalizer, nor once a script has stopped it.
  if (uncharged_bytes_ < kStepUnit || !lua_gc(lua, LUA_GCISRUNNING, 0)) return;
  const std::size_t units = std::min<std::size_t>(uncharged_bytes_ / kStepUnit, INT_MAX);
  uncharged_bytes_ %= kStepUnit;
  lua_gc(lua, LUA_GCSTEP, static_cast<int>(units));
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
