// A component that can be switched on and off, takes part in frames, and runs routines.
#pragma once

#include <vector>

#include "engine/routines/routine.h"
#include "engine/scene/component.h"

namespace rivelane {

class Coroutine;

class Behaviour : public Component {
 public:
  bool IsEnabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  // Between OnEnable and OnDisable.
  bool IsActiveAndEnabled() const { return running_; }

  // Takes the routine's first step at once. It goes on while the behaviour is disabled, and stops
  // when its object is deactivated or either is destroyed. On an inactive object, logs an error and
  // gives null.
  Shared<Coroutine> StartCoroutine(Routine routine);
  void StopCoroutine(const Routine& routine);
  void StopCoroutine(const Shared<Coroutine>& coroutine);
  void StopAllCoroutines();

 protected:
  Behaviour() = default;

  virtual void OnEnable() {}
  virtual void OnStart() {}  // Once, before its first update and before it is first drawn.
  virtual void OnDisable() {}
  virtual void OnPause(bool /*paused*/) {}
  virtual void OnQuit() {}

 private:
  friend class Application;
  friend class Engine;

  // One of the per-frame hooks, and whether this behaviour is on that hook's list.
  struct Subscription {
    bool wanted = true;
    bool listed = false;
  };

  // Each frame, in the order of starting. A class that does not override one is taken off its list
  // by the default, and costs nothing from then on; they are private so that no override calls it.
  virtual void OnUpdate() { update_.wanted = false; }
  virtual void OnLateUpdate() { late_update_.wanted = false; }

  static void RunStarts();
  static void RunUpdates();
  static void RunLateUpdates();
  static void RunPauseHooks(bool paused);
  static void RunQuitHooks();

  static void Walk(std::vector<Ref<Behaviour>>& list, Subscription Behaviour::*subscription,
                   void (Behaviour::*hook)());

  void Settle() final;
  void Subscribe();

  bool enabled_ = true;
  bool running_ = false;
  bool started_ = false;
  Subscription update_;
  Subscription late_update_;
  std::vector<Shared<Coroutine>> coroutines_;
};

}  // namespace rivelane
