---@meta
-- Every class that scripts can reach. Written by `./dev reference` from the class descriptions; do
-- not edit. Add this folder to the language server's `workspace.library`.

---A class table, standing for its type.
---@class Class

---A host byte array. It has `#`, and `tostring` gives its content.
---@class Bytes
---@field [integer] integer

Bridge = {}

Device = {}

Engine = {}

Ostrand = {}

System = {}

Web = {}

---@class AnimationHelper

---@class AnimationHelper.Class: Class
---@field Play fun(arg1: Engine.Animation?, arg2: Engine.Behaviour?, arg3: string, arg4: number): Engine.AnimationState?
---@field PlayAsync fun(arg1: Engine.Animation?, arg2: Engine.Behaviour?, arg3: string, arg4: number): CoroutineEx?
---@field PlayAsyncCoroutine fun(arg1: Engine.Animation?, arg2: Engine.Behaviour?, arg3: string, arg4: number): Engine.Routine?
AnimationHelper = {}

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

---@class Bridge.AbbrevationUtility

---@class Bridge.AbbrevationUtility.Class: Class
---@field KMBT ListString?
---@field ToKMB fun(arg1: integer): string
---@field ToKMB_ChineseSimplified fun(arg1: integer): string
---@field ToKMB_ChineseTraditional fun(arg1: integer): string
Bridge.AbbrevationUtility = {}

---@class Bridge.Base64

---@class Bridge.Base64.Class: Class
---@field Encoding fun(arg1: string, arg2: System.Encoding?): string
---@field Decoding fun(arg1: string, arg2: System.Encoding?): string
Bridge.Base64 = {}

---@class Bridge.Bit32

---@class Bridge.Bit32.Class: Class
---@field Not fun(arg1: integer): integer
---@field LShift fun(arg1: integer, arg2: integer): integer
---@field RShift fun(arg1: integer, arg2: integer): integer
---@field And fun(arg1: integer, arg2: integer): integer
---@field XOR fun(arg1: integer, arg2: integer): integer
---@field OR fun(arg1: integer, arg2: integer): integer
Bridge.Bit32 = {}

---@class Bridge.Cache

---@class Bridge.Cache.Class: Class
---@field GetFullResponse fun(arg1: Web.Request): Web.Response?
Bridge.Cache = {}

---@class Bridge.GZip

---@class Bridge.GZip.Class: Class
---@field Decompress fun(arg1: Bytes|string): string
Bridge.GZip = {}

---@class Bridge.HTTP

---@class Bridge.HTTP.Class: Class
---@field Post fun(arg1: string, arg2: string): Engine.Routine?
Bridge.HTTP = {}

---@class Bridge.HandValue
---@field Value integer
---@field ShiftLeft fun(self: Bridge.HandValue, arg1: integer): Bridge.HandValue
---@field ShiftRight fun(self: Bridge.HandValue, arg1: integer): Bridge.HandValue
---@field OR fun(self: Bridge.HandValue, arg1: Bridge.HandValue): Bridge.HandValue
---@field AND fun(self: Bridge.HandValue, arg1: Bridge.HandValue): Bridge.HandValue

---@class Bridge.HandValue.Class: Class
---@overload fun(): Bridge.HandValue?
---@overload fun(arg1: integer): Bridge.HandValue?
---@overload fun(arg1: string): Bridge.HandValue?
Bridge.HandValue = {}

---@class Bridge.Helpers

---@class Bridge.Helpers.Class: Class
---@field GetHostID fun(arg1: string): integer
Bridge.Helpers = {}

---@class Bridge.LocalStorage

---@class Bridge.LocalStorage.Class: Class
---@field MAX_TYPE integer # read-only
---@field EMPTY_VALUE string # read-only
---@field FILE_PATH ListString # read-only
---@field TRASH_FILE ListString # read-only
---@field ENC_KEY ListString # read-only
---@field SetValue fun(arg1: string, arg2: string)
---@field GetValue fun(arg1: string): string
Bridge.LocalStorage = {}

---@class Bridge.LuaString

---@class Bridge.LuaString.Class: Class
---@field Format fun(arg1: string, ...: any): string
---@field Split fun(arg1: string, arg2: string): ListString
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
---@field SetEase fun(arg1: Engine.TweenBase, arg2: Engine.Ease): Engine.TweenBase?
---@field SetEase fun(arg1: Engine.TweenBase, arg2: (fun(arg1: number): number)?): Engine.TweenBase?
---@field SetEase fun(arg1: Engine.TweenBase, arg2: Engine.AnimationCurve|table): Engine.TweenBase?
---@field SetDelay fun(arg1: Engine.TweenBase, arg2: number): Engine.TweenBase?
---@field OnWaypointChange fun(arg1: Engine.TweenBase, arg2: (fun(arg1: integer))?): Engine.TweenBase?
---@field From fun(arg1: Engine.ValueTween, arg2: boolean?): Engine.ValueTween?
---@field OnComplete fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnKill fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnPause fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnPlay fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnRewind fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnStart fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnStepComplete fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
---@field OnUpdate fun(arg1: Engine.TweenBase, arg2: (fun())?): Engine.TweenBase?
Bridge.TweenOps = {}

---@class Bridge.UTF8

---@class Bridge.UTF8.Class: Class
---@field GetBytes fun(arg1: string): Bytes
---@field GetString fun(arg1: Bytes|string): string
Bridge.UTF8 = {}

---@class ClientReq: Message

---@class ClipBoard

---@class ClipBoard.Class: Class
---@field SetClipBoard fun(arg1: string?)
---@field GetClipBoard fun(): string
ClipBoard = {}

---@class CoroutineEx: Engine.Routine
---@field Current any # read-only
---@field MoveNext fun(self: CoroutineEx): boolean
---@field Reset fun(self: CoroutineEx)
---@field Stop fun(self: CoroutineEx)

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
---@overload fun(arg1: string): Device.PlatformClass?
Device.PlatformClass = {}

---@class Device.PlatformObject
---@field Call fun(self: Device.PlatformObject, arg1: string, ...: any): any
---@field Get fun(self: Device.PlatformObject, arg1: string): any

---@class Device.PlatformObject.Class: Class
Device.PlatformObject = {}

---@enum Device.ReviewError
Device.ReviewError = {
  None = 0,
  Unavailable = 1,
  RequestFailed = 2,
  LaunchFailed = 3,
}

---@class Device.ReviewManager
---@field Request fun(self: Device.ReviewManager): Device.ReviewStep?
---@field Launch fun(self: Device.ReviewManager, arg1: Device.ReviewTicket): Device.ReviewStep?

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

---@class Device.Runtime

---@class Device.Runtime.Class: Class
---@field playerClassName string # read-only
---@field activityClassName string # read-only
---@field currentActivity Device.PlatformObject? # read-only
Device.Runtime = {}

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
---@field Add fun(self: Dictionary_Int_Int, arg1: integer, arg2: integer)
---@field ContainsKey fun(self: Dictionary_Int_Int, arg1: integer): boolean
---@field Remove fun(self: Dictionary_Int_Int, arg1: integer): boolean
---@field Clear fun(self: Dictionary_Int_Int)

---@class Dictionary_Int_Int.Class: Class
---@overload fun(arg1: table<integer, integer>?): Dictionary_Int_Int
Dictionary_Int_Int = {}

---@class Dictionary_Int_String
---@field [integer] string
---@field Count integer # read-only
---@field Add fun(self: Dictionary_Int_String, arg1: integer, arg2: string)
---@field ContainsKey fun(self: Dictionary_Int_String, arg1: integer): boolean
---@field Remove fun(self: Dictionary_Int_String, arg1: integer): boolean
---@field Clear fun(self: Dictionary_Int_String)

---@class Dictionary_Int_String.Class: Class
---@overload fun(arg1: table<integer, string>?): Dictionary_Int_String
Dictionary_Int_String = {}

---@class Dictionary_String_String
---@field [string] string
---@field Count integer # read-only
---@field Add fun(self: Dictionary_String_String, arg1: string, arg2: string)
---@field ContainsKey fun(self: Dictionary_String_String, arg1: string): boolean
---@field Remove fun(self: Dictionary_String_String, arg1: string): boolean
---@field Clear fun(self: Dictionary_String_String)

---@class Dictionary_String_String.Class: Class
---@overload fun(arg1: table<string, string>?): Dictionary_String_String
Dictionary_String_String = {}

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
---@field Play fun(self: Engine.Animation, arg1: string): boolean
---@field Play fun(self: Engine.Animation, arg1: Engine.Behaviour?, arg2: string, arg3: number): Engine.AnimationState?
---@field Stop fun(self: Engine.Animation)
---@field clips (Engine.AnimationClip?)[]
---@field playAutomatically boolean
---@field PlayAsync fun(self: Engine.Animation, arg1: Engine.Behaviour?, arg2: string, arg3: number): CoroutineEx?
---@field GetState fun(self: Engine.Animation, arg1: string): Engine.AnimationState?

---@class Engine.Animation.Class: Engine.Behaviour.Class
Engine.Animation = {}

---@class Engine.AnimationClip: Engine.Asset
---@field loop boolean
---@field length number # read-only

---@class Engine.AnimationClip.Class: Engine.Asset.Class
Engine.AnimationClip = {}

---@class Engine.AnimationCurve
---@field keys Engine.CurveKey[]
---@field Evaluate fun(self: Engine.AnimationCurve, arg1: number): number

---@class Engine.AnimationCurve.Class: Class
---@overload fun(arg1: (Engine.CurveKey|table)[]): Engine.AnimationCurve?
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
---@field Play fun(self: Engine.Animator, arg1: string): boolean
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
---@field OpenURL fun(arg1: string)
Engine.Application = {}

---@class Engine.Asset
---@field name string

---@class Engine.Asset.Class: Class
Engine.Asset = {}

---@class Engine.AssetBundle: Engine.Asset
---@field assetPaths ListString # read-only
---@field Load fun(self: Engine.AssetBundle, arg1: string, arg2: Class): Engine.Asset?
---@field Load fun(self: Engine.AssetBundle, arg1: string): Engine.Asset?
---@field Unload fun(self: Engine.AssetBundle)

---@class Engine.AssetBundle.Class: Engine.Asset.Class
---@field FromBytes fun(arg1: Bytes|string, arg2: string?): Engine.AssetBundle?
---@field FromFile fun(arg1: string): Engine.AssetBundle?
---@field FromBytesAsync fun(arg1: Bytes|string, arg2: string?): Engine.AssetRequest?
---@field FromFileAsync fun(arg1: string): Engine.AssetRequest?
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
---@field StartCoroutine fun(self: Engine.Behaviour, arg1: Engine.Routine|function?): Engine.Coroutine?
---@field StartCoroutine fun(self: Engine.Behaviour, arg1: function?): Engine.Coroutine?
---@field StopCoroutine fun(self: Engine.Behaviour, arg1: Engine.Routine|function?)
---@field StopCoroutine fun(self: Engine.Behaviour, arg1: Engine.Coroutine?)
---@field StopAllCoroutines fun(self: Engine.Behaviour)
---@field GetSiblingIndex fun(self: Engine.Behaviour): integer
---@field SetSiblingIndex fun(self: Engine.Behaviour, arg1: integer)
---@field SetAsFirstSibling fun(self: Engine.Behaviour)
---@field SetAsLastSibling fun(self: Engine.Behaviour)
---@field SetParent fun(self: Engine.Behaviour, arg1: Engine.Component)
---@field WaitAll fun(self: Engine.Behaviour, arg1: (Engine.Routine|function?)[]?): Engine.Routine?

---@class Engine.Behaviour.Class: Engine.Component.Class
Engine.Behaviour = {}

---@class Engine.Camera: Engine.Behaviour
---@field rect Engine.Rect
---@field depth number
---@field cullingMask integer
---@field clearFlags Engine.CameraClearFlags
---@field backgroundColor Engine.Color
---@field pixelRect Engine.Rect # read-only
---@field ViewportToWorldPoint fun(self: Engine.Camera, arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3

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
---@field op_Equality fun(arg1: Engine.Color|string|table, arg2: Engine.Color|string|table): boolean
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number?): Engine.Color
---@overload fun(arg1: string): Engine.Color
Engine.Color = {}

---@class Engine.Component: Engine.Object
---@field name string
---@field gameObject Engine.GameObject # read-only
---@field transform Engine.Transform # read-only
---@field GetComponent fun(self: Engine.Component, arg1: Class): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.Component, arg1: Class, arg2: boolean?): (Engine.Component?)[]
---@field GetComponentInChildren fun(self: Engine.Component, arg1: Class, arg2: boolean?): Engine.Component?
---@field Find fun(self: Engine.Component, arg1: string): Engine.Transform?
---@field Find fun(self: Engine.Component, arg1: string, arg2: boolean): Engine.Transform?
---@field FindObject fun(self: Engine.Component, arg1: string): Engine.GameObject?
---@field GetObject fun(self: Engine.Component, arg1: string): Engine.GameObject?
---@field Get fun(self: Engine.Component, arg1: string): Engine.GameObject?
---@field Get fun(self: Engine.Component, arg1: Class): Engine.Component?
---@field Get fun(self: Engine.Component, arg1: string, arg2: Class): Engine.Component?
---@field Add fun(self: Engine.Component, arg1: Class): Engine.Component?
---@field Add fun(self: Engine.Component, arg1: string, arg2: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.Component, arg1: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.Component, arg1: string, arg2: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.Component, arg1: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.Component, arg1: string, arg2: Class): Engine.Component?
---@field Create fun(self: Engine.Component, arg1: string): Engine.GameObject?
---@field Create fun(self: Engine.Component, arg1: string, arg2: string): Engine.GameObject?
---@field Normalize fun(self: Engine.Component)
---@field SetLocal fun(self: Engine.Component, arg1: Engine.GameObject)
---@field SetLocal fun(self: Engine.Component, arg1: Engine.Component)
---@field ToLocal fun(self: Engine.Component, arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field GetSiblingIndex fun(self: Engine.Component, arg1: string): integer
---@field SetActive fun(self: Engine.Component, arg1: boolean)
---@field SetLocalZ fun(self: Engine.Component, arg1: number)
---@field ToAnchored fun(self: Engine.Component, arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3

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
---@field GetComponent fun(self: Engine.GameObject, arg1: Class): Engine.Component?
---@field GetComponentsInChildren fun(self: Engine.GameObject, arg1: Class, arg2: boolean?): (Engine.Component?)[]
---@field GetComponentInChildren fun(self: Engine.GameObject, arg1: Class, arg2: boolean?): Engine.Component?
---@field layer integer
---@field activeSelf boolean # read-only
---@field activeInHierarchy boolean # read-only
---@field SetActive fun(self: Engine.GameObject, arg1: boolean)
---@field SetActive fun(self: Engine.GameObject, arg1: boolean, arg2: boolean)
---@field AddComponent fun(self: Engine.GameObject, arg1: Class): Engine.Component?
---@field Find fun(self: Engine.GameObject, arg1: string): Engine.Transform?
---@field FindObject fun(self: Engine.GameObject, arg1: string): Engine.GameObject?
---@field GetObject fun(self: Engine.GameObject, arg1: string): Engine.GameObject?
---@field Get fun(self: Engine.GameObject, arg1: string): Engine.GameObject?
---@field Get fun(self: Engine.GameObject, arg1: Class): Engine.Component?
---@field Get fun(self: Engine.GameObject, arg1: string, arg2: Class): Engine.Component?
---@field Add fun(self: Engine.GameObject, arg1: Class): Engine.Component?
---@field Add fun(self: Engine.GameObject, arg1: string, arg2: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.GameObject, arg1: Class): Engine.Component?
---@field GetOrAdd fun(self: Engine.GameObject, arg1: string, arg2: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.GameObject, arg1: Class): Engine.Component?
---@field AddOrGet fun(self: Engine.GameObject, arg1: string, arg2: Class): Engine.Component?
---@field Create fun(self: Engine.GameObject, arg1: string): Engine.GameObject?
---@field Normalize fun(self: Engine.GameObject)
---@field SetLocal fun(self: Engine.GameObject, arg1: Engine.GameObject)
---@field ToLocal fun(self: Engine.GameObject, arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field GetSiblingIndex fun(self: Engine.GameObject): integer
---@field SetSiblingIndex fun(self: Engine.GameObject, arg1: integer)
---@field SetAsFirstSibling fun(self: Engine.GameObject)
---@field SetAsLastSibling fun(self: Engine.GameObject)
---@field SetParent fun(self: Engine.GameObject, arg1: Engine.Component)

---@class Engine.GameObject.Class: Engine.Object.Class
---@field Find fun(arg1: string): Engine.GameObject?
---@overload fun(arg1: string?, arg2: Engine.Transform?): Engine.GameObject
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
---@field Immediately fun(arg1: Engine.Transform)
Engine.LayoutRebuild = {}

---@class Engine.Log

---@class Engine.Log.Class: Class
---@field Info fun(arg1: any)
---@field Warning fun(arg1: any)
---@field Error fun(arg1: any)
Engine.Log = {}

---@class Engine.Material: Engine.Asset
---@field color Engine.Color
---@field mainTexture Engine.Texture?
---@field mainTextureOffset Engine.Vector2
---@field mainTextureScale Engine.Vector2
---@field HasProperty fun(self: Engine.Material, arg1: string): boolean
---@field SetColor fun(self: Engine.Material, arg1: string, arg2: Engine.Color|string|table)
---@field SetTextureOffset fun(self: Engine.Material, arg1: string, arg2: Engine.Vector2|Engine.Vector3|table)
---@field SetTextureScale fun(self: Engine.Material, arg1: string, arg2: Engine.Vector2|Engine.Vector3|table)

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

---@class Engine.Object
---@field GetInstanceID fun(self: Engine.Object): integer

---@class Engine.Object.Class: Class
---@field IsAlive fun(arg1: Engine.Object?): boolean
---@field Destroy fun(arg1: Engine.Object?)
---@field DestroyImmediate fun(arg1: Engine.Object?)
---@field DontDestroyOnLoad fun(arg1: Engine.GameObject)
---@field Instantiate fun(arg1: Engine.Template|Engine.GameObject, arg2: Engine.Transform?): Engine.GameObject?
Engine.Object = {}

---@class Engine.Padding
---@field left integer
---@field right integer
---@field top integer
---@field bottom integer

---@class Engine.Padding.Class: Class
Engine.Padding = {}

---@class Engine.PlayerPrefs

---@class Engine.PlayerPrefs.Class: Class
---@field GetInt fun(arg1: string, arg2: integer?): integer
---@field GetFloat fun(arg1: string, arg2: number?): number
---@field GetString fun(arg1: string, arg2: string?): string
---@field SetInt fun(arg1: string, arg2: integer)
---@field SetFloat fun(arg1: string, arg2: number)
---@field SetString fun(arg1: string, arg2: string)
---@field HasKey fun(arg1: string): boolean
---@field DeleteKey fun(arg1: string)
---@field DeleteAll fun()
---@field Save fun(): boolean
Engine.PlayerPrefs = {}

---@class Engine.Quaternion
---@field eulerAngles Engine.Vector3 # read-only

---@class Engine.Quaternion.Class: Class
---@field identity Engine.Quaternion # read-only
---@field Euler fun(arg1: number, arg2: number, arg3: number): Engine.Quaternion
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
---@field Contains fun(self: Engine.Rect, arg1: Engine.Vector2|Engine.Vector3|table): boolean

---@class Engine.Rect.Class: Class
---@field op_Equality fun(arg1: Engine.Rect|table, arg2: Engine.Rect|table): boolean
---@overload fun(arg1: number, arg2: number, arg3: number, arg4: number): Engine.Rect
Engine.Rect = {}

---@class Engine.RectMask: Engine.Behaviour

---@class Engine.RectMask.Class: Engine.Behaviour.Class
Engine.RectMask = {}

---@class Engine.Resources

---@class Engine.Resources.Class: Class
---@field Load fun(arg1: string): Engine.Asset?
---@field Load fun(arg1: string, arg2: Class): Engine.Asset?
---@field LoadAsync fun(arg1: string, arg2: Class): Engine.AssetRequest?
Engine.Resources = {}

---@class Engine.Routine

---@class Engine.Routine.Class: Class
Engine.Routine = {}

---@class Engine.Scene

---@class Engine.Scene.Class: Class
---@field Load fun(arg1: string)
---@field objectCount integer # read-only
Engine.Scene = {}

---@class Engine.Screen

---@class Engine.Screen.Class: Class
---@field width integer # read-only
---@field height integer # read-only
---@field safeArea Engine.Rect # read-only
---@field Capture fun(): Engine.Texture?
---@field Capture fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer): Engine.Texture?
---@field Raycast fun(arg1: Engine.Vector2|Engine.Vector3|table): Engine.Graphic?
---@field ToWorldPoint fun(arg1: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field FromWorldPoint fun(arg1: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field ToLocalPoint fun(arg1: Engine.Transform, arg2: Engine.Vector2|Engine.Vector3|table): Engine.Vector2?
---@field RectangleContainsPoint fun(arg1: Engine.Transform, arg2: Engine.Vector2|Engine.Vector3|table): boolean
Engine.Screen = {}

---@enum Engine.ScreenMatchMode
Engine.ScreenMatchMode = {
  MatchWidthOrHeight = 0,
  Expand = 1,
  Shrink = 2,
}

---@class Engine.Sorted: Engine.Behaviour
---@field sortingLayerName string
---@field sortingOrder integer

---@class Engine.Sorted.Class: Engine.Behaviour.Class
Engine.Sorted = {}

---@class Engine.Sprite: Engine.Asset
---@field texture Engine.Texture?
---@field border Engine.SpriteBorder

---@class Engine.Sprite.Class: Engine.Asset.Class
---@overload fun(arg1: Engine.Texture?): Engine.Sprite?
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
---@field GetPixel fun(self: Engine.Texture, arg1: integer, arg2: integer): Engine.Color
---@field GetPixelBilinear fun(self: Engine.Texture, arg1: number, arg2: number): Engine.Color
---@field SetPixel fun(self: Engine.Texture, arg1: integer, arg2: integer, arg3: Engine.Color|string|table)
---@field EncodeToPNG fun(self: Engine.Texture): Bytes
---@field EncodeToJPG fun(self: Engine.Texture, arg1: integer): Bytes

---@class Engine.Texture.Class: Engine.Asset.Class
---@field Decode fun(arg1: Bytes|string): Engine.Texture?
---@overload fun(arg1: integer, arg2: integer): Engine.Texture?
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
---@field SetParent fun(self: Engine.Transform, arg1: Engine.Transform?, arg2: boolean?)
---@field IsChildOf fun(self: Engine.Transform, arg1: Engine.Transform): boolean
---@field GetChild fun(self: Engine.Transform, arg1: integer): Engine.Transform
---@field Find fun(self: Engine.Transform, arg1: string): Engine.Transform?
---@field GetSiblingIndex fun(self: Engine.Transform): integer
---@field SetSiblingIndex fun(self: Engine.Transform, arg1: integer)
---@field SetAsFirstSibling fun(self: Engine.Transform)
---@field SetAsLastSibling fun(self: Engine.Transform)
---@field TransformPoint fun(self: Engine.Transform, arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field InverseTransformPoint fun(self: Engine.Transform, arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field Create fun(self: Engine.Transform, arg1: Engine.Template|Engine.GameObject): Engine.GameObject?
---@field SetAnchor fun(self: Engine.Transform, arg1: Engine.Vector2|Engine.Vector3|table, arg2: Engine.Vector2|Engine.Vector3|table)
---@field GetLocalCorners fun(self: Engine.Transform): Engine.Vector3[]
---@field GetWorldCorners fun(self: Engine.Transform): Engine.Vector3[]
---@field SetFull fun(self: Engine.Transform)
---@field GetLeft fun(self: Engine.Transform): number
---@field GetTop fun(self: Engine.Transform): number
---@field SetLeft fun(self: Engine.Transform, arg1: number)
---@field SetRight fun(self: Engine.Transform, arg1: number)
---@field SetTop fun(self: Engine.Transform, arg1: number)
---@field SetBottom fun(self: Engine.Transform, arg1: number)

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
---@field SetEase fun(self: Engine.TweenBase, arg1: Engine.Ease): Engine.TweenBase?
---@field SetEase fun(self: Engine.TweenBase, arg1: (fun(arg1: number): number)?): Engine.TweenBase?
---@field SetEase fun(self: Engine.TweenBase, arg1: Engine.AnimationCurve|table): Engine.TweenBase?
---@field SetDelay fun(self: Engine.TweenBase, arg1: number): Engine.TweenBase?
---@field SetLoops fun(self: Engine.TweenBase, arg1: integer, arg2: boolean?): Engine.TweenBase?
---@field SetAutoKill fun(self: Engine.TweenBase, arg1: boolean): Engine.TweenBase?
---@field OnStart fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnPlay fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnUpdate fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnStepComplete fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnComplete fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnPause fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnRewind fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnKill fun(self: Engine.TweenBase, arg1: (fun())?): Engine.TweenBase?
---@field OnWaypointChange fun(self: Engine.TweenBase, arg1: (fun(arg1: integer))?): Engine.TweenBase?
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
---@field Then fun(self: Engine.TweenSequence, arg1: Engine.TweenBase?): Engine.TweenSequence?
---@field ThenWait fun(self: Engine.TweenSequence, arg1: number): Engine.TweenSequence?
---@field ThenCall fun(self: Engine.TweenSequence, arg1: (fun())?): Engine.TweenSequence?
---@field With fun(self: Engine.TweenSequence, arg1: Engine.TweenBase?): Engine.TweenSequence?

---@class Engine.TweenSequence.Class: Engine.TweenBase.Class
Engine.TweenSequence = {}

---@class Engine.Tweens

---@class Engine.Tweens.Class: Class
---@field Move fun(arg1: Engine.Transform, arg2: Engine.Vector3|Engine.Vector2|table, arg3: number): Engine.ValueTween?
---@field MoveX fun(arg1: Engine.Transform, arg2: number, arg3: number): Engine.ValueTween?
---@field MoveY fun(arg1: Engine.Transform, arg2: number, arg3: number): Engine.ValueTween?
---@field MoveAlong fun(arg1: Engine.Transform, arg2: (Engine.Vector3|Engine.Vector2|table)[], arg3: number): Engine.ValueTween?
---@field MoveAnchored fun(arg1: Engine.Transform, arg2: Engine.Vector2|Engine.Vector3|table, arg3: number): Engine.ValueTween?
---@field MoveAnchoredX fun(arg1: Engine.Transform, arg2: number, arg3: number): Engine.ValueTween?
---@field MoveAnchoredY fun(arg1: Engine.Transform, arg2: number, arg3: number): Engine.ValueTween?
---@field MoveInWorld fun(arg1: Engine.Transform, arg2: Engine.Vector3|Engine.Vector2|table, arg3: number): Engine.ValueTween?
---@field Scale fun(arg1: Engine.Transform, arg2: Engine.Vector3|Engine.Vector2|table, arg3: number): Engine.ValueTween?
---@field Sequence fun(): Engine.TweenSequence?
---@field Kill fun(arg1: Engine.Transform)
Engine.Tweens = {}

---@class Engine.ValueTween: Engine.TweenBase
---@field From fun(self: Engine.ValueTween, arg1: boolean?): Engine.ValueTween?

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
---@field Distance fun(arg1: Engine.Vector2|Engine.Vector3|table, arg2: Engine.Vector2|Engine.Vector3|table): number
---@field op_Addition fun(arg1: Engine.Vector2|Engine.Vector3|table, arg2: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Subtraction fun(arg1: Engine.Vector2|Engine.Vector3|table, arg2: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Multiply fun(arg1: Engine.Vector2|Engine.Vector3|table, arg2: number): Engine.Vector2
---@field op_Multiply fun(arg1: number, arg2: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Division fun(arg1: Engine.Vector2|Engine.Vector3|table, arg2: number): Engine.Vector2
---@field op_UnaryNegation fun(arg1: Engine.Vector2|Engine.Vector3|table): Engine.Vector2
---@field op_Equality fun(arg1: Engine.Vector2|Engine.Vector3|table, arg2: Engine.Vector2|Engine.Vector3|table): boolean
---@overload fun(): Engine.Vector2?
---@overload fun(arg1: number, arg2: number): Engine.Vector2?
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
---@field Distance fun(arg1: Engine.Vector3|Engine.Vector2|table, arg2: Engine.Vector3|Engine.Vector2|table): number
---@field op_Addition fun(arg1: Engine.Vector3|Engine.Vector2|table, arg2: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Subtraction fun(arg1: Engine.Vector3|Engine.Vector2|table, arg2: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Multiply fun(arg1: Engine.Vector3|Engine.Vector2|table, arg2: number): Engine.Vector3
---@field op_Multiply fun(arg1: number, arg2: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Division fun(arg1: Engine.Vector3|Engine.Vector2|table, arg2: number): Engine.Vector3
---@field op_UnaryNegation fun(arg1: Engine.Vector3|Engine.Vector2|table): Engine.Vector3
---@field op_Equality fun(arg1: Engine.Vector3|Engine.Vector2|table, arg2: Engine.Vector3|Engine.Vector2|table): boolean
---@overload fun(): Engine.Vector3?
---@overload fun(arg1: number, arg2: number, arg3: number): Engine.Vector3?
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
---@overload fun(arg1: number): Engine.WaitForSeconds?
Engine.WaitForSeconds = {}

---@class Engine.WaitForSecondsRealtime

---@class Engine.WaitForSecondsRealtime.Class: Class
---@overload fun(arg1: number): Engine.WaitForSecondsRealtime?
Engine.WaitForSecondsRealtime = {}

---@class GetAppInfo

---@class GetAppInfo.Class: Class
GetAppInfo = {}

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

---@class HoldemHand

---@class HoldemHand.Class: Class
---@field ParseCard fun(arg1: string): integer
---@field MaskToString fun(arg1: integer): string
---@field GetCardSuit fun(arg1: integer): string
---@field GetCardRank fun(arg1: integer): string
---@field GetCard fun(arg1: string): integer, string, string
---@field GetCardValue fun(arg1: string): integer
---@field CompareTo fun(arg1: string, arg2: string): integer
---@field GetHandType fun(arg1: ULong|Long): HandTypes
---@field GetHandValue fun(arg1: ULong|Long, arg2: ULong|Long): ULong
---@field GetOmahaMadeHandValue fun(arg1: string, arg2: string?): integer
---@field GetMadeCards fun(arg1: ULong|Long, arg2: ULong|Long): ListString?, HandTypes
---@field GetOmahaMadeCards fun(arg1: string, arg2: string?): ListString?, HandTypes
---@field GetPossibles fun(arg1: ULong|Long, arg2: ULong|Long, arg3: table?): table<HandTypes, ListString>?
---@field HandPlayerOpponentOdds fun(arg1: ULong|Long, arg2: ULong|Long): number[], number[]
---@field GetHandOdds fun(arg1: string[], arg2: string, arg3: string): ListLong, ListLong, ListLong, integer
---@field GetOmahaHandOdds fun(arg1: string[], arg2: string, arg3: string): ListLong, ListLong, ListLong, integer
HoldemHand = {}

---@class InAppReview

---@class InAppReview.Class: Class
---@field Review fun(arg1: (fun(arg1: boolean))?)
---@field rm Device.ReviewManager?
InAppReview = {}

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

---@class ListInt
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: ListInt, arg1: integer)
---@field Contains fun(self: ListInt, arg1: integer): boolean
---@field Remove fun(self: ListInt, arg1: integer): boolean
---@field Clear fun(self: ListInt)

---@class ListInt.Class: Class
---@overload fun(arg1: integer[]?): ListInt
ListInt = {}

---@class ListLong
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: ListLong, arg1: integer)
---@field Contains fun(self: ListLong, arg1: integer): boolean
---@field Remove fun(self: ListLong, arg1: integer): boolean
---@field Clear fun(self: ListLong)

---@class ListLong.Class: Class
---@overload fun(arg1: integer[]?): ListLong
ListLong = {}

---@class ListString
---@field [integer] string
---@field Count integer # read-only
---@field Add fun(self: ListString, arg1: string)
---@field Contains fun(self: ListString, arg1: string): boolean
---@field Remove fun(self: ListString, arg1: string): boolean
---@field Clear fun(self: ListString)

---@class ListString.Class: Class
---@overload fun(arg1: string[]?): ListString
ListString = {}

---@class ListULong
---@field [integer] integer
---@field Count integer # read-only
---@field Add fun(self: ListULong, arg1: integer)
---@field Contains fun(self: ListULong, arg1: integer): boolean
---@field Remove fun(self: ListULong, arg1: integer): boolean
---@field Clear fun(self: ListULong)

---@class ListULong.Class: Class
---@overload fun(arg1: integer[]?): ListULong
ListULong = {}

---@class LocalizeOrdinal

---@class LocalizeOrdinal.Class: Class
---@field GetLocalizeOrdinal fun(arg1: integer): string
LocalizeOrdinal = {}

---@class LoginRes: Message

---@class Long
---@field Value integer
---@field Add fun(self: Long, arg1: Long|ULong)
---@field Add fun(self: Long, arg1: integer)
---@field Add fun(self: Long, arg1: number)
---@field Sub fun(self: Long, arg1: Long|ULong)
---@field Sub fun(self: Long, arg1: integer)
---@field Sub fun(self: Long, arg1: number)
---@field Mul fun(self: Long, arg1: Long|ULong)
---@field Mul fun(self: Long, arg1: integer)
---@field Mul fun(self: Long, arg1: number)
---@field Div fun(self: Long, arg1: Long|ULong)
---@field Remainder fun(self: Long, arg1: Long|ULong)
---@field Remainder fun(self: Long, arg1: integer)
---@field Remainder fun(self: Long, arg1: number)
---@field Equals fun(self: Long, arg1: any): boolean
---@field Less fun(self: Long, arg1: any): boolean
---@field LessOrEquals fun(self: Long, arg1: any): boolean
---@field Greater fun(self: Long, arg1: any): boolean
---@field GreaterOrEquals fun(self: Long, arg1: any): boolean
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
---@field op_Addition fun(arg1: Long|ULong, arg2: Long|ULong): Long
---@field op_Addition fun(arg1: Long|ULong, arg2: integer): Long
---@field op_Addition fun(arg1: Long|ULong, arg2: number): Long
---@field op_Addition fun(arg1: number, arg2: Long|ULong): number
---@field op_Subtraction fun(arg1: Long|ULong, arg2: Long|ULong): Long
---@field op_Subtraction fun(arg1: Long|ULong, arg2: integer): Long
---@field op_Subtraction fun(arg1: Long|ULong, arg2: number): Long
---@field op_Subtraction fun(arg1: number, arg2: Long|ULong): number
---@field op_Multiply fun(arg1: Long|ULong, arg2: Long|ULong): Long
---@field op_Multiply fun(arg1: Long|ULong, arg2: number): number
---@field op_Multiply fun(arg1: number, arg2: Long|ULong): number
---@field op_Division fun(arg1: Long|ULong, arg2: Long|ULong): Long
---@field op_Division fun(arg1: Long|ULong, arg2: number): number
---@field op_Division fun(arg1: number, arg2: Long|ULong): number
---@field op_Modulus fun(arg1: Long|ULong, arg2: Long|ULong): Long
---@field op_Modulus fun(arg1: Long|ULong, arg2: integer): Long
---@field op_Modulus fun(arg1: Long|ULong, arg2: number): Long
---@field op_Modulus fun(arg1: number, arg2: Long|ULong): number
---@overload fun(): Long?
---@overload fun(arg1: integer): Long?
---@overload fun(arg1: string): Long?
Long = {}

---@class MeshFontInfo
---@field _type OstrandAction.MeshFontType
---@field _font Engine.MeshFont?
---@field IsBold boolean

---@class Message

---@class NativeShare

---@class NativeShare.Class: Class
---@field Share fun(arg1: string?, arg2: string?, arg3: string?)
---@field SHARE fun(arg1: string?, arg2: string?)
NativeShare = {}

---@class Ostrand.App: Engine.Behaviour

---@class Ostrand.App.Class: Engine.Behaviour.Class
---@field Self Ostrand.App?
---@field IsInGame boolean # read-only
---@field OnLuaInitialized fun()
---@field Close fun()
---@field StartCoroutine fun(arg1: Engine.Routine|function?): Engine.Coroutine?
---@field StopCoroutine fun(arg1: Engine.Routine|function?)
---@field StopCoroutine fun(arg1: Engine.Coroutine?)
---@field StopAllCoroutine fun()
---@field Vibrate fun()
Ostrand.App = {}

---@class Ostrand.AssetBundles

---@class Ostrand.AssetBundles.Class: Class
---@field AddAssetBundle fun(arg1: string, arg2: Engine.AssetBundle?)
---@field IsDownloaded fun(arg1: string): boolean
---@field Get fun(arg1: string, arg2: string, arg3: Class): Engine.Asset?
---@field Get fun(arg1: string, arg2: Class): Engine.Asset?
---@field Clear fun()
Ostrand.AssetBundles = {}

---@class Ostrand.Assets

---@class Ostrand.Assets.Class: Class
---@field Load fun(arg1: string, arg2: Class): Engine.Asset?
---@field LoadObject fun(arg1: string): Engine.Asset?
---@field LoadSprite fun(arg1: string): Engine.Sprite?
---@field LoadTexture fun(arg1: string): Engine.Texture?
---@field LoadAsync fun(arg1: string, arg2: Class): Engine.AssetRequest?
---@field LoadAsyncToPool fun(arg1: string): Engine.Routine?
---@field LoadAssetBundle fun(arg1: string, arg2: string, arg3: Class): Engine.Asset?
---@field LoadAssetBundle fun(arg1: string, arg2: Class): Engine.Asset?
---@field LoadAssetBundleObject fun(arg1: string): Engine.Template?
---@field LoadAssetBoth fun(arg1: string, arg2: Class): Engine.Asset?
---@field LoadSpriteBoth fun(arg1: string): Engine.Sprite?
---@field LoadTextureBoth fun(arg1: string): Engine.Texture?
---@field Instantiate fun(arg1: string, arg2: Engine.Transform?): Engine.GameObject?
---@field Instantiate fun(arg1: Engine.Template|Engine.GameObject, arg2: Engine.Transform?): Engine.GameObject?
---@field InstantiateFromAssetBundle fun(arg1: string, arg2: Engine.Transform?): Engine.GameObject?
---@field ReadText fun(arg1: string): string?
---@field ReadTextFromAssetBundle fun(arg1: string): string?
---@field LoadData fun(arg1: string): string?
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
---@field Post fun(arg1: string, arg2: string): Engine.Routine?
Ostrand.HTTP = {}

---@class Ostrand.LocalizeManager

---@class Ostrand.LocalizeManager.Class: Class
---@field CurrentLanguage Language # read-only
---@field IsChinese boolean # read-only
---@field GetSelectedLanguage fun(): Language
---@field SelectLanguage fun(arg1: Language)
---@field ClearCache fun()
---@field GetText fun(arg1: integer): string
---@field GetText fun(arg1: Long|ULong): string
---@field GetText fun(arg1: ULong|Long): string
---@field GetAssetBundleName fun(arg1: Language): string
---@field GetAssetBundleName fun(): string
---@field IsNecessaryDownload fun(arg1: Language): boolean
---@field IsNecessaryDownload fun(): boolean
---@field GetFont fun(arg1: string): Engine.Font?
---@field GetMeshFontInfo fun(arg1: string): MeshFontInfo?
---@field GetFontType fun(arg1: string): OstrandAction.FontType
---@field GetChineseUnit fun(arg1: integer): string
---@field GetSprite fun(arg1: OstrandAction.LocalizationType, arg2: string): Engine.Sprite?
---@field GetOrdinalStr fun(arg1: integer): string
Ostrand.LocalizeManager = {}

---@class Ostrand.Login

---@class Ostrand.Login.Class: Class
---@field GetHostID fun(arg1: integer): integer
---@field GetHostURL fun(arg1: string, arg2: integer): string
---@field SaveKeys fun(arg1: string, arg2: string)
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
---@field LoadString fun(arg1: string): any
---@field LoadFile fun(arg1: string): any
---@field CurrentVersion fun(): string
---@field Get_UserId fun(): string
---@field Get_UserPW fun(): string
---@field Get_EmptyValue fun(): string
---@field Save_AuthKeys fun(arg1: string, arg2: string)
---@field Remove_AuthKeys fun()
---@field GetHostID fun(arg1: string): integer
---@field GetRejoinRoomId fun(arg1: LoginRes|table, arg2: function?)
---@field SelectServerHelper_Run fun(arg1: any): any
---@field String_Format_1 fun(arg1: string, ...: any): string
---@field String_Format_2 fun(arg1: string, ...: any): string
---@field String_Format_3 fun(arg1: string, ...: any): string
---@field String_Format_4 fun(arg1: string, ...: any): string
---@field String_Format_5 fun(arg1: string, ...: any): string
---@field String_Format_6 fun(arg1: string, ...: any): string
---@field String_Format_7 fun(arg1: string, ...: any): string
---@field String_Split fun(arg1: string, arg2: string): ListString
---@field String_Substring fun(arg1: string, arg2: integer, arg3: integer): string
---@field StringToArray fun(arg1: string): integer[]
---@field String_HaveEmojis fun(arg1: string): boolean
---@field String_RemoveEmoji fun(arg1: string): string
---@field SetActive fun(arg1: Engine.Component?, arg2: boolean)
---@field SetActive fun(arg1: Engine.GameObject, arg2: boolean)
---@field RandomInt fun(arg1: integer, arg2: integer): integer
---@field Resource_Load fun(arg1: string): Engine.Asset?
---@field Resource_Load fun(arg1: string, arg2: Class): Engine.Asset?
---@field GetAnimationState fun(arg1: Engine.Animation, arg2: string): Engine.AnimationState?
---@field CalculateTexture fun(arg1: integer, arg2: integer, arg3: number, arg4: number, arg5: number, arg6: Engine.Texture): Engine.Texture?
---@field SetEase fun(arg1: Engine.TweenBase, arg2: Engine.Ease)
---@field SetEase fun(arg1: Engine.TweenBase, arg2: Engine.AnimationCurve|table)
---@field GetDeviceName fun(): string
---@field IsDirectoryExists fun(arg1: string, arg2: string): boolean
---@field GetDirectorys fun(arg1: string): ListString
---@field GetAndroidExternalFilesDir fun(arg1: Device.PlatformObject?, arg2: Device.PlatformObject?): string
---@field PlatformClass_GetStatic fun(arg1: Device.PlatformClass, arg2: string): Device.PlatformObject?
---@field PlatformClass_Call_Static_Bool fun(arg1: Device.PlatformClass, arg2: string, arg3: any[]?): boolean
---@field PlatformObject_Call_Object fun(arg1: Device.PlatformObject, arg2: string): Device.PlatformObject?
---@field PlatformObject_Call_Object_Int fun(arg1: Device.PlatformObject, arg2: string, arg3: integer): Device.PlatformObject?
---@field PlatformObject_Call_Object_Object fun(arg1: Device.PlatformObject, arg2: string, arg3: any): Device.PlatformObject?
---@field PlatformObject_Call_Object_Params fun(arg1: Device.PlatformObject, arg2: string, arg3: any[]?): Device.PlatformObject?
---@field PlatformObject_Call_Objects fun(arg1: Device.PlatformObject, arg2: string): (Device.PlatformObject?)[]?
---@field PlatformObject_Call_Objects_Int fun(arg1: Device.PlatformObject, arg2: string, arg3: integer): (Device.PlatformObject?)[]?
---@field PlatformObject_Call_Objects_Params fun(arg1: Device.PlatformObject, arg2: string, arg3: any[]?): (Device.PlatformObject?)[]?
---@field PlatformObject_Call_String fun(arg1: Device.PlatformObject, arg2: string): string?
---@field PlatformObject_Call_String_Int fun(arg1: Device.PlatformObject, arg2: string, arg3: integer): string?
---@field PlatformObject_Call_String_Params fun(arg1: Device.PlatformObject, arg2: string, arg3: any[]?): string?
---@field PlatformObject_Get_Object fun(arg1: Device.PlatformObject, arg2: string): Device.PlatformObject?
---@field PlatformObject_Get_Objects fun(arg1: Device.PlatformObject, arg2: string): (Device.PlatformObject?)[]?
Ostrand.Lua = {}

---@class Ostrand.NumberHelper

---@class Ostrand.NumberHelper.Class: Class
---@field Equal fun(arg1: any, arg2: any): boolean
---@field Less fun(arg1: any, arg2: any): boolean
---@field LessOrEqual fun(arg1: any, arg2: any): boolean
---@field Greater fun(arg1: any, arg2: any): boolean
---@field GreaterOrEqual fun(arg1: any, arg2: any): boolean
---@field GetNumber fun(arg1: string?): any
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
---@field Open fun(arg1: string): Engine.Routine?
---@field OpenWithHostId fun(arg1: string, arg2: integer): Engine.Routine?
---@field Connect fun(arg1: string, arg2: string): Engine.Routine?
---@field IsOpen fun(): boolean
---@field Close fun(): boolean
---@field Send fun(arg1: ClientReq|table)
---@field SendFromLua fun(arg1: Bytes|string)
---@field SendAsync fun(arg1: ClientReq|table?): Engine.Routine?
---@field GetSocket fun(): Web.Socket?
---@field TTL fun(): integer
---@field Address string?
---@field PathAndQuery string?
Ostrand.Socket = {}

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

---@class RectTransformHelper

---@class RectTransformHelper.Class: Class
---@field SetFull fun(arg1: Engine.Transform)
---@field GetLeft fun(arg1: Engine.Transform): number
---@field GetTop fun(arg1: Engine.Transform): number
---@field SetLeft fun(arg1: Engine.Transform, arg2: number)
---@field SetRight fun(arg1: Engine.Transform, arg2: number)
---@field SetTop fun(arg1: Engine.Transform, arg2: number)
---@field SetBottom fun(arg1: Engine.Transform, arg2: number)
RectTransformHelper = {}

---@class SafeScreenSize

---@class SafeScreenSize.Class: Class
---@field safeArea Engine.Rect
---@field Init fun()
---@field IsLikeiPhoneX fun(): boolean
---@field SetSize fun(arg1: Engine.Camera)
---@field SetSize fun(arg1: string)
SafeScreenSize = {}

---@class Sound

---@class Sound.Class: Class
---@overload fun(): Sound?
Sound = {}

---@class StatusBarManager

---@class StatusBarManager.Class: Class
---@field Show fun(arg1: boolean)
---@field BarStyle fun(arg1: integer)
---@field BarAnim fun(arg1: integer)
---@field CheckFacebookApp fun(): boolean
StatusBarManager = {}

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
---@field ToString fun(self: System.DateTime, arg1: string?): string
---@operator add(System.TimeSpan): System.DateTime
---@operator sub(System.TimeSpan): System.DateTime
---@operator sub(System.DateTime): System.TimeSpan

---@class System.DateTime.Class: Class
---@field op_Addition fun(arg1: System.DateTime, arg2: System.TimeSpan): System.DateTime
---@field op_Subtraction fun(arg1: System.DateTime, arg2: System.TimeSpan): System.DateTime
---@field op_Subtraction fun(arg1: System.DateTime, arg2: System.DateTime): System.TimeSpan
---@field op_Equality fun(arg1: System.DateTime, arg2: System.DateTime): boolean
---@field op_LessThan fun(arg1: System.DateTime, arg2: System.DateTime): boolean
---@field op_LessThanOrEqual fun(arg1: System.DateTime, arg2: System.DateTime): boolean
---@field Now System.DateTime # read-only
---@field UtcNow System.DateTime # read-only
---@overload fun(): System.DateTime?
---@overload fun(arg1: integer): System.DateTime?
---@overload fun(arg1: integer, arg2: integer, arg3: integer): System.DateTime?
---@overload fun(arg1: integer, arg2: integer, arg3: integer, arg4: integer, arg5: integer, arg6: integer): System.DateTime?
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
---@field IsMatch fun(self: System.Regex, arg1: string): boolean
---@field Match fun(self: System.Regex, arg1: string): ListString?
---@field Replace fun(self: System.Regex, arg1: string, arg2: string): string

---@class System.Regex.Class: Class
---@overload fun(arg1: string): System.Regex?
System.Regex = {}

---@class System.String

---@class System.String.Class: Class
---@field IsNullOrEmpty fun(arg1: string?): boolean
---@field Length fun(arg1: string): integer
---@field Contains fun(arg1: string, arg2: string): boolean
---@field Trim fun(arg1: string): string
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
---@field op_Addition fun(arg1: System.TimeSpan, arg2: System.TimeSpan): System.TimeSpan
---@field op_Subtraction fun(arg1: System.TimeSpan, arg2: System.TimeSpan): System.TimeSpan
---@field op_Equality fun(arg1: System.TimeSpan, arg2: System.TimeSpan): boolean
---@field op_LessThan fun(arg1: System.TimeSpan, arg2: System.TimeSpan): boolean
---@field op_LessThanOrEqual fun(arg1: System.TimeSpan, arg2: System.TimeSpan): boolean
---@field FromDays fun(arg1: number): System.TimeSpan
---@field FromHours fun(arg1: number): System.TimeSpan
---@field FromMinutes fun(arg1: number): System.TimeSpan
---@field FromSeconds fun(arg1: number): System.TimeSpan
---@field FromMilliseconds fun(arg1: number): System.TimeSpan
---@field op_UnaryNegation fun(arg1: System.TimeSpan): System.TimeSpan
---@overload fun(): System.TimeSpan?
---@overload fun(arg1: integer): System.TimeSpan?
System.TimeSpan = {}

---@class System.Uri
---@field Scheme string # read-only
---@field Host string # read-only
---@field Port integer # read-only
---@field PathAndQuery string # read-only
---@field ToString fun(self: System.Uri): string

---@class System.Uri.Class: Class
---@overload fun(arg1: string): System.Uri?
---@overload fun(arg1: System.Uri, arg2: string): System.Uri
System.Uri = {}

---@class System.Version
---@field Major integer # read-only
---@field Minor integer # read-only
---@field Build integer # read-only
---@field Revision integer # read-only
---@field ToString fun(self: System.Version): string

---@class System.Version.Class: Class
---@field op_Equality fun(arg1: System.Version, arg2: System.Version): boolean
---@field op_LessThan fun(arg1: System.Version, arg2: System.Version): boolean
---@field op_LessThanOrEqual fun(arg1: System.Version, arg2: System.Version): boolean
---@overload fun(arg1: string): System.Version
System.Version = {}

---@class TextureDownloader

---@class TextureDownloader.Class: Class
---@field Initialize fun()
---@field Get fun(arg1: string?): Engine.Texture?
---@field Get fun(arg1: string?, arg2: (fun(arg1: string, arg2: integer, arg3: Engine.Texture?))?): integer
---@field Add fun(arg1: string, arg2: Engine.Texture?)
---@field Cancel fun(arg1: string?)
---@field Clear fun()
TextureDownloader = {}

---@class TimeUtils

---@class TimeUtils.Class: Class
---@field UnixTimeStampToDateTime fun(arg1: integer): System.DateTime
---@field UnixTimeStampToDateTime fun(arg1: string): System.DateTime
---@field UnixTimeStampToDateTimeToLocalTime fun(arg1: integer): System.DateTime
---@field UnixTimeStampToDateTimeToLocalTime fun(arg1: string): System.DateTime
---@field TimeStampToLocalTime fun(arg1: integer): System.DateTime
---@field TimeStampStringToLocalTime fun(arg1: string): System.DateTime
TimeUtils = {}

---@class ULong
---@field Value integer
---@field Add fun(self: ULong, arg1: ULong|Long)
---@field Add fun(self: ULong, arg1: integer)
---@field Add fun(self: ULong, arg1: number)
---@field Sub fun(self: ULong, arg1: ULong|Long)
---@field Sub fun(self: ULong, arg1: integer)
---@field Sub fun(self: ULong, arg1: number)
---@field Mul fun(self: ULong, arg1: ULong|Long)
---@field Mul fun(self: ULong, arg1: integer)
---@field Mul fun(self: ULong, arg1: number)
---@field Div fun(self: ULong, arg1: ULong|Long)
---@field Remainder fun(self: ULong, arg1: ULong|Long)
---@field Remainder fun(self: ULong, arg1: integer)
---@field Remainder fun(self: ULong, arg1: number)
---@field Equals fun(self: ULong, arg1: any): boolean
---@field Less fun(self: ULong, arg1: any): boolean
---@field LessOrEquals fun(self: ULong, arg1: any): boolean
---@field Greater fun(self: ULong, arg1: any): boolean
---@field GreaterOrEquals fun(self: ULong, arg1: any): boolean
---@field ToString fun(self: ULong): string
---@field ShiftLeft fun(self: ULong, arg1: integer): ULong
---@field ShiftRight fun(self: ULong, arg1: integer): ULong
---@field OR fun(self: ULong, arg1: ULong|Long): ULong
---@field AND fun(self: ULong, arg1: ULong|Long): ULong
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
---@field op_Addition fun(arg1: ULong|Long, arg2: ULong|Long): ULong
---@field op_Addition fun(arg1: ULong|Long, arg2: integer): ULong
---@field op_Addition fun(arg1: ULong|Long, arg2: number): ULong
---@field op_Addition fun(arg1: number, arg2: ULong|Long): number
---@field op_Subtraction fun(arg1: ULong|Long, arg2: ULong|Long): ULong
---@field op_Subtraction fun(arg1: ULong|Long, arg2: integer): ULong
---@field op_Subtraction fun(arg1: ULong|Long, arg2: number): ULong
---@field op_Subtraction fun(arg1: number, arg2: ULong|Long): number
---@field op_Multiply fun(arg1: ULong|Long, arg2: ULong|Long): ULong
---@field op_Multiply fun(arg1: ULong|Long, arg2: number): number
---@field op_Multiply fun(arg1: number, arg2: ULong|Long): number
---@field op_Division fun(arg1: ULong|Long, arg2: ULong|Long): ULong
---@field op_Division fun(arg1: ULong|Long, arg2: number): number
---@field op_Division fun(arg1: number, arg2: ULong|Long): number
---@field op_Modulus fun(arg1: ULong|Long, arg2: ULong|Long): ULong
---@field op_Modulus fun(arg1: ULong|Long, arg2: integer): ULong
---@field op_Modulus fun(arg1: ULong|Long, arg2: number): ULong
---@field op_Modulus fun(arg1: number, arg2: ULong|Long): number
---@overload fun(): ULong?
---@overload fun(arg1: integer): ULong?
---@overload fun(arg1: string): ULong?
ULong = {}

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
---@overload fun(arg1: string): Web.Request?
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
---@field GetHeader fun(self: Web.Response, arg1: string): string

---@class Web.Response.Class: Class
Web.Response = {}

---@class Web.Socket
---@field Url string # read-only
---@field IsOpen boolean # read-only

---@class Web.Socket.Class: Class
Web.Socket = {}

---@class WebGLUtils

---@class WebGLUtils.Class: Class
---@field OpenURL fun(arg1: string?)
---@field GetURL fun(): string
---@field SetUserID fun(arg1: string?)
---@field SetFBID fun(arg1: string?)
---@field SendMessage fun(arg1: string?)
---@field InitAdjust fun(arg1: string?)
---@field TrackAdjustEvent fun(arg1: string?)
---@field TrackAdjustRevenue fun(arg1: string?, arg2: number)
---@field TrackFBEvent fun(arg1: string?, arg2: number)
---@field clipboard_write fun(arg1: string?)
WebGLUtils = {}
