-- A row of cards on the table: a seat's two, or the board's five.
local View = require "view"

local Cards = {}
Cards.__index = Cards

local DEAL_SECONDS = 0.3

-- The cards lie `step` apart in `place`, which has room for `size` of them, and come from `deck`.
function Cards.New(place, size, step, deck)
  return setmetatable({ place = place, size = size, step = step, deck = deck }, Cards)
end

-- One more, face down.
function Cards:Deal()
  local card = View.Create("Card", self.place):Get(UICard)
  self[#self + 1] = card
  card.transform.anchoredPosition = { (#self - (self.size + 1) / 2) * self.step, 0 }
  Engine.Tweens.MoveInWorld(card.transform, self.deck.position, DEAL_SECONDS):From(false)
end

-- Turns the last ones over. A card shows its face once its Tween has turned it past its edge.
function Cards:Reveal(faces)
  for i, face in ipairs(faces) do
    local card = self[#self - #faces + i]
    card:SetCard(face)
    card:Get(Tween).enabled = true
  end
end

-- Those that are face up, as the evaluator takes them.
function Cards:Mask()
  local bits = 0
  for _, card in ipairs(self) do
    if card:Get(Tween).enabled then bits = bits | 1 << HoldemHand.ParseCard(card.CardStr) end
  end
  return ULong(bits)
end

-- Lights the cards that are in the set `best`, and dims the others.
function Cards:Highlight(best)
  for _, card in ipairs(self) do
    if best[card.CardStr] then card:ShowHighlight(true) else card:ShowDimm() end
  end
end

function Cards:Clear()
  while #self > 0 do Engine.Object.Destroy(table.remove(self).gameObject) end
end

return Cards
