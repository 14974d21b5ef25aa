#include "ui/describe.h"

namespace rivelane {

void DescribeUi(reflect::Registry& registry) {
  // A class comes after its base.
  DescribeLocalization(registry);
  DescribeLists(registry);
  DescribeTable(registry);
  DescribeTextDisplay(registry);
  DescribePopups(registry);
}

}  // namespace rivelane
