// The one set of rules by which a value becomes a parameter, a field or an element.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "reflect/type.h"

namespace rivelane::reflect {

// How well a value suits a shape; the best sum chooses among overloads.
enum class Fit { None, Converted, Close, Exact };

// Where a value stands, for messages: "element 3 of argument 1". Built on the stack as a
// conversion descends, and turned into text only if it fails.
struct Place {
  std::string ToString() const;

  std::string_view name;
  std::int64_t number = 0;  // Left out if 0.
  const Place* within = nullptr;
};

// Looks only at the value's kind and class, not inside a table.
Fit FitOf(const Value& value, Shape shape);

// Whether the value is of the shape as it stands, so that Convert would not change it.
bool IsReady(const Value& value, Shape shape);

// Throws InvalidCastError ("argument 1 is a string, expected an integer"), OutOfRangeError for an
// integer that does not fit, and NullReferenceError for a destroyed object where one is needed.
Value Convert(const Value& value, Shape shape, const Place& place);

// For messages: "a string", "an Engine.Image", "nil".
std::string Phrase(const Value& value);
std::string Phrase(const Type& type);

}  // namespace rivelane::reflect
