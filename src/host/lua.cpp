#include "host/lua.h"

#include <memory>
#include <utility>

#include <fmt/format.h>

#include "base/errors.h"
#include "base/immortal.h"
#include "base/scope_exit.h"
#include "engine/assets/resources.h"
#include "engine/assets/text_asset.h"
#include "foundation/debug.h"
#include "script/interpreter.h"

namespace rivelane {
namespace {

constexpr std::string_view kTableLength = R"lua(
function tablelength(T)
  local count = 0
  for _ in pairs(T) do count = count + 1 end
  return count
end
)lua";

struct ScriptHost {
  std::vector<const reflect::Type*> bindings;
  std::unique_ptr<script::Interpreter> interpreter;
  Shared<reflect::Table> globals;
  bool printing = false;
};

bool CheckReady(std::string_view refusal, std::string_view subject,
                CallSite site = CallSite::Here()) {
  if (!Lua::IsInitialize()) Debug::Log(fmt::format("{}{}", refusal, subject), site);
  return Lua::IsInitialize();
}

Value FindFunction(std::string_view path) {
  const Shared<reflect::Table> globals = Immortal<ScriptHost>().globals;
  const Value found = globals ? globals->Get(path) : Value();
  return found.GetKind() == reflect::Kind::Function ? found : Value();
}

script::Interpreter& Running() {
  const auto& interpreter = Immortal<ScriptHost>().interpreter;
  if (!interpreter) throw NullReferenceError("the interpreter is not running");
  return *interpreter;
}

Value Run(std::string_view chunk, std::string_view name) { return Running().Run(chunk, name); }

Shared<TextAsset> BuiltInScript(std::string_view path) {
  if (auto script = Resources::Load<TextAsset>(path)) return script;
  throw NullReferenceError(fmt::format("there is no script \"{}\"", path));
}

}  // namespace

void Lua::SetBindings(std::vector<const reflect::Type*> types) {
  Immortal<ScriptHost>().bindings = std::move(types);
}

void Lua::Initialize() {
  auto& host = Immortal<ScriptHost>();
  host.interpreter = std::make_unique<script::Interpreter>(
      script::Hooks{.load_module = Loader, .print = Log, .error = LogError, .warning = LogWarn});
  host.globals = host.interpreter->Globals();
  for (const reflect::Type* type : host.bindings) host.interpreter->Register(*type);

  Run(kTableLength, "tablelength");
  Run(BuiltInScript(kBootScript)->bytes, kBootScript);
}

void Lua::Close() {
  auto& host = Immortal<ScriptHost>();
  host.globals = nullptr;
  host.interpreter = nullptr;
}

bool Lua::IsInitialize() { return Immortal<ScriptHost>().interpreter != nullptr; }

Value Lua::CallWith(std::string_view path, std::span<const Value> args) {
  if (!CheckReady("[Lua.Call , IsInitialize is false. : ]", path)) return {};
  const auto function = FindFunction(path).As<Shared<reflect::Function>>();
  return function ? function->Call(args) : Value();
}

Value Lua::GetFunction(std::string_view path) {
  if (!CheckReady("[Lua.GetFunction , IsInitialize is false. : ]", path)) return {};
  return FindFunction(path);
}

void Lua::SetGlobal(const std::string& name, const Value& value) {
  Running().SetGlobal(name, value);
}

void Lua::DoString(std::string_view str) {
  if (CheckReady("[Lua.DoString, IsInitialize is false. : ]", str)) LoadString(str);
}

Value Lua::LoadString(std::string_view str) { return Run(str, "chunk"); }

Value Lua::LoadFile(const std::string& filename) {
  const auto source = Loader(filename);
  return source ? Run(*source, filename) : Value();
}

std::optional<std::string> Lua::Loader(const std::string& filename) {
  try {
    const std::string path = "scripts/" + filename;
    const Value found = Call("Assets_LoadFromBundles", path, reflect::TypeOf<TextAsset>(), "Lua");
    return (found.IsNil() ? BuiltInScript(path) : found.As<Shared<TextAsset>>())->bytes;
  } catch (const std::exception& error) {
    Debug::LogError(fmt::format("{} : {}", filename, ErrorText(error)));
    return std::nullopt;
  }
}

void Lua::Log(const std::string& msg) {
  // A "Log" that prints would otherwise be called with its own line, for ever.
  bool& printing = Immortal<ScriptHost>().printing;
  if (std::exchange(printing, true)) return Log::Info(msg);
  const ScopeExit done([&] { printing = false; });
  if (const Value log = FindFunction("Log"); !log.IsNil()) log.Call(msg);
}

// A boot script that fails before it has defined "LogError" must not fail in silence.
void Lua::LogError(const std::string& msg) {
  const Value log = FindFunction("LogError");
  if (log.IsNil()) return Log::Error(msg);
  log.Call(msg);
}

void Lua::LogWarn(const std::string& msg) { Debug::LogWarning(msg); }

}  // namespace rivelane
