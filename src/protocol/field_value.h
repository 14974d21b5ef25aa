// Reads a field by its descriptor and hands it to a visitor as the C++ type that it is: bool,
// int32_t (enumerations too), int64_t, uint64_t, std::string or Message. The schema has no others.
#pragma once

#include <string>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "base/errors.h"
#include "protocol/messages_fwd.h"

namespace rivelane::Protobuf {

using google::protobuf::FieldDescriptor;

[[noreturn]] inline void ThrowUnsupported(const FieldDescriptor& field) {
  throw InvalidCastError(field.full_name() + " is of a type that the codec does not know");
}

// The value of a field that is neither a list nor a map.
template <class Visitor>
auto VisitField(const Message& message, const FieldDescriptor& field, Visitor&& visit) {
  const auto& from = *message.GetReflection();
  std::string scratch;
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL: return visit(from.GetBool(message, &field));
    case FieldDescriptor::CPPTYPE_ENUM: return visit(from.GetEnumValue(message, &field));
    case FieldDescriptor::CPPTYPE_INT32: return visit(from.GetInt32(message, &field));
    case FieldDescriptor::CPPTYPE_INT64: return visit(from.GetInt64(message, &field));
    case FieldDescriptor::CPPTYPE_UINT64: return visit(from.GetUInt64(message, &field));
    case FieldDescriptor::CPPTYPE_MESSAGE: return visit(from.GetMessage(message, &field));
    case FieldDescriptor::CPPTYPE_STRING:
      return visit(from.GetStringReference(message, &field, &scratch));
    default: ThrowUnsupported(field);
  }
}

// Element `i` of a list, counted from 0.
template <class Visitor>
auto VisitElement(const Message& message, const FieldDescriptor& field, int i, Visitor&& visit) {
  const auto& from = *message.GetReflection();
  std::string scratch;
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL: return visit(from.GetRepeatedBool(message, &field, i));
    case FieldDescriptor::CPPTYPE_ENUM: return visit(from.GetRepeatedEnumValue(message, &field, i));
    case FieldDescriptor::CPPTYPE_INT32: return visit(from.GetRepeatedInt32(message, &field, i));
    case FieldDescriptor::CPPTYPE_INT64: return visit(from.GetRepeatedInt64(message, &field, i));
    case FieldDescriptor::CPPTYPE_UINT64: return visit(from.GetRepeatedUInt64(message, &field, i));
    case FieldDescriptor::CPPTYPE_MESSAGE:
      return visit(from.GetRepeatedMessage(message, &field, i));
    case FieldDescriptor::CPPTYPE_STRING:
      return visit(from.GetRepeatedStringReference(message, &field, i, &scratch));
    default: ThrowUnsupported(field);
  }
}

}  // namespace rivelane::Protobuf
