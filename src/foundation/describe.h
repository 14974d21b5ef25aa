#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeFoundation(reflect::Registry& registry);

}  // namespace rivelane
