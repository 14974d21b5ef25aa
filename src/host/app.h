// The host object: the one component that lives as long as the process. It starts the scripts,
// forwards touches, the back key, pauses and the game server's frames to them, and runs routines
// for code that has no component of its own.
#pragma once

#include <functional>

#include "base/bytes.h"
#include "engine/scene/behaviour.h"

namespace rivelane {

class App final : public Behaviour {
 public:
  using OnBinaryDelegate = std::function<void(Bytes data)>;
  using OnInputEvent = std::function<void()>;

  // What the start needs of the floors above this one.
  struct StartSteps {
    std::function<void(GameObject& host)> add_components;
    std::function<void()> request_advertising_identifier;
  };
  static void SetStartSteps(StartSteps steps);

  static Ref<App> Self();
  static void SetSelf(Ref<App> app);

  static bool IsInGame() { return false; }

  // Binds "Net.OnBinary", "App.OnBackButton" and "App.OnTouch", each only if the scripts define it.
  static void OnLuaInitialized();
  // Unbinds them, and stops the host object's routines. If the scripts have cleared Self, it is the
  // host object again.
  static void Close();

  static Shared<Coroutine> StartCoroutine(Routine enumerator);
  static void StopCoroutine(const Routine& enumerator);
  static void StopCoroutine(const Shared<Coroutine>& coroutine);
  static void StopAllCoroutine();

  static void Vibrate();

  // A frame from the game server. It is dropped while "Net.OnBinary" is not bound.
  static void OnBinary(Bytes data);

 private:
  void OnCreate() override;
  void OnStart() override;
  void OnUpdate() override;
  void OnPause(bool paused) override;
};

}  // namespace rivelane
