// The bytes that the server expects and sends, against the tables that the scripts write and read.
#include "support/script_test.h"

namespace rivelane {
namespace {

// Defines the global examples, with rows of message name, table and expected bytes in hex. A tag
// is the field number times 8 plus the wire type, in groups of 7 bits, lowest first: C2 3E is 66 +
// 62 * 128 = 8002, so field 1000 with type 2, a length and its content. Scalars at their default
// are left out, so AccessToken = "" adds nothing, while an empty message still takes a tag and a
// length of 0. Negative numbers take ten bytes. Maps here have one entry, so their order cannot
// matter.
constexpr std::string_view kExamples = R"lua(
examples = {
  -- Envelopes.
  { "ClientReq", {}, "" },
  { "ClientReq", { Header = { GameId = 1, TaskId = 128 }, CheckAlive = { UserId = 5 } },
    "0A 05 08 01 10 80 01 C2 3E 02 08 05" },
  { "ClientReq", { PlayingRooms = {} }, "D2 F1 04 00" },
  { "ClientReq", { Extra1 = "" }, "D2 D3 0E 00" },
  { "ClientReq", { ChooseAction = { RoomId = 7 } }, "92 F4 04 02 08 07" },
  { "ClientReq", { GiveTip = {} }, "C2 A6 08 00" },
  { "ClientReq", { UpdateUserSetting = { UserSetting = {} } }, "C2 85 13 02 0A 00" },
  { "ClientReq", { UpdateBuyInSetting = { UserSetting = {} } }, "CA 85 13 02 0A 00" },
  { "ClientReq", { CreateRoom = {} }, "C2 91 0F 00" },
  { "ClientReq", { Cheat = {} }, "82 D0 0F 00" },
  { "ClientReq", { CompleteBilling = {} }, "8A 97 22 00" },
  { "ServerRes", { Header = {} }, "0A 00" },
  { "ServerRes", { ExtraRes1 = "" }, "82 D3 0E 00" },
  { "ServerRes", { CheckAlive = {} }, "C2 3E 00" },
  { "ServerRes", { ReserveAction = { Success = false } }, "BA F4 04 00" },
  { "ServerRes", { UpdateFriend = { Success = false } }, "82 C4 13 00" },
  { "ServerRes", { JoinRoomNoti = {} }, "D2 E2 09 00" },
  { "ServerRes", { ReconnectNoti = {} }, "92 B8 2C 00" },
  { "ServerResHeader", { Code = -1000 }, "08 98 F8 FF FF FF FF FF FF FF 01" },

  -- Requests.
  { "LoginReq", { UserId = 5, AccessToken = "abc" }, "08 05 12 03 61 62 63" },
  { "LoginReq", { UserId = 5, AccessToken = "" }, "08 05" },
  { "SearchJoinRoomReq", { ChannelId = 1, Round = 2 }, "50 01 A0 01 02" },
  { "ReserveLeaveRoomReq", { leave = true }, "10 01" },
  { "DelayLeavingReq", { RoomId = 7, DelayInSec = 30 }, "08 07 10 1E" },
  { "LeaveRoomReq", { RoomId = (3 << 48) + 7 }, "08 87 80 80 80 80 80 C0 01" },
  { "ChooseActionReq", { RoomId = 7, Action = 4, Money = 500 }, "08 07 10 04 18 F4 03" },
  { "ChooseActionReq", { RoomId = 7, Action = 0, Money = 0 }, "08 07" },
  { "ChooseActionReq", { Action = 12 }, "10 0C" },
  { "ChooseActionReq", { Money = -1 }, "18 FF FF FF FF FF FF FF FF FF 01" },
  { "ReserveActionReq", { RoomId = 7, Action = 7 }, "08 07 10 07" },
  { "ShowHoleCardsReq", { RoomId = 9, Card1 = "As", Card2 = "Kd", Bluffing = true },
    "08 09 12 02 41 73 1A 02 4B 64 20 01" },
  { "RebuyReq", { RoomId = 3, BuyInMoney = 2000, AutoRebuy = true }, "08 03 10 D0 0F 20 01" },
  { "ChatReq", { TargetSeatNo = -1 }, "20 FF FF FF FF FF FF FF FF FF 01" },
  { "UserSetting", { SoundEffect = true }, "58 01" },
  { "UserSetting", { Vibrate = true }, "A0 01 01" },
  { "UserSetting", { Language = 10 }, "80 05 0A" },
  { "UserSetting", { Language = -1 }, "80 05 FF FF FF FF FF FF FF FF FF 01" },
  { "UserSetting", { SoundBG = true, SoundEffect = true, Vibrate = true, CheckHoleCards = true,
      AutoOpenChat = true, AutoOpenSlot = true, RabbitHunting = true, Notifications = true,
      AutoRebuy = true, AutoTopOff = true },
    "50 01 58 01 A0 01 01 F0 01 01 C0 02 01 90 03 01 E0 03 01 B0 04 01 D0 05 01 A0 06 01" },
  { "UpdateUserSettingReq", { UserSetting = { SoundBG = true }, RoomId = 5 }, "0A 02 50 01 10 05" },
  { "InviteFriendReq", { RoomId = 7, ChannelId = 2, FriendId = 12345 }, "08 07 10 02 18 B9 60" },
  { "UpdateFriendReq", { FriendId = 5, RequestType = 1 }, "08 05 10 01" },
  { "RequestNewChallengeReq", { RoomId = 7, PieceId = 3 }, "08 07 10 03" },
  { "CompleteBillingReq", { TransKey = 1 }, "50 01" },
  { "CompleteBillingReq", { PlatformType = 3 }, "A0 06 03" },
  { "CompleteBillingReq", { SaleId = -1 }, "A0 01 FF FF FF FF FF FF FF FF FF 01" },
  { "CompleteBillingReq", { MarketReceipt = ("A"):rep(300) }, "92 03 AC 02" .. (" 41"):rep(300) },
  { "CreateRoomReq",
    { Players = { { SeatNo = 1 }, { SeatNo = 2, FoldRound = 3 } }, BoardCards = {} },
    "1A 02 08 01 1A 04 08 02 18 03 22 00" },
  { "CreateRoomReq", { TestMode = 1, AISettings = { { SeatNo = 2, Style = 1 } } },
    "08 01 2A 04 08 02 10 01" },
  { "CreateRoomReq", { Players = { {}, {} } }, "1A 00 1A 00" },
  { "PlayerSetting", { SeatNo = 4, HoleCards = {} }, "08 04 12 00" },
  { "CardList", { Card = { "" } }, "0A 00" },
  { "CheatReq", { RoomId = 7, Command = "ab" }, "08 07 12 02 61 62" },

  -- Records.
  { "League", { SeasonId = 3, League = 5, IsJoined = 1 }, "08 03 20 05 28 01" },
  { "Challenge", { ActiveIdList = { 1, 2, 300 } }, "1A 04 01 02 AC 02" },
  { "ChallengePiece", { Status = -1 }, "20 FF FF FF FF FF FF FF FF FF 01" },
  { "PlaySummary", { PlayerId = 0xFFFFFFFFFFFFFFFF }, "08 FF FF FF FF FF FF FF FF FF 01" },
  { "HighHandBonus", { MadeCards = {} }, "12 00" },
  { "ResultPot", { PotNo = 1, SeatResult = { [3] = 500 } }, "08 01 12 05 08 03 10 F4 03" },
  { "SitNGoRanking", { IsMine = true }, "28 01" },

  -- Answers.
  { "LoginRes", { HostId = 3 }, "A0 01 03" },
  { "LoginRes", { RoomIdList = { 5 }, TicketIdList = { 9 } }, "F2 01 01 05 C2 02 01 09" },
  { "LoginRes", { User = {} }, "52 00" },
  { "PlayingRoomsRes", { RoomId = { 1, 300 } }, "0A 03 01 AC 02" },
  { "JoinRoomRedirectRes", { RoomId = 1, OriginHostId = 2 }, "50 01 A0 01 02" },
  { "GetRoomStatusRes", { Exist = true, TableJson = "{}" }, "08 01 12 02 7B 7D" },
  { "JoinRoomRes", { SeatPlaySummary = { [3] = { PlayerId = 7 } } }, "2A 06 08 03 12 02 08 07" },
  { "GetMissionRewardRes", { BankMoney = 1000, RewardMoney = 500 }, "20 E8 07 28 F4 03" },
  { "GetMissionRewardRes", { BankMoney = -1 }, "20 FF FF FF FF FF FF FF FF FF 01" },
  { "GetChallengeRewardRes", { RewardVoucher = 2 }, "30 02" },
  { "GetChallengeRewardRes", { Challenge = {} }, "3A 00" },
  { "ChooseActionRes", { RoomId = 1, PlayerId = 2, SeatNo = 3, Money = 1000 },
    "08 01 10 02 18 03 20 E8 07" },
  { "GetSitNGoSummaryRes", { PrizePool = 1000000 }, "28 C0 84 3D" },
  { "CompleteBillingRes", { BankMoney = 1000, VipPoint = 12 }, "50 E8 07 F0 01 0C" },
  { "CompleteBillingRes", { VipLevel = 5 }, "A0 01 05" },
  { "CompleteBillingRes", { UserItemRewardList = { {} } }, "C2 02 00" },
  { "InviteFriendRes", { Success = true }, "08 01" },
  { "UpdateFriendRes", { Success = true }, "08 01" },
  { "ShowFriendsRes",
    { OnlineFriends = { { FriendId = 7, Invited = true } }, RecentFriends = { { FriendId = 8 } } },
    "0A 04 08 07 10 01 12 02 08 08" },
  { "ShowFriendsRes", { InactiveFriends = { {} } }, "1A 00" },

  -- Notices.
  { "StartRoundNoti", { HoleCards = { "As", "Kd" } }, "12 02 41 73 12 02 4B 64" },
  { "RequireActionNoti", { SeatNo = 4, Actions = { 0, 2, 4 }, CallMoney = 200 },
    "18 04 22 03 00 02 04 28 C8 01" },
  { "ChooseActionNoti", { SeatNo = 2, Action = 0 }, "18 02" },
  { "EndRoundNoti", { HighHandBonus = {} }, "A2 01 00" },
  { "EndRoundNoti", { SeatMoney = { [3] = 500 } }, "2A 05 08 03 10 F4 03" },
  { "EndRoundNoti", { SeatMoney = { [3] = 1500 } }, "2A 05 08 03 10 DC 0B" },
  { "EndRoundNoti", { SeatHoleCards = { [2] = { Card = { "As", "Kd" } } } },
    "1A 0C 08 02 12 08 0A 02 41 73 0A 02 4B 64" },
  { "EndRoundNoti", { MyEarningPoint = -5 }, "50 FB FF FF FF FF FF FF FF FF 01" },
  { "LeagueNoti", { League = { League = 5 } }, "2A 02 20 05" },
  { "ChallengeNoti", { Challenge = { Stage = 2, PieceList = { { PieceId = 1 } } } },
    "22 06 08 02 12 02 08 01" },
  { "AchievementNoti", { AchieveNo = { 1, 300 } }, "22 03 01 AC 02" },
  { "AchievementNoti", { RoomId = 5, AchieveNo = { 7 } }, "08 05 22 01 07" },
  { "AchievementNoti", { AchieveNo = { -1 } }, "22 0A FF FF FF FF FF FF FF FF FF 01" },
  { "MissionNoti", { Mission = {} }, "22 00" },
  { "MissionNoti", { Mission = { MissionId = 2 } }, "22 02 10 02" },
  { "GiveTipNoti", { RoomId = 1, PlayerId = 2, SeatNo = 3 }, "08 01 10 02 18 03" },
  { "ChatNoti", { SeatNo = 5, Message = "hi", Emoticon = 7 }, "18 05 22 02 68 69 28 07" },
  { "ChatNoti", { Message = "é" }, "22 02 C3 A9" },
  { "TableErrorNoti", { Code = -2000 }, "20 B0 F0 FF FF FF FF FF FF FF 01" },
  { "TableErrorNoti", { Code = -3000 }, "20 C8 E8 FF FF FF FF FF FF FF 01" },
  { "BadBeatJackpotGlobalNoti", { RoomId = 7, ChannelId = 3, Type = 1, RewardMoney = 2 },
    "08 07 10 03 18 01 20 02" },
  { "BadBeatJackpotTableNoti", { RoomId = 7, ChannelId = 3, Type = 1, SeatNo = 2 },
    "08 07 10 03 18 01 20 02" },
  { "BadBeatJackpotTableNoti", { SeatReward = { [1] = 5000 } }, "42 05 08 01 10 88 27" },
  { "TournamentRunningNoti", { RoomId = 1, SeatRanking = { [3] = 2 } }, "08 01 22 04 08 03 10 02" },
  { "SitNGoResultNoti", { RewardRankPoint = 5 }, "A0 01 05" },
  { "TournamentResultNoti", { RewardRankPoint = 5 }, "A0 01 05" },
  { "TournamentRankingNoti", { PrizeList = { { Ranking = 1, Money = 100 } } },
    "3A 04 08 01 18 64" },
  { "TournamentNewTableNoti", { SeatPlaySummary = { [2] = { PlayerId = 9 } } },
    "2A 06 08 02 12 02 08 09" },
  { "TournamentBlindsNoti", { TournamentSummary = {} }, "1A 00" },
  { "TournamentRefundNoti", { RefundReason = -1 }, "10 FF FF FF FF FF FF FF FF FF 01" },
  { "AdRewardNoti", { BankMoney = 1000 }, "78 E8 07" },
  { "AdRewardNoti", { FreeRefillAvail = true }, "B0 01 01" },
  { "AdRewardNoti", { VideoAdReceiveCount = 3 }, "88 02 03" },
  { "AdRewardNoti", { VideoAdRewardX2Avail = true }, "90 02 01" },
  { "UpdateFriendNoti", { FriendId = 7, RequestType = 1 }, "08 07 10 01" },
  { "MaintenanceNoti", { Type = "M" }, "0A 01 4D" },
}
)lua";

using ProtobufWire = ScriptTest;

// The first chunk must run before the second, which reads its global. The local bytes keeps the
// first result of gsub and drops the count. Encoding must give the listed bytes, and decoding must
// give the listed fields. Decoding also fills in defaults, such as Action = 0 for a row with just
// RoomId = 7, so the table is encoded once more: defaults vanish again, whereas a field with a
// wrong value would change the bytes. The pcall adds the message name and hex to a failure, which
// tells the rows apart.
TEST_F(ProtobufWire, TablesAndBytesAgreeInBothDirections) {
  Run(kExamples);
  Run(R"lua(
    local protobuf = require "protobuf"
    for _, example in ipairs(examples) do
      local name, fields, hex = table.unpack(example)
      local bytes = hex:gsub("(%x%x) ?", function(pair) return string.char(tonumber(pair, 16)) end)
      local agrees, problem = pcall(function()
        assert(protobuf.encode(name, fields) == bytes, "it encodes to other bytes")
        local decoded = protobuf.decode(name, bytes)
        expect(decoded, fields)
        assert(protobuf.encode(name, decoded) == bytes, "it decodes to more than it holds")
      end)
      assert(agrees, ("%s %s: %s"):format(name, hex, problem))
    end
  )lua");
}

}  // namespace
}  // namespace rivelane
