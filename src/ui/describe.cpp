#include "ui/describe.h"

namespace rivelane {

void DescribeUi(reflect::Registry& registry) {
  // A class comes after its base.
  DescribeLocalization(registry);
  DescribeLists(registry);
  DescribeProfile(registry);
  DescribeTable(registry);
  DescribeBehaviours(registry);
  DescribeTooltips(registry);
  DescribeTextDisplay(registry);
  DescribePopups(registry);
  DescribeHallOfFame(registry);
}

}  // namespace rivelane
