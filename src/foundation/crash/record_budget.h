// What a stream of failures may cost, whatever their texts. Most failures name a counter or an id,
// so a failure in every frame is new each time, and would otherwise make a record, a screenshot and
// an upload a frame, until the frames themselves slow down.
#pragma once

#include <cstddef>
#include <deque>
#include <optional>

namespace rivelane {

class RecordBudget {
 public:
  static constexpr std::size_t kMaxRecords = 10;  // In any kWindow.
  static constexpr double kWindow = 60;           // Seconds.
  // A screenshot costs a frame most on a tall screen, so few records get one.
  static constexpr double kScreenshotGap = 5;  // Seconds, at least, from one to the next.

  // Whether a record may be made at `now` and, if so, how many were held back since the last one.
  // A record held back is counted. Times never go back.
  std::optional<int> TakeRecord(double now);
  // Whether the record just taken may have a screenshot.
  bool TakeScreenshot(double now);

 private:
  std::deque<double> records_;  // Their times, oldest first; kMaxRecords at most.
  std::optional<double> last_screenshot_;
  int held_back_ = 0;
};

}  // namespace rivelane
