/*
 * Finds, writes, merges, compares and unwraps messages through their descriptors and reflection,
 * without naming a field. Mismatched types are caught here before the library sees them. The
 * prototypes and members handed out stay the property of the library or the envelope.
 */
#include "protocol/codec.h"

#include <memory>

#include <fmt/format.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/io/zero_copy_stream_impl_lite.h>
#include <google/protobuf/util/message_differencer.h>

#include "base/errors.h"
#include "protocol/messages.h"

namespace rivelane::Protobuf {

namespace library = google::protobuf;

const Message& Prototype(std::string_view name) {
  // "LoginRes" is looked up as "protobuf.LoginRes", the package being taken from the file that
  // declares ServerRes.
  const library::FileDescriptor& file = *ServerRes::descriptor()->file();
  const Descriptor* type =
      file.pool()->FindMessageTypeByName(fmt::format("{}.{}", file.package(), name));
  // The entries of a map are nested types, and no messages in their own right.
  if (!type || type->containing_type()) {
    throw KeyNotFoundError(fmt::format("the protocol has no message \"{:.64}\"", name));
  }
  return *library::MessageFactory::generated_factory()->GetPrototype(type);
}

Bytes Encode(const Message& message) {
  // ByteSizeLong also caches the sizes that GetCachedSize and SerializeWithCachedSizes read, so it
  // must run first, and the message must not change before the writing ends.
  Bytes bytes(message.ByteSizeLong());
  if (bytes.empty()) return bytes;
  library::io::ArrayOutputStream array(bytes.data(), message.GetCachedSize());
  library::io::CodedOutputStream output(&array);
  output.SetSerializationDeterministic(true);
  message.SerializeWithCachedSizes(&output);
  output.Trim();
  return bytes;
}

void MergeFrom(Message& target, const Message& source) {
  if (target.GetDescriptor() != source.GetDescriptor()) {
    throw ArgumentError(fmt::format("cannot merge a {} into a {}", source.GetDescriptor()->name(),
                                    target.GetDescriptor()->name()));
  }
  if (&target != &source) return target.MergeFrom(source);

  // The library does not allow a message to be merged into itself. With the copy, a list [1, 2]
  // becomes [1, 2, 1, 2].
  const std::unique_ptr<Message> copy(source.New());
  copy->CopyFrom(source);
  target.MergeFrom(*copy);
}

bool Equals(const Message& a, const Message& b) {
  return a.GetDescriptor() == b.GetDescriptor() && library::util::MessageDifferencer::Equals(a, b);
}

// Looks only at the type's first choice. The pointer leads into `envelope` and lasts no longer
// than that member does.
const Message* CurrentMember(const Message& envelope) {
  const Descriptor& type = *envelope.GetDescriptor();
  if (type.oneof_decl_count() == 0) return nullptr;
  const library::Reflection& reflection = *envelope.GetReflection();
  const auto* field = reflection.GetOneofFieldDescriptor(envelope, type.oneof_decl(0));
  return field && field->message_type() ? &reflection.GetMessage(envelope, field) : nullptr;
}

}  // namespace rivelane::Protobuf
