// What keeping its edges in order costs the SVG rasteriser. It sweeps a shape's outline down the
// picture a sample row at a time, keeps the edges that cross the row in a list ordered by where
// they cross it, and after each step puts the list back in order by passes that move an edge one
// place each. Edges that do not cross each other keep their order and cost one pass; where an edge
// overtakes many others in one step (a flat edge across many steep ones) the passes are many, and
// each walks all the edges of the row.
#pragma once

#include <span>

#include <glm/vec2.hpp>

namespace rivelane {

// Edges that lie along one straight stretch of an outline: a piece of a filled outline, or the two
// sides and the dashes of a piece of a stroke. Its own edges never cross each other.
struct EdgeRun {
  glm::dvec2 from{};  // The middle of the stretch, in pixels.
  glm::dvec2 to{};
  double reach = 0;         // How far from that line its edges may lie, in pixels.
  double edges = 1;         // How many lie along it.
  double edges_nearby = 1;  // How many of them a piece of it as short as it is wide may hold.
};

// An upper bound on the edge comparisons that putting the list back in order costs, beyond one
// pass a step, and that putting each new edge in its place costs, when `runs` are swept down from
// top to bottom. Rows outside the picture count too:
// the bound does not depend on where the shape lies.
double EdgeOrderCost(std::span<const EdgeRun> runs);

}  // namespace rivelane
