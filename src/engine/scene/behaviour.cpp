/*
 * Turns the state of a behaviour into hook calls and keeps the lists that decide who takes part in
 * a frame. Settle compares running_ with what the present state calls for, and a difference leads
 * to OnEnable or OnDisable. Becoming running also puts the behaviour on the start list or, once
 * started, on the update lists. RunStarts empties the first list and passes those still running on
 * to the others, which Walk visits and then prunes.
 */
#include "engine/scene/behaviour.h"

#include <algorithm>
#include <utility>

#include <fmt/format.h>

#include "base/immortal.h"
#include "engine/core/log.h"
#include "engine/routines/coroutine.h"
#include "engine/scene/scene.h"

namespace rivelane {
namespace {

// A frame visits only those on these lists, never the whole scene.
struct HookLists {
  // Can hold a behaviour twice if it was switched off and on before its start; started_ makes
  // RunStarts pass over the second entry.
  std::vector<Ref<Behaviour>> starts;
  std::vector<Ref<Behaviour>> updates;
  std::vector<Ref<Behaviour>> late_updates;
};

}  // namespace

void Behaviour::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Settle();
}

Shared<Coroutine> Behaviour::StartCoroutine(Routine routine) {
  if (stage_ == Stage::Destroying || !GetGameObject().IsActiveInHierarchy()) {
    Log::Error(fmt::format("A routine cannot start on the inactive object \"{}\"", GetName()));
    return nullptr;
  }
  auto coroutine = MakeShared<Coroutine>(std::move(routine));
  std::erase_if(coroutines_, [](const auto& earlier) { return !earlier->IsRunning(); });
  // Listed before the first step, so that a step which deactivates the object finds its own
  // coroutine here and stops it.
  coroutines_.push_back(coroutine);
  Coroutine::Start(coroutine);
  return coroutine;
}

void Behaviour::StopCoroutine(const Routine& routine) {
  // Matches the routine that a coroutine was started with, not one nested inside it.
  const auto found = std::ranges::find_if(
      coroutines_, [&](const auto& coroutine) { return coroutine->stack_.StartedWith(routine); });
  if (found != coroutines_.end()) (*found)->Stop();
}

void Behaviour::StopCoroutine(const Shared<Coroutine>& coroutine) {
  if (std::ranges::count(coroutines_, coroutine) > 0) coroutine->Stop();
}

void Behaviour::StopAllCoroutines() {
  for (const auto& coroutine : std::exchange(coroutines_, {})) coroutine->Stop();
}

void Behaviour::Settle() {
  // May run OnCreate, which can switch this off or destroy it, so the state is read only
  // afterwards.
  Component::Settle();
  const bool active = stage_ != Stage::Destroying && GetGameObject().IsActiveInHierarchy();
  if (!active) StopAllCoroutines();

  const bool should_run = active && enabled_ && stage_ == Stage::Created;
  // running_ changes before the hook runs. An OnEnable that calls SetEnabled(false) therefore sees
  // a real change, and OnDisable runs inside it.
  if (std::exchange(running_, should_run) == should_run) return;
  if (should_run) Subscribe();
  Guarded([&] { should_run ? OnEnable() : OnDisable(); });
}

void Behaviour::Subscribe() {
  auto& lists = Immortal<HookLists>();
  const auto join = [this](Subscription& subscription, std::vector<Ref<Behaviour>>& list) {
    // Switched off and on between two walks, a behaviour is still on the list; listed keeps it
    // from being added again.
    if (subscription.wanted && !std::exchange(subscription.listed, true)) list.emplace_back(this);
  };
  if (started_) {
    join(update_, lists.updates);
    join(late_update_, lists.late_updates);
  } else {
    lists.starts.emplace_back(this);
  }
}

void Behaviour::RunStarts() {
  // A start may add behaviours, which start in this same pass.
  for (auto& starts = Immortal<HookLists>().starts; !starts.empty();) {
    for (const Ref<Behaviour>& behaviour : std::exchange(starts, {})) {
      // One that is switched off by now is dropped with started_ still false, so its next enabling
      // lists it for a start again.
      if (!behaviour || !behaviour->running_ || std::exchange(behaviour->started_, true)) continue;
      behaviour->Subscribe();
      Guarded([&] { behaviour->OnStart(); });
    }
  }
}

void Behaviour::Walk(std::vector<Ref<Behaviour>>& list, Subscription Behaviour::*subscription,
                     void (Behaviour::*hook)()) {
  // By index, since a hook may add to the list. Newcomers are left for the next frame.
  for (std::size_t i = 0, count = list.size(); i < count; ++i) {
    Behaviour* behaviour = list[i].Get();
    if (behaviour && behaviour->running_) Guarded([&] { (behaviour->*hook)(); });
  }
  std::erase_if(list, [&](const Ref<Behaviour>& behaviour) {
    if (!behaviour) return true;
    Subscription& place = (*behaviour).*subscription;
    place.listed = place.wanted && behaviour->running_;
    return !place.listed;
  });
}

void Behaviour::RunUpdates() {
  Walk(Immortal<HookLists>().updates, &Behaviour::update_, &Behaviour::OnUpdate);
}

void Behaviour::RunLateUpdates() {
  Walk(Immortal<HookLists>().late_updates, &Behaviour::late_update_, &Behaviour::OnLateUpdate);
}

void Behaviour::RunPauseHooks(bool paused) {
  for (const Ref<Behaviour>& behaviour : Scene::FindComponents<Behaviour>()) {
    if (behaviour && behaviour->running_) Guarded([&] { behaviour->OnPause(paused); });
  }
}

void Behaviour::RunQuitHooks() {
  for (const Ref<Behaviour>& behaviour : Scene::FindComponents<Behaviour>()) {
    if (behaviour && behaviour->running_) Guarded([&] { behaviour->OnQuit(); });
  }
}

}  // namespace rivelane
