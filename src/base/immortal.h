// Process-wide state that is never destroyed, so that a worker thread or another static's
// destructor can still use it while the process exits.
#pragma once

namespace rivelane {

// The one T, made on first use. Give each use a type of its own, private to its file.
template <class T>
T& Immortal() {
  static T* const instance = new T();
  return *instance;
}

}  // namespace rivelane
