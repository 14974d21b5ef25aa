-- The lobby: the player's profile, the rooms, the hall of fame and the language switch.
local HallOfFame = require "hall_of_fame"
local Net = require "net"
local Session = require "session"
local Shop = require "shop"
local Text = require "text"
local View = require "view"

Lobby = {}

local Localize = Ostrand.LocalizeManager
local LANGUAGES = { "English", "Arabic", "ChineseSimplified" }
local CHIP_COLORS = { "#58C08D", "#5AA9DB", "#D9564E", "#A98BE0", "#F3EEE2", "#E9BC62" }
local screen

-- Called by the host, to place tooltips.
function Lobby.GetRootTransform() return Engine.Object.IsAlive(screen) and screen.transform or nil end

local function show_languages()
  for _, name in ipairs(LANGUAGES) do
    View.Show(screen, "Languages/" .. name .. "/Chosen", Language[name] == Localize.CurrentLanguage)
  end
end

local function offer_languages()
  for _, name in ipairs(LANGUAGES) do
    View.OnClick(screen, "Languages/" .. name, function()
      Localize.SelectLanguage(Language[name])
      show_languages()
    end)
  end
  show_languages()
end

-- The list keeps only the rows in sight, and gives them other rooms as it scrolls.
local function list_rooms(rooms, on_join)
  local list = screen:Get("Rooms", LuaInfinityScroll)
  list.OnCreatedCellFunc = function(cell)
    View.OnClick(View.Create("Room", cell), "Join", function() on_join(rooms[cell.DataIndex + 1]) end)
  end
  list.UpdatedCellFunc = function(cell)
    local room, row = rooms[cell.DataIndex + 1], cell:FindObject("Room")
    if not room then return end
    cell.name = "Cell " .. room.id
    row:Get("Chip", Engine.Image).color = CHIP_COLORS[cell.DataIndex // 2 % #CHIP_COLORS + 1]
    View.SetText(row, "Name", room.name)
    View.SetText(row, "Blinds", View.Blinds(room.big_blind))
  end
  list:UpdateItemCount(#rooms)
end

-- Shows the lobby until the player has chosen a room, and gives the room's id.
function Lobby.Run(user)
  local lobby = Net.Post("lobby", { user_id = Session.user_id, access_token = Session.access_token })
  if lobby.error then
    Ostrand.Socket.Close() -- The boot script takes over from here.
    while true do coroutine.yield() end
  end

  screen = View.Open("Lobby")
  View.SetPhoto(screen, "Player/Profile", user.Picture)
  View.SetText(screen, "Player/Name", user.Nickname)
  View.SetText(screen, "Player/Money", View.Money(lobby.money))
  View.OnClick(screen, "Player/Buy", Shop.Buy)
  View.OnClick(screen, "HallOfFame", function() HallOfFame.Open(lobby.seasons) end)
  View.OnClick(screen, "Help", function()
    ToolTip.ShowDefaultTextTooltip(screen:Find("Help"), Localize.GetText(Text.about_blinds), false)
  end)
  offer_languages()

  local chosen
  list_rooms(lobby.rooms, function(room) chosen = room end)
  print(("Lobby: %d tables"):format(#lobby.rooms))

  Shop.Open()
  repeat
    View.Show(screen, "Player/Buy", Store.IsInitialize)
    local money = Shop.Deliver()
    if money then View.SetText(screen, "Player/Money", View.Money(money)) end
    coroutine.yield()
  until chosen
  View.Freeze()
  return chosen.id
end

return Lobby
