#include "foundation/crash/record_budget.h"

#include <utility>

namespace rivelane {

std::optional<int> RecordBudget::TakeRecord(double now) {
  while (!records_.empty() && now - records_.front() >= kWindow) records_.pop_front();
  if (records_.size() == kMaxRecords) {
    ++held_back_;
    return std::nullopt;
  }
  records_.push_back(now);
  return std::exchange(held_back_, 0);
}

bool RecordBudget::TakeScreenshot(double now) {
  if (last_screenshot_ && now - *last_screenshot_ < kScreenshotGap) return false;
  last_screenshot_ = now;
  return true;
}

}  // namespace rivelane
