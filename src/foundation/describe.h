/*
 * Declares the functions that fill the reflection registry; DescribeFoundation calls the other
 * two.
 */
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeFoundation(reflect::Registry& registry);

void DescribeAssets(reflect::Registry& registry);
void DescribeSceneHelpers(reflect::Registry& registry);

}  // namespace rivelane
