/*
 * Declares the functions that register the platform layer with the reflection registry.
 * DescribePlatform calls the other six, so callers need just that one.
 */
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribePlatform(reflect::Registry& registry);

void DescribePlatformUtilities(reflect::Registry& registry);
void DescribeSignIn(reflect::Registry& registry);
void DescribeStore(reflect::Registry& registry);
void DescribeAds(reflect::Registry& registry);
void DescribePush(reflect::Registry& registry);
void DescribeWebBuild(reflect::Registry& registry);

}  // namespace rivelane
