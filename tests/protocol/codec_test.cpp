#include "protocol/codec.h"

#include <random>

#include <gmock/gmock.h>
#include <google/protobuf/descriptor.pb.h>

#include "base/errors.h"
#include "base/strings.h"
#include "protocol/messages.h"

namespace rivelane::Protobuf {
namespace {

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
  EXPECT_THAT([] { Parse<ChatNoti>(Hex("22 01 C3")); },
              ThrowsMessage<FormatError>(StrEq("ChatNoti.Message: the text is not UTF-8")));
  // Groups within groups, deeper than any stack.
  EXPECT_THROW(Parse<ServerRes>(Bytes(1'000'000, 0x13)), FormatError);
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
      ASSERT_THROW(MergeFrom(res, damaged), FormatError) << round;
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
