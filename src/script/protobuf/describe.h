/*
 * Declares the call that registers the protocol's messages for reflection.
 */
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeMessages(reflect::Registry& registry);

}  // namespace rivelane
