#include "host/app.h"

#include <utility>

#include "base/immortal.h"
#include "device/phone.h"
#include "engine/core/application.h"
#include "engine/core/input.h"
#include "engine/scene/scene.h"
#include "foundation/crash/crash_report_system.h"
#include "foundation/debug.h"
#include "foundation/host_object.h"
#include "host/lua.h"
#include "host/network/config.h"
#include "host/version.h"
#include "net/http_client.h"
#include "protocol/library_log.h"
#include "reflect/access.h"

namespace rivelane {
namespace {

constexpr int kFrameRate = 60;
constexpr int kConnectionsPerServer = 10;

// The host object as it made itself, whatever the scripts have since done to App.Self.
struct FirstHost {
  Ref<App> app;
};

struct ScriptCallbacks {
  App::OnBinaryDelegate onBinary;
  App::OnInputEvent onTouch;
  App::OnInputEvent onBack;
};

template <class Callback>
void BindIfDefined(std::string_view path, Callback& callback) {
  const Value function = Lua::GetFunction(path);
  if (!function.IsNil()) callback = function.As<Callback>();
}

void AddCrashReporter(GameObject& host) {
  host.AddComponent<CrashReportSystem>()->SetSources({
      .user_id =
          [] {
            const Value id = Lua::Call("UserData.GetUserIDString");
            return id.IsNil() ? std::string() : reflect::ToText(id);
          },
      .server_type = [] { return Config::ServerType; },
      .version = [] { return std::string(CurrentBundleVersion::version); },
  });
}

// The first start and every restart.
void StartScripts() {
  Application::targetFrameRate = kFrameRate;
  HttpClient::SetMaxConnectionsPerServer(kConnectionsPerServer);
  try {
    if (const auto& request = Immortal<App::StartSteps>().request_advertising_identifier) request();
  } catch (const std::exception& error) {
    // The game can do without the identifier, but not without its scripts.
    Debug::LogError(error);
  }
  Lua::Close();
  Lua::Initialize();
}

}  // namespace

void App::SetStartSteps(StartSteps steps) { Immortal<StartSteps>() = std::move(steps); }

Ref<App> App::Self() { return static_cast<App*>(host_object.Get()); }

void App::SetSelf(Ref<App> app) { host_object = app; }

void App::OnLuaInitialized() {
  auto& callbacks = Immortal<ScriptCallbacks>();
  BindIfDefined("Net.OnBinary", callbacks.onBinary);
  BindIfDefined("App.OnBackButton", callbacks.onBack);
  BindIfDefined("App.OnTouch", callbacks.onTouch);
}

void App::Close() {
  Immortal<ScriptCallbacks>() = {};
  // A restart must get as far as the reload even if the scripts cleared Self.
  if (!Self()) SetSelf(Immortal<FirstHost>().app);
  if (Self()) StopAllCoroutine();
}

Shared<Coroutine> App::StartCoroutine(Routine enumerator) {
  return host_object->StartCoroutine(std::move(enumerator));
}

void App::StopCoroutine(const Routine& enumerator) { host_object->StopCoroutine(enumerator); }

void App::StopCoroutine(const Shared<Coroutine>& coroutine) {
  host_object->StopCoroutine(coroutine);
}

void App::StopAllCoroutine() { host_object->StopAllCoroutines(); }

void App::Vibrate() { Phone::Get().hardware->Vibrate(); }

void App::OnBinary(Bytes data) {
  if (const auto& callback = Immortal<ScriptCallbacks>().onBinary) callback(std::move(data));
}

// A second App is the one of a reloaded scene. It is only the signal to start the scripts anew,
// even if the scripts have cleared Self: there is one host, and one crash reporter, for the
// process.
void App::OnCreate() {
  if (const Ref<App> first = Immortal<FirstHost>().app) {
    if (!Self()) SetSelf(first);
    Scene::Destroy(GetGameObject());
    StartScripts();
  } else {
    SetSelf(this);
    Immortal<FirstHost>().app = this;
    // The crash reporter and the services on it must outlast whatever the scripts try.
    Scene::KeepForTheProcess(GetGameObject());
  }
}

void App::OnStart() {
  if (Self() != this) return;
  Input::multiTouchEnabled = false;
  Protobuf::RouteLibraryLog([](std::string_view line) { Debug::LogWarning(line); });
  AddCrashReporter(GetGameObject());
  if (const auto& add = Immortal<StartSteps>().add_components) add(GetGameObject());
  // With them. What scripts add to it later is theirs to take away.
  Scene::KeepForTheProcess(GetGameObject());
  StartScripts();
}

void App::OnUpdate() {
  if (!Lua::IsInitialize()) return;
  const auto& callbacks = Immortal<ScriptCallbacks>();
  if (Input::WasPointerPressed() && callbacks.onTouch) callbacks.onTouch();
  if (Input::WasBackKeyPressed() && callbacks.onBack) callbacks.onBack();
}

void App::OnPause(bool paused) {
  if (Lua::IsInitialize()) Lua::Call("App.OnApplicationPause", paused);
}

}  // namespace rivelane
