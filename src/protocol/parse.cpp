// Reading bytes. The library does the reading, but says no more than yes or no. After a no, texts
// that are not UTF-8 are mended and the input is read again; if that too fails, it is gone through
// one record at a time, to find the field that is to blame.
#include <algorithm>
#include <array>
#include <iterator>
#include <limits>
#include <memory>
#include <optional>

#include <fmt/format.h>
#include <google/protobuf/descriptor.h>
#include <google/protobuf/io/coded_stream.h>
#include <google/protobuf/message.h>
#include <google/protobuf/wire_format_lite.h>
#include <utf8.h>

#include "base/errors.h"
#include "protocol/codec.h"
#include "protocol/library_log.h"

namespace rivelane::Protobuf {
namespace {

using google::protobuf::FieldDescriptor;
using google::protobuf::io::CodedInputStream;
using google::protobuf::io::CodedOutputStream;
using Wire = google::protobuf::internal::WireFormatLite;

// The library counts bytes in an int.
constexpr std::size_t kMaxSize = std::numeric_limits<int>::max();
// The library reads no deeper either.
constexpr int kMaxDepth = 100;
constexpr int kMaxLengthBytes = 5;  // Of a varint of 32 bits.

// One field as it lies on the wire.
struct Record {
  int number = 0;
  bool delimited = false;  // It has a length: a text, a message or a packed list.
  bool complete = false;   // Its end was found.
  ByteView whole;          // From the tag on.
  ByteView tag;
  ByteView content;  // What there is of the bytes after the length.
};

Record FirstRecord(ByteView bytes) {
  CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  const std::uint32_t tag = input.ReadTag();
  Record record{.number = Wire::GetTagFieldNumber(tag),
                .delimited = Wire::GetTagWireType(tag) == Wire::WIRETYPE_LENGTH_DELIMITED,
                .tag = bytes.first(input.CurrentPosition())};

  if (!record.delimited) {
    record.complete = Wire::SkipField(&input, tag);
  } else if (int length = 0; input.ReadVarintSizeAsInt(&length)) {
    const ByteView rest = bytes.subspan(input.CurrentPosition());
    record.content = rest.first(std::min<std::size_t>(length, rest.size()));
    record.complete = input.Skip(length);
  }
  record.whole = bytes.first(input.CurrentPosition());
  return record;
}

// Any failure becomes an error of ours, so the library need not say why.
bool TryParse(Message& target, ByteView bytes) {
  const QuietLibrary quiet;
  return target.ParseFromArray(bytes.data(), static_cast<int>(bytes.size()));
}

void Append(Bytes& to, ByteView bytes) { to.insert(to.end(), bytes.begin(), bytes.end()); }

// One name that is not UTF-8 must not cost the player every frame that carries it, so each invalid
// sequence becomes U+FFFD, as a platform's own decoder reads it. Gives whether anything changed.
bool MendTexts(const Descriptor& type, ByteView bytes, Bytes& mended, int depth = 0) {
  bool changed = false;
  while (!bytes.empty()) {
    const Record record = FirstRecord(bytes);
    const FieldDescriptor* field = type.FindFieldByNumber(record.number);
    const bool text = field && field->type() == FieldDescriptor::TYPE_STRING;
    const bool inner = field && field->type() == FieldDescriptor::TYPE_MESSAGE && depth < kMaxDepth;
    // What is cut short stays as it is, for the reading to find.
    if (!record.complete || !record.delimited || !(text || inner)) {
      Append(mended, record.complete ? record.whole : bytes);
      if (!record.complete) break;
      bytes = bytes.subspan(record.whole.size());
      continue;
    }

    Bytes content;
    if (text) {
      if (utf8::is_valid(record.content.begin(), record.content.end())) {
        content.assign(record.content.begin(), record.content.end());
      } else {
        utf8::replace_invalid(record.content.begin(), record.content.end(),
                              std::back_inserter(content));
        changed = true;
      }
    } else {
      changed |= MendTexts(*field->message_type(), record.content, content, depth + 1);
    }
    Append(mended, record.tag);
    std::array<std::uint8_t, kMaxLengthBytes> length{};
    const std::uint8_t* end = CodedOutputStream::WriteVarint32ToArray(
        static_cast<std::uint32_t>(content.size()), length.data());
    Append(mended, ByteView(length.data(), end));
    Append(mended, content);
    bytes = bytes.subspan(record.whole.size());
  }
  return changed;
}

// `bytes` with every text mended, or nothing if none needed it.
std::optional<Bytes> Mended(const Message& target, ByteView bytes) {
  Bytes mended;
  mended.reserve(bytes.size());
  if (!MendTexts(*target.GetDescriptor(), bytes, mended)) return std::nullopt;
  return mended;
}

// Only for bytes that TryParse has passed: this form of reading takes a zero tag for the end.
void MergeChecked(Message& target, ByteView bytes) {
  CodedInputStream input(bytes.data(), static_cast<int>(bytes.size()));
  target.MergeFromCodedStream(&input);
}

void MergeUpToFault(Message& target, ByteView bytes, const std::string& place);

// Follows a broken record as far down as it goes, and throws there.
[[noreturn]] void Blame(Message& target, const Record& record, std::string place) {
  const FieldDescriptor* field = target.GetDescriptor()->FindFieldByNumber(record.number);
  if (field) place += "." + field->name();

  if (field && field->message_type() && record.delimited) {
    // A plain sub-message keeps what was read of it. A member or an element comes whole or not at
    // all, so it is read into a message that is thrown away.
    const std::unique_ptr<Message> scratch(target.New());
    const auto& reflection = *target.GetReflection();
    Message* inner = field->is_repeated()        ? reflection.AddMessage(scratch.get(), field)
                     : field->containing_oneof() ? reflection.MutableMessage(scratch.get(), field)
                                                 : reflection.MutableMessage(&target, field);
    MergeUpToFault(*inner, record.content, place);
  }

  const bool bad_text = record.complete && field && field->type() == FieldDescriptor::TYPE_STRING;
  throw FormatError(
      fmt::format("{}: {}", place,
                  bad_text ? "the text is not UTF-8" : "the bytes are cut short or malformed"));
}

// Returns only if every record is sound.
void MergeUpToFault(Message& target, ByteView bytes, const std::string& place) {
  const std::unique_ptr<Message> scratch(target.New());
  while (!bytes.empty()) {
    const Record record = FirstRecord(bytes);
    if (!record.complete || !TryParse(*scratch, record.whole)) Blame(target, record, place);
    MergeChecked(target, record.whole);
    bytes = bytes.subspan(record.whole.size());
  }
}

// Throws for `bytes`, which the library has refused, after merging what stands before the fault.
[[noreturn]] void Refuse(Message& target, ByteView bytes) {
  const std::string& name = target.GetDescriptor()->name();
  if (bytes.size() <= kMaxSize) MergeUpToFault(target, bytes, name);
  throw FormatError(fmt::format("{}: the message is too large", name));
}

}  // namespace

void MergeFrom(Message& target, ByteView bytes) {
  const std::unique_ptr<Message> scratch(target.New());
  if (bytes.size() <= kMaxSize && TryParse(*scratch, bytes)) {
    // Merging `scratch` would not do: a 0 on the wire overwrites, and a 0 in a message does not.
    return MergeChecked(target, bytes);
  }
  const std::optional<Bytes> mended = Mended(target, bytes);
  const ByteView sound = mended ? ByteView(*mended) : bytes;
  if (!mended || sound.size() > kMaxSize || !TryParse(*scratch, sound)) Refuse(target, sound);
  MergeChecked(target, sound);
}

void ParseInto(Message& target, ByteView bytes) {
  if (bytes.size() <= kMaxSize && TryParse(target, bytes)) return;
  const std::optional<Bytes> mended = Mended(target, bytes);
  const ByteView sound = mended ? ByteView(*mended) : bytes;
  if (mended && sound.size() <= kMaxSize && TryParse(target, sound)) return;
  target.Clear();
  Refuse(*std::unique_ptr<Message>(target.New()), sound);
}

}  // namespace rivelane::Protobuf
