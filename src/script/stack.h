// Moving Values on and off Lua's stack. Private to script/.
#pragma once

#include <span>
#include <string_view>

#include <lua.h>

#include "reflect/value.h"

namespace rivelane::script {

// Makes the table by which one host object stays one script value.
void OpenIdentities(lua_State* lua);

void Push(lua_State* lua, const Value& value);
void PushAll(lua_State* lua, std::span<const Value> values);

inline void PushText(lua_State* lua, std::string_view text) {
  lua_pushlstring(lua, text.data(), text.size());
}

// A coroutine or a userdata that is not ours, which the host cannot read, is held as it is; see
// ForeignAt.
Value Read(lua_State* lua, int index);

// Everything on the stack as one value: nil, the only value, or a list of them.
Value ReadAll(lua_State* lua);

// Empty unless a string is there.
std::string_view TextAt(lua_State* lua, int index);

// The object or box that a userdata of ours holds; null for anything else.
Value* HostValueAt(lua_State* lua, int index);

}  // namespace rivelane::script
