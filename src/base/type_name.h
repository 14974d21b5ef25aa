// The readable name of a C++ type, for messages.
#pragma once

#include <string>
#include <typeinfo>

namespace rivelane {

// The name as it is written inside namespace rivelane: "ToolTip::ToolTipController".
std::string TypeName(const std::type_info& type);

}  // namespace rivelane
