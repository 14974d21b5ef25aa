-- The popup is the host's own. It asks the scripts for the server's answers, and for trophies.
local Net = require "net"

local HallOfFame = {}

-- The host runs what this gives as a routine, and takes the last value that it yields.
local function answer_to(call, request)
  return function() coroutine.yield((Net.PostForText(call, request))) end
end

TopPlayer = {}
function TopPlayer.GetRankingPreviousTopPlayers() return answer_to("seasons", {}) end
function TopPlayer.GetRankingHallOfFame(season) return answer_to("ranking", { season_id = season }) end

-- We announce no results.
TopPlayerResultPopup = { OpenHOF = function() end }

-- A trophy's id is its year and then its design: a champion's game type, or another's channel.
local FIRST_CHAMPION = 10
local TEMPLATES = {
  Crown = "Crowns/Default/GameType_%d",
  CrownFrame = "Crowns/Default/GameType_%d_Frame",
  Bracelet = "Bracelets/Default/ChannelId_%d",
}

local function trophy_id(season, game_type, channel)
  return season // 100 * 100 + (game_type >= FIRST_CHAMPION and game_type or channel)
end

Symbols = { GetSymbolIDFromType = trophy_id, GetSymbolIDFromSeasonID = trophy_id }

function Symbols.GetRankRewardSymbol(id)
  return { Season = id // 100, SeasonTimeGroup = 1, GameType = id % 100, ChanelId = id % 100 }
end

Datas = { GetWithId = function(_, id) return Symbols.GetRankRewardSymbol(id) end }

for kind, template in pairs(TEMPLATES) do
  Symbols["Push" .. kind] = Engine.Object.Destroy
  Symbols["Pop" .. kind] = function(parent, id)
    local trophy = Ostrand.Assets.Instantiate("Prefabs/Common/Symbols/" .. template:format(id % 100), parent)
    local year = trophy:GetComponentInChildren(Engine.Text)
    if year then year.text = tostring(id // 100) end
    return trophy
  end
end

function HallOfFame.Open(seasons)
  -- The host keeps the answers for good, but our photos are on another port in every run.
  for _, season in ipairs(seasons) do
    Engine.PlayerPrefs.DeleteKey(season .. "_CachedData_PreviousTopPlayers")
    Engine.PlayerPrefs.DeleteKey(season .. "_RankingHallOfFame")
  end
  Ostrand.Lua.TopPlayerHOFPopupOpen(seasons[1])
end

return HallOfFame
