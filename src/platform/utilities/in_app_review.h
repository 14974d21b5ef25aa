// Asking the player for a rating. The host only makes the manager; the scripts drive it:
//
//   local request = InAppReview.rm:Request()
//   coroutine.yield(request)
//   if request.Ticket then coroutine.yield(InAppReview.rm:Launch(request.Ticket)) end
#pragma once

#include <functional>
#include <optional>

#include "device/reviews.h"
#include "engine/routines/routine.h"

namespace rivelane {

// Yield it to wait for the store's answer.
struct ReviewStep final : Enumerator {
  bool MoveNext() override { return !IsDone; }

  bool IsDone = false;
  ReviewError Error = ReviewError::None;
  std::optional<ReviewTicket> Ticket;
};

class ReviewManager {
 public:
  Shared<ReviewStep> Request();
  Shared<ReviewStep> Launch(ReviewTicket ticket);
};

class InAppReview {
 public:
  // Puts a new manager into `rm`, and calls back with true before it returns.
  static void Review(const std::function<void(bool)>& callback);

  static inline Shared<ReviewManager> rm;
};

}  // namespace rivelane
