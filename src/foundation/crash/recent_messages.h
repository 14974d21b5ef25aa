// The messages recorded lately. Failures that keep coming back, delivered or not, make one record a
// minute, not one a frame with a screenshot and an upload each.
#pragma once

#include <cstddef>
#include <deque>
#include <string_view>

namespace rivelane {

class RecentMessages {
 public:
  static constexpr double kWindow = 60;  // Seconds.
  // Past this the oldest is forgotten, however recent: the messages come from anywhere.
  static constexpr std::size_t kMaxRemembered = 512;

  // Whether `message` was added less than kWindow seconds before `now`. Times never go back.
  bool Contains(std::string_view message, double now);
  void Add(std::string_view message, double now);

 private:
  struct Seen {
    std::size_t hash;  // Not the text, which may be long.
    double time;
  };

  void Forget(double now);

  std::deque<Seen> seen_;  // Oldest first.
};

}  // namespace rivelane
