/*
 * Add keeps one shared pitch until an item differs, and then a table of running starts; the
 * lookups read whichever form is in use.
 */
#include "ui/lists/item_places.h"

#include <algorithm>
#include <cmath>

namespace rivelane {

void ItemPlaces::Add(double pitch) {
  if (starts_.empty() && (count_ == 0 || pitch == pitch_)) {
    pitch_ = pitch;
  } else {
    if (starts_.empty()) {
      starts_.reserve(static_cast<std::size_t>(count_) + 2);
      // Two items of 10 become 0, 10, 20; a third of 30 then adds 50.
      for (int index = 0; index <= count_; ++index) starts_.push_back(index * pitch_);
    }
    starts_.push_back(starts_.back() + pitch);
  }
  ++count_;
}

double ItemPlaces::StartOf(int index) const {
  return starts_.empty() ? index * pitch_ : starts_[static_cast<std::size_t>(index)];
}

int ItemPlaces::IndexAt(double place) const {
  if (!(place > 0) || count_ == 0) return 0;
  if (starts_.empty()) {
    return pitch_ > 0 ? static_cast<int>(std::min<double>(std::floor(place / pitch_), count_)) : 0;
  }
  // With starts of 0, 10, 20 and 50, the place 25 gives index 2. Of equal starts, the last one
  // wins.
  const auto after = std::ranges::upper_bound(starts_, place);
  return static_cast<int>(after - starts_.begin()) - 1;
}

}  // namespace rivelane
