#include "script/interpreter.h"

#include <fmt/format.h>
#include <lualib.h>

#include "base/strings.h"
#include "script/binding.h"
#include "script/handles.h"
#include "script/protobuf/module.h"
#include "script/stack.h"
#include "script/state.h"

namespace rivelane::script {
namespace {

int Print(lua_State* lua) {
  return Border(
      lua, [] { return "print"; },
      [lua] {
        std::string line;
        for (int index = 1, count = lua_gettop(lua); index <= count; ++index) {
          if (index > 1) line += '\t';
          luaL_tolstring(lua, index, nullptr);
          line += TextAt(lua, -1);
          lua_pop(lua, 1);
        }
        State::Of(lua).hooks.print(line);
        return 0;
      });
}

int SearchHostModules(lua_State* lua) {
  return Border(
      lua, [] { return "require"; },
      [lua] {
        const std::string module(TextAt(lua, 1));
        if (const auto source = State::Of(lua).hooks.load_module(module)) {
          LoadChunk(lua, *source, module);
        } else {
          lua_pushliteral(lua, "\n\tno such script in the bundles or the resources");
        }
        return 1;
      });
}

// Only its address matters: resumed with it first, the yield below raises the text that follows.
const char kRaiseMark = 0;

int AfterYield(lua_State* lua, int /*status*/, lua_KContext /*context*/) {
  if (lua_touserdata(lua, 1) != &kRaiseMark || !lua_islightuserdata(lua, 1)) {
    return lua_gettop(lua);
  }
  luaL_where(lua, 1);
  lua_pushvalue(lua, 2);
  lua_concat(lua, 2);
  return lua_error(lua);
}

// Lua's own yield, but one that the host can make raise an error where the script waits.
int Yield(lua_State* lua) { return lua_yieldk(lua, lua_gettop(lua), 0, AfterYield); }

void InstallYield(lua_State* lua) {
  lua_getglobal(lua, "coroutine");
  lua_pushcfunction(lua, Yield);
  lua_setfield(lua, -2, "yield");
  lua_pop(lua, 1);
}

// `require` looks among the preloaded modules and then asks the host. It never searches the disk,
// where a module's name could lead anywhere.
void InstallModuleSearch(lua_State* lua) {
  lua_getglobal(lua, "package");
  lua_getfield(lua, -1, "searchers");
  lua_createtable(lua, 2, 0);
  lua_rawgeti(lua, -2, 1);
  lua_rawseti(lua, -2, 1);
  lua_pushcfunction(lua, SearchHostModules);
  lua_rawseti(lua, -2, 2);
  lua_setfield(lua, -3, "searchers");
  lua_pop(lua, 2);
}

// Resumes the thread with what `push` puts on the stack. It is taken out of `slot` while it runs,
// and put back only if it yields.
std::optional<Value> Continue(std::shared_ptr<Anchor>& slot,
                              const std::function<void(lua_State*)>& push) {
  const std::shared_ptr<Anchor> anchor = std::move(slot);
  std::optional<Value> yielded;
  if (!anchor) return yielded;

  anchor->Enter([&](lua_State* lua) {
    lua_State* thread = lua_tothread(lua, 1);
    // The script may have resumed it to its end by itself.
    if (lua_status(thread) == LUA_OK && lua_gettop(thread) == 0) return;
    push(lua);
    const int count = lua_gettop(lua) - 1;
    if (!lua_checkstack(thread, count + 1)) script::Raise(lua, "resume", "too many values");
    lua_xmove(lua, thread, count);

    const int status = lua_resume(thread, lua, count);
    if (status == LUA_YIELD) {
      lua_settop(thread, std::min(lua_gettop(thread), 1));
      lua_xmove(thread, lua, lua_gettop(thread));
      yielded = Read(lua, 2);
      slot = anchor;
    } else if (status != LUA_OK) {
      lua_xmove(thread, lua, 1);
      luaL_traceback(lua, thread, luaL_tolstring(lua, -1, nullptr), 0);
      State::Of(lua).Report(std::string(TextAt(lua, -1)));
    }
  });
  return yielded;
}

}  // namespace

Interpreter::Interpreter(Hooks hooks) : state_(std::make_shared<State>(std::move(hooks))) {
  state_->Enter([](lua_State* lua) {
    luaL_openlibs(lua);
    OpenIdentities(lua);
    InstallModuleSearch(lua);
    InstallYield(lua);
    PreloadProtobuf(lua);
    lua_register(lua, "print", Print);
  });
}

Interpreter::~Interpreter() { state_->Close(); }

void Interpreter::Register(const reflect::Type& type) {
  state_->Enter([&](lua_State* lua) {
    const std::vector<std::string_view> names = Split(type.name, ".");
    lua_pushglobaltable(lua);
    for (const std::string_view outer : std::span(names).first(names.size() - 1)) {
      PushText(lua, outer);
      if (lua_rawget(lua, 1) != LUA_TTABLE) {
        lua_newtable(lua);
        PushText(lua, outer);
        lua_pushvalue(lua, -2);
        lua_rawset(lua, 1);
      }
      lua_replace(lua, 1);
      lua_settop(lua, 1);
    }

    PushClassTable(lua, type);
    // A nested class that came first has left a plain table here; the class takes over its entries.
    PushText(lua, names.back());
    if (lua_rawget(lua, 1) == LUA_TTABLE && !lua_rawequal(lua, 2, 3)) {
      for (lua_pushnil(lua); lua_next(lua, 3); lua_rawset(lua, 2)) {
        lua_pushvalue(lua, -2);
        lua_insert(lua, -2);
      }
    }
    PushText(lua, names.back());
    lua_pushvalue(lua, 2);
    lua_rawset(lua, 1);
  });
}

Value Interpreter::Run(std::string_view chunk, std::string_view name) {
  Value result;
  state_->Enter([&](lua_State* lua) {
    LoadChunk(lua, chunk, name);
    lua_call(lua, 0, LUA_MULTRET);
    result = ReadAll(lua);
  });
  return result;
}

Shared<reflect::Table> Interpreter::Globals() {
  Shared<reflect::Table> globals;
  state_->Enter([&](lua_State* lua) {
    lua_pushglobaltable(lua);
    globals = TableAt(lua, 1);
  });
  return globals;
}

void Interpreter::SetGlobal(const std::string& name, const Value& value) {
  state_->Enter([&](lua_State* lua) {
    Push(lua, value);
    lua_setglobal(lua, name.c_str());
  });
}

Thread::Thread(const Shared<reflect::Function>& function) {
  dynamic_cast<const Anchor&>(*function).Enter([this](lua_State* lua) {
    lua_State* thread = lua_newthread(lua);
    thread_ = std::make_shared<Anchor>(lua, 2);
    lua_pushvalue(lua, 1);
    lua_xmove(lua, thread, 1);
  });
}

std::optional<Value> Thread::Resume(std::span<const Value> values) {
  return Continue(thread_, [values](lua_State* lua) { PushAll(lua, values); });
}

std::optional<Value> Thread::Raise(std::string_view message) {
  return Continue(thread_, [message](lua_State* lua) {
    lua_pushlightuserdata(lua, const_cast<char*>(&kRaiseMark));
    PushText(lua, message);
  });
}

}  // namespace rivelane::script
