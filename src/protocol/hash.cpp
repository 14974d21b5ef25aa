// The hash of a message: 1, and by exclusive or the hash of each thing that it holds.
#include <functional>
#include <vector>

#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>
#include <google/protobuf/unknown_field_set.h>

#include "protocol/codec.h"
#include "protocol/field_value.h"

namespace rivelane::Protobuf {
namespace {

using google::protobuf::UnknownField;
using google::protobuf::UnknownFieldSet;

using Hash = std::uint32_t;

// For things whose order matters.
Hash Chain(Hash before, Hash next) { return before * 31 + next; }

Hash HashOf(bool flag) { return flag; }
Hash HashOf(std::int32_t number) { return number; }
// Folds the high half into the low one, so that both count: 0x100000002 gives 3.
Hash HashOf(std::uint64_t number) { return number ^ (number >> 32); }
// Unsigned first, so that the shift brings in zeros and not copies of the sign: -1 gives 0.
Hash HashOf(std::int64_t number) { return HashOf(static_cast<std::uint64_t>(number)); }
// std::hash is only sure to repeat itself within one run, so these hashes must not be stored or
// sent.
Hash HashOf(const std::string& text) { return std::hash<std::string>()(text); }
Hash HashOf(const Message& message) { return GetHashCode(message); }

// A sum, because equality does not mind in what order fields of different numbers arrived.
Hash HashOf(const UnknownFieldSet& fields) {
  Hash hash = 0;
  for (int i = 0; i < fields.field_count(); ++i) {
    const UnknownField& field = fields.field(i);
    Hash value = 0;
    switch (field.type()) {
      case UnknownField::TYPE_VARINT: value = HashOf(field.varint()); break;
      case UnknownField::TYPE_FIXED32: value = field.fixed32(); break;
      case UnknownField::TYPE_FIXED64: value = HashOf(field.fixed64()); break;
      case UnknownField::TYPE_LENGTH_DELIMITED: value = HashOf(field.length_delimited()); break;
      case UnknownField::TYPE_GROUP: value = HashOf(field.group()); break;
    }
    hash += Chain(field.number(), value);
  }
  return hash;
}

Hash HashOfField(const Message& message, const FieldDescriptor& field) {
  const auto hash_of = [](const auto& value) { return HashOf(value); };
  if (!field.is_repeated()) return VisitField(message, field, hash_of);

  const auto& reflection = *message.GetReflection();
  Hash hash = 0;
  for (int i = 0, size = reflection.FieldSize(message, &field); i < size; ++i) {
    if (field.is_map()) {
      const Message& entry = reflection.GetRepeatedMessage(message, &field, i);
      // Entries are summed because a map has no order, while key and value are chained: {1: 2, 3:
      // 4} gives 33 + 97 = 130 whichever entry comes first, and {2: 1} differs from {1: 2}.
      hash += Chain(HashOfField(entry, *field.message_type()->map_key()),
                    HashOfField(entry, *field.message_type()->map_value()));
    } else {
      // Order counts in a list: [1, 2] gives 33 and [2, 1] gives 64.
      hash = Chain(hash, VisitElement(message, field, i, hash_of));
    }
  }
  return hash;
}

}  // namespace

std::int32_t GetHashCode(const Message& message) {
  const auto& reflection = *message.GetReflection();
  std::vector<const FieldDescriptor*> present;
  // Lists only the fields that are set, so a message with none, and no unknown fields, hashes to
  // 1.
  reflection.ListFields(message, &present);

  Hash hash = 1;
  for (const FieldDescriptor* field : present) {
    hash ^= HashOfField(message, *field);
    // The number tells apart members of a choice that hold equal values, and makes a member set to
    // 0 count: number 3 holding 0 gives 1 ^ 0 ^ 3 = 2.
    if (field->containing_oneof()) hash ^= field->number();
  }
  return static_cast<std::int32_t>(hash ^ HashOf(reflection.GetUnknownFields(message)));
}

}  // namespace rivelane::Protobuf
