// What the binding costs over Lua's own interface.

#include <cstdlib>
#include <memory>
#include <new>

#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include "app/binding_lists.h"
#include "engine/scene/scene.h"
#include "host/lua.h"
#include "ratio.h"
#include "running_program.h"
#include "script/interpreter.h"

namespace {

// Counted per thread, so that what other threads allocate meanwhile stays out of the figure. It
// only ever grows; readers take the difference of two values.
thread_local std::size_t heap_allocations = 0;

}  // namespace

// Replaces the global operator for the whole program, so what the binding allocates through it
// counts too. Memory comes from malloc, so both forms of delete below must give it to free.
[[gnu::noinline]] void* operator new(std::size_t size) {
  ++heap_allocations;
  if (void* block = std::malloc(size)) return block;
  throw std::bad_alloc();
}
[[gnu::noinline]] void operator delete(void* block) noexcept { std::free(block); }
[[gnu::noinline]] void operator delete(void* block, std::size_t) noexcept { std::free(block); }

namespace rivelane {
namespace {

constexpr int kCalls = 10'000;
constexpr const char* kLoop =
    "local object, calls = ... for _ = 1, calls do object:SetActive(true) end";

using BareState = std::unique_ptr<lua_State, decltype(&lua_close)>;

BareState OpenBareState() {
  BareState lua(luaL_newstate(), lua_close);
  luaL_openlibs(lua.get());
  return lua;
}

// As the manual would have it written, with the checks that the binding makes.
int HandWrittenSetActive(lua_State* lua) {
  const auto& object = *static_cast<Ref<GameObject>*>(luaL_checkudata(lua, 1, "GameObject"));
  luaL_argcheck(lua, object.Get(), 1, "destroyed");
  luaL_checktype(lua, 2, LUA_TBOOLEAN);
  object->SetActive(lua_toboolean(lua, 2));
  return 0;
}

// At most 1.5, with no allocation.
void MethodCallOverHandWritten(benchmark::State& state) {
  RunningProgram::Get();
  GameObject& object = GameObject::Create("called");
  // Both sides run the text of kLoop: here as the body of a function, on the bare state as a
  // chunk, whose `...` takes the same two arguments.
  const Value described_loop =
      Lua::LoadString(std::string("return function(...) ") + kLoop + " end");

  const BareState bare = OpenBareState();
  lua_State* lua = bare.get();
  luaL_loadstring(lua, kLoop);
  new (lua_newuserdata(lua, sizeof(Ref<GameObject>))) Ref<GameObject>(object);
  luaL_newmetatable(lua, "GameObject");
  lua_pushcfunction(lua, HandWrittenSetActive);
  lua_setfield(lua, -2, "SetActive");
  lua_pushvalue(lua, -1);
  lua_setfield(lua, -2, "__index");
  lua_setmetatable(lua, -2);

  MeasureRatio(
      state, [&] { described_loop.Call(object, kCalls); },
      [&] {
        // lua_call takes the function and its arguments off the stack, so each round pushes copies
        // and leaves the chunk at 1 and the userdata at 2 for the next.
        lua_pushvalue(lua, 1);
        lua_pushvalue(lua, 2);
        lua_pushinteger(lua, kCalls);
        lua_call(lua, 2, 0);
      });

  const auto allocations_of = [&](int calls) {
    const std::size_t before = heap_allocations;
    described_loop.Call(object, calls);
    return static_cast<double>(heap_allocations - before);
  };
  // A call with 0 loops costs what entering the function does, and taking that away leaves the
  // loop's own share: 10,003 allocations against 3 would give 1 per call.
  state.counters["allocations_per_call"] = (allocations_of(kCalls) - allocations_of(0)) / kCalls;
  Scene::DestroyImmediate(object);
}
BENCHMARK(MethodCallOverHandWritten);

// At most 50.
void BoundInterpreterOverBareState(benchmark::State& state) {
  RunningProgram::Get();
  const BindList bindings = AllBindings();
  // Both sides include the teardown: the interpreter ends with its lambda, and the state that
  // OpenBareState returns is closed as soon as it is discarded.
  MeasureRatio(
      state,
      [&] {
        script::Interpreter interpreter({});
        for (const reflect::Type* type : bindings) interpreter.Register(*type);
      },
      OpenBareState);
  state.counters["classes"] = static_cast<double>(bindings.size());
}
BENCHMARK(BoundInterpreterOverBareState);

}  // namespace
}  // namespace rivelane
