#include "reflect/value.h"

namespace rivelane::reflect {

Value::Value(const Value&) = default;
Value::Value(Value&&) noexcept = default;
Value& Value::operator=(const Value&) = default;
Value& Value::operator=(Value&&) noexcept = default;
Value::~Value() = default;

void* Value::Unbox(const Type& type) const {
  const Box& box = Raw<Box>();
  void* pointer = box.pointer.get();
  for (const Type* step = box.type; step != &type; step = step->base) {
    pointer = step->to_base(pointer);
  }
  return pointer;
}

}  // namespace rivelane::reflect
