/*
 * Runs hands of hold'em as a state machine that goes forward until it needs the player. StartHand
 * deals, posts the blinds and enters Continue; Choose makes the player's move and enters it again.
 * Continue plays the house, skips folded seats and opens new rounds, until it has asked the player
 * or ended the hand. Messages go out after the change they report. A board that is not empty marks
 * a hand in progress.
 */
#include "server/dealer.h"

#include <algorithm>
#include <map>
#include <utility>

#include <nlohmann/json.hpp>

#include "base/json.h"
#include "hand/evaluator/evaluate.h"
#include "protocol/messages.h"

namespace rivelane {
namespace {

using HoldemHand::CardSet;
using HoldemHand::CardTexts;
using Protobuf::ActionType;
using Protobuf::ServerRes;

constexpr int kBoardAfterRound[] = {0, 3, 4, 5};
constexpr int kRiver = 3;
constexpr int kTen = 8;  // As a rank.

// In big blinds. Whoever could not pay for a whole hand gets a new stack.
constexpr int kBet = 2;
// The big blind, then one bet in each of the three later rounds: 1 + 3 * 2 = 7 big blinds. A hand
// can cost no more, so Stake has no check for an empty stack.
constexpr int kDearestHand = 1 + kRiver * kBet;
constexpr int kStack = 100;

CardSet SetOf(const CardTexts& cards) {
  CardSet set = 0;
  for (const std::string& card : cards) set |= HoldemHand::ParseHand(card);
  return set;
}

bool IsHigh(const std::string& card) {
  return HoldemHand::CardRank(HoldemHand::ParseCard(card)) >= kTen;
}

}  // namespace

CardTexts Deck::Deal() {
  // Seat 1 gets Ah Kh and the board is the last five cards, so a player who stays in ends with a
  // flush in hearts: A K Q 9 2.
  if (std::exchange(is_stacked_, false)) {
    return {"Ah", "Kh", "Qs", "Qd", "7c", "2d", "Js", "Tc", "6d",
            "3s", "Kc", "5d", "Qh", "9h", "4c", "8s", "2h"};
  }
  CardTexts cards = HoldemHand::MaskToTexts(HoldemHand::kDeck);
  std::ranges::shuffle(cards, random_);
  cards.resize(2 * Dealer::kSeats + kBoardAfterRound[kRiver]);
  return cards;
}

Dealer::Dealer(const Room& room, Player& player, const std::string& site, Send send)
    : room_(room), send_(std::move(send)) {
  if (player.money < kDearestHand * room.big_blind) player.money = kStack * room.big_blind;
  At(kPlayerSeat).player = &player;
  for (int i = 0; i < std::ssize(house_); ++i) {
    house_[i] = {std::string(kRegulars[i]), PhotoUrl(site, kRegulars[i]), kStack * room.big_blind};
    // Seats point into house_, a member of this same object, so a copy would point into the
    // original.
    At(After(kPlayerSeat, i + 1)).player = &house_[i];
  }
}

std::string Dealer::TableJson() const {
  Json table = {{"name", room_.name}, {"big_blind", room_.big_blind}};
  for (const Seat& seat : seats_) {
    const auto& [name, photo, money] = *seat.player;
    table["seats"].push_back({{"name", name}, {"photo", photo}, {"money", money}});
  }
  return table.dump();
}

bool Dealer::StartHand(Deck& deck) {
  if (!board_.empty()) return false;

  const CardTexts cards = deck.Deal();
  auto next = cards.begin();
  for (Seat& seat : seats_) {
    seat.cards.assign(next, next + 2);
    next += 2;
  }
  board_.assign(next, cards.end());

  // The button starts on seat 6, so the first hand puts it on seat 1, the blinds on 2 and 3 and
  // the first turn on 4.
  button_ = After(button_);
  round_ = 0;
  turn_ = After(button_, 3);
  turns_left_ = kSeats;
  // Stake leaves its bet as the one to match, so the big blind has to come second.
  Stake(After(button_, 1), room_.big_blind / 2);
  Stake(After(button_, 2), room_.big_blind);

  ServerRes res;
  auto& start = *res.mutable_startroundnoti();
  for (const std::string& card : At(kPlayerSeat).cards) start.add_holecards(card);
  start.set_buttonseatno(button_);
  start.set_smallblindseatno(After(button_, 1));
  start.set_bigblindseatno(After(button_, 2));
  start.set_smallblindmoney(room_.big_blind / 2);
  start.set_bigblindmoney(room_.big_blind);
  send_(res);

  Continue();
  return true;
}

// During a hand, the dealer rests only on the player's turn.
bool Dealer::Choose(int action) {
  const ActionType stay = At(kPlayerSeat).bet < to_match_ ? ActionType::Call : ActionType::Check;
  if (board_.empty() || (action != stay && action != ActionType::Fold)) return false;
  Act(action);
  Continue();
  return true;
}

std::vector<int> Dealer::SeatsInHand() {
  std::vector<int> seats;
  for (int seat = 1; seat <= kSeats; ++seat) {
    if (!At(seat).cards.empty()) seats.push_back(seat);
  }
  return seats;
}

CardTexts Dealer::ShownBoard() const {
  return {board_.begin(), board_.begin() + kBoardAfterRound[round_]};
}

// turns_left_ counts seats, folded ones included. One pass is enough for a round, since only the
// first to speak can bet and each later seat answers that once.
void Dealer::Continue() {
  while (SeatsInHand().size() > 1 && (turns_left_ > 0 || round_ < kRiver)) {
    if (turns_left_ == 0) {
      NextRound();
    } else if (At(turn_).cards.empty()) {
      turn_ = After(turn_);
      --turns_left_;
    } else if (turn_ == kPlayerSeat) {
      return AskPlayer();
    } else {
      Act(ChoiceOfHouse());
    }
  }
  EndHand();
}

void Dealer::AskPlayer() {
  const std::int64_t owed = to_match_ - At(kPlayerSeat).bet;
  ServerRes res;
  auto& ask = *res.mutable_requireactionnoti();
  ask.set_seatno(kPlayerSeat);
  ask.add_actions(ActionType::Fold);
  ask.add_actions(owed > 0 ? ActionType::Call : ActionType::Check);
  ask.set_callmoney(owed);
  send_(res);
}

// The house bets on a pocket that improves the board, and also calls on high cards.
int Dealer::ChoiceOfHouse() {
  const Seat& seat = At(turn_);
  const CardSet board = SetOf(ShownBoard());
  // With 7c 7d 2h on the board, As Kd makes the same pair that the board has alone, so it is no
  // hit.
  const bool has_hit =
      HoldemHand::EvaluateType(board | SetOf(seat.cards)) > HoldemHand::EvaluateType(board);
  if (seat.bet == to_match_) return has_hit && !anyone_spoke_ ? ActionType::Bet : ActionType::Check;

  const bool has_hopes = std::ranges::count_if(seat.cards, IsHigh) >= (round_ == 0 ? 1 : 2);
  return has_hit || has_hopes ? ActionType::Call : ActionType::Fold;
}

void Dealer::Act(int action) {
  Seat& seat = At(turn_);
  if (action == ActionType::Fold) {
    seat.cards.clear();
  } else {
    // Stake takes the seat's whole bet for the round, so a check stakes what is there already and
    // adds 0.
    Stake(turn_, action == ActionType::Bet ? kBet * room_.big_blind : to_match_);
  }

  ServerRes res;
  auto& acted = *res.mutable_chooseactionnoti();
  acted.set_seatno(turn_);
  acted.set_action(static_cast<ActionType>(action));
  acted.set_potmoney(pot_);
  acted.set_betmoney(seat.bet);
  acted.set_playermoney(seat.player->money);
  send_(res);

  anyone_spoke_ = true;
  turn_ = After(turn_);
  --turns_left_;
}

void Dealer::Stake(int seat, std::int64_t bet) {
  // exchange stores the new bet and gives the old one: a small blind of 50 that calls 100 adds 50.
  const std::int64_t added = bet - std::exchange(At(seat).bet, bet);
  At(seat).player->money -= added;
  pot_ += added;
  to_match_ = bet;
}

void Dealer::SettleBets() {
  for (Seat& seat : seats_) seat.bet = 0;
  to_match_ = 0;

  ServerRes res;
  res.mutable_settlebetsnoti()->set_round(round_);
  res.mutable_settlebetsnoti()->set_potmoney(pot_);
  send_(res);
}

void Dealer::NextRound() {
  // Comes before the round goes up, so the message names the round that has ended.
  SettleBets();
  ++round_;
  turn_ = After(button_);
  turns_left_ = kSeats;
  anyone_spoke_ = false;

  ServerRes res;
  auto& shown = *res.mutable_showcommcardsnoti();
  shown.set_round(round_);
  for (int i = kBoardAfterRound[round_ - 1]; i < kBoardAfterRound[round_]; ++i) {
    shown.add_cards(board_[i]);
  }
  send_(res);
}

void Dealer::EndHand() {
  SettleBets();

  ServerRes showdown;
  auto& pockets = *showdown.mutable_showdownnoti()->mutable_seatholecards();
  // Sorted by value, so the last entry holds the best hand, with more than one seat on a tie.
  // Continue stops as soon as one hand is left, so there is always an entry.
  std::map<HoldemHand::HandValue, std::vector<int>> by_value;
  for (const int seat : SeatsInHand()) {
    by_value[HoldemHand::Evaluate(SetOf(At(seat).cards) | SetOf(board_))].push_back(seat);
    for (const std::string& card : At(seat).cards) pockets[seat].add_card(card);
  }
  // If all but one folded, the winner's cards stay hidden.
  if (pockets.size() > 1) send_(showdown);

  ServerRes res;
  auto& end = *res.mutable_endroundnoti();
  auto& shares = *end.add_resultpots()->mutable_seatresult();
  const std::vector<int>& winners = by_value.rbegin()->second;
  for (auto left = std::ssize(winners); const int seat : winners) {
    // Dividing what is left by the winners left gives out the odd chips too: 100 among three is
    // 33, 33 and 34. The pot ends at 0, where the next hand needs it.
    shares[seat] = pot_ / left--;
    pot_ -= shares[seat];
    At(seat).player->money += shares[seat];
  }
  for (int seat = 1; seat <= kSeats; ++seat) {
    std::int64_t& money = At(seat).player->money;
    if (money < kDearestHand * room_.big_blind) money = kStack * room_.big_blind;
    (*end.mutable_seatmoney())[seat] = money;
  }
  send_(res);
  board_.clear();
}

}  // namespace rivelane
