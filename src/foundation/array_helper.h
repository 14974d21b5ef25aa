// Searching and logging arrays where the array, or any of its elements, may be missing.
#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "foundation/debug.h"

namespace rivelane {

class ArrayHelper {
 public:
  // A missing element equals nothing, not even a missing item.
  template <class T, class Item>
  static bool Contains(const std::vector<T>* array, const Item& item) {
    return array && std::ranges::any_of(*array, [&item](const T& element) {
             const auto* present = Present(element);
             return present && *present == item;
           });
  }

  template <class T>
  static void Dump(const std::vector<T>* array, CallSite site = CallSite::Here()) {
    if (!array) return Debug::Log("[DUMP]Array가 NULL입니다.", site);
    std::string elements;
    for (const char* separator = ""; const T& element : *array) {
      elements += std::exchange(separator, ",");
      if (const auto* present = Present(element)) elements += FormatArgument(*present).ToString();
    }
    Debug::Log(Format("[DUMP][{0}], Length :{1}", elements, array->size()), site);
  }

 private:
  template <class T>
  static const T* Present(const T& element) {
    return &element;
  }
  template <class T>
  static const T* Present(const std::optional<T>& element) {
    return element ? &*element : nullptr;
  }
};

}  // namespace rivelane
