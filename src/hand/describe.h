/*
 * Declares the call that describes hands, with the registry only forward-declared.
 */
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeHand(reflect::Registry& registry);

}  // namespace rivelane
