#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeHost(reflect::Registry& registry);

}  // namespace rivelane
