#include "ui/lists/item_places.h"

namespace rivelane {

void ItemPlaces::Add(double pitch) {
  if (starts_.empty() && (count_ == 0 || pitch == pitch_)) {
    pitch_ = pitch;
  } else {
    if (starts_.empty()) {
      starts_.reserve(static_cast<std::size_t>(count_) + 2);
      for (int index = 0; index <= count_; ++index) starts_.push_back(index * pitch_);
    }
    starts_.push_back(starts_.back() + pitch);
  }
  ++count_;
}

double ItemPlaces::StartOf(int index) const {
  return starts_.empty() ? index * pitch_ : starts_[static_cast<std::size_t>(index)];
}

}  // namespace rivelane
