// Which classes the scripts find in their globals. Their names are the contract with the scripts.
#pragma once

#include <vector>

#include "reflect/type.h"

namespace rivelane {

using BindList = std::vector<const reflect::Type*>;

struct BindCustom {
  static BindList GetBindList();
};

struct BindManual {
  static BindList GetBindList();
};

// Describes every class of every floor. Once in a process.
void DescribeEverything();

// In the order of registration: the classes of our own layers, the few that are on no list,
// BindCustom, BindManual.
BindList AllBindings();

}  // namespace rivelane
