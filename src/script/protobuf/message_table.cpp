#include "script/protobuf/message_table.h"

#include <set>

#include <fmt/format.h>
#include <google/protobuf/wire_format_lite.h>
#include <utf8.h>

#include "base/errors.h"
#include "protocol/field_value.h"
#include "reflect/access.h"

namespace rivelane::script {
namespace {

using google::protobuf::OneofDescriptor;
using Protobuf::FieldDescriptor;
using Protobuf::Message;
using reflect::Kind;
using Wire = google::protobuf::internal::WireFormatLite;

// A small table can name one long text or list many times over, so what is read is counted, as the
// bytes that it adds to the encoding, and reading stops once they pass the limit.
constexpr std::size_t kMaxMebibytes = 16;

std::size_t TagSize(const FieldDescriptor& field) {
  return Wire::TagSize(field.number(), static_cast<Wire::FieldType>(field.type()));
}

// A value that stands alone is not written when it is the default; in a list, a choice or a map's
// entry it always is.
bool Written(const FieldDescriptor& field, bool is_default) {
  return !is_default || field.is_repeated() || field.containing_oneof() ||
         field.containing_type()->map_key() != nullptr;
}

// The binding's own rules decide what a scalar takes, so Long and ULong count as integers.
template <class T>
T Scalar(const Value& value, const std::string& place) {
  return reflect::Traits<T>::Unpack(reflect::Convert(value, reflect::ShapeOf<T>(), {place}));
}

// A list or a map may also be one of the host's.
std::vector<Value> KeysOf(const Value& value, const std::string& place, bool host_container_fits) {
  if (value.GetKind() == Kind::Table || host_container_fits) return reflect::Keys(value);
  throw InvalidCastError(fmt::format("{} is {}, expected a table", place, reflect::Phrase(value)));
}

// A key, for an error: a text in quotes and cut to length, a number as it is, anything else by
// kind.
std::string KeyText(const Value& key) {
  if (key.GetKind() == Kind::String)
    return fmt::format("\"{}\"", key.Raw<std::string>().substr(0, 64));
  return key.GetKind() == Kind::Integer ? reflect::ToText(key) : "that is " + reflect::Phrase(key);
}

void Put(Message& to, const FieldDescriptor& field, auto set, auto add, auto value) {
  (to.GetReflection()->*(field.is_repeated() ? add : set))(&to, &field, std::move(value));
}

// No message of the schema contains its own type, so the descent ends whatever the table does: one
// that contains itself soon has a field too many, or a table where a scalar belongs.
//
// `place` is the way to a value, for errors: "ClientReq.CreateRoom.Players[2].SeatNo".
class TableReader {
 public:
  void ReadMessage(Message& message, const Value& table, const std::string& place) {
    const Protobuf::Descriptor& type = *message.GetDescriptor();
    std::vector<const OneofDescriptor*> named_choices;
    for (const Value& key : KeysOf(table, place, false)) {
      const std::string name = key.GetKind() == Kind::String ? key.Raw<std::string>() : "";
      if (const FieldDescriptor* field = type.FindFieldByName(name)) {
        RefuseSecondMember(message, *field, place);
        ReadField(message, *field, reflect::GetElement(table, key),
                  fmt::format("{}.{}", place, name));
      } else if (const OneofDescriptor* choice = type.FindOneofByName(name)) {
        named_choices.push_back(choice);
      } else {
        throw KeyNotFoundError(fmt::format("{} has no field {}", place, KeyText(key)));
      }
    }
    for (const OneofDescriptor* choice : named_choices) CheckCase(message, *choice, table, place);
  }

 private:
  static void RefuseSecondMember(const Message& message, const FieldDescriptor& field,
                                 const std::string& place) {
    const OneofDescriptor* choice = field.containing_oneof();
    if (!choice) return;
    if (const auto* first = message.GetReflection()->GetOneofFieldDescriptor(message, choice)) {
      // In a fixed order, which a table's keys do not have.
      const auto [one, other] = std::minmax(first->name(), field.name());
      throw ArgumentError(fmt::format("{} has both {} and {}, but takes one {}", place, one, other,
                                      choice->name()));
    }
  }

  // A decoded envelope says which member it has. That may be left out, but may not be untrue.
  static void CheckCase(const Message& message, const OneofDescriptor& choice, const Value& table,
                        const std::string& place) {
    const Value said = reflect::GetElement(table, choice.name());
    const std::string case_place = place + "." + choice.name();
    const auto* member = message.GetReflection()->GetOneofFieldDescriptor(message, &choice);
    if (member && member->name() == Scalar<std::string>(said, case_place)) return;
    throw ArgumentError(fmt::format("{} does not name the member that is given ({})", case_place,
                                    member ? member->name() : "none"));
  }

  void ReadField(Message& to, const FieldDescriptor& field, const Value& value,
                 const std::string& place) {
    if (field.is_map()) return ReadMap(to, field, value, place);
    if (field.is_repeated()) return ReadList(to, field, value, place);
    ReadValue(to, field, value, place);
  }

  // As many elements as there are keys are asked for, so a hole or a stray key shows as a nil.
  // A packed list has one tag and one length for all its elements.
  void ReadList(Message& to, const FieldDescriptor& field, const Value& list,
                const std::string& place) {
    const reflect::Type* type = list.GetType();
    const std::size_t count = KeysOf(list, place, type && type->IsList()).size();
    const std::size_t before = used_;
    for (std::size_t index = 1; index <= count; ++index) {
      ReadValue(to, field, reflect::GetElement(list, index), fmt::format("{}[{}]", place, index));
    }
    if (field.is_packed() && count > 0) ChargeLength(field, before, place);
  }

  void ReadMap(Message& to, const FieldDescriptor& field, const Value& map,
               const std::string& place) {
    const reflect::Type* type = map.GetType();
    std::set<std::int32_t> seats;
    for (const Value& key : KeysOf(map, place, type && type->IsMap())) {
      const auto seat = Scalar<std::int32_t>(key, "a key of " + place);
      const std::string entry_place = fmt::format("{}[{}]", place, seat);
      // A box and a number are two keys to a table, even if they are one seat.
      if (!seats.insert(seat).second) throw ArgumentError(entry_place + " is given twice");

      Message& entry = *to.GetReflection()->AddMessage(&to, &field);
      const std::size_t before = used_;
      ReadValue(entry, *field.message_type()->map_key(), seat, entry_place);
      ReadValue(entry, *field.message_type()->map_value(), reflect::GetElement(map, key),
                entry_place);
      ChargeLength(field, before, entry_place);
    }
  }

  // Sets a single field, or adds an element to a list.
  void ReadValue(Message& to, const FieldDescriptor& field, const Value& value,
                 const std::string& place) {
    using R = google::protobuf::Reflection;
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_BOOL:
        return ReadNumber<bool>(to, field, value, place, &BoolSize, &R::SetBool, &R::AddBool);
      case FieldDescriptor::CPPTYPE_ENUM:
        return ReadNumber<int>(to, field, value, place, &Wire::EnumSize, &R::SetEnumValue,
                               &R::AddEnumValue);
      case FieldDescriptor::CPPTYPE_INT32:
        return ReadNumber<std::int32_t>(to, field, value, place, &Wire::Int32Size, &R::SetInt32,
                                        &R::AddInt32);
      case FieldDescriptor::CPPTYPE_INT64:
        return ReadNumber<std::int64_t>(to, field, value, place, &Wire::Int64Size, &R::SetInt64,
                                        &R::AddInt64);
      case FieldDescriptor::CPPTYPE_UINT64:
        return ReadNumber<std::uint64_t>(to, field, value, place, &Wire::UInt64Size, &R::SetUInt64,
                                         &R::AddUInt64);
      case FieldDescriptor::CPPTYPE_STRING: {
        auto text = ReadText(value, place);
        ChargeValue(field, text.empty(), Wire::StringSize(text), place);
        return Put(to, field, &R::SetString, &R::AddString, std::move(text));
      }
      case FieldDescriptor::CPPTYPE_MESSAGE: {
        const R& fields = *to.GetReflection();
        Message* inner = field.is_repeated() ? fields.AddMessage(&to, &field)
                                             : fields.MutableMessage(&to, &field);
        const std::size_t before = used_;
        ReadMessage(*inner, value, place);
        return ChargeLength(field, before, place);
      }
      default: Protobuf::ThrowUnsupported(field);
    }
  }

  // A scalar, charged by the `size(number)` bytes of its encoding where it is written at all.
  template <class Number>
  void ReadNumber(Message& to, const FieldDescriptor& field, const Value& value,
                  const std::string& place, std::size_t (*size)(Number), auto set, auto add) {
    const auto number = Scalar<Number>(value, place);
    ChargeValue(field, number == Number{}, size(number), place);
    Put(to, field, set, add, number);
  }

  static std::size_t BoolSize(bool /*flag*/) { return 1; }

  // The library would write any bytes, and whoever reads them would refuse the whole frame.
  static std::string ReadText(const Value& value, const std::string& place) {
    auto text = Scalar<std::string>(value, place);
    if (!utf8::is_valid(text.begin(), text.end())) throw FormatError(place + " is not UTF-8");
    return text;
  }

  void ChargeValue(const FieldDescriptor& field, bool is_default, std::size_t bytes,
                   const std::string& place) {
    if (Written(field, is_default)) Charge((field.is_packed() ? 0 : TagSize(field)) + bytes, place);
  }

  // The tag and the length of what has been charged since `before`.
  void ChargeLength(const FieldDescriptor& field, std::size_t before, const std::string& place) {
    Charge(TagSize(field) + Wire::UInt32Size(static_cast<std::uint32_t>(used_ - before)), place);
  }

  void Charge(std::size_t bytes, const std::string& place) {
    used_ += bytes;
    if (used_ <= kMaxMebibytes << 20) return;
    throw OutOfRangeError(fmt::format("{} takes the message past {} MiB", place, kMaxMebibytes));
  }

  std::size_t used_ = 0;
};

}  // namespace

void FillMessage(Message& message, const Value& table) {
  TableReader().ReadMessage(message, table, message.GetDescriptor()->name());
}

}  // namespace rivelane::script
