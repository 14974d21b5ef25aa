/*
 * Turns protobuf messages into fresh Lua tables, and gives scripts encode and decode. PushMessage
 * walks a message's descriptor and lets SetField store the fields; a field that is itself a
 * message comes back to PushMessage through Pusher. Each value is pushed on top of the table that
 * takes it, and storing it pops it again. Encoding goes the other way, through FillMessage.
 */
#include "script/protobuf/module.h"

#include <memory>

#include "protocol/codec.h"
#include "protocol/field_value.h"
#include "script/protobuf/message_table.h"
#include "script/stack.h"
#include "script/state.h"

namespace rivelane::script {
namespace {

using Protobuf::FieldDescriptor;
using Protobuf::Message;

// A message's table, the table of one of its maps, a key and a value.
constexpr int kSlotsPerMessage = 4;

void PushMessage(lua_State* lua, const Message& message);

// Every integer is pushed as one of Lua's; a uint64 keeps its bits.
struct Pusher {
  // A bool is integral too, but this non-template overload wins, so a flag does not arrive as 0 or
  // 1.
  void operator()(bool flag) const { lua_pushboolean(lua, flag); }
  void operator()(std::integral auto number) const {
    lua_pushinteger(lua, static_cast<lua_Integer>(number));
  }
  void operator()(const std::string& text) const { PushText(lua, text); }
  void operator()(const Message& message) const { PushMessage(lua, message); }

  lua_State* lua;
};

void PushList(lua_State* lua, const Message& message, const FieldDescriptor& field) {
  const int size = message.GetReflection()->FieldSize(message, &field);
  lua_createtable(lua, size, 0);
  for (int i = 0; i < size; ++i) {
    Protobuf::VisitElement(message, field, i, Pusher{lua});
    // Lua lists start at 1, so element 0 lands at index 1.
    lua_rawseti(lua, -2, i + 1);
  }
}

void PushMap(lua_State* lua, const Message& message, const FieldDescriptor& field) {
  const auto& fields = *message.GetReflection();
  const FieldDescriptor& key = *field.message_type()->map_key();
  const FieldDescriptor& value = *field.message_type()->map_value();
  const int size = fields.FieldSize(message, &field);
  lua_createtable(lua, 0, size);
  for (int i = 0; i < size; ++i) {
    const Message& entry = fields.GetRepeatedMessage(message, &field, i);
    Protobuf::VisitField(entry, key, Pusher{lua});
    Protobuf::VisitField(entry, value, Pusher{lua});
    // Pops the key and the value, so the table is on top again for the next entry.
    lua_rawset(lua, -3);
  }
}

// Into the table at the top of the stack.
void SetField(lua_State* lua, const Message& message, const FieldDescriptor& field) {
  if (field.is_map()) {
    PushMap(lua, message, field);
  } else if (field.is_repeated()) {
    PushList(lua, message, field);
  } else if (!field.message_type() || message.GetReflection()->HasField(message, &field)) {
    // A scalar goes in even at its default, an inner message only when it is set, so an absent one
    // reads as nil.
    Protobuf::VisitField(message, field, Pusher{lua});
  } else {
    return;
  }
  lua_setfield(lua, -2, field.name().c_str());
}

void PushMessage(lua_State* lua, const Message& message) {
  const Protobuf::Descriptor& type = *message.GetDescriptor();
  // Asked for at each level of nesting, since the outer tables still hold their slots.
  luaL_checkstack(lua, kSlotsPerMessage, nullptr);

  // Of all its members, a choice fills two entries: the current one, and its name.
  int entries = type.field_count();
  // With five fields, three of them in one choice, this gives 5 + 2 - 3 = 4 entries. It only sizes
  // the table, so an unset choice merely leaves room over.
  for (int i = 0; i < type.oneof_decl_count(); ++i)
    entries += 2 - type.oneof_decl(i)->field_count();
  lua_createtable(lua, 0, entries);

  for (int i = 0; i < type.field_count(); ++i) {
    // SetField would write a choice's unset scalars at their defaults, as though several members
    // were given.
    if (!type.field(i)->containing_oneof()) SetField(lua, message, *type.field(i));
  }
  for (int i = 0; i < type.oneof_decl_count(); ++i) {
    const auto* choice = type.oneof_decl(i);
    if (const auto* member = message.GetReflection()->GetOneofFieldDescriptor(message, choice)) {
      SetField(lua, message, *member);
      PushText(lua, member->name());
      // When the table is encoded again, CheckCase accepts this entry because it names the member
      // that is given.
      lua_setfield(lua, -2, choice->name().c_str());
    }
  }
}

template <class T>
T Argument(lua_State* lua, int index) {
  const Value given = Read(lua, index);
  return reflect::Traits<T>::Unpack(
      reflect::Convert(given, reflect::ShapeOf<T>(), {"argument", index}));
}

// An empty message of the type that the first argument names.
std::unique_ptr<Message> NewMessage(lua_State* lua) {
  // New hands ownership to the caller, and the pointer frees the message also when an error
  // unwinds.
  return std::unique_ptr<Message>(Protobuf::Prototype(Argument<std::string>(lua, 1)).New());
}

// protobuf.encode(name, table) gives a string of bytes.
int Encode(lua_State* lua) {
  return Border(
      lua, [] { return "protobuf.encode"; },
      [lua] {
        const auto message = NewMessage(lua);
        // A missing table reads as nil, which FillMessage refuses.
        FillMessage(*message, Read(lua, 2));
        PushText(lua, AsText(Protobuf::Encode(*message)));
        return 1;
      });
}

// protobuf.decode(name, bytes) gives a table.
int Decode(lua_State* lua) {
  return Border(
      lua, [] { return "protobuf.decode"; },
      [lua] {
        const auto message = NewMessage(lua);
        Protobuf::ParseInto(*message, Argument<Bytes>(lua, 2));
        PushMessage(lua, *message);
        return 1;
      });
}

int Open(lua_State* lua) {
  constexpr luaL_Reg kFunctions[] = {{"encode", Encode}, {"decode", Decode}, {}};
  luaL_newlib(lua, kFunctions);
  return 1;
}

}  // namespace

void PreloadProtobuf(lua_State* lua) {
  // Creates the preload table if it is absent; require finds Open there and calls it on first use.
  luaL_getsubtable(lua, LUA_REGISTRYINDEX, LUA_PRELOAD_TABLE);
  lua_pushcfunction(lua, Open);
  lua_setfield(lua, -2, "protobuf");
  lua_pop(lua, 1);
}

bool PushIfMessage(lua_State* lua, const Value& box) {
  const reflect::Type& type = reflect::TypeOf<Message>();
  // Nothing has been pushed yet, so Push can go on to its other cases.
  if (!box.GetType()->IsA(type)) return false;
  PushMessage(lua, *static_cast<const Message*>(box.Unbox(type)));
  return true;
}

}  // namespace rivelane::script
