#include "host/describe.h"

#include "engine/routines/coroutine.h"
#include "host/app.h"
#include "host/lua.h"
#include "host/script_coroutines.h"
#include "reflect/registry.h"

namespace rivelane {
namespace {

using reflect::Registry;
using reflect::WithParameters;

void DescribeScriptHost(Registry& registry) {
  registry.Class<Lua>("Ostrand.Lua")
      .Function("LoadString", Lua::LoadString)
      .Names("str")
      .Function("LoadFile", Lua::LoadFile)
      .Names("filename");

  // A script function serves wherever a routine is expected.
  registry.Extend<Enumerator>().ConvertsFrom(ScriptCoroutines::LuaCoroutine);
  registry.Extend<Behaviour>()
      .Method("StartCoroutine", ScriptCoroutines::StartCoroutine)
      .Names("func");
}

void DescribeApp(Registry& registry) {
  registry.Class<App, Behaviour>("Ostrand.App")
      .StaticProperty("Self", App::Self, App::SetSelf)
      .StaticProperty("IsInGame", App::IsInGame)
      .Function("OnLuaInitialized", App::OnLuaInitialized)
      .Function("Close", App::Close)
      .Function("StartCoroutine", App::StartCoroutine)
      .Names("enumerator")
      .Function("StopCoroutine", WithParameters<const Routine&>(App::StopCoroutine))
      .Names("enumerator")
      .Function("StopCoroutine", WithParameters<const Shared<Coroutine>&>(App::StopCoroutine))
      .Names("coroutine")
      .Function("StopAllCoroutine", App::StopAllCoroutine)
      .Function("Vibrate", App::Vibrate);
}

}  // namespace

void DescribeHost(Registry& registry) {
  DescribeScriptHost(registry);
  DescribeApp(registry);
  DescribeNumbers(registry);
  DescribeNetwork(registry);
  DescribeUtilities(registry);
}

}  // namespace rivelane
