-- The table. It shows the dealer's notices one after another, each for as long as it takes.
local Cards = require "cards"
local json = require "json"
local Net = require "net"
local Seat = require "seat"
local Text = require "text"
local View = require "view"

local PokerTable = {}

local FOLD, CHECK, CALL = 0, 1, 2
local ROUNDS = { "Flop", "Turn", "River" }
local BEST_CARDS = 5

local screen, room_id, seats, me, board, leaving, way_to_stay

local function pause(seconds)
  local over = Engine.Time.time + seconds
  while Engine.Time.time < over and not leaving do coroutine.yield() end
end

local function show_pot(money)
  View.Show(screen, "Pot", true)
  View.SetText(screen, "Pot/Amount", View.Money(money))
end

-- A seat's cards and the board's, best first, and the text key of what they make.
local function made_by(seat)
  local cards, type = HoldemHand.GetMadeCards(seat.cards:Mask(), board:Mask())
  return cards, Text.high_card + type
end

-- Against one unknown pocket, over every way that the hand can go on. Gives the percentage.
local function show_odds()
  local chance = 0
  for _, share in ipairs((HoldemHand.HandPlayerOpponentOdds(me.cards:Mask(), board:Mask()))) do
    chance = chance + share
  end
  local percent = ("%.0f%%"):format(100 * chance)
  View.SetText(screen, "Odds/Hand", select(2, made_by(me)))
  View.SetText(screen, "Odds/Percent", percent)
  screen:Get("Odds/Bar", Engine.Slider).value = chance
  return percent
end

local show = {}

function show.StartRoundNoti(hand)
  View.Show(screen, "Result", false)
  board:Clear()
  for number, seat in ipairs(seats) do seat:Reset(number == hand.ButtonSeatNo) end
  for number, blind in pairs {
    [hand.SmallBlindSeatNo] = hand.SmallBlindMoney,
    [hand.BigBlindSeatNo] = hand.BigBlindMoney,
  } do
    seats[number]:SetBet(blind)
    seats[number]:SetMoney(seats[number].money - blind)
  end
  show_pot(hand.SmallBlindMoney + hand.BigBlindMoney)

  for _ = 1, #hand.HoleCards do
    for _, seat in ipairs(seats) do
      seat.cards:Deal()
      pause(0.05)
    end
  end
  pause(0.3)
  me.cards:Reveal(hand.HoleCards)
  View.Show(screen, "Odds", true)
  print(("Hole cards: %s, %s to win"):format(table.concat(hand.HoleCards, " "), show_odds()))
  pause(0.6)
end

function show.RequireActionNoti(turn)
  way_to_stay = turn.CallMoney > 0 and CALL or CHECK
  View.SetText(screen, "Actions/Call/Text", Text.fold + way_to_stay)
  View.SetText(screen, "Actions/Call/Amount", View.Money(turn.CallMoney))
  View.Show(screen, "Actions/Call/Amount", way_to_stay == CALL)
  View.Show(screen, "Actions", true)
  me:Say(nil)
  me:Glow(true)
end

function show.ChooseActionNoti(action)
  local seat = seats[action.SeatNo]
  if seat ~= me then
    seat:Glow(true)
    pause(0.5)
  end
  seat:Glow(false)
  seat:Say(Text.fold + action.Action)
  seat:SetBet(action.BetMoney)
  seat:SetMoney(action.PlayerMoney)
  show_pot(action.PotMoney)
  if action.Action == FOLD then
    seat:SetInHand(false)
    seat.cards:Clear()
    if seat == me then View.Show(screen, "Odds", false) end
  end
end

function show.SettleBetsNoti()
  pause(0.6)
  for _, seat in ipairs(seats) do
    seat:SetBet(0)
    seat:Say(nil)
  end
end

function show.ShowCommCardsNoti(round)
  for _ = 1, #round.Cards do board:Deal() end
  pause(0.35)
  board:Reveal(round.Cards)
  pause(0.4)
  local odds = #me.cards > 0 and (", %s to win"):format(show_odds()) or ""
  print(("%s: %s%s"):format(ROUNDS[round.Round], table.concat(round.Cards, " "), odds))
end

function show.ShowDownNoti(showdown)
  for number, pocket in pairs(showdown.SeatHoleCards) do
    seats[number].cards:Reveal(pocket.Card)
    seats[number]:Say(select(2, made_by(seats[number])))
  end
  pause(1.2)
end

local function highlight(winners)
  local best = {}
  for _, winner in ipairs(winners) do
    local cards = made_by(winner)
    for i = 1, BEST_CARDS do best[cards[i]] = true end
  end
  board:Highlight(best)
  for _, seat in ipairs(seats) do seat.cards:Highlight(best) end
end

function show.EndRoundNoti(result)
  local winners, pot, players_left = {}, 0, 0
  for number, seat in ipairs(seats) do
    local share = result.ResultPots[1].SeatResult[number]
    if share then winners[#winners + 1], pot = seat, pot + share end
    if #seat.cards > 0 then players_left = players_left + 1 end
    seat:Glow(share ~= nil)
    seat:SetMoney(result.SeatMoney[number])
  end
  if players_left > 1 then highlight(winners) end

  local key = #winners > 1 and Text.split_pot or winners[1] == me and Text.you_win or Text.wins
  local title = Bridge.LuaString.Format(Ostrand.LocalizeManager.GetText(key), winners[1].name)
  screen:Get("Result/Title", LocalizeTextComponent):SetText(title)
  View.SetText(screen, "Result/Amount", View.Money(pot))
  View.Show(screen, "Result", true)
  View.Show(screen, "Pot", false)
  View.Show(screen, "Odds", false)
  print(("%s: %s takes %s"):format(players_left > 1 and "Showdown" or "No showdown", winners[1].name, View.Money(pot)))

  pause(4)
  if not leaving then Net.Send("StartGame", { RoomId = room_id }) end
end

local function choose(action)
  View.Show(screen, "Actions", false)
  Net.Send("ChooseAction", { RoomId = room_id, Action = action })
end

local function leave()
  leaving = true
  View.Freeze()
  Net.Send("LeaveRoom", { RoomId = room_id })
end

-- Joins the room, and plays there until the player leaves.
function PokerTable.Run(id)
  local joined = Net.Ask("JoinRoom", { RoomId = id })
  local room = json.decode(joined.TableJson)

  screen, room_id, seats, leaving = View.Open("Table"), id, {}, false
  local deck = screen:Find("Deck")
  for number, player in ipairs(room.seats) do
    seats[number] = Seat.New(screen:FindObject("Seat " .. number), player, deck)
  end
  me = seats[joined.SeatNo]
  board = Cards.New(screen:Find("Board"), 5, 122, deck)
  View.SetText(screen, "Name", room.name)
  View.SetText(screen, "Blinds", View.Blinds(room.big_blind))
  View.OnClick(screen, "Leave", leave)
  View.OnClick(screen, "Actions/Fold", function() choose(FOLD) end)
  View.OnClick(screen, "Actions/Call", function() choose(way_to_stay) end)
  print("Table: joined " .. room.name)

  Net.Send("StartGame", { RoomId = id })
  repeat
    local name, notice = Net.Receive()
    if show[name] and not leaving then show[name](notice) end
  until name == "LeaveRoom"
end

return PokerTable
