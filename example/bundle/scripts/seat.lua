-- One player at the table.
local Cards = require "cards"
local View = require "view"

local Seat = {}
Seat.__index = Seat

function Seat.New(root, player, deck)
  local cards = Cards.New(root:Find("Cards"), 2, 118, deck)
  local seat = setmetatable({ root = root, name = player.name, cards = cards }, Seat)
  View.SetText(root, "Player/Plate/Name", player.name)
  View.SetPhoto(root, "Player/Profile", player.photo)
  seat:SetMoney(player.money)
  return seat
end

function Seat:SetMoney(money)
  self.money = money
  View.SetText(self.root, "Player/Plate/Money", View.Money(money))
end

function Seat:SetBet(bet)
  View.Show(self.root, "Bet", bet > 0)
  View.SetText(self.root, "Bet/Amount", View.Money(bet))
end

-- What the player did or holds, as a text key; nil for nothing.
function Seat:Say(key)
  View.Show(self.root, "Player/Tag", key ~= nil)
  if key then View.SetText(self.root, "Player/Tag/Text", key) end
end

-- Marks whose turn it is, and who has won.
function Seat:Glow(on) View.Show(self.root, "Player/Glow", on) end

function Seat:SetInHand(is_in)
  View.Show(self.root, "Player/Profile/Pic/Dimm", not is_in)
  self.root:Get("Player/Plate/Name", Engine.Text).color = is_in and "#F3EEE2" or "#6F8688"
  self.root:Get("Player/Plate/Money", Engine.Text).color = is_in and "#E9BC62" or "#6F8688"
end

function Seat:Reset(has_button)
  self.cards:Clear()
  self:SetInHand(true)
  self:Say(nil)
  self:Glow(false)
  View.Show(self.root, "Button", has_button)
end

return Seat
