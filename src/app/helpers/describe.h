#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

// Adds the scripts' helper library to "Ostrand.Lua".
void DescribeHelperLibrary(reflect::Registry& registry);

}  // namespace rivelane
