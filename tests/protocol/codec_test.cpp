#include "protocol/codec.h"

#include <fstream>
#include <random>
#include <sstream>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "base/errors.h"
#include "base/strings.h"
#include "protocol/library_log.h"
#include "protocol/messages.h"

namespace rivelane::Protobuf {
namespace {

using google::protobuf::FieldDescriptor;
using testing::ElementsAre;
using testing::StrEq;
using testing::ThrowsMessage;

Bytes Hex(std::string_view text) {
  Bytes bytes;
  if (text.empty()) return bytes;
  for (const auto pair : Split(text, " ")) bytes.push_back(std::stoi(std::string(pair), {}, 16));
  return bytes;
}

std::unique_ptr<Message> Read(std::string_view name, std::string_view hex) {
  std::unique_ptr<Message> message(Prototype(name).New());
  ParseInto(*message, Hex(hex));
  return message;
}

// One line a value of each enumeration: "ActionType 3 Bet"; then one line a field:
// "PlaySummary 2 PlayerId uint64", with "repeated", "map<int32, T>" and the choice that a member
// belongs to.
std::string FieldList(const google::protobuf::FileDescriptor& file) {
  std::string list = fmt::format("# {}\n", file.name());
  for (int e = 0; e < file.enum_type_count(); ++e) {
    const google::protobuf::EnumDescriptor& enumeration = *file.enum_type(e);
    for (int v = 0; v < enumeration.value_count(); ++v) {
      const google::protobuf::EnumValueDescriptor& value = *enumeration.value(v);
      list += fmt::format("{} {} {}\n", enumeration.name(), value.number(), value.name());
    }
  }
  for (int m = 0; m < file.message_type_count(); ++m) {
    const Descriptor& message = *file.message_type(m);
    for (int f = 0; f < message.field_count(); ++f) {
      const FieldDescriptor& field = *message.field(f);
      const auto type_of = [](const FieldDescriptor& of) -> std::string {
        if (of.message_type()) return of.message_type()->name();
        if (of.enum_type()) return of.enum_type()->name();
        return of.type_name();
      };
      std::string type = type_of(field);
      if (field.is_map()) {
        type = fmt::format("map<{}, {}>", type_of(*field.message_type()->map_key()),
                           type_of(*field.message_type()->map_value()));
      } else if (field.is_repeated()) {
        type = "repeated " + type;
      }
      list += fmt::format("{} {} {} {}", message.name(), field.number(), field.name(), type);
      if (const auto* choice = field.real_containing_oneof()) list += " in " + choice->name();
      list += "\n";
    }
  }
  return list;
}

// A change of the schema is a change of what we speak with the server, so it is made here too, on
// purpose: schema_fields.txt is the reviewed list of every field and every named value. Swapping
// two names of one enumeration leaves the descriptors' sizes as they were, and sends one action as
// the other.
TEST(Schema, HasTheAgreedFieldsAndValues) {
  std::ifstream file(RIVELANE_SCHEMA_FIELDS);
  std::stringstream agreed;
  agreed << file.rdbuf();
  const std::string actual = FieldList(*ClientReqHeader::descriptor()->file()) +
                             FieldList(*ClientReq::descriptor()->file());
  EXPECT_EQ(actual, agreed.str());
}

// Nearly any slip in a name, a type or a number changes the size of the descriptors.
TEST(Schema, HasTheAgreedSizeAndOrder) {
  const auto size = [](const Descriptor* type) {
    google::protobuf::FileDescriptorProto file;
    type->file()->CopyTo(&file);
    return file.ByteSizeLong();
  };
  EXPECT_EQ(size(ClientReqHeader::descriptor()), 671);
  EXPECT_EQ(size(ClientReq::descriptor()), 20'084);
  EXPECT_EQ(ClientReq::descriptor()->index(), 34);
  EXPECT_EQ(ServerRes::descriptor()->index(), 118);
}

TEST(Codec, WritesWhatItReadInTheStandardForm) {
  const struct {
    const char *message, *read, *written;
  } cases[] = {
      {"ClientReq", "", ""},
      // Unknown fields, and known numbers of another wire type, are kept and go last.
      {"ClientReqHeader", "98 06 07 08 01 10 05", "08 01 10 05 98 06 07"},
      {"ClientReqHeader", "08 01 0A 01 41", "08 01 0A 01 41"},
      {"ServerRes", "C0 3E 01 C2 3E 00 0A 00", "0A 00 C2 3E 00 C0 3E 01"},
      // Lists of numbers are read packed or not, and written packed.
      {"PlayingRoomsRes", "08 01 08 AC 02", "0A 03 01 AC 02"},
      {"Challenge", "1A 02 01 02 18 03", "1A 03 01 02 03"},
      {"LoginRes", "F0 01 05 C0 02 09", "F2 01 01 05 C2 02 01 09"},
      // The later entry of a seat wins, and seats are written in order.
      {"ResultPot", "12 04 08 03 10 01 12 04 08 02 10 05 12 04 08 03 10 07",
       "12 04 08 02 10 05 12 04 08 03 10 07"},
      // A sub-message or a member that comes twice is merged; another member replaces it.
      {"UpdateUserSettingReq", "0A 02 50 01 0A 03 D0 05 01", "0A 05 50 01 D0 05 01"},
      {"ClientReq", "F2 F2 04 02 08 07 F2 F2 04 02 10 09", "F2 F2 04 04 08 07 10 09"},
      {"ClientReq", "F2 F2 04 02 08 07 A2 F2 04 00", "A2 F2 04 00"},
  };
  for (const auto& [message, read, written] : cases) {
    EXPECT_EQ(Encode(*Read(message, read)), Hex(written)) << message << " " << read;
  }
}

TEST(Codec, BrokenInputIsAnErrorThatNamesTheField) {
  const struct {
    const char *hex, *place;
  } cases[] = {
      {"00", "ServerRes"},                  // A zero tag.
      {"0A 00 00 C2 3E 00", "ServerRes"},   // The same between two sound fields.
      {"02 00", "ServerRes"},               // Field number 0.
      {"14", "ServerRes"},                  // The end of a group that never began.
      {"17", "ServerRes"},                  // No such wire type.
      {"0A", "ServerRes.Header"},           // No length.
      {"0A 05 20 01", "ServerRes.Header"},  // A length past the end.
      {"0A FF FF FF FF 0F", "ServerRes.Header"},
      {"0A 02 28 80", "ServerRes.Header.TaskId"},
      {"0A 0C 08 FF FF FF FF FF FF FF FF FF FF 01", "ServerRes.Header.Code"},
      {"82 F1 04 04 F2 01 01 80", "ServerRes.Login.RoomIdList"},
      {"82 F1 04 06 52 04 12 02 41", "ServerRes.Login.User.Nickname"},
      {"A2 E8 09 06 2A 04 08 03 10 80", "ServerRes.EndRoundNoti.SeatMoney.value"},
  };
  for (const auto& [hex, place] : cases) {
    const Bytes bytes = Hex(hex);
    EXPECT_THAT(
        [&] { Parse<ServerRes>(bytes); },
        ThrowsMessage<FormatError>(place + std::string(": the bytes are cut short or malformed")))
        << hex;
  }
  // A bad text does not hide a fault after it.
  EXPECT_THAT(
      [] { Parse<ChatNoti>(Hex("22 01 C3 28 80")); },
      ThrowsMessage<FormatError>(StrEq("ChatNoti.Emoticon: the bytes are cut short or malformed")));
  // Groups within groups, deeper than any stack.
  EXPECT_THROW(Parse<ServerRes>(Bytes(1'000'000, 0x13)), FormatError);
}

// One player's name must not cost everyone the frames that carry it.
TEST(Codec, ReadsEachInvalidSequenceOfATextAsAReplacementCharacter) {
  const std::string kMark = "\uFFFD";
  const struct {
    const char* hex;
    std::string text;
  } cases[] = {
      {"41 FF 42", "A" + kMark + "B"},
      {"C3", kMark},                         // Cut short at the end.
      {"E2 82 41", kMark + "A"},             // Cut short inside.
      {"C0 AF", kMark},                      // Too long a form of "/".
      {"ED A0 80 41", kMark + "A"},          // Half of a surrogate pair.
      {"80 80 C3 A9", kMark + kMark + "é"},  // Each stray byte on its own.
  };
  for (const auto& [hex, text] : cases) {
    const Bytes content = Hex(hex);
    // The login answer's user, then a field after it, which is still read.
    Bytes nickname = Hex("12");
    nickname.push_back(content.size());
    nickname.insert(nickname.end(), content.begin(), content.end());
    Bytes user = Hex("52");
    user.push_back(nickname.size());
    user.insert(user.end(), nickname.begin(), nickname.end());
    Bytes frame = Hex("82 F1 04");
    frame.push_back(user.size() + 3);
    frame.insert(frame.end(), user.begin(), user.end());
    for (const auto byte : Hex("A0 01 07")) frame.push_back(byte);

    const auto res = Parse<ServerRes>(frame);
    EXPECT_EQ(res.login().user().nickname(), text) << hex;
    EXPECT_EQ(res.login().hostid(), 7) << hex;

    ServerRes merged;
    merged.mutable_header()->set_taskid(9);
    MergeFrom(merged, frame);
    EXPECT_EQ(merged.login().user().nickname(), text) << hex;
    EXPECT_EQ(merged.header().taskid(), 9) << hex;
  }
  // In a list, and in a map's message.
  const auto rankings = Parse<ShowDownNoti>(Hex("12 07 08 02 12 03 0A 01 FF"));
  EXPECT_EQ(rankings.seatholecards().at(2).card(0), kMark);
}

// The library's own lines reach our log, never standard error, and not at all when they only
// repeat an error that the codec gives.
TEST(Codec, TheLibrarysLinesGoToOurLog) {
  std::vector<std::string> lines;
  RouteLibraryLog([&](std::string_view line) { lines.emplace_back(line); });
  testing::internal::CaptureStderr();
  Parse<ChatNoti>(Hex("22 01 C3"));
  EXPECT_THROW(Parse<ChatNoti>(Hex("22 01 C3 28 80")), FormatError);
  EXPECT_THAT(lines, testing::IsEmpty());

  // A text that the host itself got wrong is written as it is, and the library's word on it kept.
  ChatNoti chat;
  chat.set_message("\xFF");
  EXPECT_EQ(Encode(chat), Hex("22 01 FF"));
  EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
  EXPECT_THAT(lines, ElementsAre(testing::StartsWith("protobuf error: String field "
                                                     "'protobuf.ChatNoti.Message'")));
}

TEST(Codec, ABrokenMemberLeavesTheCurrentOneAndWhatWasReadBeforeIt) {
  ServerRes res;
  res.mutable_rebuy()->set_bankmoney(500);
  for (const char* broken : {"82 F1 04 05 A0 01 03", "B2 F5 04 03 08 07 08", "82 D3 0E 02 41"}) {
    res.clear_header();
    EXPECT_THROW(MergeFrom(res, Hex(std::string("0A 02 28 09 ") + broken)), FormatError);
    EXPECT_EQ(Encode(res), Hex("0A 02 28 09 B2 F5 04 03 08 F4 03")) << broken;
  }

  EXPECT_THROW(MergeFrom(res, Hex("C2 3E 00 0A 03 20 01 28")), FormatError);
  EXPECT_EQ(Encode(res), Hex("0A 04 20 01 28 09 C2 3E 00"));

  EXPECT_THROW(ParseInto(res, Hex("C2 3E 00 0A")), FormatError);
  EXPECT_EQ(Encode(res), Bytes());
}

// Except that the library refuses a text that is not UTF-8, which we mend.
TEST(Codec, DamagedFramesAreReadOrRefusedAsTheLibraryWould) {
  const Bytes frame = Hex(
      "0A 02 28 09 A2 E8 09 1F 12 02 41 73 1A 08 08 02 12 04 0A 02 4B 64 22 09 08 01 12 05 08 03 "
      "10 F4 03 A2 01 03 1A 01 41");
  Parse<ServerRes>(frame);
  const google::protobuf::LogSilencer quiet;
  std::mt19937 random(1);
  for (int round = 0; round < 3000; ++round) {
    Bytes damaged = frame;
    damaged[random() % damaged.size()] = random();
    if (round % 3 == 0) damaged.resize(random() % damaged.size());

    ServerRes expected, res;
    if (expected.ParseFromString(std::string(AsText(damaged)))) {
      MergeFrom(res, damaged);
      ASSERT_TRUE(Equals(res, expected)) << round;
    } else {
      try {
        MergeFrom(res, damaged);
      } catch (const FormatError&) {
        continue;
      }
      const Bytes written = Encode(res), mark = Hex("EF BF BD");
      ASSERT_FALSE(std::ranges::search(written, mark).empty()) << round;
    }
  }
}

TEST(Codec, AZeroOverwritesFromTheWireButNotFromAMessage) {
  auto header = Parse<ClientReqHeader>(Hex("08 01 10 05"));
  MergeFrom(header, Parse<ClientReqHeader>(Hex("08 00 10 06")));
  EXPECT_EQ(Encode(header), Hex("08 01 10 06"));
  MergeFrom(header, Hex("08 00"));
  EXPECT_EQ(Encode(header), Hex("10 06"));
}

TEST(Codec, AMessageMergesIntoItselfButNotIntoAnotherType) {
  auto rooms = Parse<PlayingRoomsRes>(Hex("0A 02 01 02"));
  MergeFrom(rooms, rooms);
  EXPECT_THAT(rooms.roomid(), ElementsAre(1, 2, 1, 2));
  EXPECT_THROW(MergeFrom(rooms, LoginRes()), ArgumentError);
}

TEST(Codec, EqualityAndTheHashAgree) {
  const struct {
    const char *message, *a, *b;
    bool equal;
  } cases[] = {
      {"ChooseActionReq", "08 07 18 05", "18 05 10 00 08 07", true},
      {"ChooseActionReq", "08 07 18 05", "08 07 18 06", false},
      {"ShowDownNoti", "12 02 08 01 12 07 08 02 12 03 0A 01 41",
       "12 07 08 02 12 03 0A 01 41 12 04 08 01 12 00", true},
      {"ResultPot", "12 04 08 01 10 05 12 04 08 02 10 06", "12 04 08 01 10 05 12 04 08 02 10 07",
       false},
      {"PlayingRoomsRes", "0A 02 01 02", "0A 02 02 01", false},
      {"LoginRes", "52 00", "", false},
      {"ServerRes", "82 D3 0E 00", "", false},
      {"ServerRes", "82 D3 0E 00", "D2 D3 0E 00", false},
      {"RebuyRes", "10 01 1A 01 41", "1A 01 41 10 01", true},
      {"RebuyRes", "10 01", "10 02", false},
  };
  for (const auto& [message, a, b, equal] : cases) {
    const auto first = Read(message, a), second = Read(message, b);
    EXPECT_EQ(Equals(*first, *second), equal) << a;
    EXPECT_EQ(GetHashCode(*first) == GetHashCode(*second), equal) << a;
  }
  EXPECT_FALSE(Equals(LeaveRoomRes(), LeaveRoomNoti()));
  EXPECT_EQ(GetHashCode(ServerRes()), 1);
  EXPECT_EQ(GetHashCode(*Read("ServerRes", "0A 00")), 0);
}

TEST(Codec, OnlyTheCurrentMemberOfAChoiceIsThere) {
  ServerRes res;
  EXPECT_EQ(Member<LoginRes>(res), nullptr);
  const LoginRes* login = res.mutable_login();
  EXPECT_EQ(Member<LoginRes>(res), login);
  EXPECT_EQ(Member<RebuyRes>(res), nullptr);
  EXPECT_EQ(CurrentMember(*login), nullptr);
  res.set_extrares1("text");
  EXPECT_EQ(CurrentMember(res), nullptr);
}

TEST(Codec, TheTextFormGivesNoTokenAway) {
  EXPECT_EQ(ToString(*Read("LoginReq", "08 05 12 03 61 62 63")), "");
}

}  // namespace
}  // namespace rivelane::Protobuf
