// Objects that the scene owns, and the checked handles by which everyone else holds them.
#pragma once

#include <concepts>
#include <cstddef>
#include <cstdint>

#include "base/shared.h"

namespace rivelane {

// The base of whatever a Ref can refer to. An object is destroyed in two steps: it expires, which
// makes every Ref to it false, and its memory is freed later, between frames.
class Object {
 public:
  using Id = std::int64_t;

  virtual ~Object();

  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  // Never used for another object of this process.
  Id GetInstanceID() const { return id_; }
  bool IsAlive() const { return slot_ != nullptr; }

 protected:
  Object();
  void Expire();

 private:
  template <class T>
  friend class Ref;

  const Id id_;
  // Holds `id_` while the object lives. Slots are reused but never freed, so a Ref can always look.
  Id* slot_;
};

// False once its object is destroyed; using it then throws NullReferenceError. Main thread only.
template <class T>
class Ref {
 public:
  constexpr Ref() = default;
  constexpr Ref(std::nullptr_t) {}
  Ref(T& object) : Ref(&object) {}
  Ref(T* object) : object_(object) {
    if (const Object* base = object) {
      slot_ = base->slot_;
      id_ = base->id_;
    }
  }
  template <class Derived>
    requires std::convertible_to<Derived*, T*>
  Ref(const Ref<Derived>& other) : Ref(other.Get()) {}

  // Null once the object is destroyed.
  T* Get() const { return slot_ && *slot_ == id_ ? object_ : nullptr; }

  explicit operator bool() const { return Get() != nullptr; }
  T& operator*() const { return *operator->(); }
  T* operator->() const {
    if (!*this) ThrowMissing(typeid(T*));
    return object_;
  }

  // Handles of destroyed objects equal each other, and null.
  bool operator==(const Ref& other) const { return Get() == other.Get(); }

 private:
  T* object_ = nullptr;
  const Object::Id* slot_ = nullptr;
  Object::Id id_ = 0;
};

}  // namespace rivelane
