// The user interface's class descriptions. Each folder has its own, in its describe.cpp.
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeUi(reflect::Registry& registry);

void DescribeLocalization(reflect::Registry& registry);
void DescribeLists(reflect::Registry& registry);
void DescribeProfile(reflect::Registry& registry);
void DescribeTable(reflect::Registry& registry);
void DescribeBehaviours(reflect::Registry& registry);
void DescribeTooltips(reflect::Registry& registry);
void DescribeTextDisplay(reflect::Registry& registry);
void DescribePopups(reflect::Registry& registry);
void DescribeHallOfFame(reflect::Registry& registry);

}  // namespace rivelane
