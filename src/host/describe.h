#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeHost(reflect::Registry& registry);

void DescribeNumbers(reflect::Registry& registry);
void DescribeNetwork(reflect::Registry& registry);
void DescribeUtilities(reflect::Registry& registry);

}  // namespace rivelane
