// A value of any kind that scripts, templates and the host can hand each other.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "base/shared.h"
#include "reflect/ref.h"
#include "reflect/type.h"

namespace rivelane::reflect {

// How the C++ type T crosses; see traits.h.
template <class T>
struct Traits;

// A script's function. Once its interpreter closes it does nothing and gives nil.
class Function {
 public:
  virtual ~Function() = default;

  // No result gives nil, and several give a list of them. A script's error is reported to the
  // scripts' own log and gives nil; it is not thrown.
  virtual Value Call(std::span<const Value> arguments) const = 0;

  // False once calling it can do nothing, as for a script's function whose interpreter has closed.
  virtual bool CanRun() const { return true; }
};

// A script's table. Once its interpreter closes it reads as empty.
class Table {
 public:
  using Entry = std::pair<Value, Value>;

  virtual ~Table() = default;

  // These four ignore the metatable.
  virtual Value RawGet(const Value& key) const = 0;
  virtual std::size_t Length() const = 0;
  virtual std::vector<Value> Keys() const = 0;
  virtual std::vector<Entry> Entries() const = 0;

  // Follows a dotted path as a script would, metatables included. Nil if it leads nowhere.
  virtual Value Get(std::string_view path) const = 0;
};

class Value {
 public:
  struct ObjectHandle {
    Ref<Object> ref;
    const Type* type;  // Kept, so that a destroyed object can still say what it was.
  };
  struct Box {
    std::shared_ptr<void> pointer;
    const Type* type;
  };
  // In the order of Kind.
  using Storage = std::variant<std::monostate, bool, std::int64_t, double, std::string,
                               ObjectHandle, Box, Shared<Function>, Shared<Table>, const Type*>;

  Value() = default;
  Value(std::nullptr_t) {}

  // Only what would be boxed as a copy must be converted explicitly.
  template <class T>
    requires(!std::same_as<std::remove_cvref_t<T>, Value>)
  // NOLINTNEXTLINE(bugprone-forwarding-reference-overload): the check cannot read the constraint.
  explicit(Traits<std::decay_t<T>>::kCopied) Value(T&& value)
      : Value(Traits<std::decay_t<T>>::Pack(std::forward<T>(value))) {}

  template <class Alternative, class... Arguments>
  explicit Value(std::in_place_type_t<Alternative> tag, Arguments&&... arguments)
      : storage_(tag, std::forward<Arguments>(arguments)...) {}

  // Out of line, to keep the variant's machinery out of every caller.
  Value(const Value&);
  Value(Value&&) noexcept;
  Value& operator=(const Value&);
  Value& operator=(Value&&) noexcept;
  ~Value();

  Kind GetKind() const { return static_cast<Kind>(storage_.index()); }
  bool IsNil() const { return GetKind() == Kind::Nil; }
  // As scripts judge it: only nil and false are false.
  bool IsTrue() const { return GetKind() == Kind::Boolean ? Raw<bool>() : !IsNil(); }

  // The class of an object or a box; null for any other kind.
  const Type* GetType() const {
    if (const auto* object = std::get_if<ObjectHandle>(&storage_)) return object->type;
    const auto* box = std::get_if<Box>(&storage_);
    return box ? box->type : nullptr;
  }

  // Whether it is a T as it stands, with no conversion.
  template <class T>
  bool Is() const;

  // Converts as a script's argument would be. Throws InvalidCastError.
  template <class T>
  T As() const;

  // The stored alternative, for a caller that has looked at the kind.
  template <class Alternative>
  const Alternative& Raw() const {
    return std::get<Alternative>(storage_);
  }

  // The part of a box that is a `type`, which its class must be or derive from.
  void* Unbox(const Type& type) const;

  // Calls a function; see Function::Call.
  template <class... Arguments>
  Value Call(Arguments&&... arguments) const {
    const std::array<Value, sizeof...(Arguments)> values{
        Value(std::forward<Arguments>(arguments))...};
    return As<Shared<Function>>()->Call(values);
  }

 private:
  Storage storage_;
};

// As a last parameter: all the remaining arguments.
struct Rest : std::span<const Value> {};

// What a function that returns a std::tuple gives; scripts receive them as separate results.
struct Results {
  std::vector<Value> values;
};

}  // namespace rivelane::reflect

namespace rivelane {
using reflect::Value;
}  // namespace rivelane

#include "reflect/traits.h"  // IWYU pragma: export
