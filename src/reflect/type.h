// What is known at run time about a C++ type: how its values cross to scripts and templates, and
// the members that its description gives it. The binding, template loading, cloning and the script
// reference are all read from this.
#pragma once

#include <cstdint>
#include <limits>
#include <list>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "reflect/ref.h"

namespace rivelane::reflect {

struct Type;
class Value;

enum class Kind {
  Nil,
  Boolean,
  Integer,  // Enumerations too.
  Number,
  String,
  Object,  // A scene object or component, held by Ref.
  Box,     // Any other host class, held by shared ownership; a plain value is boxed as a copy.
  Function,
  Table,  // A script's table.
  Class,  // A class table, standing for its type.
  Any,    // Only a type has this kind, never a value.
};

// What a parameter, a result or a field takes.
struct Shape {
  const Type* type = nullptr;
  bool nullable = false;
  bool destroyed = false;  // Whether it takes a destroyed object, which then reads as nil.
};

// Runs one C++ function on arguments that have already been converted to its parameters' types.
class Invoker {
 public:
  virtual ~Invoker() = default;
  virtual Value Invoke(std::span<const Value> arguments) const = 0;
};

// A parameter's name, for the script reference. One that is a function names that function's own.
struct ParameterName {
  std::string name;
  std::vector<ParameterName> parameters;
};

struct Overload {
  std::vector<Shape> parameters;  // Those of an instance member start with the object.
  bool variadic = false;          // Whether any number of arguments may follow them.
  Shape result;
  std::unique_ptr<const Invoker> invoker;
  std::vector<ParameterName> names;  // Without the object's; empty until a description gives them.
};

enum class Scope { Instance, Static };

// A method, which has overloads, or a property, which has a getter, a setter or both.
struct Member {
  bool IsMethod() const { return !overloads.empty(); }
  // Of a property.
  Shape GetShape() const { return setter ? setter->parameters.back() : getter->result; }

  std::string name;
  Scope scope = Scope::Instance;
  bool for_scripts = true;
  bool stored = false;  // Templates set it and clones copy it.
  std::vector<Overload> overloads;
  std::optional<Overload> getter;
  std::optional<Overload> setter;
  std::vector<ParameterName> names;  // Of a property that holds a function: that function's.
  std::string note;                  // For the reference; empty for most.
};

// The elements of a boxed list or map. Keys and values have been converted to their types.
class Collection {
 public:
  virtual ~Collection() = default;
  virtual std::size_t Size(const void* box) const = 0;
  // Lists count from 1.
  virtual std::vector<Value> Keys(const void* box) const = 0;
  // Nil for a key that is not there.
  virtual Value Get(const void* box, const Value& key) const = 0;
  // One past its end makes a list longer; nil takes a key out of a map.
  virtual void Set(void* box, const Value& key, const Value& value) const = 0;
};

struct Type {
  struct Enumerator {
    std::string name;
    std::int64_t value;
  };

  Type(Kind kind, std::string name) : kind(kind), name(std::move(name)) {}
  // Until it is described, a class goes by its C++ name.
  Type(Kind kind, const std::type_info& info);

  bool IsA(const Type& ancestor) const {
    const Type* type = this;
    while (type && type != &ancestor) type = type->base;
    return type != nullptr;
  }
  bool IsList() const { return collection && parts.size() == 1; }
  bool IsMap() const { return collection && parts.size() == 2; }

  // The nearest member of that name, here or in a base class; null if there is none.
  const Member* FindMember(std::string_view member_name, Scope scope = Scope::Instance) const;
  // Base classes first, each in the order of its description.
  std::vector<const Member*> StoredFields() const;

  // A value with no name is given as its number.
  std::string NameOf(std::int64_t value) const;
  std::optional<std::int64_t> ValueOf(std::string_view enumerator) const;

  Kind kind;
  std::string name;  // The registration name.

  const Type* base = nullptr;
  void* (*to_base)(void*) = nullptr;
  std::list<Member> members;
  std::vector<Overload> constructors;
  std::vector<Overload> conversions;  // From the one parameter of each, wherever this is expected.

  Value (*create)() = nullptr;                        // A default value, boxed.
  std::unique_ptr<Object> (*spawn)() = nullptr;       // A default object, for the scene to own.
  bool is_record = false;                             // A table of its fields can stand for it.
  std::int64_t (*as_integer)(const void*) = nullptr;  // Set for a box that counts as an integer.
  // Set for a box that holds much memory of its own, such as a picture's pixels: bytes that the
  // scripts' collector should count, since it sees only the box.
  std::size_t (*held_bytes)(const void*) = nullptr;

  std::int64_t min = std::numeric_limits<std::int64_t>::min();
  std::int64_t max = std::numeric_limits<std::int64_t>::max();
  std::vector<Enumerator> enumerators;

  // A list's element; a map's key and value; a callback's result and parameters; the results of a
  // function that has several.
  std::vector<Shape> parts;
  std::unique_ptr<const Collection> collection;
};

// Has messages that name a null `pointer` of the type name it by its name for scripts: "the list is
// missing", not the C++ name. Gives `type`.
Type* KnownAsDescribed(Type* type, const std::type_info& pointer);

// The described class of a polymorphic object, if it is a `declared`; else `declared` itself.
const Type& DynamicType(const std::type_info& actual, const Type& declared);

}  // namespace rivelane::reflect
