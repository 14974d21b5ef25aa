#include "script/binding.h"

#include <memory>

#include <fmt/format.h>

#include "base/errors.h"
#include "reflect/access.h"
#include "script/stack.h"
#include "script/state.h"

namespace rivelane::script {
namespace {

using reflect::Member;
using reflect::Method;
using reflect::Scope;
using reflect::Type;

// Only its address matters: under it, a class table's metatable holds the Type.
const char kTypeKey = 0;

// The upvalues of the functions that read and write members.
constexpr int kType = lua_upvalueindex(1);
constexpr int kMembers =
    lua_upvalueindex(2);  // Name -> a method's closure, or a property's Member.

template <class T>
const T& PointerAt(lua_State* lua, int index) {
  return *static_cast<const T*>(lua_touserdata(lua, index));
}

void PushPointer(lua_State* lua, const void* pointer) {
  lua_pushlightuserdata(lua, const_cast<void*>(pointer));
}

// The arguments of a call, from `first` up. The usual few stay off the heap.
class Arguments {
 public:
  // Delegating makes the destructor run even if reading an argument raises.
  Arguments(lua_State* lua, int first) : Arguments() {
    const int count = lua_gettop(lua) - first + 1;
    if (count > kInline) {
      for (int i = 0; i < count; ++i) many_.push_back(Read(lua, first + i));
      return;
    }
    for (; used_ < count; ++used_) new (&few_[used_]) Value(Read(lua, first + used_));
  }
  ~Arguments() { std::destroy_n(few_, used_); }

  Arguments(const Arguments&) = delete;
  Arguments& operator=(const Arguments&) = delete;

  std::span<Value> All() { return used_ ? std::span(few_, used_) : std::span(many_); }

 private:
  static constexpr int kInline = 8;

  Arguments() {}

  union {
    Value few_[kInline];  // Only the first `used_` exist.
  };
  int used_ = 0;
  std::vector<Value> many_;
};

int PushResults(lua_State* lua, const Value& result) {
  if (result.GetKind() == reflect::Kind::Box && result.Is<reflect::Results>()) {
    const auto& values = reflect::Traits<reflect::Results>::Unpack(result).values;
    PushAll(lua, values);
    return static_cast<int>(values.size());
  }
  Push(lua, result);
  return 1;
}

// `kFirst` skips the class table that a constructor is called on.
template <int kFirst>
[[gnu::flatten]] int CallMethod(lua_State* lua) {
  const auto& method = PointerAt<Method>(lua, lua_upvalueindex(1));
  return Border(
      lua, [&] { return method.Title(); },
      [&] { return PushResults(lua, method.Call(Arguments(lua, kFirst).All())); });
}

void PushMethod(lua_State* lua, Method method, lua_CFunction call = CallMethod<1>) {
  PushPointer(lua, &State::Of(lua).Keep(std::move(method)));
  lua_pushcclosure(lua, call, 1);
}

// Pushes what kMembers has under the key at index 2, looking it up the first time. Gives its type.
int PushMember(lua_State* lua, Scope scope) {
  lua_pushvalue(lua, 2);
  if (const int known = lua_rawget(lua, kMembers)) return known;

  const auto& type = PointerAt<Type>(lua, kType);
  const Member* member = type.FindMember(TextAt(lua, 2), scope);
  if (!member || !member->for_scripts) return LUA_TNIL;
  if (member->IsMethod()) {
    PushMethod(lua, Method(type, member->name, scope));
  } else {
    PushPointer(lua, member);
  }
  lua_pushvalue(lua, 2);
  lua_pushvalue(lua, -2);
  lua_rawset(lua, kMembers);
  return lua_type(lua, -1);
}

// Runs a read or a write of the key at index 2.
template <class Body>
int Access(lua_State* lua, const Body& body) {
  const auto& type = PointerAt<Type>(lua, kType);
  return Border(
      lua, [&] { return fmt::format("{}.{}", type.name, reflect::ToText(Read(lua, 2))); },
      [&] { return body(type); });
}

template <Scope kScope>
[[gnu::noinline]] int IndexOther(lua_State* lua, int known) {
  const int found = known ? known : PushMember(lua, kScope);
  if (found == LUA_TFUNCTION) return 1;
  return Access(lua, [&](const Type& type) {
    if (found == LUA_TLIGHTUSERDATA) {
      Push(lua, reflect::Get(PointerAt<Member>(lua, -1), Read(lua, 1)));
    } else if (kScope == Scope::Instance && type.collection) {
      Push(lua, reflect::GetElement(Read(lua, 1), Read(lua, 2)));
    } else if (kScope == Scope::Instance) {
      // On a class table, as on any other, scripts may test for a name and find nil.
      throw KeyNotFoundError("there is no such member");
    }
    return 1;
  });
}

// Every method call starts here, so a known method is handed out with the least possible work.
template <Scope kScope>
int Index(lua_State* lua) {
  lua_pushvalue(lua, 2);
  const int known = lua_rawget(lua, kMembers);
  return known == LUA_TFUNCTION ? 1 : IndexOther<kScope>(lua, known);
}

template <Scope kScope>
int NewIndex(lua_State* lua) {
  const int found = PushMember(lua, kScope);
  return Access(lua, [&](const Type& type) {
    if (found == LUA_TLIGHTUSERDATA) {
      reflect::Set(PointerAt<Member>(lua, -1), Read(lua, 1), Read(lua, 3));
    } else if (kScope == Scope::Instance && type.collection) {
      reflect::SetElement(Read(lua, 1), Read(lua, 2), Read(lua, 3));
    } else {
      throw KeyNotFoundError(found == LUA_TNIL ? "there is no such member" : "it is read-only");
    }
    return 0;
  });
}

// Of an enumeration, whose upvalues are its type and its values.
int ReadOnly(lua_State* lua) {
  return Access(lua,
                [](const Type&) -> int { throw ArgumentError("an enumeration is read-only"); });
}

int NextEnumerator(lua_State* lua) {
  lua_settop(lua, 2);
  if (lua_next(lua, 1)) return 2;
  lua_pushnil(lua);
  return 1;
}

int EnumeratorPairs(lua_State* lua) {
  lua_pushcfunction(lua, NextEnumerator);
  lua_pushvalue(lua, lua_upvalueindex(2));
  lua_pushnil(lua);
  return 3;
}

template <Value (*kAnswer)(const Value&)>
int Ask(lua_State* lua) {
  return Border(
      lua, [lua] { return reflect::Phrase(Read(lua, 1)); },
      [lua] { return PushResults(lua, kAnswer(Read(lua, 1))); });
}

Value TextOf(const Value& value) { return reflect::ToText(value); }
Value LengthOf(const Value& value) { return reflect::Length(value); }

// Walks a snapshot, kept as key, value, key, value..., so the loop's body may change the original.
int NextEntry(lua_State* lua) {
  constexpr int kSnapshot = lua_upvalueindex(1);
  constexpr int kTaken = lua_upvalueindex(2);
  const lua_Integer taken = lua_tointeger(lua, kTaken);
  lua_pushinteger(lua, taken + 2);
  lua_replace(lua, kTaken);
  lua_rawgeti(lua, kSnapshot, taken + 1);
  lua_rawgeti(lua, kSnapshot, taken + 2);
  return 2;
}

int Pairs(lua_State* lua) {
  return Border(
      lua, [] { return "pairs"; },
      [lua] {
        lua_newtable(lua);
        for (lua_Integer count = 0; const auto& [key, value] : reflect::Entries(Read(lua, 1))) {
          Push(lua, key);
          lua_rawseti(lua, -2, ++count);
          Push(lua, value);
          lua_rawseti(lua, -2, ++count);
        }
        lua_pushinteger(lua, 0);
        lua_pushcclosure(lua, NextEntry, 2);
        return 1;
      });
}

// Values of two classes are never equal, so == never raises.
int Equals(lua_State* lua) {
  const Value* left = HostValueAt(lua, 1);
  const Value* right = HostValueAt(lua, 2);
  if (left && right && left->GetType() == right->GetType()) return CallMethod<1>(lua);
  lua_pushboolean(lua, false);
  return 1;
}

// Lua hands a unary operator its operand twice.
int Negate(lua_State* lua) {
  lua_settop(lua, 1);
  return CallMethod<1>(lua);
}

// Another finalizer may still reach the userdata, so it is left holding nil.
int Collect(lua_State* lua) {
  if (Value* value = HostValueAt(lua, 1)) std::exchange(*value, nullptr);
  return 0;
}

struct Operator {
  const char* metamethod;
  std::string_view member;
  lua_CFunction call = CallMethod<1>;
};

constexpr Operator kOperators[] = {
    {"__add", "op_Addition"},
    {"__sub", "op_Subtraction"},
    {"__mul", "op_Multiply"},
    {"__div", "op_Division"},
    {"__unm", "op_UnaryNegation", Negate},
    {"__eq", "op_Equality", Equals},
    {"__lt", "op_LessThan"},
    {"__le", "op_LessThanOrEqual"},
};

// Pushes a metatable that reads and writes the members of one scope.
template <Scope kScope>
void PushMemberMetatable(lua_State* lua, const Type& type) {
  constexpr luaL_Reg kAccess[] = {{"__index", Index<kScope>}, {"__newindex", NewIndex<kScope>}, {}};
  lua_createtable(lua, 0, 8);
  PushPointer(lua, &type);
  lua_newtable(lua);
  luaL_setfuncs(lua, kAccess, 2);
  // Lua's own messages give __name; getmetatable gives __metatable in place of this table.
  for (const char* field : {"__name", "__metatable"}) {
    PushText(lua, type.name);
    lua_setfield(lua, -2, field);
  }
}

// An enumeration's values stand in a table of their own, so that every write reaches __newindex.
void PushEnumeration(lua_State* lua, const Type& type) {
  constexpr luaL_Reg kAccess[] = {{"__newindex", ReadOnly}, {"__pairs", EnumeratorPairs}, {}};
  lua_newtable(lua);
  lua_createtable(lua, 0, 6);
  lua_createtable(lua, 0, static_cast<int>(type.enumerators.size()));
  for (const auto& [name, value] : type.enumerators) {
    lua_pushinteger(lua, value);
    lua_setfield(lua, -2, name.c_str());
  }
  lua_pushvalue(lua, -1);
  lua_setfield(lua, -3, "__index");
  PushPointer(lua, &type);
  lua_insert(lua, -2);
  luaL_setfuncs(lua, kAccess, 2);
  for (const char* field : {"__name", "__metatable"}) {
    PushText(lua, type.name);
    lua_setfield(lua, -2, field);
  }
  lua_setmetatable(lua, -2);
}

// Pushes the table that the registry has under `key`, made by `make` the first time.
template <class Make>
void PushOnce(lua_State* lua, const void* key, const Make& make) {
  if (lua_rawgetp(lua, LUA_REGISTRYINDEX, key) == LUA_TTABLE) return;
  lua_pop(lua, 1);
  luaL_checkstack(lua, LUA_MINSTACK, nullptr);
  make();
  lua_pushvalue(lua, -1);
  lua_rawsetp(lua, LUA_REGISTRYINDEX, key);
}

}  // namespace

void PushClassTable(lua_State* lua, const Type& type) {
  PushOnce(lua, &type.name, [&] {
    if (type.kind == reflect::Kind::Integer) return PushEnumeration(lua, type);

    lua_newtable(lua);
    PushMemberMetatable<Scope::Static>(lua, type);
    PushPointer(lua, &type);
    lua_rawsetp(lua, -2, &kTypeKey);
    if (!type.constructors.empty()) {
      PushMethod(lua, Method::ConstructorsOf(type), CallMethod<2>);
      lua_setfield(lua, -2, "__call");
    }
    lua_setmetatable(lua, -2);
  });
}

const Type* ClassAt(lua_State* lua, int index) {
  luaL_checkstack(lua, 2, nullptr);
  if (!lua_getmetatable(lua, index)) return nullptr;
  lua_rawgetp(lua, -1, &kTypeKey);
  const auto* type = static_cast<const Type*>(lua_touserdata(lua, -1));
  lua_pop(lua, 2);
  return type;
}

void PushInstanceMetatable(lua_State* lua, const Type& type) {
  PushOnce(lua, &type.members, [&] {
    constexpr luaL_Reg kOfAll[] = {{"__gc", Collect}, {"__tostring", Ask<TextOf>}, {}};
    constexpr luaL_Reg kOfCollections[] = {{"__len", Ask<LengthOf>}, {"__pairs", Pairs}, {}};

    PushMemberMetatable<Scope::Instance>(lua, type);
    luaL_setfuncs(lua, kOfAll, 0);
    if (type.collection) luaL_setfuncs(lua, kOfCollections, 0);
    for (const auto& [metamethod, member, call] : kOperators) {
      if (!type.FindMember(member, Scope::Static)) continue;
      PushMethod(lua, Method(type, member, Scope::Static), call);
      lua_setfield(lua, -2, metamethod);
    }
  });
}

}  // namespace rivelane::script
