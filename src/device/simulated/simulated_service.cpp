/*
 * Keeps one agenda of timed work for all the simulated services, and one thread from which their
 * answers are given. After puts work on the agenda; a watcher on the main thread moves what has
 * come due to a second map and posts it, to run from there. Answers go through OnPhoneThread to a
 * queue that is emptied in order. The agenda has no lock, so work is to be scheduled and cancelled
 * on the main thread; only the phone thread's queue is guarded.
 */
#include "device/simulated/simulated_service.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <map>
#include <mutex>
#include <thread>

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "base/immortal.h"
#include "base/main_thread.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

// In the order of SimulatedService::Outcome.
constexpr std::string_view kOutcomeNames[] = {"unavailable", "success", "failure", "cancel",
                                              "fault"};

struct Agenda {
  // Until SetClock is called the time stands at 0: work without a delay still runs, and the rest
  // waits.
  std::function<double()> now = [] { return 0.0; };
  std::map<SimulatedService::Timer, std::function<void()>> work;
  // Posted to the main thread, where it may still be cancelled before it runs.
  std::map<SimulatedService::Timer, std::function<void()>> due;
  std::uint64_t scheduled = 0;
  bool watched = false;
};

// Looks at the agenda once a frame, for as long as there is anything on it.
void WatchAgenda() {
  auto& agenda = Immortal<Agenda>();
  if (agenda.work.empty() || std::exchange(agenda.watched, true)) return;
  MainThread::Post([&agenda] {
    while (!agenda.work.empty() && agenda.work.begin()->first.due <= agenda.now()) {
      auto entry = agenda.work.extract(agenda.work.begin());
      // Each piece has a post of its own and is looked up by its timer when that runs, so one
      // piece can still cancel another that came due in the same look.
      MainThread::Post([&agenda, timer = entry.key()] {
        // Taken out before it is called, so that work which cancels its own timer does not destroy
        // itself while it runs.
        if (auto left = agenda.due.extract(timer)) left.mapped()();
      });
      agenda.due.insert(std::move(entry));
    }
    // Cleared first, or WatchAgenda would take a look to be posted already and the watch would end
    // here.
    agenda.watched = false;
    WatchAgenda();
  });
}

class PhoneThread {
 public:
  void Post(std::function<void()> task) {
    const std::scoped_lock lock(mutex_);
    tasks_.push_back(std::move(task));
    posted_.notify_one();
  }

 private:
  // Empty once the process is ending.
  std::function<void()> Take(const std::stop_token& stop) {
    std::unique_lock lock(mutex_);
    // After a stop request this is still true while tasks are left, so the queue is emptied before
    // the thread ends.
    if (!posted_.wait(lock, stop, [this] { return !tasks_.empty(); })) return nullptr;
    auto task = std::move(tasks_.front());
    tasks_.pop_front();
    return task;
  }

  void Run(const std::stop_token& stop) {
    while (const auto task = Take(stop)) {
      try {
        task();
      } catch (const std::exception&) {
        // Carried over to the main thread and thrown there, while this thread goes on to the next
        // task.
        MainThread::Post([error = std::current_exception()] { std::rethrow_exception(error); });
      }
    }
  }

  std::mutex mutex_;
  std::condition_variable_any posted_;
  std::deque<std::function<void()>> tasks_;
  // Declared last, so that it starts when the members above exist, and is stopped and joined
  // before they are destroyed.
  std::jthread thread_{[this](const std::stop_token& stop) { Run(stop); }};
};

}  // namespace

void SimulatedService::SetClock(std::function<double()> now) {
  // Work already on the agenda keeps the due time that the earlier clock gave it.
  Immortal<Agenda>().now = std::move(now);
}

const Json& SimulatedService::Setting(std::string_view key) const {
  return Simulation::Setting(fmt::format("{}.{}", section_, key));
}

std::string SimulatedService::Text(std::string_view key) const { return TextOf(Setting(key)); }

SimulatedService::Outcome SimulatedService::Next(const std::string& key) {
  const Json& outcomes = Setting(key);
  if (!outcomes.is_array() || outcomes.empty()) return Outcome::Unavailable;
  // With ["failure", "success"] the count picks entry 0, then 1, and from then on min(2, 1) = 1,
  // so success repeats. An entry with an unknown name also uses up its turn.
  const Json& name = outcomes[std::min(attempts_[key]++, outcomes.size() - 1)];
  const auto* const known = std::ranges::find(kOutcomeNames, TextOf(name));
  if (known == std::end(kOutcomeNames)) return Outcome::Unavailable;
  return static_cast<Outcome>(known - std::begin(kOutcomeNames));
}

void SimulatedService::Later(std::function<void()> work) const {
  After(NumberOf(Setting("delay")), std::move(work));
}

SimulatedService::Timer SimulatedService::After(double seconds, std::function<void()> work) {
  auto& agenda = Immortal<Agenda>();
  // A negative delay counts as none. At time 10, After(2) twice gives {12, 0} and {12, 1} on a new
  // agenda, and the map sorts the first one first.
  const Timer timer{agenda.now() + std::max(0.0, seconds), agenda.scheduled++};
  agenda.work.emplace(timer, std::move(work));
  WatchAgenda();
  return timer;
}

void SimulatedService::Cancel(const Timer& timer) {
  auto& agenda = Immortal<Agenda>();
  agenda.work.erase(timer);
  agenda.due.erase(timer);
}

std::size_t SimulatedService::Waiting() {
  const auto& agenda = Immortal<Agenda>();
  return agenda.work.size() + agenda.due.size();
}

ServiceError SimulatedService::ErrorOf(Outcome outcome) const {
  if (outcome == Outcome::Unavailable) return {"Unavailable", section_ + " is unavailable"};
  if (outcome == Outcome::Cancel) return {"Cancelled", "the player cancelled"};
  return {"Failed", section_ + " failed"};
}

std::optional<TaskFailure> SimulatedService::FailureOf(Outcome outcome) const {
  // A cancel is no failure, so its result holds neither a failure nor a value.
  if (outcome == Outcome::Cancel) return std::nullopt;
  if (outcome == Outcome::Fault) return TaskFailure{section_ + " broke down", std::nullopt};
  const ServiceError error = ErrorOf(outcome);
  return TaskFailure{error.message, error};
}

void SimulatedService::OnPhoneThread(std::function<void()> task) {
  static PhoneThread thread;
  thread.Post(std::move(task));
}

const Json& Member(const Json& object, const std::string& key) {
  static const Json missing;
  // For a value that is not an object, find gives end() too, so null settings need no check.
  const auto member = object.find(key);
  return member == object.end() ? missing : *member;
}

std::string TextOf(const Json& value) { return value.is_string() ? value.get<std::string>() : ""; }

double NumberOf(const Json& value) { return value.is_number() ? value.get<double>() : 0; }

}  // namespace rivelane
