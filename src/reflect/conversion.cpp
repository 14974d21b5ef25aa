/*
 * Decides whether a value suits a shape, and turns it into one that does. FitOf gives a rough
 * answer from kinds and classes, IsReady tells whether the value can stay as it is, and Convert
 * asks both before it changes anything. Lists, maps and records are rebuilt entry by entry:
 * Rebuild calls Convert for what they hold, which may lead to Rebuild again, and a chain of Places
 * on the stack records the way down.
 */
#include "reflect/conversion.h"

#include <cmath>

#include <fmt/format.h>

#include "base/bytes.h"
#include "base/errors.h"
#include "base/strings.h"
#include "reflect/access.h"
#include "reflect/value.h"

namespace rivelane::reflect {
namespace {

// Deeper than any record of ours goes, unless its table contains itself.
constexpr int kMaxNesting = 32;

// Capital U is left out, so "integer" gets "an" but a class named "Unit" gets "a".
std::string WithArticle(std::string_view noun) {
  return fmt::format("{} {}", Contains("aeiouAEIO", noun.substr(0, 1)) ? "an" : "a", noun);
}

bool IsDestroyed(const Value& value) {
  return value.GetKind() == Kind::Object && !value.Raw<Value::ObjectHandle>().ref;
}

// The integer that a value stands for, whatever its kind.
std::optional<std::int64_t> IntegerIn(const Value& value) {
  switch (value.GetKind()) {
    case Kind::Integer: return value.Raw<std::int64_t>();
    case Kind::Number: {
      const double number = value.Raw<double>();
      // NaN differs from its own trunc and infinity fails the range, so neither reaches the cast,
      // which is undefined for them. The upper bound is exclusive because the largest int64 is
      // 2^63 - 1, while -2^63 itself fits. So 3.0 gives 3 and 2.5 gives nothing.
      if (number != std::trunc(number) || number < -0x1p63 || number >= 0x1p63) break;
      return static_cast<std::int64_t>(number);
    }
    case Kind::Box: {
      const auto& [pointer, type] = value.Raw<Value::Box>();
      if (type->as_integer) return type->as_integer(pointer.get());
      break;
    }
    default: break;
  }
  return std::nullopt;
}

// Asks for a ready value, not for one that could be converted, so one conversion does not set off
// another.
const Overload* FindConversion(const Value& value, const Type& type) {
  for (const Overload& conversion : type.conversions) {
    if (IsReady(value, conversion.parameters[0])) return &conversion;
  }
  return nullptr;
}

// Whether a record, list or map of `type` can be built from the entries of `value`.
bool CanRebuild(const Value& value, const Type& type) {
  if (value.GetKind() == Kind::Table) return type.is_record || type.collection;
  const Type* given = value.GetType();
  // Lets a list of integers become a list of numbers, for example.
  return given && ((given->IsList() && type.IsList()) || (given->IsMap() && type.IsMap()));
}

// A record's table names its fields, or lists them in order.
const Member& FieldOf(const Type& type, const Value& key, const Place& place) {
  const std::vector<const Member*> fields = type.StoredFields();
  for (std::int64_t position = 1; const Member* field : fields) {
    // The position advances only for a key that is not a string. Key 2 is compared with 1 at the
    // first field and with 2 at the second, which it picks; a key with no integer in it equals no
    // position.
    if (key.Is<std::string>() ? key.Raw<std::string>() == field->name
                              : IntegerIn(key) == position++) {
      return *field;
    }
  }
  throw InvalidCastError(
      fmt::format("{} has a field {}, which {} lacks", place.ToString(), ToText(key), type.name));
}

Value Rebuild(const Value& source, const Type& type, const Place& place) {
  int nesting = 0;
  // Each level of nesting adds a Place, so the length of the chain is the depth. Without the
  // limit, a table that holds itself would recurse until the stack ran out.
  for (const Place* outer = &place; outer; outer = outer->within) ++nesting;
  if (nesting > kMaxNesting) throw InvalidCastError("a table contains itself");

  Value built = type.create();
  if (type.IsList()) {
    const auto length = static_cast<std::int64_t>(Length(source));
    for (std::int64_t index = 1; index <= length; ++index) {
      const Place inner{"element", index, &place};
      // Converting with `inner` before the call lets a failure name the element, as in "element 3
      // of argument 1"; SetElement then finds the value ready.
      SetElement(built, index, Convert(GetElement(source, index), type.parts[0], inner));
    }
    return built;
  }
  for (const auto& [key, value] : Entries(source)) {
    if (type.IsMap()) {
      SetElement(built, Convert(key, type.parts[0], {"a key", 0, &place}),
                 Convert(value, type.parts[1], {"a value", 0, &place}));
    } else {
      // Only fields that the table mentions are set; the others keep what create() gave them.
      const Member& field = FieldOf(type, key, place);
      Set(field, built, Convert(value, field.GetShape(), {field.name, 0, &place}));
    }
  }
  return built;
}

}  // namespace

std::string Place::ToString() const {
  std::string text = number ? fmt::format("{} {}", name, number) : std::string(name);
  return within ? fmt::format("{} of {}", text, within->ToString()) : text;
}

Fit FitOf(const Value& value, Shape shape) {
  const Type& type = *shape.type;
  const Kind kind = value.GetKind();
  const auto converted_if = [](bool possible) { return possible ? Fit::Converted : Fit::None; };

  // Tested before nil, so nil too is only Converted here and an overload with a nullable parameter
  // of a definite type outranks this one.
  if (type.kind == Kind::Any) return Fit::Converted;
  if (kind == Kind::Nil) return shape.nullable ? Fit::Close : Fit::None;
  // Neither range nor destruction counts here: 300 is Exact for an integer type whose max is 255,
  // and it is left to Convert to report it as out of range.
  if (kind == type.kind && (!value.GetType() || value.GetType()->IsA(type))) return Fit::Exact;
  switch (type.kind) {
    case Kind::Integer: return converted_if(IntegerIn(value).has_value());
    case Kind::Number: return kind == Kind::Integer ? Fit::Close : Fit::None;
    case Kind::String: return converted_if(value.Is<Bytes>());
    default:
      return converted_if((kind == Kind::String && &type == &TypeOf<Bytes>()) ||
                          FindConversion(value, type) || CanRebuild(value, type));
  }
}

bool IsReady(const Value& value, Shape shape) {
  const Type& type = *shape.type;
  const Kind kind = value.GetKind();
  if (kind != type.kind) return type.kind == Kind::Any || (kind == Kind::Nil && shape.nullable);
  switch (kind) {
    case Kind::Integer: {
      const std::int64_t integer = value.Raw<std::int64_t>();
      return integer >= type.min && integer <= type.max;
    }
    case Kind::Object: {
      const auto& object = value.Raw<Value::ObjectHandle>();
      return object.type->IsA(type) && (object.ref || shape.destroyed);
    }
    case Kind::Box: return value.Raw<Value::Box>().type->IsA(type);
    default: return true;
  }
}

// The order matters. A ready value returns unchanged and an impossible one throws, so the cases of
// the switch can rely on FitOf: IntegerIn has a result, and what becomes a number is an integer.
Value Convert(const Value& value, Shape shape, const Place& place) {
  const Type& type = *shape.type;
  if (IsReady(value, shape)) return value;
  if (FitOf(value, shape) == Fit::None) {
    throw InvalidCastError(
        fmt::format("{} is {}, expected {}", place.ToString(), Phrase(value), Phrase(type)));
  }
  // FitOf accepts a destroyed object by its class alone, so it has to be caught before the default
  // case tries to rebuild it.
  if (IsDestroyed(value)) {
    throw NullReferenceError(fmt::format("{} is {}", place.ToString(), Phrase(value)));
  }

  switch (type.kind) {
    case Kind::Integer: {
      const std::int64_t integer = *IntegerIn(value);
      if (integer >= type.min && integer <= type.max) return integer;
      throw OutOfRangeError(fmt::format("{} is {}, expected {} to {}", place.ToString(), integer,
                                        type.min, type.max));
    }
    case Kind::Number: return static_cast<double>(value.Raw<std::int64_t>());
    case Kind::String: return AsText(Traits<Bytes>::Unpack(value));
    default:
      if (const Overload* conversion = FindConversion(value, type)) {
        return conversion->invoker->Invoke({&value, 1});
      }
      // FitOf lets a string without a conversion get this far only when the type is Bytes.
      if (value.GetKind() == Kind::String) return Value(ToBytes(value.Raw<std::string>()));
      return Rebuild(value, type, place);
  }
}

std::string Phrase(const Value& value) {
  // In the order of Kind.
  constexpr std::string_view kNouns[] = {"nil",    "boolean", "integer",  "number", "string",
                                         "object", "box",     "function", "table",  "class"};
  if (value.IsNil()) return "nil";
  if (IsDestroyed(value)) return "a destroyed " + value.GetType()->name;
  if (const Type* type = value.GetType()) return Phrase(*type);
  return WithArticle(kNouns[static_cast<int>(value.GetKind())]);
}

std::string Phrase(const Type& type) {
  if (&type == &TypeOf<Bytes>()) return "bytes";
  return type.collection ? (type.IsList() ? "a list" : "a map") : WithArticle(type.name);
}

}  // namespace rivelane::reflect
