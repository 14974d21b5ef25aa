// The tables through which scripts see a described class. Each is made when it is first needed,
// and each member when it is first asked for, so a new interpreter pays only for what it uses.
// Private to script/.
#pragma once

#include <lua.h>

#include "reflect/type.h"

namespace rivelane::script {

// The table of a class's static members, which also constructs it and stands for it as an
// argument; or the table of an enumeration's values.
void PushClassTable(lua_State* lua, const reflect::Type& type);

// The class that the table at `index` stands for; null for any other table.
const reflect::Type* ClassAt(lua_State* lua, int index);

void PushInstanceMetatable(lua_State* lua, const reflect::Type& type);

}  // namespace rivelane::script
