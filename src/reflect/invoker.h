// Turns a C++ function, method or lambda into an Overload. Only descriptions need this.
#pragma once

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

#include "reflect/value.h"

namespace rivelane::reflect::detail {

// Returns exactly what Unpack does, so a reference stays a reference and the argument Values must
// last for the whole call. Rest takes everything from `index` on and belongs at the end, because
// the overload's parameter list leaves it out and later positions would no longer match.
template <class Parameter>
decltype(auto) Argument(std::span<const Value> arguments, std::size_t index) {
  if constexpr (std::same_as<Parameter, Rest>) {
    return Rest{arguments.subspan(index)};
  } else {
    return Traits<std::remove_cvref_t<Parameter>>::Unpack(arguments[index]);
  }
}

template <class Callable, class Result, class... Parameters>
class Bound final : public Invoker {
 public:
  explicit Bound(Callable callable) : callable_(std::move(callable)) {}

  // Does not check the count: there must be a Value for each parameter except Rest. With one plain
  // parameter before Rest, three arguments leave two for it and one leaves it empty.
  Value Invoke(std::span<const Value> arguments) const override {
    return Spread(arguments, std::index_sequence_for<Parameters...>());
  }

 private:
  template <std::size_t... Index>
  Value Spread([[maybe_unused]] std::span<const Value> arguments,
               std::index_sequence<Index...>) const {
    if constexpr (std::is_void_v<Result>) {
      std::invoke(callable_, Argument<Parameters>(arguments, Index)...);
      // A function without a result gives nil.
      return {};
    } else {
      return Traits<std::remove_cvref_t<Result>>::Pack(
          std::invoke(callable_, Argument<Parameters>(arguments, Index)...));
    }
  }

  Callable callable_;
};

// A null shape stands for Rest.
Overload MakeOverload(const Invoker* invoker, Shape result,
                      std::initializer_list<Shape> parameters);

template <class Parameter>
Shape ParameterShape() {
  if constexpr (std::same_as<Parameter, Rest>) {
    return {};
  } else {
    return ShapeOf<Parameter>();
  }
}

// Result and Parameters come first because callers spell them out, while Callable is deduced. The
// new Bound passes to the Overload that MakeOverload returns.
template <class Result, class... Parameters, class Callable>
Overload BindAs(Callable callable) {
  return MakeOverload(new Bound<Callable, Result, Parameters...>(std::move(callable)),
                      ShapeOf<Result>(), {ParameterShape<Parameters>()...});
}

// `Self` is the class being described: a method may come from a base that has no description.
template <class Self, class Result, class... Parameters>
Overload Bind(Result (*function)(Parameters...)) {
  return BindAs<Result, Parameters...>(function);
}

// Self& becomes the first parameter, so the object travels as arguments[0] and std::invoke applies
// the member pointer to it.
template <class Self, class Result, class Class, class... Parameters>
Overload Bind(Result (Class::*method)(Parameters...)) {
  return BindAs<Result, Self&, Parameters...>(method);
}

template <class Self, class Result, class Class, class... Parameters>
Overload Bind(Result (Class::*method)(Parameters...) const) {
  return BindAs<Result, Self&, Parameters...>(method);
}

// The second argument serves only to deduce the signature from operator(), which has to be const
// because Bound calls it from a const method.
template <class Lambda, class Result, class... Parameters>
Overload BindLambda(Lambda lambda, Result (Lambda::*)(Parameters...) const) {
  return BindAs<Result, Parameters...>(std::move(lambda));
}

// Lambdas without captures become function pointers, so those of one signature share their code.
template <class Self, class Lambda>
  requires std::is_class_v<Lambda>
Overload Bind(Lambda lambda) {
  if constexpr (requires { +lambda; }) {
    return Bind<Self>(+lambda);
  } else {
    return BindLambda(std::move(lambda), &Lambda::operator());
  }
}

}  // namespace rivelane::reflect::detail
