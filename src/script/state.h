// The inside of an Interpreter, and the two borders between Lua and C++. Private to script/.
//
// Lua is built as C++, so its errors are exceptions of its own: they run our destructors, but must
// never meet `catch (...)`, and ours must never reach Lua, which would lose their message.
#pragma once

#include <deque>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include <lauxlib.h>
#include <lua.h>

#include "reflect/access.h"
#include "script/interpreter.h"

namespace rivelane::script {

class State : public std::enable_shared_from_this<State> {
 public:
  explicit State(Hooks hooks);
  ~State();

  State(const State&) = delete;
  State& operator=(const State&) = delete;

  // Of the main thread or any coroutine.
  static State& Of(lua_State* lua) { return **static_cast<State**>(lua_getextraspace(lua)); }

  // The border from C++ into Lua. `work` gets an empty stack and may raise; its error is reported,
  // with the traceback. Gives whether it ran to its end. A closed state runs nothing.
  bool Enter(const std::function<void(lua_State*)>& work);

  void Report(const std::string& error);

  // From now on the host no longer enters.
  void Close() { closed_ = true; }
  bool IsOpen() const { return !closed_; }

  // Frees a slot of Lua's registry.
  void Release(int slot);

  // Hurries the collector on as if `bytes` had been allocated. Finalizers may run, and raise.
  void Charge(lua_State* lua, std::size_t bytes);

  // Keeps a method for as long as the closures that point to it.
  const reflect::Method& Keep(reflect::Method method) {
    return methods_.emplace_back(std::move(method));
  }

  const Hooks hooks;

 private:
  lua_State* const main_;
  std::deque<reflect::Method> methods_;
  std::size_t uncharged_bytes_ = 0;
  bool closed_ = false;
  bool reporting_ = false;
};

// Raises "file:line: title: message" in the calling script.
[[noreturn]] void Raise(lua_State* lua, std::string_view title, std::string_view message);

// The border from Lua into C++: runs the body of a lua_CFunction, and turns our exception into a
// Lua error. `title` gives the name of what was called, and is asked only then.
template <class Title, class Body>
int Border(lua_State* lua, const Title& title, const Body& body) {
  std::string message;
  try {
    return body();
  } catch (const std::exception& error) {
    message = error.what();
  }
  Raise(lua, title(), message);
}

// Pushes a text chunk as a function, or raises its syntax error.
void LoadChunk(lua_State* lua, std::string_view chunk, std::string_view name);

}  // namespace rivelane::script
