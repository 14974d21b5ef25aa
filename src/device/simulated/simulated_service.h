// What the simulated services that answer later have in common: a section of the settings that says
// how long they take and how each attempt ends, and a thread from which they answer.
//
// A service's state belongs to the main thread. Only its answers leave it.
#pragma once

#include <compare>
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/json.h"
#include "device/answer.h"

namespace rivelane {

class SimulatedService {
 public:
  enum class Outcome {
    Unavailable,  // The settings do not say.
    Success,
    Failure,
    Cancel,
    Fault,  // The service breaks its own rules, each in its own way.
  };

  // Seconds since some fixed moment. Delays are measured by it.
  static void SetClock(std::function<double()> now);

  explicit SimulatedService(std::string section) : section_(std::move(section)) {}

  // A key of the section; null, or empty, if it is not set.
  const Json& Setting(std::string_view key) const;
  std::string Text(std::string_view key) const;

  // The next of the outcomes that `key` lists. The last one repeats.
  Outcome Next(const std::string& key);

  // Work on the agenda: when it is due, and its place among work due at the same time.
  struct Timer {
    double due = 0;
    std::uint64_t order = 0;
    auto operator<=>(const Timer&) const = default;
  };

  // Runs `work` on the main thread in a later frame: after the section's "delay", or after so many
  // seconds. Work that is due together keeps its order.
  void Later(std::function<void()> work) const;
  static Timer After(double seconds, std::function<void()> work);
  // Takes work off the agenda, with all that it holds. Harmless once it has run.
  static void Cancel(const Timer& timer);

  // How much work waits for its time.
  static std::size_t Waiting();

  // Calls `answer` on the phone's own thread. Answers keep their order.
  template <class Callback, class... Parts>
  static void Send(Callback answer, Parts... parts) {
    OnPhoneThread([=] { answer(parts...); });
  }

  // For any outcome but Success.
  ServiceError ErrorOf(Outcome outcome) const;
  template <class T>
  TaskResult<T> ResultOf(Outcome outcome) const {
    return {.failure = FailureOf(outcome)};
  }

 private:
  static void OnPhoneThread(std::function<void()> task);
  std::optional<TaskFailure> FailureOf(Outcome outcome) const;

  const std::string section_;
  std::map<std::string, std::size_t> attempts_;
};

// For the entries of a setting. What is missing, or of another kind, is null, empty or 0.
const Json& Member(const Json& object, const std::string& key);
std::string TextOf(const Json& value);
double NumberOf(const Json& value);

}  // namespace rivelane
