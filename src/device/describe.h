/*
 * Declares the device's registration step, needing Registry only by reference.
 */
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeDevice(reflect::Registry& registry);

}  // namespace rivelane
