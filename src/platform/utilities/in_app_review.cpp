/*
 * Turns the review service's callbacks into ReviewStep objects that scripts can yield, and makes
 * the manager that hands them out.
 */
#include "platform/utilities/in_app_review.h"

#include "base/errors.h"
#include "device/phone.h"
#include "platform/on_main_thread.h"

namespace rivelane {
namespace {

// The lambda shares ownership of the step, so the step lives until the answer comes, even if the
// script has dropped it.
auto Finishing(const Shared<ReviewStep>& step) {
  return OnMainThread([step](ReviewError error, std::optional<ReviewTicket> ticket = {}) {
    step->Error = error;
    step->Ticket = ticket;
    step->IsDone = true;
  });
}

}  // namespace

Shared<ReviewStep> ReviewManager::Request() {
  auto step = MakeShared<ReviewStep>();
  Phone::Get().reviews->Request(Finishing(step));
  return step;
}

Shared<ReviewStep> ReviewManager::Launch(ReviewTicket ticket) {
  auto step = MakeShared<ReviewStep>();
  Phone::Get().reviews->Launch(ticket, Finishing(step));
  return step;
}

void InAppReview::Review(const std::function<void(bool)>& callback) {
  // Set before the callback runs, so that the callback can already use `rm`.
  rm = MakeShared<ReviewManager>();
  if (!callback) throw NullReferenceError("the callback is missing");
  callback(true);
}

}  // namespace rivelane
