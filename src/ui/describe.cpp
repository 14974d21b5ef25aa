#include "ui/describe.h"

namespace rivelane {

void DescribeUi(reflect::Registry& registry) {
  // A class comes after its base.
  DescribeLocalization(registry);
  DescribeTable(registry);
  DescribeTextDisplay(registry);
  DescribePopups(registry);
}

}  // namespace rivelane
