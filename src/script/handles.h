// How the host holds on to the scripts' functions, tables and coroutines. Private to script/.
#pragma once

#include <functional>
#include <memory>

#include <lua.h>

#include "reflect/value.h"

namespace rivelane::script {

class State;

// Keeps one Lua value from being collected, without keeping its interpreter open.
class Anchor {
 public:
  Anchor(lua_State* lua, int index);
  virtual ~Anchor();

  Anchor(const Anchor&) = delete;
  Anchor& operator=(const Anchor&) = delete;

  // Whether its interpreter still lets the host in.
  bool IsOpen() const;

  // Pushes nil into any interpreter but its own.
  void Push(lua_State* lua) const;

  // As State::Enter, with the value at index 1. Does nothing once the interpreter has closed.
  bool Enter(const std::function<void(lua_State*)>& work) const;

 private:
  std::weak_ptr<State> state_;
  int slot_;
};

Shared<reflect::Function> FunctionAt(lua_State* lua, int index);
Shared<reflect::Table> TableAt(lua_State* lua, int index);

// A coroutine or a userdata that is not ours, which the host cannot read. It is refused, as a
// table is, wherever anything else is expected; where any value is taken, it is shown as tostring
// shows it, and it goes back to the scripts as itself.
Value ForeignAt(lua_State* lua, int index);

// Pushes the value if it is one of those, and gives whether it was.
bool PushIfForeign(lua_State* lua, const Value& value);

template <class Handle>
void PushHandle(lua_State* lua, const Handle& handle) {
  dynamic_cast<const Anchor&>(handle).Push(lua);
}

}  // namespace rivelane::script
