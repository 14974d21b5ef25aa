// For a callback that is kept in a field, where it may be missing and anyone may replace it.
#pragma once

#include <functional>

namespace rivelane {

// Calls a copy, so the callback may replace or clear itself while it runs.
template <class... Parameters>
void CallIfSet(const std::function<void(Parameters...)>& callback, const auto&... arguments) {
  if (const auto held = callback) held(arguments...);
}

}  // namespace rivelane
