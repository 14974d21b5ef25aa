---@meta
-- Every class that scripts can reach, every message of the game protocol, and what the host calls
-- in the scripts. Written by `./dev reference` from the class descriptions, the schema and the list
-- of host calls; do not edit. Add this folder to the language server's `workspace.library`.

---A class table, standing for its type.
---@class Class

---A host byte array. It has `#`, and `tostring` gives its content.
---@class Bytes
---@field [integer] integer

---What `require "protobuf"` gives; see docs/protocol.md.
---@class protobuf
---@field encode fun(message: string, fields: table): string
local protobuf = {}

---The message that `message` names, as the table of its fields.
---@generic T: Message
---@param message `T`
---@param bytes Bytes|string
---@return T
function protobuf.decode(message, bytes) end

Bridge = {}

Device = {}

Engine = {}

InventoryItem = {}

Ostrand = {}

System = {}

Web = {}

---@class AISetting: Message
---@field SeatNo integer
---@field Style integer

---@class AchievementNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field AchieveNo integer[]

---@alias ActionType
---| 0 # Fold
---| 1 # Check
---| 2 # Call
---| 3 # Bet
---| 4 # Raise
---| 5 # Allin
---| 6 # NotDecided
---| 7 # CallAny
---| 8 # FoldCheck

---@class AdMob

---@class AdMob.Class: Class
---@field AddTestDevice fun(testDeviceId: string)
---@field Initialize fun(action: (fun(status: Device.AdsStatus))?)
---@field Load fun(adUnitId: string, request: Device.AdRequest|table, OnLoaded: (fun(ad: Device.RewardedAd?))?, onAdFailedToLoad: (fun(error: Device.ServiceError))?, OnAdFullScreenContentOpened: (fun(zero: integer))?, OnAdFullScreenContentClosed: (fun(zero: integer))?, OnAdImpressionRecorded: (fun(zero: integer))?, OnAdClicked: (fun(zero: integer))?, OnAdFullScreenContentFailed: (fun(error: Device.ServiceError))?, OnAdPaid: (fun(value: Device.AdValue))?)
---@field Play fun(ad: Device.RewardedAd?, callback: (fun(reward: Device.AdReward?))?)
---@field IsInitialized boolean
AdMob = {}

---@class AdRewardNoti: Message
---@field AdRewardType string
---@field BankMoney integer
---@field FreeRefillChipAmount integer
---@field FreeRefillBonusAmount integer
---@field FreeRefillAvail boolean
---@field FreeRefillAvailInSec integer
---@field VideoAdChipAmount integer
---@field VideoAdAvail boolean
---@field VideoAdAvailInSec integer
---@field VideoAdReceiveCount integer
---@field VideoAdRewardX2Avail boolean

---@class AnimationHelper

---@class AnimationHelper.Class: Class
---@field Play fun(animation: Engine.Animation?, parent: Engine.Behaviour?, name: string, normalizedTime: number): Engine.AnimationState?
---@field PlayAsync fun(animation: Engine.Animation?, parent: Engine.Behaviour?, name: string, normalizedTime: number): CoroutineEx?
---@field PlayAsyncCoroutine fun(animation: Engine.Animation?, parent: Engine.Behaviour?, name: string, normalizedTime: number): Engine.Routine?
AnimationHelper = {}

---@class AppleLogin

---@class AppleLogin.Class: Class
---@field IsCurrentPlatformSupported fun(): boolean
---@field Init fun()
---@field Reset fun()
---@field Login fun(): Engine.Routine?
---@field LogInSilently fun(): Engine.Routine?
---@field GetCredentialState fun(userId: string): Engine.Routine?
---@field UserIDs Dictionary_String_String?
---@field AuthManager Device.AppleAuthManager?
AppleLogin = {}

---@enum AudioLayer
AudioLayer = {
  Unknown = -1,
  Layer_Lobby = 0,
  Layer_Slot = 1,
  MAX = 2,
}

---@enum AudioType
AudioType = {
  Unknown = -1,
  Layer_Lobby_Begin = 0,
  bgm_lobby = 1,
  bgm_season_winner = 2,
  bgm_season_champion = 3,
  sfx_lobby_01 = 4,
  sfx_lobby_02 = 5,
  sfx_lobby_03 = 6,
  sfx_lobby_04 = 7,
  sfx_lobby_05 = 8,
  sfx_lobby_06 = 9,
  sfx_lobby_07 = 10,
  sfx_lobby_08 = 11,
  sfx_lobby_09 = 12,
  sfx_lobby_10 = 13,
  sfx_lobby_gague_up_01 = 14,
  bgm_spin_start = 15,
  bgm_spin_end = 16,
  sfx_spin_01 = 17,
  sfx_spin_02 = 18,
  sfx_spin_03 = 19,
  sfx_spin_04 = 20,
  sfx_spin_05 = 21,
  sfx_spin_06 = 22,
  sfx_spin_07 = 23,
  sfx_spin_08 = 24,
  sfx_spin_09 = 25,
  bgm_play_tension = 26,
  bgm_play_winner = 27,
  bgm_play_winner_sp = 28,
  bgm_result_01 = 29,
  bgm_result_02 = 30,
  bgm_result_03 = 31,
  bgm_result_04 = 32,
  sfx_result_Arrow_Effect = 33,
  sfx_result_chip_counter = 34,
  sfx_result_TrophyBoom = 35,
  sfx_result_01 = 36,
  sfx_result_02 = 37,
  sfx_result_03 = 38,
  sfx_result_04 = 39,
  sfx_result_05 = 40,
  sfx_standby_01 = 41,
  sfx_standby_02 = 42,
  sfx_standby_03 = 43,
  sfx_jackpot_coin_01 = 44,
  sfx_highhandbonus_01 = 45,
  sfx_ambience_01 = 46,
  sfx_ambience_02 = 47,
  sfx_ambience_03 = 48,
  sfx_ambience_04 = 49,
  sfx_ambience_05 = 50,
  sfx_ambience_06 = 51,
  sfx_ambience_07 = 52,
  sfx_ambience_08 = 53,
  sfx_ambience_09 = 54,
  sfx_ambience_10 = 55,
  sfx_ambience_11 = 56,
  sfx_ambience_12 = 57,
  sfx_ambience_13 = 58,
  sfx_emoticon = 59,
  sfx_gameplay_01 = 60,
  sfx_gameplay_02 = 61,
  sfx_gameplay_03 = 62,
  sfx_gameplay_04 = 63,
  sfx_gameplay_05 = 64,
  sfx_gameplay_06 = 65,
  sfx_gameplay_07 = 66,
  sfx_gameplay_08 = 67,
  sfx_gameplay_09 = 68,
  sfx_gameplay_10 = 69,
  sfx_gameplay_11 = 70,
  sfx_gameplay_12 = 71,
  sfx_gameplay_13 = 72,
  sfx_gameplay_14 = 73,
  sfx_gameplay_15 = 74,
  sfx_gameplay_16 = 75,
  sfx_gameplay_17 = 76,
  sfx_gameplay_18 = 77,
  sfx_gameplay_19 = 78,
  sfx_gameplay_20 = 79,
  sfx_gameplay_21 = 80,
  sfx_gameplay_user_01 = 81,
  sfx_gameplay_user_02 = 82,
  sfx_gameplay_user_03 = 83,
  Layer_Lobby_End = 84,
  Layer_Slot_Begin = 85,
  NewSlot_123_A_1 = 86,
  NewSlot_123_A_2 = 87,
  NewSlot_123_A_3_1 = 88,
  NewSlot_123_A_3_2 = 89,
  NewSlot_123_A_GO = 90,
  NewSlot_123_B_1 = 91,
  NewSlot_123_B_2 = 92,
  NewSlot_123_B_3_1 = 93,
  NewSlot_123_B_3_2 = 94,
  NewSlot_123_B_GO = 95,
  NewSlot_123_C_1 = 96,
  NewSlot_123_C_2 = 97,
  NewSlot_123_C_3_1 = 98,
  NewSlot_123_C_3_2 = 99,
  NewSlot_123_C_GO = 100,
  NewSlot_Open = 101,
  NewSlot_SpinStandby = 102,
  NewSlot_SpinButton = 103,
  NewSlot_ReelSpin_Normal = 104,
  NewSlot_ReelSpin_Exciting = 105,
  NewSlot_ReelStop = 106,
  NewSlot_JokerSymbolHit = 107,
  NewSlot_PayLine = 108,
  NewSlot_NormalSymbolWin = 109,
  NewSlot_NormalWin = 110,
  NewSlot_BigWin = 111,
  NewSlot_GiantWin = 112,
  NewSlot_Sarnel = 113,
  NewSlot_CreditCountUp = 114,
  NewSlot_CreditCountUpEnd = 115,
  NewSlot_RulePageOpen = 116,
  NewSlot_RulePageMove = 117,
  NewSlot_BonusWin = 118,
  NewSlot_BonusSpinButton = 119,
  NewSlot_Begin_BonusGame = 120,
  NewSlot_BonusGame_BGM = 121,
  NewSlot_BonusSymbolWin = 122,
  NewSlot_End_BonusGame = 123,
  NewSlot_Bonus_CardReel = 124,
  NewSlot_Bonus_StopPoint = 125,
  NewSlot_Bonus_CardReel_1 = 126,
  Layer_Slot_End = 127,
  MAX = 128,
}

---@class BadBeatJackpotGlobalNoti: Message
---@field RoomId integer
---@field ChannelId integer
---@field Type integer
---@field RewardMoney integer
---@field Nickname string

---@class BadBeatJackpotTableNoti: Message
---@field RoomId integer
---@field ChannelId integer
---@field Type integer
---@field SeatNo integer
---@field RewardMoney integer
---@field Nickname string
---@field Picture string
---@field SeatReward table<integer, integer>

---@class Bridge.AbbrevationUtility

---@class Bridge.AbbrevationUtility.Class: Class
---@field KMBT ListString
---@field ToKMB fun(num: integer): string
---@field ToKMB_ChineseSimplified fun(num: integer): string
---@field ToKMB_ChineseTraditional fun(num: integer): string
Bridge.AbbrevationUtility = {}

---@class Bridge.Base64

---@class Bridge.Base64.Class: Class
---@field Encoding fun(EncodingText: string, encoding: System.Encoding?): string
---@field Decoding fun(DecodingText: string, encoding: System.Encoding?): string
Bridge.Base64 = {}

---@class Bridge.Bit32

---@class Bridge.Bit32.Class: Class
---@field Not fun(v: integer): integer
---@field LShift fun(v: integer, count: integer): integer
---@field RShift fun(v: integer, count: integer): integer
---@field And fun(a: integer, b: integer): integer
---@field XOR fun(a: integer, b: integer): integer
---@field OR fun(a: integer, b: integer): integer
Bridge.Bit32 = {}

---@class Bridge.Cache

---@class Bridge.Cache.Class: Class
---@field GetFullResponse fun(request: Web.Request): Web.Response?
Bridge.Cache = {}

---@class Bridge.Delegates

---@class Bridge.Delegates.Class: Class
Bridge.Delegates = {}

---@class Bridge.GZip

---@class Bridge.GZip.Class: Class
---@field Decompress fun(input: Bytes|string): string
Bridge.GZip = {}

---@class Bridge.GoogleUmp

---@class Bridge.GoogleUmp.Class: Class
---@field CallbackReg fun(uciCallback: (fun(error: Device.ServiceError?))?, lcfCallback: (fun(form: Device.ConsentForm?, error: Device.ServiceError?))?, scfCallback: (fun(error: Device.ServiceError?))?)
---@field ResetConsentInformation fun()
---@field UpdateConsentInformation fun()
---@field LoadConsentForm fun()
---@field ShowConsentForm fun()
---@field consentForm Device.ConsentForm?
Bridge.GoogleUmp = {}

---@class Bridge.HTTP

---@class Bridge.HTTP.Class: Class
---@field Post fun(url: string, json: string): Engine.Routine?
Bridge.HTTP = {}

---@class Bridge.HandValue
---@field Value integer
---@field ShiftLeft fun(self: Bridge.HandValue, v: integer): Bridge.HandValue
---@field ShiftRight fun(self: Bridge.HandValue, v: integer): Bridge.HandValue
---@field OR fun(self: Bridge.HandValue, v: Bridge.HandValue): Bridge.HandValue
---@field AND fun(self: Bridge.HandValue, v: Bridge.HandValue): Bridge.HandValue

---@class Bridge.HandValue.Class: Class
---@overload fun(): Bridge.HandValue?
---@overload fun(value: integer): Bridge.HandValue?
---@overload fun(text: string): Bridge.HandValue?
Bridge.HandValue = {}

---@class Bridge.Helpers

---@class Bridge.Helpers.Class: Class
---@field GetHostID fun(roomIdStr: string): integer
Bridge.Helpers = {}

---@class Bridge.LocalStorage

---@class Bridge.LocalStorage.Class: Class
---@field MAX_TYPE integer # read-only
---@field EMPTY_VALUE string # read-only
---@field FILE_PATH ListString # read-only
---@field TRASH_FILE ListString # read-only
---@field ENC_KEY ListString # read-only
---@field SetValue fun(field: string, value: string)
---@field GetValue fun(field: string): string
Bridge.LocalStorage = {}

---@class Bridge.LuaBehaviour: Engine.Behaviour
---@field Data table?
---@field OnEnableFunc (fun())? # write-only
---@field OnDisableFunc (fun())? # write-only
---@field OnDestroyFunc (fun())? # write-only
---@field OnStartFunc (fun())? # write-only
---@field OnUpdateFunc (fun())? # write-only

---@class Bridge.LuaBehaviour.Class: Engine.Behaviour.Class
Bridge.LuaBehaviour = {}

---@class Bridge.LuaScrollRect: Engine.ScrollRect
---@field Data table?
---@field Rebuild fun(self: Bridge.LuaScrollRect, phase: Engine.CanvasUpdate)
---@field LayoutComplete fun(self: Bridge.LuaScrollRect)
---@field GraphicUpdateComplete fun(self: Bridge.LuaScrollRect)
---@field CalculateLayoutInputHorizontal fun(self: Bridge.LuaScrollRect)
---@field CalculateLayoutInputVertical fun(self: Bridge.LuaScrollRect)
---@field SetLayoutHorizontal fun(self: Bridge.LuaScrollRect)
---@field SetLayoutVertical fun(self: Bridge.LuaScrollRect)
---@field OverrideRebuild (fun(phase: Engine.CanvasUpdate): any)? # write-only
---@field OverrideLayoutComplete (fun(): any)? # write-only
---@field OverrideGraphicUpdateComplete (fun(): any)? # write-only
---@field OverrideStopMovement (fun(): any)? # write-only
---@field OverrideOnScroll (fun(event: Engine.PointerEventData): any)? # write-only
---@field OverrideOnInitializePotentialDrag (fun(event: Engine.PointerEventData): any)? # write-only
---@field OverrideOnBeginDrag (fun(event: Engine.PointerEventData): any)? # write-only
---@field OverrideOnEndDrag (fun(event: Engine.PointerEventData): any)? # write-only
---@field OverrideOnDrag (fun(event: Engine.PointerEventData): any)? # write-only
---@field OverrideCalculateLayoutInputHorizontal (fun(): any)? # write-only
---@field OverrideCalculateLayoutInputVertical (fun(): any)? # write-only
---@field OverrideSetLayoutHorizontal (fun(): any)? # write-only
---@field OverrideSetLayoutVertical (fun(): any)? # write-only

---@class Bridge.LuaScrollRect.Class: Engine.ScrollRect.Class
Bridge.LuaScrollRect = {}

---@class Bridge.LuaString

---@class Bridge.LuaString.Class: Class
---@field Format fun(str: string, ...: any): string
---@field Split fun(str: string, separator: string): ListString
Bridge.LuaString = {}

---@class Bridge.Platform

---@class Bridge.Platform.Class: Class
---@field GetPlatform fun(): integer
---@field IsLiveBuild fun(): boolean
---@field IsEditor fun(): boolean
---@field AppVersion string?
Bridge.Platform = {}

---@class Bridge.TimeUtils: TimeUtils

---@class Bridge.TimeUtils.Class: TimeUtils.Class
Bridge.TimeUtils = {}

---@class Bridge.TweenOps

---@class Bridge.TweenOps.Class: Class
---@field SetEase fun(me: Engine.TweenBase, ease: Engine.Ease): Engine.TweenBase?
---@field SetEase fun(me: Engine.TweenBase, customEase: (fun(progress: number): number)?): Engine.TweenBase?
---@field SetEase fun(me: Engine.TweenBase, animCurve: Engine.AnimationCurve|table): Engine.TweenBase?
---@field SetDelay fun(me: Engine.TweenBase, delay: number): Engine.TweenBase?
---@field OnWaypointChange fun(me: Engine.TweenBase, action: (fun(index: integer))?): Engine.TweenBase?
---@field From fun(me: Engine.ValueTween, isRelative: boolean?): Engine.ValueTween?
---@field OnComplete fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnKill fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnPause fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnPlay fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnRewind fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnStart fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnStepComplete fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
---@field OnUpdate fun(me: Engine.TweenBase, action: (fun())?): Engine.TweenBase?
Bridge.TweenOps = {}

---@class Bridge.UTF8

---@class Bridge.UTF8.Class: Class
---@field GetBytes fun(text: string): Bytes
---@field GetString fun(bytes: Bytes|string): string
Bridge.UTF8 = {}

---@class ButtonTouchHandler: Engine.Behaviour
---@field onPointerDown (fun())?
---@field onPointerUp (fun())?
---@field OnPointerDown fun(self: ButtonTouchHandler, event: Engine.PointerEventData|table?)
---@field OnPointerUp fun(self: ButtonTouchHandler, event: Engine.PointerEventData|table?)
---@field OnDrag fun(self: ButtonTouchHandler, event: Engine.PointerEventData|table?)
---@field OnPointerClick fun(self: ButtonTouchHandler, event: Engine.PointerEventData|table?)

---@class ButtonTouchHandler.Class: Engine.Behaviour.Class
ButtonTouchHandler = {}

---@class CIronSource

---@class CIronSource.Class: Class
---@field Initialize fun()
---@field Play fun(placementName: string?, onResult: (fun(result: IronSourceResult, detail: any))?)
---@field IsRequestFailed boolean # read-only
---@field IsAvil boolean # read-only
CIronSource = {}

---@class CardList: Message
---@field Card string[]

---@class CardManager

---@class CardManager.Class: Class
---@field GetCardTypeStr fun(suit: string): string
---@field GetCardNumberStr fun(rank: string): string
---@field GetMovieCardTypeStr fun(suit: string): string
---@field GetMovieCardNumberStr fun(rank: string): string
---@field GetSprite fun(name: string): Engine.Sprite?
---@field GetCardSprite fun(card: string): CardSprites
---@field GetMiniCardSprite fun(card: string, anyRank: boolean, anyType: boolean): CardSprites
---@field GetMovieCardTexture fun(card: string): Engine.Texture?
---@field CreateUICard fun(parent: Engine.Transform): UICard?
---@field CreateRabbitCard fun(parent: Engine.Transform): UICard?
---@field CreateUICardMini fun(parent: Engine.Transform): UICard?
---@field CreateUICardRabbitMini fun(parent: Engine.Transform): UICard?
CardManager = {}

---@class CardSprites
---@field frontBGSprite Engine.Sprite?
---@field rankSprite Engine.Sprite?
---@field suitSSprite Engine.Sprite?
---@field suitLSprite Engine.Sprite?
---@field backBGSprite Engine.Sprite?
---@field isBlack boolean

---@class CashGameScrollSnap: Engine.PageSnapper
---@field Refresh fun(self: CashGameScrollSnap)
---@field OnEndDrag fun(self: CashGameScrollSnap, event: Engine.PointerEventData|table)

---@class CashGameScrollSnap.Class: Engine.PageSnapper.Class
---@field iItemWidth integer # read-only
---@field iItemHeight integer # read-only
CashGameScrollSnap = {}

---@class Challenge: Message
---@field Stage integer
---@field PieceList ChallengePiece[]
---@field ActiveIdList integer[]
---@field ReplacedCount integer
---@field CompletedCount integer
---@field ChallengerPoint integer
---@field ResetInSec integer

---@class ChallengeNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Challenge Challenge?

---@class ChallengePiece: Message
---@field PieceId integer
---@field Complete integer
---@field TimeLimitInSec integer
---@field Status integer
---@field JustUpdated boolean

---@class ChangeColorAllChildren: Engine.Behaviour
---@field Color Engine.Color
---@field SetColor fun(self: ChangeColorAllChildren, color: Engine.Color|string|table)

---@class ChangeColorAllChildren.Class: Engine.Behaviour.Class
ChangeColorAllChildren = {}

---@class ChatNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Message string
---@field Emoticon integer
---@field TargetSeatNo integer

---@class ChatReq: Message
---@field RoomId integer
---@field Message string
---@field Emoticon integer
---@field TargetSeatNo integer

---@class CheatReq: Message
---@field RoomId integer
---@field Command string

---@class CheckAliveReq: Message
---@field UserId integer

---@class CheckAliveRes: Message
---@field ServerTS string

---@class ChooseActionNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Action ActionType
---@field PotMoney integer
---@field BetMoney integer
---@field PlayerMoney integer

---@class ChooseActionReq: Message
---@field RoomId integer
---@field Action ActionType
---@field Money integer

---@class ChooseActionRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Money integer

---@class ClientReq: Message
---@field Header ClientReqHeader?
---@field Request ClientReq.Request?
---@field CheckAlive CheckAliveReq?
---@field Login LoginReq?
---@field PlayingRooms PlayingRoomsReq?
---@field SearchJoinRoom SearchJoinRoomReq?
---@field SearchRoom SearchRoomReq?
---@field JoinRoom JoinRoomReq?
---@field LeaveRoom LeaveRoomReq?
---@field GetRoomStatus GetRoomStatusReq?
---@field ChooseAction ChooseActionReq?
---@field ReserveAction ReserveActionReq?
---@field ShowHoleCards ShowHoleCardsReq?
---@field Rebuy RebuyReq?
---@field DelayLeaving DelayLeavingReq?
---@field RequestNewMission RequestNewMissionReq?
---@field GetMissionReward GetMissionRewardReq?
---@field RequestNewChallenge RequestNewChallengeReq?
---@field GetChallengeReward GetChallengeRewardReq?
---@field GetUserStat GetUserStatReq?
---@field GetSitNGoSummary GetSitNGoSummaryReq?
---@field ShowFriends ShowFriendsReq?
---@field InviteFriend InviteFriendReq?
---@field StartGame StartGameReq?
---@field GiveTip GiveTipReq?
---@field Chat ChatReq?
---@field Extra1 string?
---@field Extra2 string?
---@field CreateRoom CreateRoomReq?
---@field Cheat CheatReq?
---@field UpdateUserSetting UpdateUserSettingReq?
---@field UpdateBuyInSetting UpdateBuyInSettingReq?
---@field UpdateFriend UpdateFriendReq?
---@field CompleteBilling CompleteBillingReq?

---@alias ClientReq.Request
---| "CheckAlive"
---| "Login"
---| "PlayingRooms"
---| "SearchJoinRoom"
---| "SearchRoom"
---| "JoinRoom"
---| "LeaveRoom"
---| "GetRoomStatus"
---| "ChooseAction"
---| "ReserveAction"
---| "ShowHoleCards"
---| "Rebuy"
---| "DelayLeaving"
---| "RequestNewMission"
---| "GetMissionReward"
---| "RequestNewChallenge"
---| "GetChallengeReward"
---| "GetUserStat"
---| "GetSitNGoSummary"
---| "ShowFriends"
---| "InviteFriend"
---| "StartGame"
---| "GiveTip"
---| "Chat"
---| "Extra1"
---| "Extra2"
---| "CreateRoom"
---| "Cheat"
---| "UpdateUserSetting"
---| "UpdateBuyInSetting"
---| "UpdateFriend"
---| "CompleteBilling"

---@class ClientReqHeader: Message
---@field GameId integer
---@field TaskId integer

---@class ClipBoard

---@class ClipBoard.Class: Class
---@field SetClipBoard fun(text: string?)
---@field GetClipBoard fun(): string
ClipBoard = {}

---@class CompleteBillingReq: Message
---@field TransKey integer
---@field SaleId integer
---@field ProductOrder integer
---@field ShopProductId integer
---@field MarketReceipt string
---@field MarketTransId string
---@field BillingStatus string
---@field BillingType integer
---@field RecentChannelId integer
---@field PlatformType integer

---@class CompleteBillingRes: Message
---@field BankMoney integer
---@field VipLevel integer
---@field VipPoint integer
---@field UserItemRewardList UserItemRewardData[]

---@class CoroutineEx: Engine.Routine
---@field Current any # read-only
---@field MoveNext fun(self: CoroutineEx): boolean
---@field Reset fun(self: CoroutineEx)
---@field Stop fun(self: CoroutineEx)

---@class CreateRoomReq: Message
---@field TestMode integer
---@field ChannelId integer
---@field Players PlayerSetting[]
---@field BoardCards CardList?
---@field AISettings AISetting[]

---@class CurveHolder: Engine.Behaviour
---@field Curve Engine.AnimationCurve

---@class CurveHolder.Class: Engine.Behaviour.Class
CurveHolder = {}

---@class DailyStreakComponent: Engine.Behaviour
---@field Init fun(self: DailyStreakComponent, showTipBG: boolean)
---@field Set fun(self: DailyStreakComponent, streak: integer)
---@field ShowFull fun(self: DailyStreakComponent, from: integer): Engine.Routine?

---@class DailyStreakComponent.Class: Engine.Behaviour.Class
DailyStreakComponent = {}

---@class DebugTableNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Context string
---@field Text string
---@field Json string

---@class DelayLeavingReq: Message
---@field RoomId integer
---@field DelayInSec integer

---@class DelayLeavingRes: Message
---@field RoomId integer
---@field Success boolean

---@class Device.AdRequest
---@field keywords ListString
---@field extras Dictionary_String_String

---@class Device.AdRequest.Class: Class
---@overload fun(): Device.AdRequest?
Device.AdRequest = {}

---@class Device.AdReward
---@field type string # read-only
---@field amount number # read-only

---@class Device.AdReward.Class: Class
Device.AdReward = {}

---@class Device.AdValue
---@field micros integer # read-only
---@field currency string # read-only

---@class Device.AdValue.Class: Class
Device.AdValue = {}

---@class Device.AdsStatus
---@field ready boolean # read-only
---@field description string # read-only

---@class Device.AdsStatus.Class: Class
Device.AdsStatus = {}

---@class Device.AppleAuthManager
---@field Update fun(self: Device.AppleAuthManager)

---@class Device.AppleAuthManager.Class: Class
---@field IsCurrentPlatformSupported boolean # read-only
Device.AppleAuthManager = {}

---@class Device.Consent

---@class Device.Consent.Class: Class
---@field status Device.ConsentStatus # read-only
---@field isFormAvailable boolean # read-only
Device.Consent = {}

---@class Device.ConsentForm

---@class Device.ConsentForm.Class: Class
Device.ConsentForm = {}

---@enum Device.ConsentStatus
Device.ConsentStatus = {
  Unknown = 0,
  NotRequired = 1,
  Required = 2,
  Obtained = 3,
}

---@enum Device.DependencyStatus
Device.DependencyStatus = {
  Available = 0,
  Unavailable = 1,
  UpdateRequired = 2,
}

---@class Device.FacebookToken
---@field userId string # read-only
---@field text string # read-only
---@field permissions ListString # read-only

---@class Device.FacebookToken.Class: Class
---@field current Device.FacebookToken? # read-only
Device.FacebookToken = {}

---@class Device.GoogleUser
---@field id string # read-only
---@field name string # read-only
---@field email string # read-only
---@field pictureUrl string # read-only
---@field idToken string? # read-only

---@class Device.GoogleUser.Class: Class
Device.GoogleUser = {}

---@class Device.Hardware

---@class Device.Hardware.Class: Class
---@field model string # read-only
---@field operatingSystem string # read-only
---@field language Device.SystemLanguage # read-only
---@field batteryLevel number # read-only
---@field network Device.NetworkKind # read-only
---@field Vibrate fun()
Device.Hardware = {}

---@enum Device.NetworkKind
Device.NetworkKind = {
  None = 0,
  MobileData = 1,
  LocalNetwork = 2,
}

---@class Device.PlatformClass: Device.PlatformObject

---@class Device.PlatformClass.Class: Device.PlatformObject.Class
---@overload fun(name: string): Device.PlatformClass?
Device.PlatformClass = {}

---@class Device.PlatformObject
---@field Call fun(self: Device.PlatformObject, method: string, ...: any): any
---@field Get fun(self: Device.PlatformObject, field: string): any

---@class Device.PlatformObject.Class: Class
Device.PlatformObject = {}

---@class Device.Product
---@field id string # read-only
---@field available boolean # read-only
---@field title string # read-only
---@field currency string # read-only
---@field price string # read-only
---@field transactionId string? # read-only
---@field receipt string? # read-only

---@class Device.Product.Class: Class
Device.Product = {}

---@enum Device.PurchaseFailure
Device.PurchaseFailure = {
  Unavailable = 0,
  UnknownProduct = 1,
  Cancelled = 2,
  Declined = 3,
  Unknown = 7,
}

---@enum Device.ReviewError
Device.ReviewError = {
  None = 0,
  Unavailable = 1,
  RequestFailed = 2,
  LaunchFailed = 3,
}

---@class Device.ReviewManager
---@field Request fun(self: Device.ReviewManager): Device.ReviewStep?
---@field Launch fun(self: Device.ReviewManager, ticket: Device.ReviewTicket): Device.ReviewStep?

---@class Device.ReviewManager.Class: Class
Device.ReviewManager = {}

---@class Device.ReviewStep: Engine.Routine
---@field IsDone boolean # read-only
---@field Error Device.ReviewError # read-only
---@field Ticket Device.ReviewTicket? # read-only

---@class Device.ReviewStep.Class: Engine.Routine.Class
Device.ReviewStep = {}

---@class Device.ReviewTicket

---@class Device.ReviewTicket.Class: Class
Device.ReviewTicket = {}

---@class Device.RewardedAd
---@field CanShow fun(self: Device.RewardedAd): boolean
---@field Destroy fun(self: Device.RewardedAd)

---@class Device.RewardedAd.Class: Class
Device.RewardedAd = {}

---@class Device.Runtime

---@class Device.Runtime.Class: Class
---@field playerClassName string # read-only
---@field activityClassName string # read-only
---@field currentActivity Device.PlatformObject? # read-only
Device.Runtime = {}

---@class Device.ServiceError
---@field status string # read-only
---@field message string # read-only

---@class Device.ServiceError.Class: Class
Device.ServiceError = {}

---@class Device.StoreConfiguration
---@field useCatalogProvider boolean
---@field AddProduct fun(self: Device.StoreConfiguration, id: string)

---@class Device.StoreConfiguration.Class: Class
Device.StoreConfiguration = {}

---@enum Device.StoreFailure
Device.StoreFailure = {
  Unavailable = 0,
  NoProducts = 1,
  Failed = 2,
}

---@enum Device.SystemLanguage
Device.SystemLanguage = {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
}

---@class Dictionary_Int_Int
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: Dictionary_Int_Int, key: integer, element: integer)
---@field ContainsKey fun(self: Dictionary_Int_Int, key: integer): boolean
---@field Remove fun(self: Dictionary_Int_Int, key: integer): boolean
---@field Clear fun(self: Dictionary_Int_Int)

---@class Dictionary_Int_Int.Class: Class
---@overload fun(entries: table<integer, integer>?): Dictionary_Int_Int
Dictionary_Int_Int = {}

---@class Dictionary_Int_String
---@field [integer] string
---@field Count integer # read-only
---@field Add fun(self: Dictionary_Int_String, key: integer, element: string)
---@field ContainsKey fun(self: Dictionary_Int_String, key: integer): boolean
---@field Remove fun(self: Dictionary_Int_String, key: integer): boolean
---@field Clear fun(self: Dictionary_Int_String)

---@class Dictionary_Int_String.Class: Class
---@overload fun(entries: table<integer, string>?): Dictionary_Int_String
Dictionary_Int_String = {}

---@class Dictionary_String_String
---@field [string] string
---@field Count integer # read-only
---@field Add fun(self: Dictionary_String_String, key: string, element: string)
---@field ContainsKey fun(self: Dictionary_String_String, key: string): boolean
---@field Remove fun(self: Dictionary_String_String, key: string): boolean
---@field Clear fun(self: Dictionary_String_String)

---@class Dictionary_String_String.Class: Class
---@overload fun(entries: table<string, string>?): Dictionary_String_String
Dictionary_String_String = {}

---@class DisconnectNoti: Message
---@field Type string

---@class Easing

---@class Easing.Class: Class
---@field Linear fun(k: number): number
---@field Lerp fun(from: number, to: number, k: number): number
---@field Quadratic Class # read-only
---@field Cubic Class # read-only
---@field Quartic Class # read-only
---@field Quintic Class # read-only
---@field Sinusoidal Class # read-only
---@field Exponential Class # read-only
---@field Circular Class # read-only
---@field Elastic Class # read-only
---@field Back Class # read-only
---@field Bounce Class # read-only
Easing = {}

---@class EndRoundNoti: Message
---@field RoomId integer
---@field CommCards string[]
---@field SeatHoleCards table<integer, CardList>
---@field ResultPots ResultPot[]
---@field SeatMoney table<integer, integer>
---@field SeatEarning table<integer, integer>
---@field SeatMoneyExclPot table<integer, integer>
---@field MyEarningPoint integer
---@field MyTotalPoint integer
---@field HighHandBonus HighHandBonus?

---@enum Engine.Alignment
Engine.Alignment = {
  UpperLeft = 0,
  UpperCenter = 1,
  UpperRight = 2,
  MiddleLeft = 3,
  MiddleCenter = 4,
  MiddleRight = 5,
  LowerLeft = 6,
  LowerCenter = 7,
  LowerRight = 8,
}

---@class Engine.Animation: Engine.Behaviour
---@field isPlaying boolean # read-only
---@field Play fun(self: Engine.Animation, name: string): boolean
---@field Play fun(self: Engine.Animation, parent: Engine.Behaviour?, name: string, normalizedTime: number): Engine.AnimationState?
---@field Stop fun(self: Engine.Animation)
---@field clips (Engine.AnimationClip?)[]
---@field playAutomatically boolean
---@field PlayAsync fun(self: Engine.Animation, parent: Engine.Behaviour?, name: string, normalizedTime: number): CoroutineEx?
---@field GetState fun(self: Engine.Animation, name: string): Engine.AnimationState?

---@class Engine.Animation.Class: Engine.Behaviour.Class
Engine.Animation = {}

---@class Engine.AnimationClip: Engine.Asset
---@field loop boolean
---@field length number # read-only

---@class Engine.AnimationClip.Class: Engine.Asset.Class
Engine.AnimationClip = {}

---@class Engine.AnimationCurve
---@field keys Engine.CurveKey[]
---@field Evaluate fun(self: Engine.AnimationCurve, time: number): number

---@class Engine.AnimationCurve.Class: Class
---@overload fun(keys: (Engine.CurveKey|table)[]): Engine.AnimationCurve?
Engine.AnimationCurve = {}

---@class Engine.AnimationState
---@field name string # read-only
---@field clip Engine.AnimationClip? # read-only
---@field length number # read-only
---@field time number
---@field normalizedTime number
---@field speed number
---@field enabled boolean

---@class Engine.AnimationState.Class: Class
Engine.AnimationState = {}

---@class Engine.AnimationTrack
---@field path string
---@field component string
---@field field string
---@field keys Engine.CurveKey[]

---@class Engine.AnimationTrack.Class: Class
Engine.AnimationTrack = {}

---@class Engine.Animator: Engine.Behaviour
---@field isPlaying boolean # read-only
---@field Play fun(self: Engine.Animator, name: string): boolean
---@field Stop fun(self: Engine.Animator)
---@field controller Engine.AnimatorController?

---@class Engine.Animator.Class: Engine.Behaviour.Class
Engine.Animator = {}

---@class Engine.AnimatorController: Engine.Asset

---@class Engine.AnimatorController.Class: Engine.Asset.Class
Engine.AnimatorController = {}

---@class Engine.AnimatorOverrideController: Engine.AnimatorController

---@class Engine.AnimatorOverrideController.Class: Engine.AnimatorController.Class
Engine.AnimatorOverrideController = {}

---@class Engine.Application

---@class Engine.Application.Class: Class
---@field dataFolder string # read-only
---@field targetFrameRate integer
---@field Quit fun()
---@field OpenURL fun(address: string)
Engine.Application = {}

---@class Engine.Asset
---@field name string

---@class Engine.Asset.Class: Class
Engine.Asset = {}

---@class Engine.AssetBundle: Engine.Asset
---@field assetPaths ListString # read-only
---@field Load fun(self: Engine.AssetBundle, path: string, type: Class): Engine.Asset?
---@field Load fun(self: Engine.AssetBundle, path: string): Engine.Asset?
---@field Unload fun(self: Engine.AssetBundle)

---@class Engine.AssetBundle.Class: Engine.Asset.Class
---@field FromBytes fun(zip: Bytes|string, name: string?): Engine.AssetBundle?
---@field FromFile fun(path: string): Engine.AssetBundle?
---@field FromBytesAsync fun(zip: Bytes|string, name: string?): Engine.AssetRequest?
---@field FromFileAsync fun(path: string): Engine.AssetRequest?
---@field UnloadAll fun()
Engine.AssetBundle = {}

---@class Engine.AssetRequest: Engine.Routine
---@field isDone boolean # read-only
---@field asset Engine.Asset? # read-only

---@class Engine.AssetRequest.Class: Engine.Routine.Class
Engine.AssetRequest = {}

---@class Engine.Behaviour: Engine.Component
---@field enabled boolean
---@field isActiveAndEnabled boolean # read-only
---@field StartCoroutine fun(self: Engine.Behaviour, routine: Engine.Routine|function?): Engine.Coroutine?
---@field StartCoroutine fun(self: Engine.Behaviour, func: function?): Engine.Coroutine?
---@field StopCoroutine fun(self: Engine.Behaviour, routine: Engine.Routine|function?)
---@field StopCoroutine fun(self: Engine.Behaviour, coroutine: Engine.Coroutine?)
---@field StopAllCoroutines fun(self: Engine.Behaviour)
---@field GetSiblingIndex fun(self: Engine.Behaviour): integer
---@field SetSiblingIndex fun(self: Engine.Behaviour, index: integer)
---@field SetAsFirstSibling fun(self: Engine.Behaviour)
---@field SetAsLastSibling fun(self: Engine.Behaviour)
---@field SetParent fun(self: Engine.Behaviour, parent: Engine.Component)
---@field WaitAll fun(self: Engine.Behaviour, list: (Engine.Routine|function?)[]?): Engine.Routine?

---@class Engine.Behaviour.Class: Engine.Component.Class
Engine.Behaviour = {}

---@class Engine.Button: Engine.Selectable
---@field onClick Engine.Event? # read-only

---@class Engine.Button.Class: Engine.Selectable.Class
Engine.Button = {}

---@class Engine.Camera: Engine.Behaviour
---@field rect Engine.Rect
---@field depth number
---@field cullingMask integer
---@field clearFlags Engine.CameraClearFlags
---@field backgroundColor Engine.Color
---@field pixelRect Engine.Rect # read-only
---@field ViewportToWorldPoint fun(self: Engine.Camera, point: Engine.Vector3|Engine.Vector2|table): Engine.Vector3

---@class Engine.Camera.Class: Engine.Behaviour.Class
---@field main Engine.Camera? # read-only
Engine.Camera = {}

---@enum Engine.CameraClearFlags
Engine.CameraClearFlags = {
  SolidColor = 0,
  Nothing = 1,
}

---@class Engine.Canvas: Engine.Sorted
---@field overrideSorting boolean
---@field isRootCanvas boolean # read-only

---@class Engine.Canvas.Class: Engine.Sorted.Class
Engine.Canvas = {}

---@class Engine.CanvasGroup: Engine.Behaviour
---@field alpha number
---@field interactable boolean
---@field blocksRaycasts boolean
---@field ignoreParentGroups boolean

---@class Engine.CanvasGroup.Class: Engine.Behaviour.Class
Engine.CanvasGroup = {}

---@enum Engine.CanvasScaleMode
Engine.CanvasScaleMode = {
  ConstantPixelSize = 0,
  ScaleWithScreenSize = 1,
}

---@class Engine.CanvasScaler: Engine.Behaviour
---@field uiScaleMode Engine.CanvasScaleMode
---@field scaleFactor number
---@field referenceResolution Engine.Vector2
---@field screenMatchMode Engine.ScreenMatchMode
---@field matchWidthOrHeight number

---@class Engine.CanvasScaler.Class: Engine.Behaviour.Class
Engine.CanvasScaler = {}

---@enum Engine.CanvasUpdate
Engine.CanvasUpdate = {
  Prelayout = 0,
  Layout = 1,
  PostLayout = 2,
  PreRender = 3,
}

---@class Engine.Color
---@field r number
---@field g number
---@field b number
---@field a number

---@class Engine.Color.Class: Class
---@field white Engine.Color # read-only
---@field black Engine.Color # read-only
---@field clear Engine.Color # read-only
---@field op_Equality fun(a: Engine.Color|string|table, b: Engine.Color|string|table): boolean
---@overload fun(r: number, g: number, b: number, a: number?): Engine.Color
---@overload fun(text: string): Engine.Color
Engine.Color = {}

---@class Engine.Component: Engine.Object
---@field name string
---@field gameObject Engine.GameObject # read-only
---@field transform Engine.Transform # read-only
---@field GetComponent fun(self: Engine.Component, type: Class): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.Component, type: Class, includeInactive: boolean?): (Engine.Component?)[]
---@field GetComponentInChildren fun(self: Engine.Component, type: Class, includeInactive: boolean?): Engine.Component?
---@field Find fun(self: Engine.Component, path: string): Engine.Transform?
---@field Find fun(self: Engine.Component, path: string, showError: boolean): Engine.Transform?
---@field FindObject fun(self: Engine.Component, path: string): Engine.GameObject?
---@field GetObject fun(self: Engine.Component, path: string): Engine.GameObject?
---@field Get fun(self: Engine.Component, childPath: string): Engine.GameObject?
---@field Get fun(self: Engine.Component, type: Class): Engine.Component?
---@field Get fun(self: Engine.Component, path: string, type: Class): Engine.Component?
---@field Add fun(self: Engine.Component, type: Class): Engine.Component?
---@field Add fun(self: Engine.Component, childPath: string, type: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.Component, type: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.Component, childPath: string, type: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.Component, type: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.Component, path: string, type: Class): Engine.Component?
---@field Create fun(self: Engine.Component, path: string): Engine.GameObject?
---@field Create fun(self: Engine.Component, childPath: string, path: string): Engine.GameObject?
---@field Normalize fun(self: Engine.Component)
---@field SetLocal fun(self: Engine.Component, other: Engine.GameObject)
---@field SetLocal fun(self: Engine.Component, other: Engine.Component)
---@field ToLocal fun(self: Engine.Component, worldPosition: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field GetSiblingIndex fun(self: Engine.Component, childPath: string): integer
---@field SetActive fun(self: Engine.Component, value: boolean)
---@field SetLocalZ fun(self: Engine.Component, z: number)
---@field ToAnchored fun(self: Engine.Component, worldPosition: Engine.Vector3|Engine.Vector2|table): Engine.Vector3

---@class Engine.Component.Class: Engine.Object.Class
Engine.Component = {}

---@class Engine.ContentSizeFitter: Engine.LayoutController
---@field horizontalFit Engine.FitMode
---@field verticalFit Engine.FitMode

---@class Engine.ContentSizeFitter.Class: Engine.LayoutController.Class
Engine.ContentSizeFitter = {}

---@class Engine.Coroutine
---@field isRunning boolean # read-only

---@class Engine.Coroutine.Class: Class
Engine.Coroutine = {}

---@class Engine.CurveKey
---@field time number
---@field value number
---@field inSlope number?
---@field outSlope number?
---@field hold boolean

---@class Engine.CurveKey.Class: Class
Engine.CurveKey = {}

---@enum Engine.Ease
Engine.Ease = {
  Linear = 0,
  QuadraticIn = 1,
  QuadraticOut = 2,
  QuadraticInOut = 3,
  CubicIn = 4,
  CubicOut = 5,
  CubicInOut = 6,
  QuarticIn = 7,
  QuarticOut = 8,
  QuarticInOut = 9,
  QuinticIn = 10,
  QuinticOut = 11,
  QuinticInOut = 12,
  SinusoidalIn = 13,
  SinusoidalOut = 14,
  SinusoidalInOut = 15,
  ExponentialIn = 16,
  ExponentialOut = 17,
  ExponentialInOut = 18,
  CircularIn = 19,
  CircularOut = 20,
  CircularInOut = 21,
  ElasticIn = 22,
  ElasticOut = 23,
  ElasticInOut = 24,
  BackIn = 25,
  BackOut = 26,
  BackInOut = 27,
  BounceIn = 28,
  BounceOut = 29,
  BounceInOut = 30,
}

---@class Engine.Event
---@field AddListener fun(self: Engine.Event, listener: function?): integer
---@field RemoveListener fun(self: Engine.Event, id: integer)
---@field RemoveAllListeners fun(self: Engine.Event)
---@field Invoke fun(self: Engine.Event, ...: any)

---@class Engine.Event.Class: Class
Engine.Event = {}

---@class Engine.EventTrigger: Engine.Behaviour
---@field onPointerDown Engine.Event? # read-only
---@field onPointerUp Engine.Event? # read-only
---@field onPointerClick Engine.Event? # read-only
---@field onInitializePotentialDrag Engine.Event? # read-only
---@field onBeginDrag Engine.Event? # read-only
---@field onDrag Engine.Event? # read-only
---@field onEndDrag Engine.Event? # read-only
---@field onScroll Engine.Event? # read-only
---@field onSubmit Engine.Event? # read-only

---@class Engine.EventTrigger.Class: Engine.Behaviour.Class
Engine.EventTrigger = {}

---@enum Engine.EventTriggerType
Engine.EventTriggerType = {
  PointerDown = 0,
  PointerUp = 1,
  PointerClick = 2,
  InitializePotentialDrag = 3,
  BeginDrag = 4,
  Drag = 5,
  EndDrag = 6,
  Scroll = 7,
  Submit = 8,
}

---@enum Engine.FitMode
Engine.FitMode = {
  Unconstrained = 0,
  MinSize = 1,
  PreferredSize = 2,
}

---@class Engine.Font: Engine.Asset

---@class Engine.Font.Class: Engine.Asset.Class
Engine.Font = {}

---@class Engine.FontFace: Engine.Asset

---@class Engine.FontFace.Class: Engine.Asset.Class
Engine.FontFace = {}

---@class Engine.GameObject: Engine.Object
---@field name string
---@field gameObject Engine.GameObject # read-only
---@field transform Engine.Transform # read-only
---@field GetComponent fun(self: Engine.GameObject, type: Class): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.GameObject, type: Class, includeInactive: boolean?): (Engine.Component?)[]
---@field GetComponentInChildren fun(self: Engine.GameObject, type: Class, includeInactive: boolean?): Engine.Component?
---@field layer integer
---@field activeSelf boolean # read-only
---@field activeInHierarchy boolean # read-only
---@field SetActive fun(self: Engine.GameObject, active: boolean)
---@field SetActive fun(self: Engine.GameObject, value: boolean, isChild: boolean)
---@field AddComponent fun(self: Engine.GameObject, type: Class): Engine.Component?
---@field Find fun(self: Engine.GameObject, path: string): Engine.Transform?
---@field FindObject fun(self: Engine.GameObject, path: string): Engine.GameObject?
---@field GetObject fun(self: Engine.GameObject, path: string): Engine.GameObject?
---@field Get fun(self: Engine.GameObject, childPath: string): Engine.GameObject?
---@field Get fun(self: Engine.GameObject, type: Class): Engine.Component?
---@field Get fun(self: Engine.GameObject, path: string, type: Class): Engine.Component?
---@field Add fun(self: Engine.GameObject, type: Class): Engine.Component?
---@field Add fun(self: Engine.GameObject, childPath: string, type: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.GameObject, type: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.GameObject, childPath: string, type: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.GameObject, type: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.GameObject, path: string, type: Class): Engine.Component?
---@field Create fun(self: Engine.GameObject, path: string): Engine.GameObject?
---@field Normalize fun(self: Engine.GameObject)
---@field SetLocal fun(self: Engine.GameObject, other: Engine.GameObject)
---@field ToLocal fun(self: Engine.GameObject, worldPosition: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field GetSiblingIndex fun(self: Engine.GameObject): integer
---@field SetSiblingIndex fun(self: Engine.GameObject, index: integer)
---@field SetAsFirstSibling fun(self: Engine.GameObject)
---@field SetAsLastSibling fun(self: Engine.GameObject)
---@field SetParent fun(self: Engine.GameObject, parent: Engine.Component)

---@class Engine.GameObject.Class: Engine.Object.Class
---@field Find fun(path: string): Engine.GameObject?
---@overload fun(name: string?, parent: Engine.Transform?): Engine.GameObject
Engine.GameObject = {}

---@class Engine.Graphic: Engine.Behaviour
---@field color Engine.Color
---@field raycastTarget boolean
---@field material Engine.Material?

---@class Engine.Graphic.Class: Engine.Behaviour.Class
Engine.Graphic = {}

---@class Engine.HorizontalLayoutGroup: Engine.LayoutGroup

---@class Engine.HorizontalLayoutGroup.Class: Engine.LayoutGroup.Class
Engine.HorizontalLayoutGroup = {}

---@enum Engine.HorizontalOverflow
Engine.HorizontalOverflow = {
  Wrap = 0,
  Overflow = 1,
}

---@class Engine.Image: Engine.Graphic
---@field sprite Engine.Sprite?
---@field type Engine.ImageType
---@field preserveAspect boolean
---@field SetNativeSize fun(self: Engine.Image)

---@class Engine.Image.Class: Engine.Graphic.Class
Engine.Image = {}

---@enum Engine.ImageType
Engine.ImageType = {
  Simple = 0,
  Sliced = 1,
}

---@class Engine.LayoutController: Engine.Behaviour

---@class Engine.LayoutController.Class: Engine.Behaviour.Class
Engine.LayoutController = {}

---@class Engine.LayoutElement: Engine.Behaviour
---@field ignoreLayout boolean
---@field minWidth number
---@field minHeight number
---@field preferredWidth number
---@field preferredHeight number
---@field flexibleWidth number
---@field flexibleHeight number

---@class Engine.LayoutElement.Class: Engine.Behaviour.Class
Engine.LayoutElement = {}

---@class Engine.LayoutGroup: Engine.LayoutController
---@field padding Engine.Padding
---@field spacing number
---@field childAlignment Engine.Alignment
---@field childControlWidth boolean
---@field childControlHeight boolean
---@field childExpandWidth boolean
---@field childExpandHeight boolean

---@class Engine.LayoutGroup.Class: Engine.LayoutController.Class
Engine.LayoutGroup = {}

---@class Engine.LayoutRebuild

---@class Engine.LayoutRebuild.Class: Class
---@field Immediately fun(root: Engine.Transform)
Engine.LayoutRebuild = {}

---@class Engine.Log

---@class Engine.Log.Class: Class
---@field Info fun(message: any)
---@field Warning fun(message: any)
---@field Error fun(message: any)
Engine.Log = {}

---@class Engine.Material: Engine.Asset
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field mainTextureOffset Engine.Vector2
---@field mainTextureScale Engine.Vector2
---@field HasProperty fun(self: Engine.Material, property: string): boolean
---@field SetColor fun(self: Engine.Material, property: string, value: Engine.Color|string|table)
---@field SetTextureOffset fun(self: Engine.Material, property: string, offset: Engine.Vector2|Engine.Vector3|table)
---@field SetTextureScale fun(self: Engine.Material, property: string, scale: Engine.Vector2|Engine.Vector3|table)

---@class Engine.Material.Class: Engine.Asset.Class
---@overload fun(): Engine.Material?
Engine.Material = {}

---@class Engine.MeshFont: Engine.Font

---@class Engine.MeshFont.Class: Engine.Font.Class
Engine.MeshFont = {}

---@class Engine.MeshRenderer: Engine.Sorted

---@class Engine.MeshRenderer.Class: Engine.Sorted.Class
Engine.MeshRenderer = {}

---@class Engine.MeshText: Engine.TextGraphic
---@field font Engine.MeshFont?
---@field RebuildGeometry fun(self: Engine.MeshText)

---@class Engine.MeshText.Class: Engine.TextGraphic.Class
Engine.MeshText = {}

---@enum Engine.MovementType
Engine.MovementType = {
  Unrestricted = 0,
  Elastic = 1,
  Clamped = 2,
}

---@class Engine.Object
---@field GetInstanceID fun(self: Engine.Object): integer

---@class Engine.Object.Class: Class
---@field IsAlive fun(object: Engine.Object?): boolean
---@field Destroy fun(target: Engine.Object?)
---@field DestroyImmediate fun(target: Engine.Object?)
---@field DontDestroyOnLoad fun(object: Engine.GameObject)
---@field Instantiate fun(original: Engine.Template|Engine.GameObject, parent: Engine.Transform?): Engine.GameObject?
Engine.Object = {}

---@class Engine.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer

---@class Engine.Padding.Class: Class
Engine.Padding = {}

---@class Engine.PageSnapper: Engine.Behaviour
---@field startingPage integer
---@field pageStep number
---@field childAnchorPoint Engine.Vector2
---@field transitionSpeed number
---@field useFastSwipe boolean
---@field pageCount integer # read-only
---@field pageWidth number # read-only
---@field currentPage integer # read-only
---@field AddPage fun(self: Engine.PageSnapper, page: Engine.GameObject)
---@field GoToPage fun(self: Engine.PageSnapper, page: integer)
---@field NextPage fun(self: Engine.PageSnapper)
---@field PreviousPage fun(self: Engine.PageSnapper)
---@field onPageChanged Engine.Event? # read-only

---@class Engine.PageSnapper.Class: Engine.Behaviour.Class
Engine.PageSnapper = {}

---@class Engine.PlayerPrefs

---@class Engine.PlayerPrefs.Class: Class
---@field GetInt fun(key: string, fallback: integer?): integer
---@field GetFloat fun(key: string, fallback: number?): number
---@field GetString fun(key: string, fallback: string?): string
---@field SetInt fun(key: string, value: integer)
---@field SetFloat fun(key: string, value: number)
---@field SetString fun(key: string, value: string)
---@field HasKey fun(key: string): boolean
---@field DeleteKey fun(key: string)
---@field DeleteAll fun()
---@field Save fun(): boolean
Engine.PlayerPrefs = {}

---@enum Engine.PointerButton
Engine.PointerButton = {
  Primary = 0,
  Secondary = 1,
  Middle = 2,
}

---@class Engine.PointerEventData
---@field button Engine.PointerButton
---@field position Engine.Vector2
---@field delta Engine.Vector2
---@field pressPosition Engine.Vector2
---@field scrollDelta Engine.Vector2
---@field pressObject Engine.GameObject?
---@field dragging boolean

---@class Engine.PointerEventData.Class: Class
---@overload fun(): Engine.PointerEventData?
Engine.PointerEventData = {}

---@class Engine.Quaternion
---@field eulerAngles Engine.Vector3 # read-only

---@class Engine.Quaternion.Class: Class
---@field identity Engine.Quaternion # read-only
---@field Euler fun(x: number, y: number, z: number): Engine.Quaternion
Engine.Quaternion = {}

---@class Engine.RawImage: Engine.Graphic
---@field texture Engine.Texture?
---@field uvRect Engine.Rect

---@class Engine.RawImage.Class: Engine.Graphic.Class
Engine.RawImage = {}

---@class Engine.Rect
---@field x number
---@field y number
---@field width number
---@field height number
---@field Contains fun(self: Engine.Rect, point: Engine.Vector2|Engine.Vector3|table): boolean

---@class Engine.Rect.Class: Class
---@field op_Equality fun(a: Engine.Rect|table, b: Engine.Rect|table): boolean
---@overload fun(x: number, y: number, width: number, height: number): Engine.Rect
Engine.Rect = {}

---@class Engine.RectMask: Engine.Behaviour

---@class Engine.RectMask.Class: Engine.Behaviour.Class
Engine.RectMask = {}

---@class Engine.Resources

---@class Engine.Resources.Class: Class
---@field Load fun(path: string): Engine.Asset?
---@field Load fun(path: string, type: Class): Engine.Asset?
---@field LoadAsync fun(path: string, type: Class): Engine.AssetRequest?
Engine.Resources = {}

---@class Engine.Routine

---@class Engine.Routine.Class: Class
Engine.Routine = {}

---@class Engine.Scene

---@class Engine.Scene.Class: Class
---@field Load fun(name: string)
---@field objectCount integer # read-only
Engine.Scene = {}

---@class Engine.Screen

---@class Engine.Screen.Class: Class
---@field width integer # read-only
---@field height integer # read-only
---@field safeArea Engine.Rect # read-only
---@field Capture fun(): Engine.Texture?
---@field Capture fun(x: integer, y: integer, width: integer, height: integer): Engine.Texture?
---@field Raycast fun(screenPoint: Engine.Vector2|Engine.Vector3|table): Engine.Graphic?
---@field ToWorldPoint fun(screenPoint: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field FromWorldPoint fun(worldPoint: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field ToLocalPoint fun(transform: Engine.Transform, screenPoint: Engine.Vector2|Engine.Vector3|table): Engine.Vector2?
---@field RectangleContainsPoint fun(transform: Engine.Transform, screenPoint: Engine.Vector2|Engine.Vector3|table): boolean
Engine.Screen = {}

---@enum Engine.ScreenMatchMode
Engine.ScreenMatchMode = {
  MatchWidthOrHeight = 0,
  Expand = 1,
  Shrink = 2,
}

---@class Engine.ScrollRect: Engine.Behaviour
---@field content Engine.Transform?
---@field viewport Engine.Transform?
---@field horizontal boolean
---@field vertical boolean
---@field movementType Engine.MovementType
---@field elasticity number
---@field inertia boolean
---@field decelerationRate number
---@field scrollSensitivity number
---@field velocity Engine.Vector2
---@field normalizedPosition Engine.Vector2
---@field horizontalNormalizedPosition number
---@field verticalNormalizedPosition number
---@field StopMovement fun(self: Engine.ScrollRect)
---@field OnScroll fun(self: Engine.ScrollRect, event: Engine.PointerEventData|table)
---@field OnInitializePotentialDrag fun(self: Engine.ScrollRect, event: Engine.PointerEventData|table)
---@field OnBeginDrag fun(self: Engine.ScrollRect, event: Engine.PointerEventData|table)
---@field OnDrag fun(self: Engine.ScrollRect, event: Engine.PointerEventData|table)
---@field OnEndDrag fun(self: Engine.ScrollRect, event: Engine.PointerEventData|table)
---@field onValueChanged Engine.Event? # read-only

---@class Engine.ScrollRect.Class: Engine.Behaviour.Class
Engine.ScrollRect = {}

---@class Engine.Selectable: Engine.Behaviour
---@field targetGraphic Engine.Graphic?
---@field pressedColor Engine.Color
---@field disabledColor Engine.Color
---@field interactable boolean
---@field IsInteractable fun(self: Engine.Selectable): boolean

---@class Engine.Selectable.Class: Engine.Behaviour.Class
Engine.Selectable = {}

---@class Engine.Slider: Engine.Behaviour
---@field minValue number
---@field maxValue number
---@field value number
---@field fillRect Engine.Transform?
---@field normalizedValue number # read-only

---@class Engine.Slider.Class: Engine.Behaviour.Class
Engine.Slider = {}

---@class Engine.Sorted: Engine.Behaviour
---@field sortingLayerName string
---@field sortingOrder integer

---@class Engine.Sorted.Class: Engine.Behaviour.Class
Engine.Sorted = {}

---@class Engine.Sprite: Engine.Asset
---@field texture Engine.Texture?
---@field border Engine.SpriteBorder

---@class Engine.Sprite.Class: Engine.Asset.Class
---@overload fun(texture: Engine.Texture?): Engine.Sprite?
Engine.Sprite = {}

---@class Engine.SpriteBorder
---@field left number
---@field bottom number
---@field right number
---@field top number

---@class Engine.SpriteBorder.Class: Class
Engine.SpriteBorder = {}

---@class Engine.Template: Engine.Asset

---@class Engine.Template.Class: Engine.Asset.Class
Engine.Template = {}

---@class Engine.Text: Engine.TextGraphic
---@field font Engine.Font?

---@class Engine.Text.Class: Engine.TextGraphic.Class
Engine.Text = {}

---@class Engine.TextAsset: Engine.Asset
---@field text string # read-only
---@field bytes Bytes # read-only

---@class Engine.TextAsset.Class: Engine.Asset.Class
Engine.TextAsset = {}

---@class Engine.TextGraphic: Engine.Graphic
---@field text string
---@field fontSize number
---@field lineSpacing number
---@field richText boolean
---@field alignment Engine.Alignment
---@field horizontalOverflow Engine.HorizontalOverflow
---@field verticalOverflow Engine.VerticalOverflow
---@field preferredWidth number # read-only
---@field preferredHeight number # read-only

---@class Engine.TextGraphic.Class: Engine.Graphic.Class
Engine.TextGraphic = {}

---@class Engine.Texture: Engine.Asset
---@field width integer # read-only
---@field height integer # read-only
---@field GetPixel fun(self: Engine.Texture, x: integer, y: integer): Engine.Color
---@field GetPixelBilinear fun(self: Engine.Texture, u: number, v: number): Engine.Color
---@field SetPixel fun(self: Engine.Texture, x: integer, y: integer, color: Engine.Color|string|table)
---@field EncodeToPNG fun(self: Engine.Texture): Bytes
---@field EncodeToJPG fun(self: Engine.Texture, quality: integer): Bytes

---@class Engine.Texture.Class: Engine.Asset.Class
---@field Decode fun(file: Bytes|string): Engine.Texture?
---@overload fun(width: integer, height: integer): Engine.Texture?
Engine.Texture = {}

---@class Engine.Time

---@class Engine.Time.Class: Class
---@field deltaTime number # read-only
---@field unscaledDeltaTime number # read-only
---@field time number # read-only
---@field realtimeSinceStartup number # read-only
---@field frameCount integer # read-only
---@field timeScale number
Engine.Time = {}

---@class Engine.Toggle: Engine.Selectable
---@field graphic Engine.Graphic?
---@field isOn boolean
---@field SetIsOnWithoutNotify fun(self: Engine.Toggle, on: boolean)
---@field onValueChanged Engine.Event? # read-only

---@class Engine.Toggle.Class: Engine.Selectable.Class
Engine.Toggle = {}

---@class Engine.Transform: Engine.Component
---@field anchorMin Engine.Vector2
---@field anchorMax Engine.Vector2
---@field pivot Engine.Vector2
---@field offsetMin Engine.Vector2
---@field offsetMax Engine.Vector2
---@field localPosition Engine.Vector3
---@field localEulerAngles Engine.Vector3
---@field sizeDelta Engine.Vector2
---@field anchoredPosition Engine.Vector2
---@field localRotation Engine.Quaternion
---@field localScale Engine.Vector3
---@field anchoredPosition3D Engine.Vector3
---@field position Engine.Vector3
---@field rotation Engine.Quaternion
---@field eulerAngles Engine.Vector3
---@field lossyScale Engine.Vector3 # read-only
---@field rect Engine.Rect # read-only
---@field parent Engine.Transform? # read-only
---@field childCount integer # read-only
---@field SetParent fun(self: Engine.Transform, parent: Engine.Transform?, keepWorld: boolean?)
---@field IsChildOf fun(self: Engine.Transform, ancestor: Engine.Transform): boolean
---@field GetChild fun(self: Engine.Transform, index: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, path: string): Engine.Transform?
---@field GetSiblingIndex fun(self: Engine.Transform): integer
---@field SetSiblingIndex fun(self: Engine.Transform, index: integer)
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field TransformPoint fun(self: Engine.Transform, localPoint: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, worldPoint: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field Create fun(self: Engine.Transform, template: Engine.Template|Engine.GameObject): Engine.GameObject?
---@field SetAnchor fun(self: Engine.Transform, min: Engine.Vector2|Engine.Vector3|table, max: Engine.Vector2|Engine.Vector3|table)
---@field GetLocalCorners fun(self: Engine.Transform): Engine.Vector3[]
---@field GetWorldCorners fun(self: Engine.Transform): Engine.Vector3[]
---@field SetFull fun(self: Engine.Transform)
---@field GetLeft fun(self: Engine.Transform): number
---@field GetTop fun(self: Engine.Transform): number
---@field SetLeft fun(self: Engine.Transform, left: number)
---@field SetRight fun(self: Engine.Transform, right: number)
---@field SetTop fun(self: Engine.Transform, top: number)
---@field SetBottom fun(self: Engine.Transform, bottom: number)

---@class Engine.Transform.Class: Engine.Component.Class
Engine.Transform = {}

---@class Engine.TweenAnimation: Engine.Behaviour
---@field property Engine.TweenProperty
---@field to Engine.Vector3
---@field isFrom boolean
---@field duration number
---@field delay number
---@field ease Engine.Ease
---@field curve Engine.AnimationCurve
---@field loops integer
---@field alternate boolean
---@field autoPlay boolean
---@field autoKill boolean
---@field tween Engine.TweenBase? # read-only
---@field Play fun(self: Engine.TweenAnimation)
---@field Pause fun(self: Engine.TweenAnimation)
---@field Restart fun(self: Engine.TweenAnimation)

---@class Engine.TweenAnimation.Class: Engine.Behaviour.Class
Engine.TweenAnimation = {}

---@class Engine.TweenBase
---@field isAlive boolean # read-only
---@field isPlaying boolean # read-only
---@field isComplete boolean # read-only
---@field duration number # read-only
---@field SetEase fun(self: Engine.TweenBase, ease: Engine.Ease): Engine.TweenBase?
---@field SetEase fun(self: Engine.TweenBase, ease: (fun(progress: number): number)?): Engine.TweenBase?
---@field SetEase fun(self: Engine.TweenBase, curve: Engine.AnimationCurve|table): Engine.TweenBase?
---@field SetDelay fun(self: Engine.TweenBase, seconds: number): Engine.TweenBase?
---@field SetLoops fun(self: Engine.TweenBase, count: integer, alternate: boolean?): Engine.TweenBase?
---@field SetAutoKill fun(self: Engine.TweenBase, kill: boolean): Engine.TweenBase?
---@field OnStart fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnPlay fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnUpdate fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnStepComplete fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnComplete fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnPause fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnRewind fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnKill fun(self: Engine.TweenBase, callback: (fun())?): Engine.TweenBase?
---@field OnWaypointChange fun(self: Engine.TweenBase, callback: (fun(index: integer))?): Engine.TweenBase?
---@field Play fun(self: Engine.TweenBase)
---@field Pause fun(self: Engine.TweenBase)
---@field Rewind fun(self: Engine.TweenBase)
---@field Restart fun(self: Engine.TweenBase)
---@field Kill fun(self: Engine.TweenBase)

---@class Engine.TweenBase.Class: Class
Engine.TweenBase = {}

---@enum Engine.TweenProperty
Engine.TweenProperty = {
  LocalPosition = 0,
  AnchoredPosition = 1,
  WorldPosition = 2,
  Scale = 3,
}

---@class Engine.TweenSequence: Engine.TweenBase
---@field Then fun(self: Engine.TweenSequence, tween: Engine.TweenBase?): Engine.TweenSequence?
---@field ThenWait fun(self: Engine.TweenSequence, seconds: number): Engine.TweenSequence?
---@field ThenCall fun(self: Engine.TweenSequence, callback: (fun())?): Engine.TweenSequence?
---@field With fun(self: Engine.TweenSequence, tween: Engine.TweenBase?): Engine.TweenSequence?

---@class Engine.TweenSequence.Class: Engine.TweenBase.Class
Engine.TweenSequence = {}

---@class Engine.Tweens

---@class Engine.Tweens.Class: Class
---@field Move fun(target: Engine.Transform, to: Engine.Vector3|Engine.Vector2|table, seconds: number): Engine.ValueTween?
---@field MoveX fun(target: Engine.Transform, to: number, seconds: number): Engine.ValueTween?
---@field MoveY fun(target: Engine.Transform, to: number, seconds: number): Engine.ValueTween?
---@field MoveAlong fun(target: Engine.Transform, waypoints: (Engine.Vector3|Engine.Vector2|table)[], seconds: number): Engine.ValueTween?
---@field MoveAnchored fun(target: Engine.Transform, to: Engine.Vector2|Engine.Vector3|table, seconds: number): Engine.ValueTween?
---@field MoveAnchoredX fun(target: Engine.Transform, to: number, seconds: number): Engine.ValueTween?
---@field MoveAnchoredY fun(target: Engine.Transform, to: number, seconds: number): Engine.ValueTween?
---@field MoveInWorld fun(target: Engine.Transform, to: Engine.Vector3|Engine.Vector2|table, seconds: number): Engine.ValueTween?
---@field Scale fun(target: Engine.Transform, to: Engine.Vector3|Engine.Vector2|table, seconds: number): Engine.ValueTween?
---@field Sequence fun(): Engine.TweenSequence?
---@field Kill fun(target: Engine.Transform)
Engine.Tweens = {}

---@class Engine.ValueTween: Engine.TweenBase
---@field From fun(self: Engine.ValueTween, relative: boolean?): Engine.ValueTween?

---@class Engine.ValueTween.Class: Engine.TweenBase.Class
Engine.ValueTween = {}

---@class Engine.Vector2
---@field x number
---@field y number
---@field ToString fun(self: Engine.Vector2): string
---@operator add(Engine.Vector2): Engine.Vector2
---@operator sub(Engine.Vector2): Engine.Vector2
---@operator mul(number): Engine.Vector2
---@operator div(number): Engine.Vector2

---@class Engine.Vector2.Class: Class
---@field zero Engine.Vector2 # read-only
---@field one Engine.Vector2 # read-only
---@field Distance fun(a: Engine.Vector2|Engine.Vector3|table, b: Engine.Vector2|Engine.Vector3|table): number
---@field op_Addition fun(a: Engine.Vector2|Engine.Vector3|table, b: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Subtraction fun(a: Engine.Vector2|Engine.Vector3|table, b: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Multiply fun(vector: Engine.Vector2|Engine.Vector3|table, factor: number): Engine.Vector2
---@field op_Multiply fun(factor: number, vector: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Division fun(vector: Engine.Vector2|Engine.Vector3|table, divisor: number): Engine.Vector2
---@field op_UnaryNegation fun(vector: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Equality fun(a: Engine.Vector2|Engine.Vector3|table, b: Engine.Vector2|Engine.Vector3|table): boolean
---@overload fun(): Engine.Vector2?
---@overload fun(x: number, y: number): Engine.Vector2?
Engine.Vector2 = {}

---@class Engine.Vector3
---@field x number
---@field y number
---@field ToString fun(self: Engine.Vector3): string
---@field z number
---@operator add(Engine.Vector3): Engine.Vector3
---@operator sub(Engine.Vector3): Engine.Vector3
---@operator mul(number): Engine.Vector3
---@operator div(number): Engine.Vector3

---@class Engine.Vector3.Class: Class
---@field zero Engine.Vector3 # read-only
---@field one Engine.Vector3 # read-only
---@field Distance fun(a: Engine.Vector3|Engine.Vector2|table, b: Engine.Vector3|Engine.Vector2|table): number
---@field op_Addition fun(a: Engine.Vector3|Engine.Vector2|table, b: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Subtraction fun(a: Engine.Vector3|Engine.Vector2|table, b: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Multiply fun(vector: Engine.Vector3|Engine.Vector2|table, factor: number): Engine.Vector3
---@field op_Multiply fun(factor: number, vector: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Division fun(vector: Engine.Vector3|Engine.Vector2|table, divisor: number): Engine.Vector3
---@field op_UnaryNegation fun(vector: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Equality fun(a: Engine.Vector3|Engine.Vector2|table, b: Engine.Vector3|Engine.Vector2|table): boolean
---@overload fun(): Engine.Vector3?
---@overload fun(x: number, y: number, z: number): Engine.Vector3?
Engine.Vector3 = {}

---@class Engine.VerticalLayoutGroup: Engine.LayoutGroup

---@class Engine.VerticalLayoutGroup.Class: Engine.LayoutGroup.Class
Engine.VerticalLayoutGroup = {}

---@enum Engine.VerticalOverflow
Engine.VerticalOverflow = {
  Truncate = 0,
  Overflow = 1,
}

---@class Engine.WaitForEndOfFrame

---@class Engine.WaitForEndOfFrame.Class: Class
---@overload fun(): Engine.WaitForEndOfFrame?
Engine.WaitForEndOfFrame = {}

---@class Engine.WaitForSeconds

---@class Engine.WaitForSeconds.Class: Class
---@overload fun(seconds: number): Engine.WaitForSeconds?
Engine.WaitForSeconds = {}

---@class Engine.WaitForSecondsRealtime

---@class Engine.WaitForSecondsRealtime.Class: Class
---@overload fun(seconds: number): Engine.WaitForSecondsRealtime?
Engine.WaitForSecondsRealtime = {}

---@class Engine.Wiring

---@class Engine.Wiring.Class: Class
Engine.Wiring = {}

---@alias ErrorCode
---| 0 # Okay
---| -1000 # RoomNotExistOrEnded
---| -1001 # RoomNotAvailableSeat
---| -1002 # RoomNotEnoughMoney
---| -1100 # RoomUserAlreadyJoined
---| -1200 # RoomTournamentStarted
---| -1999 # RoomInvalidRequest
---| -2000 # TableInvalidAction
---| -2001 # TableInvalidBetAmount
---| -2002 # TableInvalidRaiseAmount
---| -4000 # FriendLimitExceededOnMine
---| -4001 # FriendLimitExceededOnTargetPlayer

---@class ExceedTimeNoti: Message
---@field RoomId integer
---@field PlayerId integer

---@class FBManager

---@class FBManager.Class: Class
---@field Init fun()
---@field LogIn fun(): Engine.Routine?
---@field LogOut fun()
---@field Save fun()
---@field Load fun()
---@field ClearConnected fun()
---@field IsLoggedIn boolean # read-only
---@field IsConnected boolean # read-only
---@field ID string # read-only
---@field Nickname string # read-only
---@field URL string # read-only
---@field IsRecvedMyData boolean # read-only
---@field SavedID string # read-only
---@field InstalledFriends ListString # read-only
FBManager = {}

---@class FirebaseInit: Engine.Behaviour

---@class FirebaseInit.Class: Engine.Behaviour.Class
FirebaseInit = {}

---@class FriendStatus: Message
---@field FriendId integer
---@field Invited boolean

---@alias GameId
---| 0 # Unknown
---| 1 # Holdem
---| 2 # RPS

---@class GetAppInfo

---@class GetAppInfo.Class: Class
GetAppInfo = {}

---@class GetChallengeRewardReq: Message
---@field RoomId integer
---@field PieceId integer

---@class GetChallengeRewardRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field BankMoney integer
---@field RewardMoney integer
---@field RewardVoucher integer
---@field Challenge Challenge?

---@class GetMissionRewardReq: Message
---@field RoomId integer

---@class GetMissionRewardRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field BankMoney integer
---@field RewardMoney integer
---@field Mission Mission?

---@class GetRoomStatusReq: Message
---@field RoomId integer

---@class GetRoomStatusRes: Message
---@field Exist boolean
---@field TableJson string

---@class GetSitNGoSummaryReq: Message
---@field RoomId integer

---@class GetSitNGoSummaryRes: Message
---@field RoomId integer
---@field ChannelId integer
---@field TotalPlayers integer
---@field PlayingPlayers integer
---@field PrizePool integer
---@field RunningInSec integer
---@field PrizeList SitNGoRanking[]
---@field RankingList SitNGoRanking[]

---@class GetUserStatReq: Message
---@field RoomId integer
---@field PlayerId integer

---@class GetUserStatRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field StatJson string

---@class GiveTipNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer

---@class GiveTipReq: Message
---@field RoomId integer

---@class GiveTipRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field BankMoney integer
---@field Success boolean

---@class GoogleLogin

---@class GoogleLogin.Class: Class
---@field Login fun(): Engine.Routine?
---@field LogInSilently fun(): Engine.Routine?
---@field Reset fun()
---@field LogOut fun()
---@field OnDisconnect fun()
---@field webClientId string
---@field user Device.GoogleUser?
GoogleLogin = {}

---@enum HandType
HandType = {
  Unknown = 0,
  RoyalStraightFlush = 1,
  StraightFlush = 2,
  FourCard = 3,
  FullHouse = 4,
  Flush_HIGH = 5,
  Flush_LOW = 6,
  Straight_HIGH = 7,
  Straight_LOW = 8,
  Triple_HIGH = 9,
  Triple_LOW = 10,
  TwoPair_HIGH = 11,
  TwoPair_LOW = 12,
  OnePair_HIGH = 13,
  OnePair_LOW = 14,
  HighCard_HIGH = 15,
  HighCard_LOW = 16,
  FlushDraw = 17,
  StraightDraw = 18,
  NotPairHigh = 19,
  NotPairLow = 20,
  HighThanHole = 21,
  LowThanHole = 22,
  MAX = 23,
}

---@enum HandTypes
HandTypes = {
  HighCard = 0,
  Pair = 1,
  TwoPair = 2,
  Trips = 3,
  Straight = 4,
  Flush = 5,
  FullHouse = 6,
  FourOfAKind = 7,
  StraightFlush = 8,
  RoyalStraightFlush = 9,
}

---@class HighHandBonus: Message
---@field SeatNo integer
---@field MadeCards CardList?
---@field HandName string
---@field RewardMoney integer
---@field IsFlopMade boolean

---@class HoldemHand

---@class HoldemHand.Class: Class
---@field ParseCard fun(card: string): integer
---@field MaskToString fun(mask: integer): string
---@field GetCardSuit fun(card: integer): string
---@field GetCardRank fun(card: integer): string
---@field GetCard fun(cardStr: string): integer, string, string
---@field GetCardValue fun(a: string): integer
---@field CompareTo fun(a: string, b: string): integer
---@field GetHandType fun(mask: ULong|Long): HandTypes
---@field GetHandValue fun(hand: ULong|Long, board: ULong|Long): ULong
---@field GetOmahaMadeHandValue fun(handStr: string, boardStr: string?): integer
---@field GetMadeCards fun(hand: ULong|Long, board: ULong|Long): ListString?, HandTypes
---@field GetOmahaMadeCards fun(handStr: string, boardStr: string?): ListString?, HandTypes
---@field GetPossibles fun(hand: ULong|Long, board: ULong|Long, opponents: table?): table<HandTypes, ListString>?
---@field HandPlayerOpponentOdds fun(hand: ULong|Long, board: ULong|Long): number[], number[]
---@field GetHandOdds fun(pockets: string[], board: string, dead: string): ListLong, ListLong, ListLong, integer
---@field GetOmahaHandOdds fun(pockets: string[], board: string, dead: string): ListLong, ListLong, ListLong, integer
HoldemHand = {}

---@class HomeChildScrollRect: SpeedControllScrollRect
---@field OnScrollValueChanged fun(self: HomeChildScrollRect, position: Engine.Vector2|Engine.Vector3|table)

---@class HomeChildScrollRect.Class: Class
HomeChildScrollRect = {}

---@class InAppReview

---@class InAppReview.Class: Class
---@field Review fun(callback: (fun(success: boolean))?)
---@field rm Device.ReviewManager?
InAppReview = {}

---@class InfinityScrollCell<LuaData>: RecycledCell

---@class InfinityScroll_LuaData: RecyclingList
---@field CellData LuaData[]

---@class InfinityScroll_LuaData.Class: Class
InfinityScroll_LuaData = {}

---@class InventoryItem.Items
---@field sku string
---@field name string
---@field description string
---@field type string
---@field virtual_item_type string
---@field attributes any[]
---@field shop_product_id integer
---@field checkFlag boolean
---@field groups any
---@field image_url string
---@field quantity integer
---@field remaining_uses integer
---@field instance_id string

---@class InventoryItem.Items.Class: Class
---@overload fun(): InventoryItem.Items?
InventoryItem.Items = {}

---@class InviteFriendReq: Message
---@field RoomId integer
---@field ChannelId integer
---@field FriendId integer

---@class InviteFriendRes: Message
---@field Success boolean

---@enum IronSourceResult
IronSourceResult = {
  Unknown = 1,
  SUCCESS = 2,
  CLOSED = 3,
  ERROR = 4,
  INVALID_PLATFORM = 5,
  FAILED_Video_NULL = 6,
  FAILED_OnAdNotAvailable = 7,
  FAILED_OnRequestFail = 8,
}

---@class JoinRoomNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field User User?
---@field PlaySummary PlaySummary?

---@class JoinRoomRedirectRes: Message
---@field RoomId integer
---@field OriginHostId integer

---@class JoinRoomReq: Message
---@field RoomId integer
---@field BuyInMoney integer
---@field TicketId integer
---@field AutoTopOff boolean
---@field AutoRebuy boolean
---@field RabbitHunting boolean

---@class JoinRoomRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field TableJson string
---@field SeatPlaySummary table<integer, PlaySummary>
---@field TicketId integer
---@field ChannelId integer
---@field Round integer
---@field StartingMoney integer
---@field TournamentSummary TournamentSummary?
---@field MaxPlayers integer
---@field Mission Mission?
---@field League League?

---@class JustShot: Engine.Behaviour
---@field Area fun(self: JustShot, x: integer, y: integer, width: integer, height: integer, imgFile: string, targetWidth: integer, targetHeight: integer): Engine.Routine?

---@class JustShot.Class: Engine.Behaviour.Class
---@field walk boolean
---@field Area fun(x: integer, y: integer, width: integer, height: integer, imgFile: string, targetWidth: integer, targetHeight: integer): Engine.Routine?
JustShot = {}

---@enum Language
Language = {
  Afrikaans = 0,
  Arabic = 1,
  Basque = 2,
  Belarusian = 3,
  Bulgarian = 4,
  Catalan = 5,
  Chinese = 6,
  Czech = 7,
  Danish = 8,
  Dutch = 9,
  English = 10,
  Estonian = 11,
  Faroese = 12,
  Finnish = 13,
  French = 14,
  German = 15,
  Greek = 16,
  Hebrew = 17,
  Hungarian = 18,
  Icelandic = 19,
  Indonesian = 20,
  Italian = 21,
  Japanese = 22,
  Korean = 23,
  Latvian = 24,
  Lithuanian = 25,
  Norwegian = 26,
  Polish = 27,
  Portuguese = 28,
  Romanian = 29,
  Russian = 30,
  SerboCroatian = 31,
  Slovak = 32,
  Slovenian = 33,
  Spanish = 34,
  Swedish = 35,
  Thai = 36,
  Turkish = 37,
  Ukrainian = 38,
  Vietnamese = 39,
  ChineseSimplified = 40,
  ChineseTraditional = 41,
  Unknown = 42,
  Malaysian = 43,
  Espanol_Latinameriano = 44,
  Max = 45,
}

---@class League: Message
---@field SeasonId integer
---@field SeasonStatus integer
---@field LeagueGroupId integer
---@field League integer
---@field IsJoined integer
---@field RewardMoney integer

---@class LeagueNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field BankMoney integer
---@field League League?

---@class LeaveRoomNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer

---@class LeaveRoomReq: Message
---@field RoomId integer

---@class LeaveRoomRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer

---@class ListInt
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: ListInt, element: integer)
---@field Contains fun(self: ListInt, element: integer): boolean
---@field Remove fun(self: ListInt, element: integer): boolean
---@field Clear fun(self: ListInt)

---@class ListInt.Class: Class
---@overload fun(elements: integer[]?): ListInt
ListInt = {}

---@class ListLong
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: ListLong, element: integer)
---@field Contains fun(self: ListLong, element: integer): boolean
---@field Remove fun(self: ListLong, element: integer): boolean
---@field Clear fun(self: ListLong)

---@class ListLong.Class: Class
---@overload fun(elements: integer[]?): ListLong
ListLong = {}

---@class ListString
---@field [integer] string
---@field Count integer # read-only
---@field Add fun(self: ListString, element: string)
---@field Contains fun(self: ListString, element: string): boolean
---@field Remove fun(self: ListString, element: string): boolean
---@field Clear fun(self: ListString)

---@class ListString.Class: Class
---@overload fun(elements: string[]?): ListString
ListString = {}

---@class ListULong
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: ListULong, element: integer)
---@field Contains fun(self: ListULong, element: integer): boolean
---@field Remove fun(self: ListULong, element: integer): boolean
---@field Clear fun(self: ListULong)

---@class ListULong.Class: Class
---@overload fun(elements: integer[]?): ListULong
ListULong = {}

---@class LocalPushManager: Engine.Behaviour
---@field Init fun(self: LocalPushManager)
---@field Clear fun(self: LocalPushManager)
---@field SetPush fun(self: LocalPushManager, type: LocalPushManager.TYPE, title: string?, body: string?, minute: number, withoutSound: boolean)
---@field SetPushFromLua fun(self: LocalPushManager, type: integer, title: string?, body: string?, imageUrl: string?, minute: number, withoutSound: boolean)
---@field CancelPush fun(self: LocalPushManager, type: LocalPushManager.TYPE)
---@field CancelPushFromLua fun(self: LocalPushManager, type: integer)

---@class LocalPushManager.Class: Engine.Behaviour.Class
---@field Get fun(): LocalPushManager?
LocalPushManager = {}

---@enum LocalPushManager.TYPE
LocalPushManager.TYPE = {
  UNKNOWN = 0,
  FREECHIP = 1,
  TORVASPIN = 2,
  TOURNAMENT_START = 3,
  TOURNAMENT_BEFORE3MIN = 4,
  MAX = 5,
}

---@class LocalizeOrdinal

---@class LocalizeOrdinal.Class: Class
---@field GetLocalizeOrdinal fun(number: integer): string
LocalizeOrdinal = {}

---@class LocalizeSpriteComponent: Engine.Behaviour
---@field IsFixed boolean
---@field ResourceType OstrandAction.LocalizationType # read-only
---@field Image Engine.Image? # read-only
---@field DefaultSprite Engine.Sprite? # read-only
---@field SpriteName string # read-only
---@field ChangeSprite fun(self: LocalizeSpriteComponent, sprite: Engine.Sprite|table?)

---@class LocalizeSpriteComponent.Class: Engine.Behaviour.Class
LocalizeSpriteComponent = {}

---@class LocalizeTextComponent: Engine.Behaviour
---@field IsFixedFont boolean
---@field Key integer
---@field text string
---@field color Engine.Color
---@field Text Engine.TextGraphic? # read-only
---@field textUI Engine.Text? # read-only
---@field textMeshUI Engine.MeshText? # read-only
---@field textMesh Engine.MeshText? # read-only
---@field SetText fun(self: LocalizeTextComponent)
---@field SetText fun(self: LocalizeTextComponent, text: string)
---@field SetColor fun(self: LocalizeTextComponent, color: Engine.Color|string|table)
---@field Rebuild fun(self: LocalizeTextComponent)

---@class LocalizeTextComponent.Class: Engine.Behaviour.Class
LocalizeTextComponent = {}

---@class LoginReq: Message
---@field UserId integer
---@field AccessToken string

---@class LoginRes: Message
---@field User User?
---@field HostId integer
---@field SitNGoHostId integer
---@field TournamentHostId integer
---@field RoomIdList integer[]
---@field TicketIdList integer[]

---@class Long
---@field Value integer
---@field Add fun(self: Long, other: Long|ULong)
---@field Add fun(self: Long, other: integer)
---@field Add fun(self: Long, other: number)
---@field Sub fun(self: Long, other: Long|ULong)
---@field Sub fun(self: Long, other: integer)
---@field Sub fun(self: Long, other: number)
---@field Mul fun(self: Long, other: Long|ULong)
---@field Mul fun(self: Long, other: integer)
---@field Mul fun(self: Long, other: number)
---@field Div fun(self: Long, other: Long|ULong)
---@field Remainder fun(self: Long, other: Long|ULong)
---@field Remainder fun(self: Long, other: integer)
---@field Remainder fun(self: Long, other: number)
---@field Equals fun(self: Long, other: any): boolean
---@field Less fun(self: Long, other: any): boolean
---@field LessOrEquals fun(self: Long, other: any): boolean
---@field Greater fun(self: Long, other: any): boolean
---@field GreaterOrEquals fun(self: Long, other: any): boolean
---@field ToString fun(self: Long): string
---@operator add(Long): Long
---@operator add(integer): Long
---@operator add(number): Long
---@operator sub(Long): Long
---@operator sub(integer): Long
---@operator sub(number): Long
---@operator mul(Long): Long
---@operator mul(number): number
---@operator div(Long): Long
---@operator div(number): number

---@class Long.Class: Class
---@field op_Addition fun(left: Long|ULong, right: Long|ULong): Long
---@field op_Addition fun(left: Long|ULong, right: integer): Long
---@field op_Addition fun(left: Long|ULong, right: number): Long
---@field op_Addition fun(left: number, right: Long|ULong): number
---@field op_Subtraction fun(left: Long|ULong, right: Long|ULong): Long
---@field op_Subtraction fun(left: Long|ULong, right: integer): Long
---@field op_Subtraction fun(left: Long|ULong, right: number): Long
---@field op_Subtraction fun(left: number, right: Long|ULong): number
---@field op_Multiply fun(left: Long|ULong, right: Long|ULong): Long
---@field op_Multiply fun(left: Long|ULong, right: number): number
---@field op_Multiply fun(left: number, right: Long|ULong): number
---@field op_Division fun(left: Long|ULong, right: Long|ULong): Long
---@field op_Division fun(left: Long|ULong, right: number): number
---@field op_Division fun(left: number, right: Long|ULong): number
---@field op_Modulus fun(left: Long|ULong, right: Long|ULong): Long
---@field op_Modulus fun(left: Long|ULong, right: integer): Long
---@field op_Modulus fun(left: Long|ULong, right: number): Long
---@field op_Modulus fun(left: number, right: Long|ULong): number
---@overload fun(): Long?
---@overload fun(value: integer): Long?
---@overload fun(text: string): Long?
Long = {}

---@class LuaData

---@class LuaInfinityScroll: InfinityScroll_LuaData
---@field OnCreatedCellFunc (fun(cell: LuaInfinityScrollCell))? # write-only
---@field PreUpdateCellFunc (fun(cell: LuaInfinityScrollCell))? # write-only
---@field UpdatedCellFunc (fun(cell: LuaInfinityScrollCell))? # write-only
---@field GetCellSizeFunc (fun(index: integer): any)? # write-only
---@field OnScrolledFunc (fun(position: number))? # write-only
---@field UpdateItemCount fun(self: LuaInfinityScroll, count: integer)
---@field UpdateContentSize fun(self: LuaInfinityScroll)
---@field Reload fun(self: LuaInfinityScroll)

---@class LuaInfinityScroll.Class: InfinityScroll_LuaData.Class
LuaInfinityScroll = {}

---@class LuaInfinityScrollCell: InfinityScrollCell<LuaData>
---@field Data table?
---@field OnUpdate (fun(cell: LuaInfinityScrollCell))?
---@field UpdateContent fun(self: LuaInfinityScrollCell, item: any)

---@class LuaInfinityScrollCell.Class: Class
LuaInfinityScrollCell = {}

---@class LuaPopup: Engine.Behaviour
---@field DontDestroy boolean
---@field Data table?
---@field Object Engine.GameObject # read-only
---@field TryCloseESCCallback (fun(): boolean)?
---@field OpenCallback (fun())?
---@field CloseCallback (fun())?
---@field TryCloseFromESC fun(self: LuaPopup): boolean
---@field Open fun(self: LuaPopup)
---@field Close fun(self: LuaPopup)

---@class LuaPopup.Class: Engine.Behaviour.Class
LuaPopup = {}

---@class MaintenanceNoti: Message
---@field Type string
---@field ServiceJson string

---@class MeshFontInfo
---@field _type OstrandAction.MeshFontType
---@field _font Engine.MeshFont?
---@field IsBold boolean

---@class Message

---@class Mission: Message
---@field Step integer
---@field MissionId integer
---@field Goal integer
---@field RewardMoney integer
---@field MinChannelId integer
---@field CompleteGoal integer
---@field Status integer
---@field RemainingInSec integer

---@class MissionNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Mission Mission?

---@class MoneyPalicy

---@class MoneyPalicy.Class: Class
---@field KMBT ListString
---@field GetNumberFullString fun(amount: integer, unit: string): string
---@field GetNumberFullString fun(amount: number, unit: string): string
---@field GetNumberSmallToString fun(amount: integer, unit: string): string
---@field GetNumberSmallToString fun(amount: number, unit: string): string
---@field GetNumberToString fun(amount: integer, unit: string): string
---@field GetNumberToString fun(amount: number, unit: string): string
---@field GetNumberToString00 fun(amount: integer, unit: string): string
---@field MoneyString_NoDollar fun(amount: integer): string
---@field MoneyString_00_NoDollar fun(amount: integer): string
---@field GetMoneyFromString fun(text: string?): integer
---@field N10 integer # read-only
---@field InvN10 number # read-only
---@field N100 integer # read-only
---@field InvN100 number # read-only
---@field N1K integer # read-only
---@field InvN1K number # read-only
---@field N10K integer # read-only
---@field InvN10K number # read-only
---@field N100K integer # read-only
---@field InvN100K number # read-only
---@field N1M integer # read-only
---@field InvN1M number # read-only
---@field N10M integer # read-only
---@field InvN10M number # read-only
---@field N100M integer # read-only
---@field InvN100M number # read-only
---@field N1B integer # read-only
---@field InvN1B number # read-only
---@field N10B integer # read-only
---@field InvN10B number # read-only
---@field N100B integer # read-only
---@field InvN100B number # read-only
---@field N1T integer # read-only
---@field InvN1T number # read-only
---@field N10T integer # read-only
---@field InvN10T number # read-only
---@field N100T integer # read-only
---@field InvN100T number # read-only
---@field N1000T integer # read-only
---@field InvN1000T number # read-only
MoneyPalicy = {}

---@class NameTextRoller: Engine.Behaviour
---@field isMovingAlways boolean
---@field Set fun(self: NameTextRoller, name: string)

---@class NameTextRoller.Class: Engine.Behaviour.Class
NameTextRoller = {}

---@class NativeShare

---@class NativeShare.Class: Class
---@field Share fun(strSubject: string?, strBody: string?, strImage: string?)
---@field SHARE fun(subject: string?, body: string?)
NativeShare = {}

---@class NonDrawBox: Engine.EventTrigger
---@field ClickCallback (fun())?
---@field OnPointerClick fun(self: NonDrawBox, event: Engine.PointerEventData|table?)

---@class NonDrawBox.Class: Engine.EventTrigger.Class
NonDrawBox = {}

---@class NonDrawButton: Engine.EventTrigger
---@field normalScale Engine.Vector3
---@field pressScale Engine.Vector3
---@field duration number
---@field OnPointerDown fun(self: NonDrawButton, event: Engine.PointerEventData|table?)
---@field OnPointerUp fun(self: NonDrawButton, event: Engine.PointerEventData|table?)
---@field interactable boolean
---@field ClickCallback (fun())?

---@class NonDrawButton.Class: Engine.EventTrigger.Class
NonDrawButton = {}

---@class Ostrand.App: Engine.Behaviour

---@class Ostrand.App.Class: Engine.Behaviour.Class
---@field Self Ostrand.App?
---@field IsInGame boolean # read-only
---@field OnLuaInitialized fun()
---@field Close fun()
---@field StartCoroutine fun(enumerator: Engine.Routine|function?): Engine.Coroutine?
---@field StopCoroutine fun(enumerator: Engine.Routine|function?)
---@field StopCoroutine fun(coroutine: Engine.Coroutine?)
---@field StopAllCoroutine fun()
---@field Vibrate fun()
Ostrand.App = {}

---@class Ostrand.AssetBundles

---@class Ostrand.AssetBundles.Class: Class
---@field AddAssetBundle fun(path: string, assetBundle: Engine.AssetBundle?)
---@field IsDownloaded fun(path: string): boolean
---@field Get fun(path: string, name: string, type: Class): Engine.Asset?
---@field Get fun(fullPath: string, type: Class): Engine.Asset?
---@field Clear fun()
Ostrand.AssetBundles = {}

---@class Ostrand.Assets

---@class Ostrand.Assets.Class: Class
---@field Load fun(path: string, type: Class): Engine.Asset?
---@field LoadObject fun(path: string): Engine.Asset?
---@field LoadSprite fun(path: string): Engine.Sprite?
---@field LoadTexture fun(path: string): Engine.Texture?
---@field LoadAsync fun(path: string, type: Class): Engine.AssetRequest?
---@field LoadAsyncToPool fun(path: string): Engine.Routine?
---@field LoadAssetBundle fun(path: string, name: string, type: Class): Engine.Asset?
---@field LoadAssetBundle fun(path: string, type: Class): Engine.Asset?
---@field LoadAssetBundleObject fun(path: string): Engine.Template?
---@field LoadAssetBoth fun(path: string, type: Class): Engine.Asset?
---@field LoadSpriteBoth fun(path: string): Engine.Sprite?
---@field LoadTextureBoth fun(path: string): Engine.Texture?
---@field Instantiate fun(path: string, parent: Engine.Transform?): Engine.GameObject?
---@field Instantiate fun(original: Engine.Template|Engine.GameObject, parent: Engine.Transform?): Engine.GameObject?
---@field InstantiateFromAssetBundle fun(path: string, parent: Engine.Transform?): Engine.GameObject?
---@field ReadText fun(path: string): string?
---@field ReadTextFromAssetBundle fun(path: string): string?
---@field LoadData fun(name: string): string?
Ostrand.Assets = {}

---@class Ostrand.Config

---@class Ostrand.Config.Class: Class
---@field Download fun(): Engine.Routine?
---@field Error Ostrand.Config.ErrorType
---@field WebServerUrl string?
---@field SocketServerUrl string?
---@field AssetBundleRootUrl string?
---@field PrivacyUrl string?
---@field TermsUrl string?
---@field MarketUrl string?
---@field ServerType string?
---@field AssetBundleTextRootUrl string?
---@field CashbackName string?
Ostrand.Config = {}

---@enum Ostrand.Config.ErrorType
Ostrand.Config.ErrorType = {
  None = 0,
  TimedOut = 1,
  Error = 2,
}

---@class Ostrand.HTTP

---@class Ostrand.HTTP.Class: Class
---@field Post fun(url: string, json: string): Engine.Routine?
Ostrand.HTTP = {}

---@class Ostrand.LocalizeManager

---@class Ostrand.LocalizeManager.Class: Class
---@field CurrentLanguage Language # read-only
---@field IsChinese boolean # read-only
---@field GetSelectedLanguage fun(): Language
---@field SelectLanguage fun(language: Language)
---@field ClearCache fun()
---@field GetText fun(key: integer): string
---@field GetText fun(key: Long|ULong): string
---@field GetText fun(key: ULong|Long): string
---@field GetAssetBundleName fun(language: Language): string
---@field GetAssetBundleName fun(): string
---@field IsNecessaryDownload fun(language: Language): boolean
---@field IsNecessaryDownload fun(): boolean
---@field GetFont fun(fontName: string): Engine.Font?
---@field GetMeshFontInfo fun(fontName: string): MeshFontInfo?
---@field GetFontType fun(fontName: string): OstrandAction.FontType
---@field GetChineseUnit fun(number: integer): string
---@field GetSprite fun(localizationType: OstrandAction.LocalizationType, spriteName: string): Engine.Sprite?
---@field GetOrdinalStr fun(number: integer): string
Ostrand.LocalizeManager = {}

---@class Ostrand.Login

---@class Ostrand.Login.Class: Class
---@field GetHostID fun(roomID: integer): integer
---@field GetHostURL fun(url: string, hostId: integer): string
---@field SaveKeys fun(id: string, password: string)
---@field DeleteKeys fun()
---@field IsSocketLogin boolean # read-only
---@field IsSocketLogind boolean
---@field Error Ostrand.Login.ErrorType
Ostrand.Login = {}

---@enum Ostrand.Login.ErrorType
Ostrand.Login.ErrorType = {
  None = 0,
  Register = 1,
  Account = 2,
  UpdateExternalLink = 3,
  UpdateExternalLink_User = 4,
  UpdateExternalLinkActive = 5,
  UpdateExternalLink_CancelFromUser = 6,
  UpdateExternalLink_ConnectFailed = 7,
  WebLogin = 8,
  SocketIsNotOpen = 9,
  SocketLogin = 10,
  Socket = 11,
}

---@class Ostrand.Lua

---@class Ostrand.Lua.Class: Class
---@field LoadString fun(str: string): any
---@field LoadFile fun(filename: string): any
---@field CurrentVersion fun(): string
---@field Get_UserId fun(): string
---@field Get_UserPW fun(): string
---@field Get_EmptyValue fun(): string
---@field Save_AuthKeys fun(id: string, password: string)
---@field Remove_AuthKeys fun()
---@field ClearAuthData fun()
---@field GetShortLink fun(longLink: string, callback: (fun(shortLink: string))?): Engine.Routine?
---@field GetHostID fun(roomIdStr: string): integer
---@field GetRejoinRoomId fun(res: LoginRes|table, callback: (fun(roomId: ULong, ticketId: ULong))?)
---@field TopPlayerHOFPopupOpen fun(seasonId: integer)
---@field SelectServerHelper_Run fun(intro: any): any
---@field String_Format_1 fun(pattern: string, ...: any): string
---@field String_Format_2 fun(pattern: string, ...: any): string
---@field String_Format_3 fun(pattern: string, ...: any): string
---@field String_Format_4 fun(pattern: string, ...: any): string
---@field String_Format_5 fun(pattern: string, ...: any): string
---@field String_Format_6 fun(pattern: string, ...: any): string
---@field String_Format_7 fun(pattern: string, ...: any): string
---@field String_Split fun(text: string, separator: string): ListString
---@field GetSeasonString fun(seasonId: integer): string
---@field String_Substring fun(text: string, startIndex: integer, length: integer): string
---@field StringToArray fun(text: string): integer[]
---@field String_HaveEmojis fun(text: string): boolean
---@field String_RemoveEmoji fun(text: string): string
---@field SetActive fun(me: Engine.Component?, on: boolean)
---@field SetActive fun(me: Engine.GameObject, on: boolean)
---@field RandomInt fun(min: integer, max: integer): integer
---@field Resource_Load fun(path: string): Engine.Asset?
---@field Resource_Load fun(path: string, type: Class): Engine.Asset?
---@field GetAnimationState fun(animation: Engine.Animation, name: string): Engine.AnimationState?
---@field CalculateTexture fun(h: integer, w: integer, r: number, cx: number, cy: number, sourceTex: Engine.Texture): Engine.Texture?
---@field NavigationBar_UpdateCursor fun(view: Engine.PageSnapper, bar: Engine.GameObject): Engine.Routine?
---@field NavigationBar_UpdateCursor fun(view: Engine.PageSnapper, bar: Engine.Component): Engine.Routine?
---@field SetEase fun(tween: Engine.TweenBase, ease: Engine.Ease)
---@field SetEase fun(tween: Engine.TweenBase, curve: Engine.AnimationCurve|table)
---@field GetDeviceName fun(): string
---@field IsDirectoryExists fun(root: string, checkDir: string): boolean
---@field GetDirectorys fun(root: string): ListString
---@field GetAndroidExternalFilesDir fun(player: Device.PlatformObject?, context: Device.PlatformObject?): string
---@field PlatformClass_GetStatic fun(target: Device.PlatformClass, name: string): Device.PlatformObject?
---@field PlatformClass_Call_Static_Bool fun(target: Device.PlatformClass, method: string, arguments: any[]?): boolean
---@field PlatformObject_Call_Object fun(target: Device.PlatformObject, method: string): Device.PlatformObject?
---@field PlatformObject_Call_Object_Int fun(target: Device.PlatformObject, method: string, argument: integer): Device.PlatformObject?
---@field PlatformObject_Call_Object_Object fun(target: Device.PlatformObject, method: string, argument: any): Device.PlatformObject?
---@field PlatformObject_Call_Object_Params fun(target: Device.PlatformObject, method: string, arguments: any[]?): Device.PlatformObject?
---@field PlatformObject_Call_Objects fun(target: Device.PlatformObject, method: string): (Device.PlatformObject?)[]?
---@field PlatformObject_Call_Objects_Int fun(target: Device.PlatformObject, method: string, argument: integer): (Device.PlatformObject?)[]?
---@field PlatformObject_Call_Objects_Params fun(target: Device.PlatformObject, method: string, arguments: any[]?): (Device.PlatformObject?)[]?
---@field PlatformObject_Call_String fun(target: Device.PlatformObject, method: string): string?
---@field PlatformObject_Call_String_Int fun(target: Device.PlatformObject, method: string, argument: integer): string?
---@field PlatformObject_Call_String_Params fun(target: Device.PlatformObject, method: string, arguments: any[]?): string?
---@field PlatformObject_Get_Object fun(target: Device.PlatformObject, name: string): Device.PlatformObject?
---@field PlatformObject_Get_Objects fun(target: Device.PlatformObject, method: string): (Device.PlatformObject?)[]?
Ostrand.Lua = {}

---@class Ostrand.NumberHelper

---@class Ostrand.NumberHelper.Class: Class
---@field Equal fun(left: any, right: any): boolean
---@field Less fun(left: any, right: any): boolean
---@field LessOrEqual fun(left: any, right: any): boolean
---@field Greater fun(left: any, right: any): boolean
---@field GreaterOrEqual fun(left: any, right: any): boolean
---@field GetNumber fun(value: string?): any
---@overload fun(): Ostrand.NumberHelper?
Ostrand.NumberHelper = {}

---@class Ostrand.Platform

---@class Ostrand.Platform.Class: Class
---@field IsIOSPlatform fun(): boolean
---@field IsAOSPlatform fun(): boolean
---@field IsStandalonePlatform fun(): boolean
---@field IsEditorPlayer fun(): boolean
---@field IsEditorAndAOS fun(): boolean
---@field IsEditorAndIOS fun(): boolean
---@field IsEditorAndStandalone fun(): boolean
---@field IsWebGLPlatform fun(): boolean
---@field IsCanvasPlatform fun(): boolean
---@field IsOstrandWebGLPlatform fun(): boolean
---@field IsIGPlatform fun(): boolean
---@field IsInHouse fun(): boolean
---@field IsLive fun(): boolean
---@field IsQABuild fun(): boolean
---@field CurrentPlatfom Ostrand.PlatformType # read-only
---@field GetPaltformName fun(): string
---@field CurrentVersion System.Version # read-only
---@field Version integer # read-only
---@field GetVersion fun(): Long
---@field GetPlatformForAssetBundles fun(): string?
---@field RequestAdvertisingIdentifier fun()
---@field AdvertisingID string?
---@field IsAdvertisingEnable boolean
---@field Restart fun()
Ostrand.Platform = {}

---@enum Ostrand.PlatformType
Ostrand.PlatformType = {
  Unknow = 0,
  WebGL = 1,
  IOS = 2,
  AOS = 3,
  MAX = 4,
}

---@class Ostrand.Socket

---@class Ostrand.Socket.Class: Class
---@field Open fun(url: string): Engine.Routine?
---@field OpenWithHostId fun(url: string, hostId: integer): Engine.Routine?
---@field Connect fun(address: string, pathAndQuery: string): Engine.Routine?
---@field IsOpen fun(): boolean
---@field Close fun(): boolean
---@field Send fun(req: ClientReq|table)
---@field SendFromLua fun(data: Bytes|string)
---@field SendAsync fun(req: ClientReq|table): Engine.Routine?
---@field GetSocket fun(): Web.Socket?
---@field TTL fun(): integer
---@field Address string?
---@field PathAndQuery string?
Ostrand.Socket = {}

---@class Ostrand.StartUp

---@class Ostrand.StartUp.Class: Class
---@field IntroGo Engine.GameObject?
---@field GroupButtonRootGo Engine.GameObject?
---@field LoadingSlider Engine.Slider?
---@field LoadingText Engine.TextGraphic?
---@field TargetLoadPercent number
---@field ClickedBtn boolean
---@field ClickedFBConnect boolean
---@field IsRunningTutorial boolean
---@field NeedToShowGDPR boolean
---@field SocketLoginRes LoginRes?
---@field CreateIntroScene fun()
---@field SetTitle fun(transform: Engine.Transform)
---@field FadeIn fun(introTransform: Engine.Transform?): Engine.Routine?
---@field ConfigDownload fun(): Engine.Routine?
---@field OpenErrorPopup fun(titleKey: integer, messageKey: integer): Engine.Routine?
---@field WaitForLoadedLocalization fun(): Engine.Routine?
---@field SetLoadedPercent fun(percent: number, text: string?)
Ostrand.StartUp = {}

---@alias OstrandAction.FontType
---| -1 # Unknown
---| 0 # EncodeSansCompressed_900_Black
---| 1 # NotoSans_Bold
---| 2 # NotoSans_Regular
---| 3 # OpenSans_ExtraBold
---| 4 # MAX

---@alias OstrandAction.LocalizationType
---| 0 # common
---| 1 # ingame
---| 2 # lobby

---@alias OstrandAction.MeshFontType
---| -1 # Unknown
---| 0 # League_SDF
---| 1 # League_SDF_1
---| 2 # Lobbynavi_SDF
---| 3 # Lobbytitle_SDF
---| 4 # Money_SDF_Table
---| 5 # NotoSansUnderline_SDF
---| 6 # PilsenPlakat_SDF
---| 7 # ResultRank1
---| 8 # ResultRank2
---| 9 # ResultRank3
---| 10 # ResultRank4
---| 11 # ResultRank_1
---| 12 # ResultRank_2
---| 13 # ResultRank_3
---| 14 # ResultRank_4
---| 15 # Spin_SDF
---| 16 # Money_SDF
---| 17 # MAX

---@alias OstrandAction.UserInfo.SymbolType
---| -1 # Unknown
---| 0 # Rings
---| 1 # Bracelets
---| 2 # Crowns
---| 3 # MAX

---@class PlaySummary: Message
---@field PlayerId integer
---@field TotalHands integer
---@field TotalWin integer
---@field TotalRaise integer
---@field TotalFold integer

---@class PlayerSetting: Message
---@field SeatNo integer
---@field HoleCards CardList?
---@field FoldRound integer

---@class PlayingRoomsReq: Message

---@class PlayingRoomsRes: Message
---@field RoomId integer[]

---@class Popups

---@class Popups.Class: Class
---@field NormalTransform Engine.Transform?
---@field TopTransform Engine.Transform?
---@field LoadingFullPopupPath string
---@field Initialize fun()
---@field Push fun(path: string): Engine.GameObject?
---@field Push fun(popup: LuaPopup?): Engine.GameObject?
---@field Push fun(popupObj: Engine.GameObject?): Engine.GameObject?
---@field PushToTop fun(path: string): Engine.GameObject?
---@field PushFromAssetBundle fun(path: string): Engine.GameObject?
---@field PushFromAssetBundleToTop fun(path: string): Engine.GameObject?
---@field Pop fun(popup: LuaPopup?)
---@field Pop fun(popupObj: Engine.GameObject?)
---@field PopFromLua fun(popup: LuaPopup?)
---@field PopAll fun()
---@field Back fun(): boolean
---@field Count fun(): integer
---@field IsOpend fun(): boolean
---@field OpenLoadingFull fun(): Engine.GameObject?
---@field CloseLoadingFull fun()
---@field OpenLoadingSmall fun(): Engine.GameObject?
---@field OpenLoadingSmallWithText fun(textKey: integer): Engine.GameObject?
---@field CloseLoadingSmall fun()
---@field Modal fun(popup: Engine.GameObject?): Engine.Routine?
---@field OpenErrorPopup fun(titleKey: integer, messageKey: integer, buttonKey: integer, message: string?): Engine.Routine?
---@field OpenForceUpdatePopup fun(messageKey: integer, buttonKey: integer): Engine.Routine?
Popups = {}

---@class PushManager: Engine.Behaviour

---@class PushManager.Class: Engine.Behaviour.Class
---@field UpdateUserPushInfo fun()
---@field SendUpdateUserPushInfo fun()
---@field SetRequestPermission fun()
---@field NeedRequestPermission fun(): boolean
---@field GetFirebaseToken fun()
PushManager = {}

---@class QuitGamePopup

---@class QuitGamePopup.Class: Class
---@field Open fun(): Engine.Routine?
---@field Close fun()
QuitGamePopup = {}

---@class RebuyReq: Message
---@field RoomId integer
---@field BuyInMoney integer
---@field AutoTopOff boolean
---@field AutoRebuy boolean

---@class RebuyRes: Message
---@field BankMoney integer

---@class RechargeNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field RechargeType integer
---@field RechargeMoney integer
---@field PlayerMoney integer
---@field BankMoney integer

---@class ReconnectNoti: Message
---@field Type string

---@class RectTransformHelper

---@class RectTransformHelper.Class: Class
---@field SetFull fun(me: Engine.Transform)
---@field GetLeft fun(me: Engine.Transform): number
---@field GetTop fun(me: Engine.Transform): number
---@field SetLeft fun(me: Engine.Transform, left: number)
---@field SetRight fun(me: Engine.Transform, right: number)
---@field SetTop fun(me: Engine.Transform, top: number)
---@field SetBottom fun(me: Engine.Transform, bottom: number)
RectTransformHelper = {}

---@class RecycledCell: Engine.Behaviour
---@field DataIndex integer # read-only

---@class RecyclingList: Engine.Behaviour
---@field scrollDirection RecyclingList.Direction
---@field scrollReverse boolean
---@field cellObject Engine.Template?
---@field defaultCellSize number
---@field spacing number
---@field contentPadding Engine.Padding
---@field activePadding number
---@field useCanvasGroup boolean
---@field Cells (RecycledCell?)[] # read-only
---@field CellDataCount integer # read-only
---@field ScrollRect Engine.ScrollRect? # read-only
---@field ActiveHeadEdge number # read-only
---@field ActiveTailEdge number # read-only
---@field GetOffset fun(self: RecyclingList, itemIndex: integer): number
---@field GetCellTransform fun(self: RecyclingList, index: integer): Engine.Transform?
---@field Select fun(self: RecyclingList, itemIndex: integer)
---@field Select fun(self: RecyclingList, itemIndex: integer, time: number): Engine.Routine?
---@field GoTo fun(self: RecyclingList, offset: number, time: number): Engine.Routine?

---@alias RecyclingList.Direction
---| 0 # Vertical
---| 1 # Horizontal

---@class RequestNewChallengeReq: Message
---@field RoomId integer
---@field PieceId integer

---@class RequestNewChallengeRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Challenge Challenge?

---@class RequestNewMissionReq: Message
---@field RoomId integer

---@class RequestNewMissionRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Mission Mission?

---@class RequireActionNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Actions ActionType[]
---@field CallMoney integer
---@field MinRaiseMoney integer
---@field TimeRemaining integer
---@field ActionLimitTime integer

---@class ReserveActionReq: Message
---@field RoomId integer
---@field Action ActionType

---@class ReserveActionRes: Message
---@field Success boolean

---@class ReserveLeaveRoomReq: Message
---@field RoomId integer
---@field leave boolean

---@class ResetTableNoti: Message
---@field RoomId integer

---@class ResultPot: Message
---@field PotNo integer
---@field SeatResult table<integer, integer>
---@field SeatFee table<integer, integer>

---@class RoomHostChangeNoti: Message
---@field RoomId integer
---@field HostSeatNo integer

---@class RoomInvitationNoti: Message
---@field RoomId integer
---@field ChannelId integer
---@field FriendId integer

---@class SafeScreenSize

---@class SafeScreenSize.Class: Class
---@field safeArea Engine.Rect
---@field Init fun()
---@field IsLikeiPhoneX fun(): boolean
---@field SetSize fun(camera: Engine.Camera)
---@field SetSize fun(mainCameraName: string)
SafeScreenSize = {}

---@class ScrollRectSynchronizer: Engine.Behaviour
---@field scrollRect Engine.ScrollRect?
---@field OnBeginDrag fun(self: ScrollRectSynchronizer, event: Engine.PointerEventData|table)
---@field OnDrag fun(self: ScrollRectSynchronizer, event: Engine.PointerEventData|table)
---@field OnEndDrag fun(self: ScrollRectSynchronizer, event: Engine.PointerEventData|table)

---@class ScrollRectSynchronizer.Class: Engine.Behaviour.Class
ScrollRectSynchronizer = {}

---@class SearchJoinRoomReq: Message
---@field ChannelId integer
---@field Round integer
---@field TournamentId integer
---@field MaxPlayers integer
---@field BuyInMoney integer
---@field AutoTopOff boolean
---@field AutoRebuy boolean
---@field RabbitHunting boolean
---@field RoomId integer
---@field TicketId integer
---@field OriginHostId integer

---@class SearchJoinRoomRes: Message
---@field RoomId integer
---@field ChannelId integer
---@field Round integer
---@field MaxPlayers integer
---@field StartingMoney integer
---@field SmallBlindMoney integer
---@field BigBlindMoney integer
---@field BuyInMin integer
---@field BuyInMax integer
---@field NewRoom boolean
---@field PlayerId integer
---@field SeatNo integer
---@field Level integer
---@field LevelPoint integer
---@field Mission Mission?
---@field Challenge Challenge?
---@field League League?
---@field TableJson string
---@field TicketId integer
---@field SeatPlaySummary table<integer, PlaySummary>
---@field TournamentSummary TournamentSummary?
---@field ServerTime integer

---@class SearchRoomReq: Message
---@field ChannelId integer
---@field Round integer
---@field TournamentId integer
---@field MaxPlayers integer

---@class SearchRoomRes: Message
---@field RoomId integer
---@field SmallBlindMoney integer
---@field BigBlindMoney integer
---@field BuyInMin integer
---@field BuyInMax integer
---@field NewRoom boolean

---@class ServerRes: Message
---@field Header ServerResHeader?
---@field Response ServerRes.Response?
---@field CheckAlive CheckAliveRes?
---@field Login LoginRes?
---@field PlayingRooms PlayingRoomsRes?
---@field SearchJoinRoom SearchJoinRoomRes?
---@field JoinRoomRedirect JoinRoomRedirectRes?
---@field SearchRoom SearchRoomRes?
---@field JoinRoom JoinRoomRes?
---@field LeaveRoom LeaveRoomRes?
---@field GetRoomStatus GetRoomStatusRes?
---@field ChooseAction ChooseActionRes?
---@field ReserveAction ReserveActionRes?
---@field ShowHoleCards ShowHoleCardsRes?
---@field Rebuy RebuyRes?
---@field DelayLeaving DelayLeavingRes?
---@field RequestNewMission RequestNewMissionRes?
---@field GetMissionReward GetMissionRewardRes?
---@field RequestNewChallenge RequestNewChallengeRes?
---@field GetChallengeReward GetChallengeRewardRes?
---@field GetUserStat GetUserStatRes?
---@field GetSitNGoSummary GetSitNGoSummaryRes?
---@field ShowFriendsRes ShowFriendsRes?
---@field InviteFriendRes InviteFriendRes?
---@field StartGameRes StartGameRes?
---@field GiveTip GiveTipRes?
---@field WaitingNoti WaitingNoti?
---@field JoinRoomNoti JoinRoomNoti?
---@field LeaveRoomNoti LeaveRoomNoti?
---@field ResetTableNoti ResetTableNoti?
---@field StartRoundNoti StartRoundNoti?
---@field RequireActionNoti RequireActionNoti?
---@field ChooseActionNoti ChooseActionNoti?
---@field SettleBetsNoti SettleBetsNoti?
---@field ShowCommCardsNoti ShowCommCardsNoti?
---@field ShowDownNoti ShowDownNoti?
---@field EndRoundNoti EndRoundNoti?
---@field ShowHoleCardsNoti ShowHoleCardsNoti?
---@field AchievementNoti AchievementNoti?
---@field MissionNoti MissionNoti?
---@field ChallengeNoti ChallengeNoti?
---@field LeagueNoti LeagueNoti?
---@field RechargeNoti RechargeNoti?
---@field ShowBuyInPopupNoti ShowBuyInPopupNoti?
---@field ExceedTimeNoti ExceedTimeNoti?
---@field BadBeatJackpotTableNoti BadBeatJackpotTableNoti?
---@field SitNGoRunningNoti SitNGoRunningNoti?
---@field SitNGoResultNoti SitNGoResultNoti?
---@field TournamentRunningNoti TournamentRunningNoti?
---@field TournamentBlindsNoti TournamentBlindsNoti?
---@field TournamentBalancingNoti TournamentBalancingNoti?
---@field TournamentNewTableNoti TournamentNewTableNoti?
---@field TournamentResultNoti TournamentResultNoti?
---@field TournamentRankingNoti TournamentRankingNoti?
---@field TournamentRefundNoti TournamentRefundNoti?
---@field GiveTipNoti GiveTipNoti?
---@field ChatNoti ChatNoti?
---@field DebugTableNoti DebugTableNoti?
---@field TableErrorNoti TableErrorNoti?
---@field ExtraRes1 string?
---@field ExtraRes2 string?
---@field UpdateUserSetting UpdateUserSettingRes?
---@field UpdateBuyInSetting UpdateBuyInSettingRes?
---@field UpdateFriend UpdateFriendRes?
---@field UpdateFriendNoti UpdateFriendNoti?
---@field RoomInvitationNoti RoomInvitationNoti?
---@field RoomHostChangeNoti RoomHostChangeNoti?
---@field AdRewardNoti AdRewardNoti?
---@field CompleteBilling CompleteBillingRes?
---@field BadBeatJackpotGlobalNoti BadBeatJackpotGlobalNoti?
---@field MaintenanceNoti MaintenanceNoti?
---@field DisconnectNoti DisconnectNoti?
---@field ReconnectNoti ReconnectNoti?

---@alias ServerRes.Response
---| "CheckAlive"
---| "Login"
---| "PlayingRooms"
---| "SearchJoinRoom"
---| "JoinRoomRedirect"
---| "SearchRoom"
---| "JoinRoom"
---| "LeaveRoom"
---| "GetRoomStatus"
---| "ChooseAction"
---| "ReserveAction"
---| "ShowHoleCards"
---| "Rebuy"
---| "DelayLeaving"
---| "RequestNewMission"
---| "GetMissionReward"
---| "RequestNewChallenge"
---| "GetChallengeReward"
---| "GetUserStat"
---| "GetSitNGoSummary"
---| "ShowFriendsRes"
---| "InviteFriendRes"
---| "StartGameRes"
---| "GiveTip"
---| "WaitingNoti"
---| "JoinRoomNoti"
---| "LeaveRoomNoti"
---| "ResetTableNoti"
---| "StartRoundNoti"
---| "RequireActionNoti"
---| "ChooseActionNoti"
---| "SettleBetsNoti"
---| "ShowCommCardsNoti"
---| "ShowDownNoti"
---| "EndRoundNoti"
---| "ShowHoleCardsNoti"
---| "AchievementNoti"
---| "MissionNoti"
---| "ChallengeNoti"
---| "LeagueNoti"
---| "RechargeNoti"
---| "ShowBuyInPopupNoti"
---| "ExceedTimeNoti"
---| "BadBeatJackpotTableNoti"
---| "SitNGoRunningNoti"
---| "SitNGoResultNoti"
---| "TournamentRunningNoti"
---| "TournamentBlindsNoti"
---| "TournamentBalancingNoti"
---| "TournamentNewTableNoti"
---| "TournamentResultNoti"
---| "TournamentRankingNoti"
---| "TournamentRefundNoti"
---| "GiveTipNoti"
---| "ChatNoti"
---| "DebugTableNoti"
---| "TableErrorNoti"
---| "ExtraRes1"
---| "ExtraRes2"
---| "UpdateUserSetting"
---| "UpdateBuyInSetting"
---| "UpdateFriend"
---| "UpdateFriendNoti"
---| "RoomInvitationNoti"
---| "RoomHostChangeNoti"
---| "AdRewardNoti"
---| "CompleteBilling"
---| "BadBeatJackpotGlobalNoti"
---| "MaintenanceNoti"
---| "DisconnectNoti"
---| "ReconnectNoti"

---@class ServerResHeader: Message
---@field Code ErrorCode
---@field Message string
---@field Trace string
---@field GameId integer
---@field TaskId integer

---@class SettleBetsNoti: Message
---@field RoomId integer
---@field Round integer
---@field PotMoney integer

---@class ShowBuyInPopupNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer

---@class ShowCommCardsNoti: Message
---@field RoomId integer
---@field Round integer
---@field Cards string[]

---@class ShowDownNoti: Message
---@field RoomId integer
---@field SeatHoleCards table<integer, CardList>

---@class ShowFriendsReq: Message
---@field RoomId integer

---@class ShowFriendsRes: Message
---@field OnlineFriends FriendStatus[]
---@field RecentFriends FriendStatus[]
---@field InactiveFriends FriendStatus[]

---@class ShowHoleCardsNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Card1 string
---@field Card2 string
---@field Bluffing boolean

---@class ShowHoleCardsReq: Message
---@field RoomId integer
---@field Card1 string
---@field Card2 string
---@field Bluffing boolean

---@class ShowHoleCardsRes: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer

---@class SitNGoRanking: Message
---@field Ranking integer
---@field Money integer
---@field RewardLevelPoint integer
---@field Nickname string
---@field IsMine boolean

---@class SitNGoResultNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Ranking integer
---@field TotalSymbols integer
---@field RewardMoney integer
---@field RewardLevelPoint integer
---@field RewardRankPoint integer

---@class SitNGoRunningNoti: Message
---@field RoomId integer
---@field NewLeaderPlayerId integer
---@field NewLeaderSeatNo integer
---@field InTheMoney boolean
---@field RunningInSec integer
---@field SmallBlindMoney integer
---@field BigBlindMoney integer
---@field Ended boolean

---@class SitandGoScrollSnap: Engine.PageSnapper
---@field Refresh fun(self: SitandGoScrollSnap)

---@class SitandGoScrollSnap.Class: Engine.PageSnapper.Class
SitandGoScrollSnap = {}

---@class Sound

---@class Sound.Class: Class
---@overload fun(): Sound?
Sound = {}

---@class SpeedControllScrollRect: Engine.ScrollRect

---@class StartGameReq: Message
---@field RoomId integer

---@class StartGameRes: Message
---@field RoomId integer
---@field Success boolean

---@class StartRoundNoti: Message
---@field RoomId integer
---@field HoleCards string[]
---@field ButtonSeatNo integer
---@field SmallBlindSeatNo integer
---@field BigBlindSeatNo integer
---@field SmallBlindMoney integer
---@field BigBlindMoney integer
---@field AnteMoney integer
---@field TimeOut integer
---@field SeatPlaySummary table<integer, PlaySummary>

---@class StatusBarManager

---@class StatusBarManager.Class: Class
---@field Show fun(isShow: boolean)
---@field BarStyle fun(style: integer)
---@field BarAnim fun(anim: integer)
---@field CheckFacebookApp fun(): boolean
StatusBarManager = {}

---@class Store

---@class Store.Class: Class
---@field Initialize fun()
---@field Purchase fun(id: string, payload: string?, callback: (fun(success: boolean, product: Device.Product?, reason: Device.PurchaseFailure))?) # The store holds one callback: a second Purchase before the first has answered takes its place and hears the next result, whichever product it is for, and the first hears none. Every purchase that goes through still reaches PendingItems.
---@field ConfirmPendingPurchase fun(id: string)
---@field GetItemPrice fun(id: string): string
---@field GetItemProduct fun(id: string): Device.Product?
---@field GetItemProducts fun(): Device.Product[]?
---@field IsInitializing boolean
---@field IsInitialize boolean
---@field IsSetUserID boolean
---@field PendingItems Device.Product[]
Store = {}

---@class System.DateTime
---@field Ticks integer # read-only
---@field Year integer # read-only
---@field Month integer # read-only
---@field Day integer # read-only
---@field DayOfWeek integer # read-only
---@field Hour integer # read-only
---@field Minute integer # read-only
---@field Second integer # read-only
---@field Millisecond integer # read-only
---@field ToLocalTime fun(self: System.DateTime): System.DateTime
---@field ToUniversalTime fun(self: System.DateTime): System.DateTime
---@field ToString fun(self: System.DateTime, pattern: string?): string
---@operator add(System.TimeSpan): System.DateTime
---@operator sub(System.TimeSpan): System.DateTime
---@operator sub(System.DateTime): System.TimeSpan

---@class System.DateTime.Class: Class
---@field op_Addition fun(a: System.DateTime, b: System.TimeSpan): System.DateTime
---@field op_Subtraction fun(a: System.DateTime, b: System.TimeSpan): System.DateTime
---@field op_Subtraction fun(a: System.DateTime, b: System.DateTime): System.TimeSpan
---@field op_Equality fun(a: System.DateTime, b: System.DateTime): boolean
---@field op_LessThan fun(a: System.DateTime, b: System.DateTime): boolean
---@field op_LessThanOrEqual fun(a: System.DateTime, b: System.DateTime): boolean
---@field Now System.DateTime # read-only
---@field UtcNow System.DateTime # read-only
---@overload fun(): System.DateTime?
---@overload fun(ticks: integer): System.DateTime?
---@overload fun(year: integer, month: integer, day: integer): System.DateTime?
---@overload fun(year: integer, month: integer, day: integer, hour: integer, minute: integer, second: integer): System.DateTime?
System.DateTime = {}

---@enum System.Encoding
System.Encoding = {
  UTF8 = 0,
  UTF16 = 1,
  UTF16BigEndian = 2,
  UTF32 = 3,
  UTF32BigEndian = 4,
  ASCII = 5,
}

---@class System.Regex
---@field IsMatch fun(self: System.Regex, text: string): boolean
---@field Match fun(self: System.Regex, text: string): ListString?
---@field Replace fun(self: System.Regex, text: string, replacement: string): string

---@class System.Regex.Class: Class
---@overload fun(pattern: string): System.Regex?
System.Regex = {}

---@class System.String

---@class System.String.Class: Class
---@field IsNullOrEmpty fun(text: string?): boolean
---@field Length fun(text: string): integer
---@field Contains fun(text: string, part: string): boolean
---@field Trim fun(text: string): string
System.String = {}

---@class System.TimeSpan
---@field Ticks integer # read-only
---@field Days integer # read-only
---@field Hours integer # read-only
---@field Minutes integer # read-only
---@field Seconds integer # read-only
---@field Milliseconds integer # read-only
---@field TotalDays number # read-only
---@field TotalHours number # read-only
---@field TotalMinutes number # read-only
---@field TotalSeconds number # read-only
---@field TotalMilliseconds number # read-only
---@field ToString fun(self: System.TimeSpan): string
---@operator add(System.TimeSpan): System.TimeSpan
---@operator sub(System.TimeSpan): System.TimeSpan

---@class System.TimeSpan.Class: Class
---@field op_Addition fun(a: System.TimeSpan, b: System.TimeSpan): System.TimeSpan
---@field op_Subtraction fun(a: System.TimeSpan, b: System.TimeSpan): System.TimeSpan
---@field op_Equality fun(a: System.TimeSpan, b: System.TimeSpan): boolean
---@field op_LessThan fun(a: System.TimeSpan, b: System.TimeSpan): boolean
---@field op_LessThanOrEqual fun(a: System.TimeSpan, b: System.TimeSpan): boolean
---@field FromDays fun(days: number): System.TimeSpan
---@field FromHours fun(hours: number): System.TimeSpan
---@field FromMinutes fun(minutes: number): System.TimeSpan
---@field FromSeconds fun(seconds: number): System.TimeSpan
---@field FromMilliseconds fun(milliseconds: number): System.TimeSpan
---@field op_UnaryNegation fun(span: System.TimeSpan): System.TimeSpan
---@overload fun(): System.TimeSpan?
---@overload fun(ticks: integer): System.TimeSpan?
System.TimeSpan = {}

---@class System.Uri
---@field Scheme string # read-only
---@field Host string # read-only
---@field Port integer # read-only
---@field PathAndQuery string # read-only
---@field ToString fun(self: System.Uri): string

---@class System.Uri.Class: Class
---@overload fun(text: string): System.Uri?
---@overload fun(base: System.Uri, reference: string): System.Uri
System.Uri = {}

---@class System.Version
---@field Major integer # read-only
---@field Minor integer # read-only
---@field Build integer # read-only
---@field Revision integer # read-only
---@field ToString fun(self: System.Version): string

---@class System.Version.Class: Class
---@field op_Equality fun(a: System.Version, b: System.Version): boolean
---@field op_LessThan fun(a: System.Version, b: System.Version): boolean
---@field op_LessThanOrEqual fun(a: System.Version, b: System.Version): boolean
---@overload fun(text: string): System.Version
System.Version = {}

---@class TableErrorNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Code ErrorCode
---@field ErrorText string
---@field TraceText string
---@field TableJson string

---@class TextRoller: Engine.Behaviour
---@field speed number
---@field spacing number
---@field width number
---@field SetText fun(self: TextRoller, text: string)

---@class TextRoller.Class: Engine.Behaviour.Class
TextRoller = {}

---@class TextureDownloader

---@class TextureDownloader.Class: Class
---@field Initialize fun()
---@field Get fun(url: string?): Engine.Texture?
---@field Get fun(url: string?, callback: (fun(url: string, requestId: integer, picture: Engine.Texture?))?): integer
---@field Add fun(url: string, newTexture: Engine.Texture?)
---@field Cancel fun(url: string?)
---@field Clear fun()
TextureDownloader = {}

---@class TimeUtils

---@class TimeUtils.Class: Class
---@field UnixTimeStampToDateTime fun(unixTime: integer): System.DateTime
---@field UnixTimeStampToDateTime fun(unixTime: string): System.DateTime
---@field UnixTimeStampToDateTimeToLocalTime fun(unixTime: integer): System.DateTime
---@field UnixTimeStampToDateTimeToLocalTime fun(unixTime: string): System.DateTime
---@field TimeStampToLocalTime fun(unixTime: integer): System.DateTime
---@field TimeStampStringToLocalTime fun(unixTime: string): System.DateTime
TimeUtils = {}

---@class ToolTip

---@class ToolTip.Class: Class
---@field ShowTooltip fun(trParent: Engine.Transform, trMove: Engine.Transform, type: ToolTipType): Engine.GameObject?
---@field ShowTooltip_FixedPosition fun(trParent: Engine.Transform, type: ToolTipType): Engine.GameObject?
---@field ShowDefaultTextTooltip fun(trParent: Engine.Transform, text: string, bLarge: boolean)
---@overload fun(): ToolTip?
ToolTip = {}

---@enum ToolTipType
ToolTipType = {
  Tip_Achievement_Info = 0,
  Tip_CashBack_Info = 1,
  Tip_Dailystreak = 2,
  Tip_LoginReward = 3,
  Tip_DefaultText = 4,
  Tip_DefaultText_LargeText = 5,
  Tip_PreferenceInfo = 6,
  Tip_PreferenceInfo_StatView = 7,
  Tip_ContinuePurchase_Reward = 8,
  Tip_Checkin2 = 9,
  MAX = 10,
}

---@class TournamentBalancingNoti: Message
---@field RoomId integer
---@field TotalTables integer
---@field SearchTable boolean
---@field TimeOutEnd boolean

---@class TournamentBlindsNoti: Message
---@field RoomId integer
---@field TimeOutAfterHand boolean
---@field TournamentSummary TournamentSummary?

---@class TournamentNewTableNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field TableJson string
---@field SeatPlaySummary table<integer, PlaySummary>
---@field SeatRanking table<integer, integer>
---@field TournamentSummary TournamentSummary?

---@class TournamentRanking: Message
---@field Ranking integer
---@field UserId integer
---@field Money integer
---@field Nickname string

---@class TournamentRankingNoti: Message
---@field RoomId integer
---@field ChannelId integer
---@field TotalPlayers integer
---@field PlayingPlayers integer
---@field PrizePool integer
---@field RunningInSec integer
---@field PrizeList TournamentRanking[]
---@field RankingList TournamentRanking[]

---@class TournamentRefundNoti: Message
---@field TournamentId integer
---@field RefundReason integer
---@field ReceiveTS integer

---@class TournamentResultNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field Ranking integer
---@field TotalSymbols integer
---@field RewardMoney integer
---@field RewardLevelPoint integer
---@field RewardRankPoint integer

---@class TournamentRunningNoti: Message
---@field RoomId integer
---@field PlayerId integer
---@field SeatNo integer
---@field SeatRanking table<integer, integer>
---@field TournamentSummary TournamentSummary?

---@class TournamentSummary: Message
---@field TournamentId integer
---@field MyRanking integer
---@field TotalPlayers integer
---@field FinalTable boolean
---@field InTheMoney boolean
---@field RunningInSec integer
---@field SmallBlindMoney integer
---@field BigBlindMoney integer
---@field AnteMoney integer
---@field NextBlindsInSec integer
---@field NextSmallBlindMoney integer
---@field NextBigBlindMoney integer
---@field NextAnteMoney integer

---@class Tween: Engine.Behaviour
---@field type Tween.Type
---@field playtype Tween.PlayType
---@field curve Engine.AnimationCurve
---@field original Engine.Vector3
---@field from Engine.Vector3
---@field to Engine.Vector3
---@field duration number
---@field delay number
---@field endValue number
---@field isNeedSetFrom boolean
---@field TargetColor Engine.Graphic?
---@field OnEnable fun(self: Tween)
---@field IsPlay fun(self: Tween): boolean
---@field Restart fun(self: Tween)
---@field Backward fun(self: Tween)
---@field Stop fun(self: Tween)
---@field SeekEnd fun(self: Tween)
---@field DontAutoStart fun(self: Tween)
---@field AutoStart fun(self: Tween)

---@class Tween.Class: Engine.Behaviour.Class
Tween = {}

---@enum Tween.PlayType
Tween.PlayType = {
  Once = 0,
  Loop = 1,
  PingPong = 2,
}

---@enum Tween.Type
Tween.Type = {
  Scale = 0,
  Rotation = 1,
  Position = 2,
  Alpha = 3,
  WorldPosition = 4,
}

---@class TweenAnimationHelper: Engine.Behaviour
---@field IsMaunalPlay boolean
---@field OnEnable fun(self: TweenAnimationHelper)
---@field Play fun(self: TweenAnimationHelper)
---@field Stop fun(self: TweenAnimationHelper)
---@field GetDelay fun(self: TweenAnimationHelper): number
---@field GetDuration fun(self: TweenAnimationHelper): number

---@class TweenAnimationHelper.Class: Engine.Behaviour.Class
TweenAnimationHelper = {}

---@class UIButtonScale: Engine.Behaviour
---@field normalScale Engine.Vector3
---@field pressScale Engine.Vector3
---@field duration number
---@field OnPointerDown fun(self: UIButtonScale, event: Engine.PointerEventData|table?)
---@field OnPointerUp fun(self: UIButtonScale, event: Engine.PointerEventData|table?)

---@class UIButtonScale.Class: Engine.Behaviour.Class
UIButtonScale = {}

---@class UICard: Engine.Behaviour
---@field frontBGSprite Engine.Sprite?
---@field rankSprite Engine.Sprite?
---@field suitSSprite Engine.Sprite?
---@field suitLSprite Engine.Sprite?
---@field backBGSprite Engine.Sprite?
---@field isBlack boolean
---@field isBack boolean # read-only
---@field CardStr string # read-only
---@field OnCreate fun(self: UICard)
---@field SetCard fun(self: UICard, card: string)
---@field SetCardFromEvent fun(self: UICard, card: string)
---@field SetMiniCard fun(self: UICard, card: string)
---@field SetMiniCardToPossible fun(self: UICard, card: string, anyRank: boolean, anyType: boolean, gameType: integer)
---@field SetSprite fun(self: UICard, rank: Engine.Sprite|table?, suitS: Engine.Sprite|table?, suitL: Engine.Sprite|table?)
---@field SetBGSprite fun(self: UICard, front: Engine.Sprite|table?, back: Engine.Sprite|table?)
---@field ShowFront fun(self: UICard)
---@field ShowBG fun(self: UICard)
---@field Flip fun(self: UICard)
---@field CheckFlip fun(self: UICard)
---@field ShowHighlight fun(self: UICard, isShowdown: boolean)
---@field HideHighlight fun(self: UICard)
---@field ShowDimm fun(self: UICard)
---@field HideDimm fun(self: UICard)

---@class UICard.Class: Engine.Behaviour.Class
UICard = {}

---@class UIObject: Engine.Behaviour

---@class UIObject.Class: Engine.Behaviour.Class
UIObject = {}

---@class ULong
---@field Value integer
---@field Add fun(self: ULong, other: ULong|Long)
---@field Add fun(self: ULong, other: integer)
---@field Add fun(self: ULong, other: number)
---@field Sub fun(self: ULong, other: ULong|Long)
---@field Sub fun(self: ULong, other: integer)
---@field Sub fun(self: ULong, other: number)
---@field Mul fun(self: ULong, other: ULong|Long)
---@field Mul fun(self: ULong, other: integer)
---@field Mul fun(self: ULong, other: number)
---@field Div fun(self: ULong, other: ULong|Long)
---@field Remainder fun(self: ULong, other: ULong|Long)
---@field Remainder fun(self: ULong, other: integer)
---@field Remainder fun(self: ULong, other: number)
---@field Equals fun(self: ULong, other: any): boolean
---@field Less fun(self: ULong, other: any): boolean
---@field LessOrEquals fun(self: ULong, other: any): boolean
---@field Greater fun(self: ULong, other: any): boolean
---@field GreaterOrEquals fun(self: ULong, other: any): boolean
---@field ToString fun(self: ULong): string
---@field ShiftLeft fun(self: ULong, v: integer): ULong
---@field ShiftRight fun(self: ULong, v: integer): ULong
---@field OR fun(self: ULong, v: ULong|Long): ULong
---@field AND fun(self: ULong, v: ULong|Long): ULong
---@operator add(ULong): ULong
---@operator add(integer): ULong
---@operator add(number): ULong
---@operator sub(ULong): ULong
---@operator sub(integer): ULong
---@operator sub(number): ULong
---@operator mul(ULong): ULong
---@operator mul(number): number
---@operator div(ULong): ULong
---@operator div(number): number

---@class ULong.Class: Class
---@field op_Addition fun(left: ULong|Long, right: ULong|Long): ULong
---@field op_Addition fun(left: ULong|Long, right: integer): ULong
---@field op_Addition fun(left: ULong|Long, right: number): ULong
---@field op_Addition fun(left: number, right: ULong|Long): number
---@field op_Subtraction fun(left: ULong|Long, right: ULong|Long): ULong
---@field op_Subtraction fun(left: ULong|Long, right: integer): ULong
---@field op_Subtraction fun(left: ULong|Long, right: number): ULong
---@field op_Subtraction fun(left: number, right: ULong|Long): number
---@field op_Multiply fun(left: ULong|Long, right: ULong|Long): ULong
---@field op_Multiply fun(left: ULong|Long, right: number): number
---@field op_Multiply fun(left: number, right: ULong|Long): number
---@field op_Division fun(left: ULong|Long, right: ULong|Long): ULong
---@field op_Division fun(left: ULong|Long, right: number): number
---@field op_Division fun(left: number, right: ULong|Long): number
---@field op_Modulus fun(left: ULong|Long, right: ULong|Long): ULong
---@field op_Modulus fun(left: ULong|Long, right: integer): ULong
---@field op_Modulus fun(left: ULong|Long, right: number): ULong
---@field op_Modulus fun(left: number, right: ULong|Long): number
---@overload fun(): ULong?
---@overload fun(value: integer): ULong?
---@overload fun(text: string): ULong?
ULong = {}

---@class UpdateBuyInSettingReq: Message
---@field UserSetting UserSetting?
---@field RoomId integer

---@class UpdateBuyInSettingRes: Message
---@field Success boolean

---@class UpdateFriendNoti: Message
---@field FriendId integer
---@field RequestType integer

---@class UpdateFriendReq: Message
---@field FriendId integer
---@field RequestType integer

---@class UpdateFriendRes: Message
---@field Success boolean

---@class UpdateUserSettingReq: Message
---@field UserSetting UserSetting?
---@field RoomId integer

---@class UpdateUserSettingRes: Message
---@field Success boolean

---@class User: Message
---@field Money integer
---@field Nickname string
---@field Picture string
---@field LastLeague integer
---@field ProfileTopSymbol integer
---@field ProfileLeftSymbol integer
---@field ProfileLeftSymbolCount integer
---@field ProfileRightSymbol integer

---@class UserItemRewardData: Message
---@field ItemRewardType integer
---@field ItemId integer
---@field ItemQuantity integer
---@field Chip integer
---@field VipBonusChip integer
---@field TicketChannel integer
---@field TicketRound integer

---@class UserSetting: Message
---@field SoundBG boolean
---@field SoundEffect boolean
---@field Vibrate boolean
---@field CheckHoleCards boolean
---@field AutoOpenChat boolean
---@field AutoOpenSlot boolean
---@field RabbitHunting boolean
---@field Notifications boolean
---@field Language integer
---@field AutoRebuy boolean
---@field AutoTopOff boolean

---@class WaitingNoti: Message
---@field RoomId integer
---@field WaitingPlayers integer
---@field CurrentPlayers integer
---@field RequirePlayers integer
---@field StartInSec integer
---@field Reason integer

---@class Web.Request: Engine.Routine
---@field Url string # read-only
---@field Timeout number
---@field State Web.RequestState # read-only
---@field IsDone boolean # read-only
---@field Progress number # read-only
---@field BytesReceived integer # read-only
---@field BytesExpected integer # read-only
---@field Response Web.Response? # read-only
---@field Error string? # read-only
---@field Send fun(self: Web.Request)
---@field Abort fun(self: Web.Request)

---@class Web.Request.Class: Engine.Routine.Class
---@overload fun(url: string): Web.Request?
Web.Request = {}

---@enum Web.RequestState
Web.RequestState = {
  Initial = 0,
  Processing = 1,
  Finished = 2,
  Error = 3,
  Aborted = 4,
  ConnectionTimedOut = 5,
  TimedOut = 6,
}

---@class Web.Response
---@field Status integer # read-only
---@field Message string # read-only
---@field IsSuccess boolean # read-only
---@field Data Bytes # read-only
---@field Text string # read-only
---@field GetHeader fun(self: Web.Response, name: string): string

---@class Web.Response.Class: Class
Web.Response = {}

---@class Web.Socket
---@field Url string # read-only
---@field IsOpen boolean # read-only

---@class Web.Socket.Class: Class
Web.Socket = {}

---@class WebGLFirebaseAuth

---@class WebGLFirebaseAuth.Class: Class
---@field Reset fun()
---@field TryInit fun(): Engine.Routine?
---@field TrySessionLogin fun(): Engine.Routine?
---@field TrySocialLogin fun(social: any): Engine.Routine?
---@field TrySocialSideLogin fun(social: any): Engine.Routine?
---@field SignOut fun()
---@field SideSignOut fun()
---@field SocialSideLoginOK fun(result: string?)
---@field initialized boolean
---@field PROVIDER_ID_STR ListString
---@field curProviderId WebGLFirebaseAuth.PROVIDER_ID_ENUM
---@field sideProviderId WebGLFirebaseAuth.PROVIDER_ID_ENUM
---@field uid string
---@field sideUid string
---@field FBNick string
---@field FBPotoURL string
---@field FBAccessToken string
---@field FBSideAccessToken string
---@field InitFirebaseOK fun(result: string?)
---@field InitFirebaseFall fun(result: string?)
---@field SessionLoginOK fun(result: string?)
---@field SessionLoginFall fun(result: string?)
---@field SocialLoginOK fun(result: string?)
---@field SocialLoginFall fun(result: string?)
---@field SignOutOK fun(result: string?)
---@field SignOutFall fun(result: string?)
WebGLFirebaseAuth = {}

---@enum WebGLFirebaseAuth.PROVIDER_ID_ENUM
WebGLFirebaseAuth.PROVIDER_ID_ENUM = {
  None = 0,
  Facebook = 1,
  Apple = 2,
  Google = 3,
}

---@class WebGLStore

---@class WebGLStore.Class: Class
---@field Initialize fun(uid: any, nick: string?, callback: function?)
---@field Purchase fun(sku: string?, json: string?, callback: function?)
---@field Logout fun()
---@field OnPayStationOK fun(result: string?)
---@field OnPayStationFall fun(result: string?)
---@field TryInventory fun(callback: (fun(success: boolean))?)
---@field AllConsume fun(callback: (fun(success: boolean))?)
---@field TryConsumeItem fun(pidOrSku: any, callback: (fun(success: boolean))?)
---@field ItemCount fun(): integer
---@field GetItemIndex fun(index: integer): InventoryItem.Items?
---@field GetRecoverItem fun(pid: integer): InventoryItem.Items?
---@field mb Engine.Behaviour?
---@field UserInventoryItems (InventoryItem.Items?)[]
---@field pendingItems any[]
WebGLStore = {}

---@class WebGLUtils

---@class WebGLUtils.Class: Class
---@field OpenURL fun(url: string?)
---@field GetURL fun(): string
---@field SetUserID fun(idStr: string?)
---@field SetFBID fun(fbID: string?)
---@field SendMessage fun(message: string?)
---@field InitAdjust fun(env: string?)
---@field TrackAdjustEvent fun(token: string?)
---@field TrackAdjustRevenue fun(token: string?, price: number)
---@field TrackFBEvent fun(eventName: string?, valueToSum: number)
---@field clipboard_write fun(a: string?)
WebGLUtils = {}

-- What the host calls by name, whenever the scripts have defined it, and what it defines and sets
-- for them. docs/scripting.md tells when.
App = {}
Config = {}
Datas = {}
FreeChipData = {}
Lobby = {}
Messenger = {}
Net = {}
ShopData = {}
Symbols = {}
TopPlayer = {}
TopPlayerResultPopup = {}
UserData = {}

---Each line of `print`. Until it is defined, lines are dropped.
---@param line string
function Log(line) end

---Each uncaught error, with its traceback. Until it is defined, errors go to the engine log.
---@param text string
function LogError(text) end

---For each `require`, with "scripts/<name>", Engine.TextAsset and "Lua". Give nil to have the resources searched.
---@param path string
---@param type Class
---@param word string
---@return Engine.TextAsset?
function Assets_LoadFromBundles(path, type, word) end

---The number of the table's keys.
---@param T table?
---@return integer
function tablelength(T) end

---The start-up configuration's text. Give a table by client version, with "Common" for every other.
---@param json string
---@return table?
function Config.Load(json) end

---Each binary frame from the game server, undecoded.
---@param data Bytes
function Net.OnBinary(data) end

---In each frame in which a pointer went down.
function App.OnTouch() end

---In each frame in which the back key was pressed.
function App.OnBackButton() end

---When the application goes to the background, and when it comes back.
---@param paused boolean
function App.OnApplicationPause(paused) end

---A localized text. Give nil to be asked again later.
---@param key integer
---@param language Language
---@return string?
function Datas_GetText(key, language) end

---A sprite of the two Chinese languages, by its path.
---@param path string
---@param type Class
---@return Engine.Sprite|table?
function Assets_Load(path, type) end

---The back key, offered for the topmost listed popup. Give true if it was used.
---@param popup LuaPopup
---@return boolean
function Popup_BackFromCS(popup) end

---"Localize.OnChangedLanguage", "SlideTopBottom.OnShow" and "SlideTopBottom.OnHide".
---@param message string
function Messenger.Publish(message) end

---"FB_Initialized", once the social sign-in is ready.
---@param message string
function Message_Pub(message) end

---Where tooltips are shown.
---@return Engine.Transform?
function Lobby.GetRootTransform() end

---A sound's Sound.AudioType name, or a clip's name. Give a handle for Sound_Stop.
---@param name string
---@return any
function Sound_Play(name) end

---A looping sound's Sound.AudioType name. Give a handle for Sound_Stop.
---@param name string
---@return any
function Sound_PlayLoop(name) end

---A handle that Sound_Play or Sound_PlayLoop gave.
---@param handle any
function Sound_Stop(handle) end

---A clip of a sound player; the folder ends in "/".
---@param clipName string
---@param layer integer
---@param folder string
function RealSound_Play(clipName, layer, folder) end

---When the store starts. Add the products to it.
---@param configuration Device.StoreConfiguration
function ShopData.SetConfiguration(configuration) end

---The player's id, for crash reports and ads; nil or "" before the login.
---@return string?
function UserData.GetUserIDString() end

---A push token, with an empty user id.
---@param userId string
---@param pushToken string
function App.UpdateUserPushInfo(userId, pushToken) end

---The last deep link that opened the application.
---@type string?
RecvedDeepLink = nil

---A symbol under `parent`.
---@param parent Engine.Transform?
---@param symbolType OstrandAction.UserInfo.SymbolType
---@param itemId integer
---@param count integer
---@return Engine.GameObject?
function Symbols.CreateFromType(parent, symbolType, itemId, count) end

---A season's symbol under `parent`.
---@param parent Engine.Transform?
---@param symbolType OstrandAction.UserInfo.SymbolType
---@param channelId integer
---@param gameType integer
---@return Engine.GameObject?
function Symbols.CreateSymbolFromSeasonId(parent, symbolType, channelId, gameType) end

---The numbers Season, SeasonTimeGroup, GameType and, for bracelets, ChanelId.
---@param id integer
---@return table?
function Symbols.GetRankRewardSymbol(id) end

---A row of "RankRewardSymbol", with the numbers Season and SeasonTimeGroup.
---@param sheet string
---@param id integer
---@return table?
function Datas.GetWithId(sheet, id) end

---The trophy id for a rank.
---@param seasonId integer
---@param gameType integer
---@param channelId integer
---@return integer?
function Symbols.GetSymbolIDFromSeasonID(seasonId, gameType, channelId) end

---The crown of a champion's title; 0 for none.
---@param seasonId integer
---@param gameType integer
---@return integer?
function Symbols.GetSymbolIDFromType(seasonId, gameType) end

---A ring placed under `parent`, for Symbols.PushRing to take back.
---@param parent Engine.Transform?
---@param id integer
---@param count integer
---@return Engine.GameObject?
function Symbols.PopRing(parent, id, count) end

---A bracelet placed under `parent`, for Symbols.PushBracelet to take back.
---@param parent Engine.Transform?
---@param id integer
---@return Engine.GameObject?
function Symbols.PopBracelet(parent, id) end

---A crown placed under `parent`, for Symbols.PushCrown to take back.
---@param parent Engine.Transform?
---@param id integer
---@return Engine.GameObject?
function Symbols.PopCrown(parent, id) end

---A crown's frame placed under `parent`, for Symbols.PushCrownFrame to take back.
---@param parent Engine.Transform?
---@param id integer
---@return Engine.GameObject?
function Symbols.PopCrownFrame(parent, id) end

---A ring that Symbols.PopRing gave.
---@param object Engine.GameObject?
function Symbols.PushRing(object) end

---A bracelet that Symbols.PopBracelet gave.
---@param object Engine.GameObject?
function Symbols.PushBracelet(object) end

---A crown that Symbols.PopCrown gave.
---@param object Engine.GameObject?
function Symbols.PushCrown(object) end

---A crown's frame that Symbols.PopCrownFrame gave.
---@param object Engine.GameObject?
function Symbols.PushCrownFrame(object) end

---The bonus of a day from 1 to 6, in percent.
---@param day integer
---@return number
function FreeChipData.GetFreeChipDailyStreakBonusRate(day) end

---A function that the host runs as a routine; the last text it yields is the seasons' list.
---@return (fun())?
function TopPlayer.GetRankingPreviousTopPlayers() end

---The same, for the ranking of one season.
---@param seasonId integer
---@return (fun())?
function TopPlayer.GetRankingHallOfFame(seasonId) end

---The seasons' list, once on each device for each new season.
---@param answer string
function TopPlayerResultPopup.OpenHOF(answer) end
