// The scripts' `protobuf` module, and messages as they are put on Lua's stack. Private to script/.
#pragma once

#include <lua.h>

#include "reflect/value.h"

namespace rivelane::script {

// Lets `require "protobuf"` find the module.
void PreloadProtobuf(lua_State* lua);

// If the box holds a message, pushes a new table of its fields and gives true.
bool PushIfMessage(lua_State* lua, const Value& box);

}  // namespace rivelane::script
