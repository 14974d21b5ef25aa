// How the phone's services answer. They are called on the main thread. An answer comes later, never
// from inside the call, and may come on any thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

namespace rivelane {

template <class... Parts>
using Answer = std::function<void(Parts...)>;

struct ServiceError {
  std::string status;  // The service's own name for the kind of error.
  std::string message;
};

struct TaskFailure {
  std::string text;
  std::optional<ServiceError> cause;  // None if the service itself does not know.
};

// How a task ended. One with neither a value nor a failure was cancelled.
template <class T>
struct TaskResult {
  std::optional<T> value = std::nullopt;
  std::optional<TaskFailure> failure = std::nullopt;
};

}  // namespace rivelane
