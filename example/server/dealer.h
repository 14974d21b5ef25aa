// One table, with the player in seat 1 and the house in the others. It has no clock: it sends all
// that happens up to the player's next turn, and the scripts show that at their own pace.
//
// A betting round goes once round the table. Only a house player who speaks first may bet, and
// always the same amount; everyone else checks, calls or folds.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "hand/evaluator/cards.h"
#include "protocol/messages_fwd.h"
#include "server/house.h"

namespace rivelane {

// Its first deal is stacked, so that a first visit sees a hand worth watching.
class Deck {
 public:
  // Two cards for each seat, then the board.
  HoldemHand::CardTexts Deal();

 private:
  std::mt19937 random_{std::random_device()()};
  bool is_stacked_ = true;
};

class Dealer {
 public:
  static constexpr int kSeats = 6;
  static constexpr int kPlayerSeat = 1;

  using Send = std::function<void(const Protobuf::ServerRes&)>;

  // `site` is where the photos are.
  Dealer(const Room& room, Player& player, const std::string& site, Send send);

  Dealer(const Dealer&) = delete;
  Dealer& operator=(const Dealer&) = delete;

  std::string TableJson() const;

  // Both give false, and do nothing, if it is not the time for that.
  bool StartHand(Deck& deck);
  bool Choose(int action);

 private:
  struct Seat {
    Player* player = nullptr;
    HoldemHand::CardTexts cards;  // Empty once folded.
    std::int64_t bet = 0;         // In this round.
  };

  static int After(int seat, int places = 1) { return (seat - 1 + places) % kSeats + 1; }
  Seat& At(int seat) { return seats_.at(seat - 1); }
  std::vector<int> SeatsInHand();
  HoldemHand::CardTexts ShownBoard() const;

  void Continue();
  void AskPlayer();
  int ChoiceOfHouse();
  void Act(int action);
  void Stake(int seat, std::int64_t bet);
  void SettleBets();
  void NextRound();
  void EndHand();

  const Room room_;
  const Send send_;
  std::array<Player, kSeats - 1> house_;
  std::array<Seat, kSeats> seats_;
  int button_ = kSeats;

  HoldemHand::CardTexts board_;  // All five. Empty between hands.
  int round_ = 0;
  int turn_ = 0;
  int turns_left_ = 0;
  bool anyone_spoke_ = false;
  std::int64_t to_match_ = 0;
  std::int64_t pot_ = 0;
};

}  // namespace rivelane
