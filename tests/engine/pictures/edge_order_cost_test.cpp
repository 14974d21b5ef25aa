#include "engine/pictures/edge_order_cost.h"

#include <algorithm>
#include <cmath>
#include <list>
#include <vector>

#include <gmock/gmock.h>

namespace rivelane {
namespace {

using Point = glm::dvec2;

// The comparisons that a sweep makes beyond one pass a sample row, five rows to a pixel, when it
// keeps the edges that cross the row in order by passes that each move an edge one place back.
double CountedComparisons(const std::vector<EdgeRun>& runs) {
  struct Edge {
    Point top;
    Point bottom;
    double At(double y) const {
      return top.x + (bottom.x - top.x) * (y - top.y) / (bottom.y - top.y);
    }
  };
  std::vector<Edge> edges;
  double last_row = 0;
  for (const EdgeRun& run : runs) {
    if (run.from.y == run.to.y) continue;
    const bool down = run.from.y < run.to.y;
    edges.push_back({down ? run.from : run.to, down ? run.to : run.from});
    last_row = std::max(last_row, edges.back().bottom.y);
  }
  std::ranges::sort(edges, {}, [](const Edge& edge) { return edge.top.y; });
  std::vector<const Edge*> active;
  std::size_t next = 0;
  double comparisons = 0;
  for (double y = 0.1; y < last_row; y += 0.2) {
    std::erase_if(active, [&](const Edge* edge) { return edge->bottom.y <= y; });
    std::vector<std::pair<double, const Edge*>> row;
    for (const Edge* edge : active) row.emplace_back(edge->At(y), edge);
    // A new edge goes in before the first that lies after it, which its insertion pays for.
    for (; next < edges.size() && edges[next].top.y <= y; ++next) {
      if (edges[next].bottom.y <= y) continue;
      const double x = edges[next].At(y);
      row.insert(std::ranges::find_if(row, [&](const auto& other) { return other.first > x; }),
                 {x, &edges[next]});
    }
    for (bool changed = true; changed;) {
      changed = false;
      for (std::size_t at = 0; at + 1 < row.size(); ++at) {
        if (row[at].first > row[at + 1].first) {
          std::swap(row[at], row[at + 1]);
          changed = true;
        }
      }
      if (changed) comparisons += row.size();
    }
    active.clear();
    for (const auto& [x, edge] : row) active.push_back(edge);
  }
  return comparisons;
}

std::vector<EdgeRun> Zigzag(int steep, int flat, double side) {
  std::vector<EdgeRun> runs;
  Point at(0, 0);
  const auto to = [&](Point next) {
    runs.push_back({at, next});
    at = next;
  };
  for (int edge = 0; edge < steep; ++edge) to({edge * side / steep, edge % 2 == 0 ? side : 0});
  for (int edge = 0; edge < flat; ++edge) to({edge % 2 == 0 ? side : 0, edge * side / flat});
  return runs;
}

std::vector<EdgeRun> Fan(int lines, double side) {
  std::vector<EdgeRun> runs;
  for (int line = 0; line < lines; ++line) {
    const double angle = 3.14159 * (line + 0.5) / lines;
    const Point half = side / 2 * Point(std::cos(angle), std::sin(angle));
    runs.push_back({Point(side / 2) - half, Point(side / 2) + half});
  }
  return runs;
}

std::vector<EdgeRun> Lattice(int lines, double side) {
  std::vector<EdgeRun> runs;
  for (int line = 0; line < lines; ++line) {
    const double at = line * side / lines;
    runs.push_back({{at, 0}, {side - at, side}});
  }
  return runs;
}

std::vector<EdgeRun> Scattered(int count, double side, double length) {
  std::vector<EdgeRun> runs;
  std::uint32_t state = 3;
  const auto random = [&](double most) {
    state = state * 1664525 + 1013904223;
    return most * (state >> 8) / double{1 << 24};
  };
  for (int edge = 0; edge < count; ++edge) {
    const Point from(random(side), random(side));
    runs.push_back({from, from + Point(random(2 * length) - length, random(2 * length) - length)});
  }
  return runs;
}

// Steep edges crossed by flat ones, lines through one point and lattices cost many passes; the
// bound must hold for each.
TEST(EdgeOrderCost, BoundsTheComparisonsOfEdgesThatCross) {
  const std::vector<std::vector<EdgeRun>> cases = {
      Zigzag(400, 100, 256), Zigzag(100, 400, 256),     Zigzag(800, 10, 512),  Fan(300, 256),
      Lattice(300, 256),     Scattered(2'000, 256, 40), Scattered(500, 64, 64)};
  for (std::size_t shape = 0; shape < cases.size(); ++shape) {
    const double counted = CountedComparisons(cases[shape]);
    EXPECT_GT(counted, 0) << shape;
    EXPECT_GE(EdgeOrderCost(cases[shape]), counted) << shape;
  }
}

// Edges that never cross, however many and however close, cost no pass beyond the first; one edge
// across them all costs what it makes the passes walk.
TEST(EdgeOrderCost, EdgesThatDoNotCrossCostLittle) {
  constexpr int kEdges = 2'000;
  std::vector<EdgeRun> comb;
  for (int edge = 0; edge < kEdges; ++edge) {
    comb.push_back({{edge * 4, 0}, {edge * 4 + 10, 2'048}});
  }
  const double one_pass_a_row = kEdges * 2'048.0 * 5;
  EXPECT_EQ(CountedComparisons(comb), 0);
  EXPECT_LT(EdgeOrderCost(comb), 5 * one_pass_a_row);
  std::vector<EdgeRun> crossed = comb;
  crossed.push_back({{8'010, 1'000}, {0, 1'010}});
  EXPECT_GT(CountedComparisons(crossed), one_pass_a_row / 20);
  EXPECT_GE(EdgeOrderCost(crossed), CountedComparisons(crossed));
  EXPECT_LT(EdgeOrderCost(crossed), 10 * one_pass_a_row);
}

}  // namespace
}  // namespace rivelane
