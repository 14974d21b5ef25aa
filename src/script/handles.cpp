#include "script/handles.h"

#include <lauxlib.h>

#include "base/main_thread.h"
#include "base/strings.h"
#include "reflect/registry.h"
#include "script/stack.h"
#include "script/state.h"

namespace rivelane::script {
namespace {

class ScriptFunction final : public reflect::Function, public Anchor {
 public:
  using Anchor::Anchor;

  Value Call(std::span<const Value> arguments) const override {
    Value result;
    Enter([&](lua_State* lua) {
      PushAll(lua, arguments);
      lua_call(lua, lua_gettop(lua) - 1, LUA_MULTRET);
      result = ReadAll(lua);
    });
    return result;
  }

  bool CanRun() const override { return IsOpen(); }
};

class ScriptTable final : public reflect::Table, public Anchor {
 public:
  using Anchor::Anchor;

  Value RawGet(const Value& key) const override {
    Value found;
    Enter([&](lua_State* lua) {
      script::Push(lua, key);
      lua_rawget(lua, 1);
      found = Read(lua, -1);
    });
    return found;
  }

  std::size_t Length() const override {
    std::size_t length = 0;
    Enter([&](lua_State* lua) { length = lua_rawlen(lua, 1); });
    return length;
  }

  std::vector<Value> Keys() const override {
    std::vector<Value> keys;
    Enter([&](lua_State* lua) {
      for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) keys.push_back(Read(lua, -2));
    });
    return keys;
  }

  std::vector<Entry> Entries() const override {
    std::vector<Entry> entries;
    Enter([&](lua_State* lua) {
      for (lua_pushnil(lua); lua_next(lua, 1); lua_pop(lua, 1)) {
        entries.emplace_back(Read(lua, -2), Read(lua, -1));
      }
    });
    return entries;
  }

  Value Get(std::string_view path) const override {
    Value found;
    Enter([&](lua_State* lua) {
      for (const std::string_view name : Split(path, ".")) {
        if (!lua_istable(lua, 1)) return;
        PushText(lua, name);
        lua_gettable(lua, 1);
        lua_replace(lua, 1);
      }
      found = Read(lua, 1);
    });
    return found;
  }
};

class Foreign final : public Anchor {
 public:
  using Anchor::Anchor;

  // Empty once the interpreter has closed.
  std::string ToString() const {
    std::string text;
    Enter([&](lua_State* lua) { text = TextOf(lua); });
    return text;
  }

 private:
  static std::string TextOf(lua_State* lua) {
    std::size_t size = 0;
    const char* shown = luaL_tolstring(lua, 1, &size);
    return {shown, size};
  }
};

// One class for each kind, for messages: "argument 1 is a coroutine, expected a string". None is in
// the registry, so no script can reach one; scripts only ever get back the value that it holds.
class ForeignTypes {
 public:
  ForeignTypes() {
    reflect::Description<Foreign>(reflect::TypeOf<Foreign>())
        .Method("ToString", &Foreign::ToString);
    for (reflect::Type* type : {&coroutine_, &full_, &light_}) {
      type->base = &reflect::TypeOf<Foreign>();
      type->to_base = [](void* foreign) { return foreign; };
    }
  }

  const reflect::Type& Of(int lua_type) const {
    if (lua_type == LUA_TTHREAD) return coroutine_;
    return lua_type == LUA_TLIGHTUSERDATA ? light_ : full_;
  }

 private:
  reflect::Type coroutine_{reflect::Kind::Box, "coroutine"};
  // Lua's own names for the two. Its type() calls both "userdata".
  reflect::Type full_{reflect::Kind::Box, "full userdata"};
  reflect::Type light_{reflect::Kind::Box, "light userdata"};
};

const ForeignTypes& GetForeignTypes() {
  static const ForeignTypes types;
  return types;
}

}  // namespace

Anchor::Anchor(lua_State* lua, int index) : state_(State::Of(lua).weak_from_this()) {
  luaL_checkstack(lua, 2, nullptr);
  lua_pushvalue(lua, index);
  slot_ = luaL_ref(lua, LUA_REGISTRYINDEX);
}

Anchor::~Anchor() {
  const auto release = [weak = state_, slot = slot_] {
    if (const auto state = weak.lock()) state->Release(slot);
  };
  // A worker may be the last to hold a callback that it was only carrying.
  MainThread::IsCurrent() ? release() : MainThread::Post(release);
}

bool Anchor::IsOpen() const {
  const auto state = state_.lock();
  return state && state->IsOpen();
}

void Anchor::Push(lua_State* lua) const {
  if (state_.lock().get() != &State::Of(lua)) return lua_pushnil(lua);
  lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_);
}

bool Anchor::Enter(const std::function<void(lua_State*)>& work) const {
  const auto state = state_.lock();
  return state && state->Enter([&](lua_State* lua) {
    lua_rawgeti(lua, LUA_REGISTRYINDEX, slot_);
    work(lua);
  });
}

Shared<reflect::Function> FunctionAt(lua_State* lua, int index) {
  return MakeShared<ScriptFunction>(lua, index);
}

Shared<reflect::Table> TableAt(lua_State* lua, int index) {
  return MakeShared<ScriptTable>(lua, index);
}

// Cold, so that it lies apart from the code that every call runs: placed among it, it slowed a
// method call by a tenth.
[[gnu::cold]] Value ForeignAt(lua_State* lua, int index) {
  const reflect::Type& type = GetForeignTypes().Of(lua_type(lua, index));
  return Value(std::in_place_type<Value::Box>,
               Value::Box{std::make_shared<Foreign>(lua, index), &type});
}

bool PushIfForeign(lua_State* lua, const Value& value) {
  if (value.GetType()->base != &reflect::TypeOf<Foreign>()) return false;
  static_cast<const Foreign*>(value.Raw<Value::Box>().pointer.get())->Push(lua);
  return true;
}

}  // namespace rivelane::script
