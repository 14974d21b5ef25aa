// The input as a frame from the game server, which a script hands to protobuf.decode.
#include <google/protobuf/descriptor.h>
#include <google/protobuf/message.h>

#include "fuzz/fuzz_target.h"
#include "protocol/codec.h"
#include "script/interpreter.h"

namespace rivelane {
namespace {

using google::protobuf::FieldDescriptor;
using Protobuf::Message;

constexpr std::string_view kEnvelope = "ServerRes";

// Running the script yields the function that Run calls for each input. A refused frame passes
// only if the error contains the message's name. Holds(a, b) asks just that a has everything in b,
// so it is called both ways: {x=1, y=2} holds {x=1}, but not the reverse.
constexpr std::string_view kScript = R"(
  local protobuf = require "protobuf"

  local function Holds(a, b)
    if type(a) ~= "table" or type(b) ~= "table" then return a == b end
    for key, value in pairs(b) do
      if not Holds(a[key], value) then return false end
    end
    return true
  end

  return function(name, frame)
    local decoded, first = pcall(protobuf.decode, name, frame)
    if not decoded then
      assert(first:find(name, 1, true), first)
      return
    end
    local second = protobuf.decode(name, protobuf.encode(name, first))
    assert(Holds(first, second) and Holds(second, first), "it changed when it was encoded")
  end)";

// Gives the field a value that shows on the wire, and likewise every field below it.
void Fill(Message& message, const FieldDescriptor& field) {
  using R = google::protobuf::Reflection;
  const R& fields = *message.GetReflection();
  // Chooses between the two Reflection methods, so a repeated field gets exactly one element. The
  // result is passed on because the message case needs the inner message that it points to.
  const auto put = [&](auto set, auto add, auto value) {
    return (fields.*(field.is_repeated() ? add : set))(&message, &field, value);
  };
  // The values differ from zero, false and the empty string, which proto3 leaves off the wire for
  // a field without presence.
  switch (field.cpp_type()) {
    case FieldDescriptor::CPPTYPE_BOOL: return put(&R::SetBool, &R::AddBool, true);
    case FieldDescriptor::CPPTYPE_ENUM: return put(&R::SetEnumValue, &R::AddEnumValue, 1);
    case FieldDescriptor::CPPTYPE_INT32: return put(&R::SetInt32, &R::AddInt32, 3);
    case FieldDescriptor::CPPTYPE_INT64: return put(&R::SetInt64, &R::AddInt64, 500);
    case FieldDescriptor::CPPTYPE_UINT64: return put(&R::SetUInt64, &R::AddUInt64, 7);
    case FieldDescriptor::CPPTYPE_STRING: return put(&R::SetString, &R::AddString, "A♠");
    default:
      // Only message fields may land here, as these two methods accept no other kind. The nullptr
      // is the factory argument and selects the default one.
      Message& inner = *put(&R::MutableMessage, &R::AddMessage, nullptr);
      const Protobuf::Descriptor& type = *inner.GetDescriptor();
      // Goes as deep as the messages nest, so it ends only if no message type contains itself,
      // directly or through others.
      for (int i = 0; i < type.field_count(); ++i) Fill(inner, *type.field(i));
  }
}

// One for each thing that the server can say.
std::vector<std::string> FullFrames() {
  const Message& envelope = Protobuf::Prototype(kEnvelope);
  std::vector<std::string> frames;
  for (int i = 0; i < envelope.GetDescriptor()->field_count(); ++i) {
    const std::unique_ptr<Message> frame(envelope.New());
    // Fills a single field of the envelope per frame, so an envelope of 40 fields would give 40
    // frames.
    Fill(*frame, *envelope.GetDescriptor()->field(i));
    frames.emplace_back(AsText(Protobuf::Encode(*frame)));
  }
  return frames;
}

void Run(std::string_view input) {
  // Both statics are made on the first run and kept, so Lua's state carries over between inputs.
  // An error that reaches the interpreter's handler fails the run.
  static script::Interpreter lua({.error = [](const std::string& error) { Ensure(false, error); }});
  static const Value check = lua.Run(kScript, "frames");
  check.Call(std::string(kEnvelope), std::string(input));
}

}  // namespace

FuzzTarget FramesTarget() { return {FullFrames(), Run}; }

}  // namespace rivelane
