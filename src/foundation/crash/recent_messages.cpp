#include "foundation/crash/recent_messages.h"

#include <algorithm>
#include <functional>

namespace rivelane {

bool RecentMessages::Contains(std::string_view message, double now) {
  Forget(now);
  const std::size_t hash = std::hash<std::string_view>()(message);
  return std::ranges::any_of(seen_, [hash](const Seen& seen) { return seen.hash == hash; });
}

void RecentMessages::Add(std::string_view message, double now) {
  Forget(now);
  if (seen_.size() == kMaxRemembered) seen_.pop_front();
  seen_.push_back({std::hash<std::string_view>()(message), now});
}

void RecentMessages::Forget(double now) {
  while (!seen_.empty() && now - seen_.front().time >= kWindow) seen_.pop_front();
}

}  // namespace rivelane
