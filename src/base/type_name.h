// The readable name of a C++ type, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace rivelane {

// The name as it is written inside namespace rivelane: "ToolTip::ToolTipController".
std::string TypeName(const std::type_info& type);

// The name by which users know a type, such as the one that scripts know it by: the last that
// KnowAs gave, or else TypeName. Any thread.
std::string KnownName(const std::type_info& type);
void KnowAs(const std::type_info& type, std::string name);

}  // namespace rivelane
