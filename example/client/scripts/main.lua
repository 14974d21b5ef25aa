-- The boot script: what the host asks of every game, and the road from the intro to the lobby.
-- The lobby and the table are not here. They come in a bundle.

local BUNDLE = "game"

function Log(message) Engine.Log.Info(message) end
function LogError(message) Engine.Log.Error(message) end

-- `require` asks here first, and then looks in the resources.
function Assets_LoadFromBundles(path, type) return Ostrand.AssetBundles.Get(BUNDLE, path, type) end

local json = require "json"
local Net = require "net"
local Session = require "session"
local Text = require "text"
local View = require "view"

Config = { Load = json.decode }
UserData = { GetUserIDString = Ostrand.Lua.Get_UserId }
App = {}

function App.OnBackButton()
  if not Popups.Back() then Ostrand.App.StartCoroutine(QuitGamePopup.Open()) end
end

-- No popup of ours has a use of its own for the back key.
function Popup_BackFromCS() return false end

local function show_connection_error()
  coroutine.yield(Popups.OpenErrorPopup(Text.no_connection, Text.check_network, Text.try_again))
end

local function download_bundle()
  local bar = Ostrand.StartUp.IntroGo:Get("Title_Intro/BG/Bottom/Slider_Loading", Engine.Slider)
  bar:SetActive(true)

  local request = Web.Request(Ostrand.Config.AssetBundleRootUrl .. BUNDLE)
  request:Send()
  repeat
    coroutine.yield()
    bar.value = request.Progress
  until request.IsDone
  if not (request.Response and request.Response.IsSuccess) then return false end

  local bundle = Engine.AssetBundle.FromBytes(request.Response.Data, BUNDLE)
  Ostrand.AssetBundles.AddAssetBundle(BUNDLE, bundle)
  print(("Bundle: %d files in %d bytes"):format(#bundle.assetPaths, request.BytesReceived))
  return true
end

-- From the game server's login on. It is stopped when the connection ends.
local function play()
  local Lobby, PokerTable = require "lobby", require "poker_table"
  local login = Net.Ask("Login", { UserId = Session.user_id, AccessToken = Session.access_token })
  print("Game server: logged in as " .. login.User.Nickname)

  if login.RoomIdList[1] then PokerTable.Run(login.RoomIdList[1]) end
  while true do PokerTable.Run(Lobby.Run(login.User)) end
end

Ostrand.App.OnLuaInitialized()
Ostrand.App.Self:StartCoroutine(function()
  coroutine.yield() -- After a restart, the new scene stands only from the next frame on.
  Popups.Initialize()
  TextureDownloader.Initialize()
  Ostrand.StartUp.CreateIntroScene()
  View.Adopt(Ostrand.StartUp.IntroGo)
  print("Intro: version " .. Ostrand.Lua.CurrentVersion())

  coroutine.yield(Ostrand.StartUp.ConfigDownload())
  print("Configuration: the web server is " .. Ostrand.Config.WebServerUrl)
  while not download_bundle() do show_connection_error() end
  coroutine.yield(Engine.WaitForSeconds(1)) -- On loopback, the intro would be gone unseen.

  while true do
    if Session.LogIn() and Net.Connect() then
      local game = Ostrand.App.Self:StartCoroutine(play)
      while Ostrand.Socket.IsOpen() do coroutine.yield() end
      Ostrand.App.StopCoroutine(game)
      print("Game server: the connection is lost")
    end
    View.Freeze()
    show_connection_error()
  end
end)
