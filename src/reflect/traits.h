// How each C++ type crosses to scripts and templates. Part of value.h; include that.
//
//   bool, integers, enumerations, floats, texts   as the script's own values
//   an Object by reference, Ref<T>                by identity; a Ref takes nil
//   Shared<T>                                     by identity; takes nil
//   std::optional<T>                              T or nil
//   std::function<R(A...)>                        a function or nil
//   const Type&                                   a class table
//   std::tuple<T...>                              several results
//   std::vector, maps, any other class            a boxed copy; as a parameter, `T&` is the box
//
// A Traits<T> gives T's blank Type, Pack, and Unpack, which may assume that Convert has run.
#pragma once

#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <type_traits>

#include "base/bytes.h"
#include "reflect/conversion.h"
#include "reflect/value.h"

namespace rivelane::reflect {

// The one Type of T. Only descriptions write to it.
template <class T>
Type& TypeOf() {
  static Type* const type = KnownAsDescribed(Traits<T>::NewType(), typeid(T*));
  return *type;
}

template <class T>
Shape ShapeOf() {
  using Crossing = Traits<std::remove_cvref_t<T>>;
  return {&TypeOf<typename Crossing::Subject>(), Crossing::kNullable};
}

// The described name of an enumeration's value, or its number.
template <class Enumeration>
std::string NameOf(Enumeration value) {
  return TypeOf<Enumeration>().NameOf(static_cast<std::int64_t>(value));
}

namespace detail {

// `Subject` is the type that a description would be of: Image, for a Ref<Image>.
template <class T, bool Nullable = false, bool Copied = false>
struct Crossing {
  using Subject = T;
  static constexpr bool kNullable = Nullable;
  static constexpr bool kCopied = Copied;
};

// T crosses as the Value's alternative `Stored`.
template <class T, class Stored>
struct Plain : Crossing<T> {
  static Value Pack(T value) {
    return Value(std::in_place_type<Stored>, static_cast<Stored>(value));
  }
  static T Unpack(const Value& value) { return static_cast<T>(value.Raw<Stored>()); }
};

template <class T>
struct Copied : Crossing<T, false, true> {
  static Value Pack(T value) {
    return Value(std::in_place_type<Value::Box>,
                 Value::Box{std::make_shared<T>(std::move(value)), &TypeOf<T>()});
  }
  static T& Unpack(const Value& value) { return *static_cast<T*>(value.Unbox(TypeOf<T>())); }
};

// Throws the OutOfRangeError for writing to a list at `index`.
[[noreturn]] void ThrowBadIndex(std::int64_t index, std::size_t size);

template <class List>
class ListElements final : public Collection {
  using Element = typename List::value_type;

  std::size_t Size(const void* box) const override { return static_cast<const List*>(box)->size(); }
  std::vector<Value> Keys(const void* box) const override {
    std::vector<Value> keys;
    while (keys.size() < Size(box)) {
      keys.emplace_back(std::in_place_type<std::int64_t>, keys.size() + 1);
    }
    return keys;
  }
  Value Get(const void* box, const Value& key) const override {
    const auto& list = *static_cast<const List*>(box);
    const std::int64_t index = key.Raw<std::int64_t>();
    if (index < 1 || index > std::ssize(list)) return nullptr;
    return Traits<Element>::Pack(list[index - 1]);
  }
  void Set(void* box, const Value& key, const Value& value) const override {
    auto& list = *static_cast<List*>(box);
    const std::int64_t index = key.Raw<std::int64_t>();
    if (index < 1 || index > std::ssize(list) + 1) ThrowBadIndex(index, list.size());
    if (index > std::ssize(list)) return list.push_back(Traits<Element>::Unpack(value));
    list[index - 1] = Traits<Element>::Unpack(value);
  }
};

template <class Map>
class MapElements final : public Collection {
  using Key = Traits<typename Map::key_type>;
  using Element = Traits<typename Map::mapped_type>;

  std::size_t Size(const void* box) const override { return static_cast<const Map*>(box)->size(); }
  std::vector<Value> Keys(const void* box) const override {
    std::vector<Value> keys;
    for (const auto& entry : *static_cast<const Map*>(box)) keys.push_back(Key::Pack(entry.first));
    return keys;
  }
  Value Get(const void* box, const Value& key) const override {
    const auto& map = *static_cast<const Map*>(box);
    const auto entry = map.find(Key::Unpack(key));
    return entry == map.end() ? Value() : Element::Pack(entry->second);
  }
  void Set(void* box, const Value& key, const Value& value) const override {
    auto& map = *static_cast<Map*>(box);
    if (value.IsNil()) {
      map.erase(Key::Unpack(key));
    } else {
      map.insert_or_assign(Key::Unpack(key), Element::Unpack(value));
    }
  }
};

template <class Container, class Elements, class... Parts>
struct Contained : Copied<Container> {
  static Type* NewType() {
    auto* type = new Type(Kind::Box, sizeof...(Parts) == 1 ? "list" : "map");
    type->parts = {ShapeOf<Parts>()...};
    type->collection = std::make_unique<Elements>();
    type->create = [] { return Copied<Container>::Pack({}); };
    return type;
  }
};

// A handle to one of the scripts' own functions or tables.
template <class T>
struct Handle : Crossing<T, true> {
  static Value Pack(Shared<T> handle) {
    return handle ? Value(std::in_place_type<Shared<T>>, std::move(handle)) : Value();
  }
  static Shared<T> Unpack(const Value& value) {
    return value.IsNil() ? nullptr : value.Raw<Shared<T>>();
  }
};

}  // namespace detail

template <class T>
struct Traits : detail::Crossing<T, false, true> {
  static_assert(std::is_class_v<T>, "this type cannot cross to scripts");

  static Type* NewType() { return new Type(Kind::Box, typeid(T)); }
  template <class Given>
  static Value Pack(Given&& value) {
    return detail::Copied<T>::Pack(std::forward<Given>(value));
  }
  static T& Unpack(const Value& value) { return *static_cast<T*>(value.Unbox(TypeOf<T>())); }
};

template <>
struct Traits<void> : detail::Crossing<void, true> {
  static Type* NewType() { return new Type(Kind::Nil, "nil"); }
};

template <>
struct Traits<std::nullptr_t> : detail::Crossing<void, true> {
  static Value Pack(std::nullptr_t) { return {}; }
};

template <>
struct Traits<Value> : detail::Crossing<Value, true> {
  static Type* NewType() { return new Type(Kind::Any, "any"); }
  static Value Pack(Value value) { return value; }
  static const Value& Unpack(const Value& value) { return value; }
};

template <>
struct Traits<bool> : detail::Plain<bool, bool> {
  static Type* NewType() { return new Type(Kind::Boolean, "boolean"); }
};

template <std::floating_point T>
struct Traits<T> : detail::Plain<T, double> {
  static Type* NewType() { return new Type(Kind::Number, "number"); }
};

// A 64-bit integer keeps its bits, whatever its sign. An enumeration takes any integer that it can
// hold, named or not.
template <class T>
  requires std::integral<T> || std::is_enum_v<T>
struct Traits<T> : detail::Plain<T, std::int64_t> {
  static Type* NewType() {
    using Integer = typename std::conditional_t<std::is_enum_v<T>, std::underlying_type<T>,
                                                std::type_identity<T>>::type;
    auto* type = new Type(Kind::Integer, "integer");
    if constexpr (sizeof(T) < sizeof(std::int64_t)) {
      type->min = std::numeric_limits<Integer>::min();
      type->max = std::numeric_limits<Integer>::max();
    }
    return type;
  }
};

template <>
struct Traits<std::string> : detail::Crossing<std::string> {
  static Type* NewType() { return new Type(Kind::String, "string"); }
  static Value Pack(std::string_view text) { return Value(std::in_place_type<std::string>, text); }
  static const std::string& Unpack(const Value& value) { return value.Raw<std::string>(); }
};

template <>
struct Traits<std::string_view> : Traits<std::string> {};

template <>
struct Traits<const char*> : Traits<std::string> {};

template <>
struct Traits<Type> : detail::Crossing<Type> {
  static Type* NewType() { return new Type(Kind::Class, "class"); }
  static Value Pack(const Type& type) { return Value(std::in_place_type<const Type*>, &type); }
  static const Type& Unpack(const Value& value) { return *value.Raw<const Type*>(); }
};

template <std::derived_from<Object> T>
struct Traits<T> : detail::Crossing<T> {
  static Type* NewType() { return new Type(Kind::Object, typeid(T)); }
  static Value Pack(const T& object) {
    if (!object.IsAlive()) return {};
    return Value(
        std::in_place_type<Value::ObjectHandle>,
        Value::ObjectHandle{const_cast<T&>(object), &DynamicType(typeid(object), TypeOf<T>())});
  }
  static T& Unpack(const Value& value) {
    return static_cast<T&>(*value.Raw<Value::ObjectHandle>().ref);
  }
};

template <class T>
struct Traits<Ref<T>> : detail::Crossing<T, true> {
  static Value Pack(const Ref<T>& ref) { return ref ? Traits<T>::Pack(*ref) : Value(); }
  static Ref<T> Unpack(const Value& value) {
    return value.IsNil() ? nullptr : static_cast<T*>(value.Raw<Value::ObjectHandle>().ref.Get());
  }
};

template <class T>
struct Traits<Shared<T>> : detail::Crossing<T, true> {
  static Value Pack(const Shared<T>& shared) {
    if (!shared) return {};
    Value::Box box{shared, &TypeOf<T>()};
    if constexpr (std::is_polymorphic_v<T>) {
      T* const object = shared.get();
      if (const Type& actual = DynamicType(typeid(*object), *box.type); &actual != box.type) {
        box = {{shared, dynamic_cast<void*>(object)}, &actual};
      }
    }
    return Value(std::in_place_type<Value::Box>, std::move(box));
  }
  static Shared<T> Unpack(const Value& value) {
    if (value.IsNil()) return nullptr;
    return std::shared_ptr<T>(value.Raw<Value::Box>().pointer,
                              static_cast<T*>(value.Unbox(TypeOf<T>())));
  }
};

template <class T>
struct Traits<std::shared_ptr<T>>;  // Use Shared<T>, which survives being given nil.

template <>
struct Traits<Function> {
  static Type* NewType() { return new Type(Kind::Function, "function"); }
};

template <>
struct Traits<Shared<Function>> : detail::Handle<Function> {};

template <>
struct Traits<Table> {
  static Type* NewType() { return new Type(Kind::Table, "table"); }
};

template <>
struct Traits<Shared<Table>> : detail::Handle<Table> {};

template <class T>
struct Traits<std::optional<T>>
    : detail::Crossing<typename Traits<T>::Subject, true, Traits<T>::kCopied> {
  static Value Pack(const std::optional<T>& value) {
    return value ? Traits<T>::Pack(*value) : Value();
  }
  static std::optional<T> Unpack(const Value& value) {
    if (value.IsNil()) return std::nullopt;
    return Traits<T>::Unpack(value);
  }
};

template <class T>
struct Traits<std::vector<T>>
    : detail::Contained<std::vector<T>, detail::ListElements<std::vector<T>>, T> {};

template <class K, class V, class Order>
struct Traits<std::map<K, V, Order>>
    : detail::Contained<std::map<K, V, Order>, detail::MapElements<std::map<K, V, Order>>, K, V> {};

// Views and fixed arrays leave as lists. A view that comes in is good for the length of the call.
template <class T>
struct Traits<std::span<const T>> : Traits<std::vector<T>> {
  static Value Pack(std::span<const T> view) {
    return Value(std::vector(view.begin(), view.end()));
  }
};

template <class T, std::size_t Size>
struct Traits<std::array<T, Size>> : detail::Crossing<std::vector<T>, false, true> {
  static Value Pack(const std::array<T, Size>& array) { return Value(std::span<const T>(array)); }
};

template <class... Parts>
struct Traits<std::tuple<Parts...>> : detail::Crossing<std::tuple<Parts...>, false, true> {
  static Type* NewType() {
    auto* type = new Type(Kind::Any, "results");
    type->parts = {ShapeOf<Parts>()...};
    return type;
  }
  static Value Pack(const std::tuple<Parts...>& results) {
    return std::apply([](const Parts&... parts) { return Value(Results{{Value(parts)...}}); },
                      results);
  }
};

// A boolean result is read by the scripts' rule of truth. Any other is converted, and a script
// that fails gives nil, so ask for an optional or a Value where that must not throw.
template <class Result, class... Parameters>
struct Traits<std::function<Result(Parameters...)>>
    : detail::Crossing<std::function<Result(Parameters...)>, true> {
  using Callback = std::function<Result(Parameters...)>;

  struct FromScript {
    Result operator()(Parameters... arguments) const {
      // The call may replace the callback that holds this very function.
      const Value result = Value(function).Call(std::forward<Parameters>(arguments)...);
      if constexpr (std::same_as<Result, bool>) {
        return result.IsTrue();
      } else if constexpr (!std::is_void_v<Result>) {
        return result.As<Result>();
      }
    }
    Value function;
  };

  static Type* NewType() {
    auto* type = new Type(Kind::Function, "function");
    type->parts = {ShapeOf<Result>(), ShapeOf<Parameters>()...};
    return type;
  }
  // Scripts get back the function that they gave. One of the host's own reads as nil.
  static Value Pack(const Callback& callback) {
    const auto* given = callback.template target<FromScript>();
    return given ? given->function : Value();
  }
  static Callback Unpack(const Value& value) {
    return value.IsNil() ? Callback() : Callback(FromScript{value});
  }
};

// Whether it is a script's function whose interpreter has closed, so that calling it does nothing.
template <class Result, class... Parameters>
bool HasStopped(const std::function<Result(Parameters...)>& callback) {
  using FromScript = typename Traits<std::function<Result(Parameters...)>>::FromScript;
  const auto* given = callback.template target<FromScript>();
  return given && given->function.GetKind() == Kind::Function &&
         !given->function.template Raw<Shared<Function>>()->CanRun();
}

template <class T>
bool Value::Is() const {
  return !IsNil() && IsReady(*this, {ShapeOf<T>().type});
}

template <class T>
T Value::As() const {
  static_assert(!std::is_reference_v<T> && !std::same_as<T, std::string_view>,
                "the converted value would be gone before it is used");
  return Traits<T>::Unpack(Convert(*this, ShapeOf<T>(), {"the value"}));
}

}  // namespace rivelane::reflect
