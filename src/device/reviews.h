// The store's rating sheet, shown inside the application.
#pragma once

#include <cstdint>

#include "device/answer.h"

namespace rivelane {

enum class ReviewError { None, Unavailable, RequestFailed, LaunchFailed };

// The store's leave to show the sheet once.
struct ReviewTicket {
  std::int64_t number = 0;
};

class Reviews {
 public:
  virtual ~Reviews() = default;

  // There is a ticket unless there is an error.
  virtual void Request(Answer<ReviewError, std::optional<ReviewTicket>> answer) = 0;
  // Answers when the sheet has closed, and never tells whether the player rated.
  virtual void Launch(ReviewTicket ticket, Answer<ReviewError> answer) = 0;
};

}  // namespace rivelane
