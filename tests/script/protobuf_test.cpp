/*
 * Checks the Lua module protobuf, which turns tables into protocol messages and back, and host
 * functions that take or give such messages. The fixture registers Wire and leaves encode, decode
 * and Wire as globals for the scripts. One test fills messages through protobuf reflection and
 * sends their bytes through Lua and back; the others start from tables written in Lua and check
 * defaults, conversions, error texts and size limits. Wire::login is static and outlives a test,
 * so the test that sets it also clears it.
 */
#include <gmock/gmock.h>

#include "protocol/codec.h"
#include "protocol/field_value.h"
#include "protocol/messages.h"
#include "reflect/registry.h"
#include "support/script_test.h"

namespace rivelane {
namespace {

using Protobuf::FieldDescriptor;
using Protobuf::Message;

// Stands for the host's operations that take and give messages.
struct Wire {
  // Scripts see this as Wire.Login. An empty pointer reads as nil, and assigning nil empties it
  // again.
  static inline Shared<Protobuf::LoginRes> login;
};

class ProtobufModule : public ScriptTest {
 protected:
  ProtobufModule() {
    // Send takes a message by reference, so the binding must build a ClientReq from the script's
    // table before the call. Receive registers the parser directly, and its ServerRes result
    // reaches the script as a table.
    reflect::Registry::Instance()
        .Class<Wire>("Engine.Wire")
        .StaticField("Login", &Wire::login)
        .Function("Send", [](const Protobuf::ClientReq& req) { return Protobuf::Encode(req); })
        .Function("Receive", Protobuf::Parse<Protobuf::ServerRes>);
    Run(R"lua(
      protobuf = require "protobuf"
      encode, decode, Wire = protobuf.encode, protobuf.decode, Engine.Wire
    )lua");
  }
};

// Gives a field, and everything below it, a value of its own that needs the type's whole width.
void Fill(Message& message, const FieldDescriptor& field, int& serial) {
  using R = google::protobuf::Reflection;
  const R& fields = *message.GetReflection();
  // Reflection has separate functions for single and repeated fields, and using the wrong one is a
  // fatal error. Both member pointers have the same type for a given value type, which is what
  // lets the conditional choose between them.
  const auto put = [&](auto set, auto add, auto value) {
    (fields.*(field.is_repeated() ? add : set))(&message, &field, value);
  };
  // Three elements in a repeated field let a lost or reordered one show. Map fields count as
  // repeated too, with entries as messages.
  for (int left = field.is_repeated() ? 3 : 1; left > 0; --left) {
    // Shared by reference through the recursion, so that numbers and strings differ from field to
    // field and a swapped pair is noticed. Booleans cannot carry it and are simply true.
    ++serial;
    switch (field.cpp_type()) {
      case FieldDescriptor::CPPTYPE_BOOL: put(&R::SetBool, &R::AddBool, true); break;
      // A negative enum number is extended to 64 bits on the wire and takes ten bytes.
      case FieldDescriptor::CPPTYPE_ENUM: put(&R::SetEnumValue, &R::AddEnumValue, -serial); break;
      case FieldDescriptor::CPPTYPE_INT32:
        put(&R::SetInt32, &R::AddInt32, INT32_MIN + serial);
        break;
      case FieldDescriptor::CPPTYPE_INT64:
        // Far above 2^53, where a double no longer holds every integer, so a detour through a Lua
        // float would change it.
        put(&R::SetInt64, &R::AddInt64, INT64_MAX - serial);
        break;
      case FieldDescriptor::CPPTYPE_UINT64:
        // Dividing first avoids overflow. The result, two thirds of the range, lies above
        // INT64_MAX, so a Lua integer holds it as a negative number and encoding has to restore
        // the unsigned value.
        put(&R::SetUInt64, &R::AddUInt64, UINT64_MAX / 3 * 2 + serial);
        break;
      case FieldDescriptor::CPPTYPE_STRING:
        // The spade takes several bytes in UTF-8, and the zero byte after it would cut the text
        // short if it were handled as a C string.
        put(&R::SetString, &R::AddString, fmt::format("♠{}{}", '\0', serial));
        break;
      default:
        // Only message fields may come here. A protocol that gains a field of another scalar type,
        // such as double, needs its own case above. The recursion also relies on message types
        // that do not contain themselves.
        Message& inner = field.is_repeated() ? *fields.AddMessage(&message, &field)
                                             : *fields.MutableMessage(&message, &field);
        for (int i = 0; i < field.message_type()->field_count(); ++i) {
          Fill(inner, *field.message_type()->field(i), serial);
        }
    }
  }
}

TEST_F(ProtobufModule, EveryMemberOfBothEnvelopesComesBackFromLuaUnchanged) {
  // Returns a Lua function that the C++ loop calls once per member. The decoded envelope names its
  // current member under the name of the oneof, and the table is encoded again with that entry
  // still in it.
  const Value through_lua = Run(R"lua(
    return function(name, choice, member, bytes)
      local envelope = decode(name, bytes)
      expect(envelope[choice], member)
      return encode(name, envelope)
    end
  )lua");

  int members = 0;
  for (const char* name : {"ClientReq", "ServerRes"}) {
    const Protobuf::Descriptor& type = *Protobuf::Prototype(name).GetDescriptor();
    const auto& choice = *type.oneof_decl(0);
    // The serial starts afresh for each member, while members counts on across both envelopes.
    for (int i = 0, serial = 0; i < choice.field_count(); ++i, ++members) {
      const std::unique_ptr<Message> envelope(Protobuf::Prototype(name).New());
      Fill(*envelope, *type.FindFieldByName("Header"), serial);
      Fill(*envelope, *choice.field(i), serial);

      const Bytes bytes = Protobuf::Encode(*envelope);
      const std::string& member = choice.field(i)->name();
      // Comparing bytes and not messages also demands the same field order, and the same order of
      // map entries, from both encoders.
      EXPECT_EQ(through_lua.Call(name, choice.name(), member, bytes).As<Bytes>(), bytes) << member;
    }
  }
  // Guards against a loop that silently covers too little: 32 requests and 71 responses. Adding a
  // member to either envelope means changing its number here.
  EXPECT_EQ(members, 32 + 71);
}

// Scalars, lists and maps that were not sent appear with their defaults, while absent messages and
// unchosen oneof members stay nil. In the unknown member, the tag bytes 82 F2 04 make 2 + 114 *
// 128 + 4 * 16384 = 80130, which is field 10016 with wire type 2; the length 0 follows, and the
// decoder skips it.
TEST_F(ProtobufModule, ADecodedTableHasEveryDefaultAndOnlyTheCurrentMember) {
  Run(R"lua(
    local res = decode("ServerRes", encode("ServerRes", { SearchJoinRoom = { League = {} } }))
    local room = res.SearchJoinRoom
    expect(res.Response, "SearchJoinRoom")
    expect(room, { RoomId = 0, NewRoom = false, TableJson = "", SeatPlaySummary = {} })
    expect(math.type(room.League.RewardMoney), "integer")
    assert(room.Mission == nil and res.Header == nil and res.Login == nil and res.ExtraRes1 == nil)

    expect(decode("RequireActionNoti", "").Actions, {})
    expect(decode("TableErrorNoti", "").Code, 0)
    -- A member that only a newer server knows is no member.
    expect(next(decode("ServerRes", "\x82\xF2\x04\x00")), nil)
    -- An entry that leaves out its key and its value is seat 0 with no cards.
    expect(decode("ShowDownNoti", "\x12\x00").SeatHoleCards, { [0] = { Card = {} } })
  )lua");
}

TEST_F(ProtobufModule, TheHostsOwnValuesServeAsFields) {
  // These two globals hold C++ containers, not Lua tables, so the encoder has to read both kinds.
  SetGlobal("cards", Value(std::vector<std::string>{"As", "Kd"}));
  SetGlobal("stacks", Value(std::map<int, std::int64_t>{{3, 500}}));
  // The unsigned 9223372036854775809 is 2^63 + 1, which decodes to math.mininteger + 1. The float
  // 40 / 2 is accepted because it is a whole number. A boxed Long works as a map key and as a
  // value, and (1 << 53) + 1 would lose its last digit in a double.
  Run(R"lua(
    local bytes = encode("EndRoundNoti", {
      RoomId = ULong("9223372036854775809"), MyTotalPoint = 40 / 2, CommCards = cards,
      SeatMoney = stacks, SeatEarning = { [Long(2)] = Long((1 << 53) + 1) },
    })
    expect(decode("EndRoundNoti", bytes), {
      RoomId = math.mininteger + 1, MyTotalPoint = 20, CommCards = { "As", "Kd" },
      SeatMoney = { [3] = 500 }, SeatEarning = { [2] = (1 << 53) + 1 },
    })
  )lua");
}

// Each table goes through encode and through Wire.Send, which must give the same text after their
// own prefix. The tables that contain themselves must end in an error about a field, not in
// endless recursion. Numbers are refused and not cut: 1 << 32 would become 0 in 32 bits. Keys 1
// and Long(1) are different to Lua but equal in the message's map, so the second is reported as
// given twice.
TEST_F(ProtobufModule, ABadTableIsAnErrorThatNamesTheFieldWhereverItIsGiven) {
  Run(R"lua(
    local loop = {}
    loop.Header = loop
    local seats = {}
    seats[1] = seats
    for message, req in pairs {
      ['ClientReq has no field "Logon"'] = { Logon = {} },
      ["ClientReq.Login has no field 1"] = { Login = { 5 } },
      ["ClientReq has no field that is a boolean"] = { [true] = 1 },
      ["ClientReq.Login is a string, expected a table"] = { Login = "me" },
      ["ClientReq.Login.UserId is a string, expected an integer"] = { Login = { UserId = "5" } },
      ["ClientReq.Login.AccessToken is an integer, expected a string"] =
          { Login = { AccessToken = 5 } },
      ["ClientReq.Rebuy.BuyInMoney is a number, expected an integer"] =
          { Rebuy = { BuyInMoney = 0.5 } },
      ["ClientReq.Rebuy.RoomId is a number, expected an integer"] = { Rebuy = { RoomId = 2 ^ 64 } },
      ["ClientReq.Rebuy.AutoRebuy is an integer, expected a boolean"] =
          { Rebuy = { AutoRebuy = 0 } },
      ["ClientReq.Chat.Emoticon is 2147483648, expected"] = { Chat = { Emoticon = Long(1 << 31) } },
      ["ClientReq.Chat.Message is not UTF-8"] = { Chat = { Message = ("é"):sub(1, 1) } },
      ["ClientReq.Chat.RoomId is a coroutine, expected an integer"] =
          { Chat = { RoomId = coroutine.create(print) } },
      ["ClientReq.ChooseAction.Action is a string"] = { ChooseAction = { Action = "Raise" } },
      ["ClientReq.ChooseAction.Action is 4294967296"] = { ChooseAction = { Action = 1 << 32 } },
      ["ClientReq.CreateRoom.Players[2] is nil"] = { CreateRoom = { Players = { {}, nil, {} } } },
      ["ClientReq.CreateRoom.Players[1] is nil"] = { CreateRoom = { Players = { SeatNo = 1 } } },
      ["ClientReq.CreateRoom.Players[1] has no field 1"] = { CreateRoom = { Players = seats } },
      ['ClientReq.Header has no field "Header"'] = loop,
      ["ClientReq has both Chat and Extra1, but takes one Request"] = { Extra1 = "", Chat = {} },
      ["ClientReq.Request does not name the member that is given (Chat)"] =
          { Request = "Login", Chat = {} },
      ["ClientReq.Request does not name the member that is given (none)"] = { Request = "Login" },
    } do
      expect_error("protobuf.encode: " .. message, encode, "ClientReq", req)
      expect_error("Engine.Wire.Send: " .. message, Wire.Send, req)
    end

    expect_error("a key of ResultPot.SeatFee is a string",
                 encode, "ResultPot", { SeatFee = { a = 1 } })
    expect_error("ResultPot.SeatFee[4] is a boolean",
                 encode, "ResultPot", { SeatFee = { [4] = true } })
    expect_error("ResultPot.SeatFee[1] is given twice",
                 encode, "ResultPot", { SeatFee = { [1] = 5, [Long(1)] = 6 } })
  )lua");
}

// Dropping the last byte leaves a Nickname of length 3 with two bytes. A zero byte at the end is
// no valid tag. The replacement "A\xFFn" has three bytes like "Ann", so the lengths around it
// still hold. SeatFeeEntry, the type protobuf makes for map entries, is not offered as a message.
TEST_F(ProtobufModule, BadArgumentsAndBrokenBytesAreErrors) {
  Run(R"lua(
    expect_error('the protocol has no message "Logon"', encode, "Logon", {})
    expect_error("has no message", decode, "ResultPot.SeatFeeEntry", "")
    expect_error("has no message", decode, "ActionType", "")
    expect_error("protobuf.encode: argument 1 is nil, expected a string", encode)
    expect_error("protobuf.encode: LoginReq is nil, expected a table", encode, "LoginReq")
    expect_error("protobuf.decode: argument 2 is nil, expected bytes", decode, "LoginReq")

    local frame = encode("ServerRes", { Login = { User = { Nickname = "Ann" } } })
    expect_error("protobuf.decode: ServerRes.Login.User.Nickname: the bytes are cut short",
                 decode, "ServerRes", frame:sub(1, -2))
    expect_error("protobuf.decode: ServerRes: the bytes", decode, "ServerRes", frame .. "\0")

    -- A name that is not UTF-8 is read as well as it can be, and the frame with it.
    local named = frame:gsub("Ann", "A\xFFn")
    expect(decode("ServerRes", named).Login.User.Nickname, "A\u{FFFD}n")
  )lua");
}

// One shared string makes the table small but its message huge. Fifteen cards of 1 MiB fit; the
// sixteenth, with the tags and lengths, goes past 16 MiB, and the error must come there, before
// the rest is built. At the border, 1 + 4 + (limit - 5) is exactly the limit and one more byte
// fails. The 300000 room numbers lie below 100 and take a byte each when packed, plus one for the
// tag and three for the length: 300004.
TEST_F(ProtobufModule, ASmallTableCannotAskForAHugeMessage) {
  Run(R"lua(
    local text, cards, players = ("x"):rep(1 << 20), {}, {}
    for i = 1, 10000 do cards[i], players[i] = text, { HoleCards = { Card = cards } } end
    expect_error("CreateRoomReq.Players[1].HoleCards.Card[16] takes the message past 16 MiB",
                 encode, "CreateRoomReq", { Players = players })

    -- What counts is the size of the encoding: a tag, a length of four bytes and the text.
    local limit = 16 << 20
    expect(#encode("ChatReq", { Message = ("x"):rep(limit - 5) }), limit)
    expect_error("ChatReq.Message takes the message past 16 MiB",
                 encode, "ChatReq", { Message = ("x"):rep(limit - 4) })
    local rooms = {}
    for i = 1, 300000 do rooms[i] = i % 100 end
    expect(#encode("PlayingRoomsRes", { RoomId = rooms }), 300004)
  )lua");
}

// A table assigned to Wire.Login is converted in full before it replaces the old message, so the
// failed assignment with HostId = "3" leaves RoomIdList as it was.
TEST_F(ProtobufModule, HostOperationsTakeAndGiveTables) {
  Run(R"lua(
    local req = { Header = { GameId = 1 }, Login = { UserId = 5, AccessToken = "abc" } }
    expect(tostring(Wire.Send(req)), encode("ClientReq", req))
    expect_error("argument 1 is nil, expected a ClientReq", Wire.Send, nil)

    local res = Wire.Receive(encode("ServerRes", { Login = { RoomIdList = { 7, 9 } } }))
    expect(type(res), "table")
    expect(res, { Response = "Login", Login = { HostId = 0, RoomIdList = { 7, 9 } } })

    expect(Wire.Login, nil)
    Wire.Login = res.Login
    expect_error("LoginRes.HostId is a string", function() Wire.Login = { HostId = "3" } end)
    expect(Wire.Login.RoomIdList, { 7, 9 })
  )lua");
  EXPECT_THAT(Wire::login->roomidlist(), testing::ElementsAre(7, 9));

  // Also leaves the static empty for a repeated run in the same process, where the test expects
  // Wire.Login to be nil at first.
  Run("Wire.Login = nil");
  EXPECT_FALSE(Wire::login);
}

}  // namespace
}  // namespace rivelane
