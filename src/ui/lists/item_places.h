// Where each item of a list starts, as a distance from where the first one does. In double: a
// float would add up its rounding over a long list. While all items are of one size, that size is
// all it keeps.
#pragma once

#include <vector>

namespace rivelane {

class ItemPlaces {
 public:
  // The next item, with the gap after it.
  void Add(double pitch);

  int Count() const { return count_; }
  // From 0 to Count(): the start of the item after the last is the end of the list.
  double StartOf(int index) const;
  // The last index from 0 to Count() whose start is at or before that place; 0 before the first.
  int IndexAt(double place) const;

 private:
  int count_ = 0;
  double pitch_ = 0;            // While each item has the same.
  std::vector<double> starts_;  // Once they differ, Count() + 1 of them.
};

}  // namespace rivelane
