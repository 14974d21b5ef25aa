// Shared ownership of whatever is not a scene object: assets, routines, tweens, requests.
#pragma once

#include <memory>
#include <typeinfo>
#include <utility>

namespace rivelane {

// Throws the NullReferenceError for using a `type` that is not there.
[[noreturn]] void ThrowMissing(const std::type_info& type);

// A std::shared_ptr that throws NullReferenceError where that one would crash. A script may pass
// nil for any of them, so this is the only shared pointer that crosses to the scripts.
template <class T>
class Shared : public std::shared_ptr<T> {
 public:
  using std::shared_ptr<T>::shared_ptr;
  Shared(std::shared_ptr<T> pointer) : std::shared_ptr<T>(std::move(pointer)) {}

  T& operator*() const { return *operator->(); }
  T* operator->() const {
    // The pointer's type, unlike T's own, is known where T is only declared.
    if (!*this) ThrowMissing(typeid(T*));
    return this->get();
  }
};

template <class T, class... Arguments>
Shared<T> MakeShared(Arguments&&... arguments) {
  return std::make_shared<T>(std::forward<Arguments>(arguments)...);
}

}  // namespace rivelane
