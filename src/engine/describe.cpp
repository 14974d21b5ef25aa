/*
 * Fills one registry with the engine's class descriptions by calling each area's own function in
 * turn; a new area is included only once its call is added here.
 */
#include "engine/describe.h"

namespace rivelane {

void DescribeEngine(reflect::Registry& registry) {
  DescribeEngineCore(registry);
  DescribeDateTime(registry);
  DescribeRoutines(registry);
  DescribeScene(registry);
  DescribeEngineAssets(registry);
  DescribeMotion(registry);
  DescribePictures(registry);
  DescribeCanvas(registry);
  DescribeLayout(registry);
  DescribeText(registry);
  DescribeEvents(registry);
}

}  // namespace rivelane
