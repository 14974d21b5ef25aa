/*
 * Declares the function that registers StartUp for reflection.
 */
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeStartUp(reflect::Registry& registry);

}  // namespace rivelane
