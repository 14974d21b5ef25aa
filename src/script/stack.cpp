#include "script/stack.h"

#include <new>

#include <lauxlib.h>

#include "script/binding.h"
#include "script/handles.h"
#include "script/protobuf/module.h"
#include "script/state.h"

namespace rivelane::script {
namespace {

using reflect::Kind;

// Only its address matters: it is the registry's key of the identities, and the mark of a userdata
// of ours. A mark inside the block, unlike a metatable, is beyond the reach of the debug library.
const char kOurs = 0;

struct HostUserdata {
  const void* mark = &kOurs;
  Value value;
};

// Pushing a host value goes a few slots deep, and a full stack must not be the reason it fails.
constexpr int kWorkingSlots = 8;

// Lua counts garbage that awaits its finalizer as live, and waits that much longer for its next
// cycle. Unless each userdata weighs more than it takes, a script that makes little but vectors and
// number boxes grows without end. 128 bytes were measured to be too few, and 256 enough.
constexpr std::size_t kUserdataSurcharge = 384;

// Where an object or a box lives; null once it is destroyed.
const void* AddressOf(const Value& value) {
  if (value.GetKind() == Kind::Object) return value.Raw<Value::ObjectHandle>().ref.Get();
  return value.GetKind() == Kind::Box ? value.Raw<Value::Box>().pointer.get() : nullptr;
}

// What a box holds beyond itself, as its class, or the nearest of its bases that says, tells.
std::size_t HeldBytes(const Value::Box& box) {
  void* pointer = box.pointer.get();
  for (const reflect::Type* type = box.type; type; type = type->base) {
    if (type->held_bytes) return type->held_bytes(pointer);
    if (type->base) pointer = type->to_base(pointer);
  }
  return 0;
}

// The collector sees a box as a few dozen bytes, whatever it holds. Left at that, it would let the
// frames, downloads and pictures that scripts have dropped pile up by the gigabyte.
std::size_t UnseenWeight(const Value& value) {
  if (value.GetType() == &reflect::TypeOf<Bytes>()) {
    return kUserdataSurcharge + reflect::Traits<Bytes>::Unpack(value).size();
  }
  const bool is_box = value.GetKind() == Kind::Box;
  return kUserdataSurcharge + (is_box ? HeldBytes(value.Raw<Value::Box>()) : 0);
}

void PushHostValue(lua_State* lua, const Value& value) {
  const void* address = AddressOf(value);
  if (!address) return lua_pushnil(lua);

  luaL_checkstack(lua, kWorkingSlots, nullptr);
  lua_rawgetp(lua, LUA_REGISTRYINDEX, &kOurs);
  lua_rawgetp(lua, -1, address);
  // What stands under the address may be a destroyed object whose memory has been used again.
  const Value* known = HostValueAt(lua, -1);
  if (!known || AddressOf(*known) != address || !known->GetType()->IsA(*value.GetType())) {
    lua_pop(lua, 1);
    PushInstanceMetatable(lua, *value.GetType());
    new (lua_newuserdata(lua, sizeof(HostUserdata))) HostUserdata{.value = value};
    lua_insert(lua, -2);
    lua_setmetatable(lua, -2);
    lua_pushvalue(lua, -1);
    lua_rawsetp(lua, -3, address);
    State::Of(lua).Charge(lua, UnseenWeight(value));
  }
  lua_remove(lua, -2);
}

[[gnu::noinline]] Value ReadScriptValue(lua_State* lua, int index, int type) {
  switch (type) {
    case LUA_TSTRING: return TextAt(lua, index);
    case LUA_TFUNCTION: return FunctionAt(lua, index);
    case LUA_TTABLE:
      if (const reflect::Type* described = ClassAt(lua, index)) return *described;
      return TableAt(lua, index);
    case LUA_TNIL:
    case LUA_TNONE: return {};
    default: return ForeignAt(lua, index);
  }
}

}  // namespace

void OpenIdentities(lua_State* lua) {
  lua_newtable(lua);
  lua_createtable(lua, 0, 1);
  lua_pushliteral(lua, "v");
  lua_setfield(lua, -2, "__mode");
  lua_setmetatable(lua, -2);
  lua_rawsetp(lua, LUA_REGISTRYINDEX, &kOurs);
}

void Push(lua_State* lua, const Value& value) {
  switch (value.GetKind()) {
    case Kind::Boolean: return lua_pushboolean(lua, value.Raw<bool>());
    case Kind::Integer: return lua_pushinteger(lua, value.Raw<std::int64_t>());
    case Kind::Number: return lua_pushnumber(lua, value.Raw<double>());
    case Kind::String: return PushText(lua, value.Raw<std::string>());
    case Kind::Object: return PushHostValue(lua, value);
    case Kind::Box:
      if (!PushIfMessage(lua, value) && !PushIfForeign(lua, value)) PushHostValue(lua, value);
      return;
    case Kind::Function: return PushHandle(lua, *value.Raw<Shared<reflect::Function>>());
    case Kind::Table: return PushHandle(lua, *value.Raw<Shared<reflect::Table>>());
    case Kind::Class: return PushClassTable(lua, *value.Raw<const reflect::Type*>());
    default: return lua_pushnil(lua);
  }
}

void PushAll(lua_State* lua, std::span<const Value> values) {
  for (const Value& value : values) {
    luaL_checkstack(lua, 1, "too many values");
    Push(lua, value);
  }
}

// Every argument of every call comes through here, so the kinds that need more than a copy are
// kept out of the way, and the rest need no stack frame to speak of.
Value Read(lua_State* lua, int index) {
  const int type = lua_type(lua, index);
  if (type == LUA_TBOOLEAN) return lua_toboolean(lua, index) != 0;
  if (type == LUA_TNUMBER) {
    return lua_isinteger(lua, index) ? Value(lua_tointeger(lua, index)) : lua_tonumber(lua, index);
  }
  if (type != LUA_TUSERDATA) return ReadScriptValue(lua, index, type);
  const Value* value = HostValueAt(lua, index);
  if (!value) return ReadScriptValue(lua, index, type);
  if (value->GetKind() != Kind::Object) return *value;
  return Value(std::in_place_type<Value::ObjectHandle>, value->Raw<Value::ObjectHandle>());
}

Value ReadAll(lua_State* lua) {
  const int count = lua_gettop(lua);
  if (count <= 1) return count == 0 ? Value() : Read(lua, 1);
  std::vector<Value> values;
  for (int index = 1; index <= count; ++index) values.push_back(Read(lua, index));
  return Value(std::move(values));
}

std::string_view TextAt(lua_State* lua, int index) {
  if (lua_type(lua, index) != LUA_TSTRING) return {};
  std::size_t size = 0;
  const char* text = lua_tolstring(lua, index, &size);
  return {text, size};
}

Value* HostValueAt(lua_State* lua, int index) {
  // A light userdata has an address too, but its length is 0.
  auto* userdata = static_cast<HostUserdata*>(lua_touserdata(lua, index));
  if (!userdata || lua_rawlen(lua, index) != sizeof(HostUserdata)) return nullptr;
  return userdata->mark == &kOurs ? &userdata->value : nullptr;
}

}  // namespace rivelane::script
