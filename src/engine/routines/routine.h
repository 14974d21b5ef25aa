// Routines: work that goes on over several frames, written as C++ coroutines.
//
//   Routine Blink(Ref<GameObject> lamp) {
//     co_yield WaitForSeconds(0.5F);  // or kNextFrame, another routine, or any wait below
//     lamp->SetActive(false);
//   }
//
// A routine does nothing until it is started on a behaviour or yielded by another. One that is a
// method of a component ends quietly when the component is destroyed, wherever it runs.
//
// g++ 12 frees some co_yield operands twice. Yield only a name, or a plain call whose arguments are
// names or scalars: no braces, no lambda, no `?:`.
#pragma once

#include <coroutine>
#include <cstddef>
#include <exception>
#include <optional>
#include <type_traits>

#include "reflect/value.h"

namespace rivelane {

inline constexpr std::nullptr_t kNextFrame = nullptr;

// Of game time, so it stands still at a time scale of 0.
struct WaitForSeconds {
  explicit WaitForSeconds(float seconds) : seconds(seconds) {}
  float seconds;
};

struct WaitForSecondsRealtime {
  explicit WaitForSecondsRealtime(float seconds) : seconds(seconds) {}
  float seconds;
};

// Until this frame has been drawn.
struct WaitForEndOfFrame {
  explicit WaitForEndOfFrame() = default;
};

// Anything that advances step by step and can therefore be waited on: a routine, a load, a request.
class Enumerator {
 public:
  virtual ~Enumerator() = default;

  // Takes a step; false once there are no more.
  virtual bool MoveNext() = 0;
  // What the last step yielded.
  virtual Value Current() const { return {}; }
  // Whoever ran it has given up, and asks for no more steps.
  virtual void Dispose() {}
};

class [[nodiscard]] Routine : public Shared<Enumerator> {
 public:
  using Shared::Shared;
  Routine(Shared<Enumerator> enumerator) : Shared(std::move(enumerator)) {}

  class Promise;
};

class Routine::Promise {
 public:
  Promise() = default;

  // The compiler offers a promise the coroutine's arguments, a method's object first. For that one,
  // g++ 12 deduces First as a reference, and accepts no other spelling of this signature.
  template <class First, class... Others>
    requires std::derived_from<std::remove_cvref_t<First>, Object>
  explicit Promise(First& owner, const Others&...)
      : owner_(const_cast<Object&>(static_cast<const Object&>(owner))) {}

  Routine get_return_object();
  std::suspend_always initial_suspend() { return {}; }
  std::suspend_always final_suspend() noexcept { return {}; }
  void return_void() {}
  void unhandled_exception() { failure_ = std::current_exception(); }

  template <class Item>
  std::suspend_always yield_value(Item&& item) {
    current_ = Value(std::forward<Item>(item));
    return {};
  }

 private:
  class Frame;

  std::optional<Ref<Object>> owner_;
  Value current_;
  std::exception_ptr failure_;
};

template <>
struct reflect::Traits<Routine> : Traits<Shared<Enumerator>> {};

namespace detail {

template <class Parameter>
constexpr bool kOutlivesTheCall =
    !std::is_reference_v<Parameter> && !std::is_pointer_v<Parameter> &&
    !std::same_as<Parameter, std::string_view>;

template <class First = int, class... Others>
constexpr bool kSafeRoutineParameters =
    (kOutlivesTheCall<First> || std::derived_from<std::remove_cvref_t<First>, Object> ||
     // NOLINTNEXTLINE(misc-redundant-expression): two parameters may be of one type.
     std::is_empty_v<std::remove_cvref_t<First>>)&&(kOutlivesTheCall<Others> && ...);

}  // namespace detail
}  // namespace rivelane

template <class... Parameters>
struct std::coroutine_traits<rivelane::Routine, Parameters...> {
  static_assert(rivelane::detail::kSafeRoutineParameters<Parameters...>,
                "A routine runs after its call has returned: take arguments by value, and make it "
                "a method only of a component.");
  using promise_type = rivelane::Routine::Promise;
};
