// What every message of the game protocol can do beyond its generated accessors. Use these in
// place of the library's own, which abort, or report success, on input that a peer can choose.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "base/bytes.h"
#include "protocol/messages_fwd.h"

namespace rivelane::Protobuf {

// The empty message that the schema calls `name`, as in "LoginRes"; its New() makes one to fill.
// Throws KeyNotFoundError.
const Message& Prototype(std::string_view name);

// Maps are written in the order of their keys, so the bytes do not vary from run to run.
Bytes Encode(const Message& message);

// Reads `bytes` on top of what `target` holds. Broken input throws a FormatError that names the
// field. The fields before that one stay, and a broken member of a choice never unseats the
// current one.
void MergeFrom(Message& target, ByteView bytes);

// `source` may be `target` itself. Throws ArgumentError if it is of another type.
void MergeFrom(Message& target, const Message& source);

// Replaces what `target` holds. Broken input throws as in MergeFrom, and leaves it empty.
void ParseInto(Message& target, ByteView bytes);

template <class M>
M Parse(ByteView bytes) {
  M message;
  ParseInto(message, bytes);
  return message;
}

// Unknown fields count, the order of a map does not, and messages of two types are never equal.
bool Equals(const Message& a, const Message& b);

// The same for messages that are equal.
std::int32_t GetHashCode(const Message& message);

// Messages have no text form, because they carry access tokens and receipts and a text ends up in
// a log. For the same reason, never call the library's DebugString.
inline std::string ToString(const Message&) { return {}; }

// The message that an envelope's choice holds; null if it holds a text or nothing.
const Message* CurrentMember(const Message& envelope);

// The member of type M, or null unless it is the current one. The generated getter gives an empty
// message then, which reads like an answer of "no" and 0 chips.
template <class M>
const M* Member(const Message& envelope) {
  return dynamic_cast<const M*>(CurrentMember(envelope));
}

}  // namespace rivelane::Protobuf
