// The engine's class descriptions. Each folder has its own, in its describe.cpp.
#pragma once

namespace rivelane {
namespace reflect {
class Registry;
}

void DescribeEngine(reflect::Registry& registry);

void DescribeEngineCore(reflect::Registry& registry);
void DescribeDateTime(reflect::Registry& registry);
void DescribeRoutines(reflect::Registry& registry);
void DescribeScene(reflect::Registry& registry);
void DescribeEngineAssets(reflect::Registry& registry);
void DescribeMotion(reflect::Registry& registry);
void DescribePictures(reflect::Registry& registry);
void DescribeCanvas(reflect::Registry& registry);
void DescribeLayout(reflect::Registry& registry);
void DescribeText(reflect::Registry& registry);
void DescribeEvents(reflect::Registry& registry);

}  // namespace rivelane
