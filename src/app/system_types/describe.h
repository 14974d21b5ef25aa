#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

// Texts, addresses and regular expressions, and the collections that scripts can make by name.
void DescribeSystemTypes(reflect::Registry& registry);

}  // namespace rivelane
