/*
 * Runs coroutines step by step from one shared list, in which they stand in the order of starting.
 * Start adds one and takes its first step; ResumeAfterUpdates then resumes those whose wait is
 * over, and ResumeAtEndOfFrame those that asked for the end of the frame. Each step goes through
 * Resume, which clears the old wait and lets Await set the next from what was yielded.
 */
#include "engine/routines/coroutine.h"

#include <algorithm>
#include <vector>

#include "base/immortal.h"
#include "engine/core/log.h"
#include "engine/core/time.h"

namespace rivelane {
namespace {

struct Running : std::vector<Shared<Coroutine>> {};

}  // namespace

void Coroutine::Stop() {
  is_waiting_ = nullptr;
  stack_.Abandon();
}

std::size_t Coroutine::CountRunning() {
  return std::ranges::count_if(Immortal<Running>(), &Coroutine::IsRunning);
}

void Coroutine::Start(const Shared<Coroutine>& coroutine) {
  Immortal<Running>().push_back(coroutine);
  coroutine->Resume();
}

void Coroutine::ResumeAfterUpdates() {
  auto& running = Immortal<Running>();
  // By index, since a step may start others. They are left for the next frame.
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    // Refers to the coroutine itself, since the list's entries may move when a step adds to it.
    Coroutine& coroutine = *running[i];
    if (coroutine.awaits_end_of_frame_ || coroutine.yielded_in_frame_ == Time::FrameCount())
      continue;
    if (!coroutine.is_waiting_ || !coroutine.is_waiting_()) coroutine.Resume();
  }
}

void Coroutine::ResumeAtEndOfFrame() {
  auto& running = Immortal<Running>();
  for (std::size_t i = 0, count = running.size(); i < count; ++i) {
    if (running[i]->awaits_end_of_frame_) running[i]->Resume();
  }
  // Ended coroutines leave only here, after the loop, so that the indexes above stay right.
  std::erase_if(running, [](const auto& coroutine) { return !coroutine->IsRunning(); });
}

void Coroutine::Resume() {
  awaits_end_of_frame_ = false;
  is_waiting_ = nullptr;
  yielded_in_frame_ = Time::FrameCount();
  Guarded([this] {
    if (const auto item = stack_.Advance()) Await(*item);
  });
}

// Whatever is not a wait, nil included, is a wait for the next frame.
void Coroutine::Await(const Value& item) {
  const auto until = [this](double (*now)(), float seconds) {
    is_waiting_ = [now, end = now() + seconds] { return now() < end; };
  };
  if (item.IsNil()) return;
  if (item.Is<WaitForSeconds>()) {
    until(Time::GameTime, item.As<WaitForSeconds>().seconds);
  } else if (item.Is<WaitForSecondsRealtime>()) {
    until(Time::RealtimeSinceStartup, item.As<WaitForSecondsRealtime>().seconds);
  } else if (item.Is<Coroutine>()) {
    // Holds a share of the other coroutine, which can then still be asked after it has left the
    // list.
    is_waiting_ = [other = item.As<Shared<Coroutine>>()] { return other->IsRunning(); };
  } else {
    awaits_end_of_frame_ = item.Is<WaitForEndOfFrame>();
  }
}

}  // namespace rivelane
