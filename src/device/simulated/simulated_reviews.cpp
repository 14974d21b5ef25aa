/*
 * Hands out numbered tickets for rating requests, as the settings direct, and lets each ticket be
 * launched once; the set of unused tickets is what links the two calls.
 */
#include <set>

#include "device/simulated/simulated_service.h"
#include "device/simulated/simulated_services.h"
#include "device/simulated/simulation.h"

namespace rivelane {
namespace {

class SimulatedReviews final : public Reviews, SimulatedService {
 public:
  SimulatedReviews() : SimulatedService("reviews") {}

  void Request(Answer<ReviewError, std::optional<ReviewTicket>> answer) override {
    Later([this, answer] {
      const Outcome outcome = Next("request");
      if (outcome == Outcome::Unavailable) {
        return Send(answer, ReviewError::Unavailable, std::nullopt);
      }
      // Failure, Cancel and Fault all come out as RequestFailed.
      if (outcome != Outcome::Success) {
        return Send(answer, ReviewError::RequestFailed, std::nullopt);
      }
      // The counter grows before it is used, so the first ticket is number 1. A failed request
      // uses no number.
      unused_tickets_.insert(++last_ticket_);
      Send(answer, ReviewError::None, ReviewTicket{last_ticket_});
    });
  }

  void Launch(ReviewTicket ticket, Answer<ReviewError> answer) override {
    Later([this, ticket, answer] {
      // Erasing both checks the ticket and spends it: once ticket 1 is launched, a second launch
      // of it erases nothing and fails, as does a number that was not handed out.
      if (unused_tickets_.erase(ticket.number) == 0) return Send(answer, ReviewError::LaunchFailed);
      Simulation::Show("asks for a rating");
      Send(answer, ReviewError::None);
    });
  }

 private:
  std::int64_t last_ticket_ = 0;
  std::set<std::int64_t> unused_tickets_;
};

}  // namespace

std::unique_ptr<Reviews> SimulateReviews() { return std::make_unique<SimulatedReviews>(); }

}  // namespace rivelane
