#include "engine/pictures/edge_order_cost.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <glm/common.hpp>

namespace rivelane {
namespace {

// Sample rows to a pixel row.
constexpr double kSubRows = 5;
// How far the rasteriser's own pieces of a curve may lie from the line through ours, in pixels.
constexpr double kStray = 1;
// How close two straight edges, each at least as steep as a diagonal, may come before the
// rasteriser's own pieces might cross: in pixels across, the stray of both, as far as a diagonal
// stretches it.
constexpr double kNear = 3 * kStray;
// The grid over a shape, in cells of at least this many pixels a side, and at most this many
// cells a side.
constexpr double kSmallestCell = 4;
constexpr int kMostCells = 128;

// Pairs of lines that cross between two rows or come within `near` pixels of each other there,
// from where each crosses the first row and the second: those whose order differs between the rows,
// and those close in either.
double CloseOrCrossing(std::vector<glm::dvec2>& lines, double near) {
  std::ranges::sort(lines, [](glm::dvec2 one, glm::dvec2 other) {
    return one.x < other.x || (one.x == other.x && one.y < other.y);
  });
  double count = 0;
  const auto close = [&](std::vector<double> row) {
    std::ranges::sort(row);
    for (std::size_t first = 0, last = 0; last < row.size(); ++last) {
      while (row[last] - row[first] >= near) ++first;
      count += static_cast<double>(last - first);
    }
  };
  std::vector<double> tops;
  std::vector<double> bottoms;
  for (const glm::dvec2 line : lines) {
    tops.push_back(line.x);
    bottoms.push_back(line.y);
  }
  close(tops);
  // The pairs out of order in the second row, counted while merging it into order.
  std::vector<double> merged(bottoms.size());
  for (std::size_t width = 1; width < bottoms.size(); width *= 2) {
    for (std::size_t low = 0; low < bottoms.size(); low += 2 * width) {
      const std::size_t middle = std::min(low + width, bottoms.size());
      const std::size_t high = std::min(low + 2 * width, bottoms.size());
      std::size_t left = low;
      std::size_t right = middle;
      for (std::size_t at = low; at < high; ++at) {
        if (left < middle && (right >= high || bottoms[left] <= bottoms[right])) {
          merged[at] = bottoms[left++];
        } else {
          count += static_cast<double>(middle - left);
          merged[at] = bottoms[right++];
        }
      }
    }
    std::swap(bottoms, merged);
  }
  close(bottoms);
  return count;
}

// Two edges swap places in the list only where they cross, and they cross within a cell that both
// pass through. So each cell counts the edges that may pass through it, and the pairs of them that
// belong to different runs bound the swaps made there. A pass moves an edge one place, so the
// passes of a step are at most the swaps made in it, and each pass walks the edges of its row.
//
// Long straight edges of a fill, steep ones that cross a whole row of cells, are counted apart:
// many may share cells without ever crossing (the teeth of a comb), so the pairs of them that cross
// in the row, or come close enough that the rasteriser's own pieces might, are counted one by one.
class Grid {
 public:
  Grid(glm::dvec2 low, glm::dvec2 high)
      : low_(low),
        columns_(Cells(high.x - low.x)),
        rows_(Cells(high.y - low.y)),
        cell_((high - low) / glm::dvec2(columns_, rows_)),
        sums_(Size()),
        squares_(Size()),
        straight_sums_(Size()),
        straight_squares_(Size()),
        active_(rows_ + 1),
        starting_(rows_),
        straight_(rows_) {}

  int Columns() const { return columns_; }
  int Rows() const { return rows_; }
  int Column(double x) const { return Index(x, low_.x, cell_.x, columns_); }
  int Row(double y) const { return Index(y, low_.y, cell_.y, rows_); }
  double ColumnStart(int column) const { return low_.x + column * cell_.x; }
  double RowStart(int row) const { return low_.y + row * cell_.y; }
  glm::dvec2 Cell() const { return cell_; }

  // Edges of one run that may pass through the cells from `first` to `last`, columns and rows.
  void AddCells(glm::ivec2 first, glm::ivec2 last, double edges) {
    AddCells(first, last, edges, sums_, squares_);
  }

  // One straight edge that crosses row `row` from `top` to `bottom`, through the cells of the
  // columns from `first` to `last`.
  void AddStraight(int row, double top, double bottom, int first, int last) {
    AddCells({first, row}, {last, row}, 1);
    AddCells({first, row}, {last, row}, 1, straight_sums_, straight_squares_);
    straight_[row].emplace_back(top, bottom);
  }

  // Edges that may cross the rows of cells from `first` to `last`.
  void AddActive(int first, int last, double edges) {
    active_[first] += edges;
    active_[last + 1] -= edges;
  }

  // Edges that join the list in the rows of cells `row`.
  void AddStarting(int row, double edges) { starting_[row] += edges; }

  double Cost() {
    const double steps = std::ceil(cell_.y * kSubRows) + 1;
    double cost = 0;
    double active = 0;
    for (int row = 0; row < rows_; ++row) {
      active += active_[row];
      double swaps = CloseOrCrossing(straight_[row], kNear);
      for (int column = 0; column < columns_; ++column) {
        const double sum = Total(sums_, column, row);
        const double straight_sum = Total(straight_sums_, column, row);
        const double pairs = sum * sum - Total(squares_, column, row);
        const double straight_pairs =
            straight_sum * straight_sum - Total(straight_squares_, column, row);
        swaps += std::max(0.0, pairs - straight_pairs) / 2;
      }
      // Each joins the list after walking past those already in it.
      cost += active * std::min(swaps, active * steps) + starting_[row] * active;
    }
    return cost;
  }

 private:
  static int Cells(double extent) {
    return std::clamp(static_cast<int>(std::ceil(extent / kSmallestCell)), 1, kMostCells);
  }
  static int Index(double at, double low, double cell, int count) {
    return std::clamp(static_cast<int>(std::floor((at - low) / cell)), 0, count - 1);
  }
  void AddCells(glm::ivec2 first, glm::ivec2 last, double edges, std::vector<double>& sums,
                std::vector<double>& squares) {
    for (auto [values, value] : {std::pair{&sums, edges}, std::pair{&squares, edges * edges}}) {
      (*values)[At(first.x, first.y)] += value;
      (*values)[At(last.x + 1, first.y)] -= value;
      (*values)[At(first.x, last.y + 1)] -= value;
      (*values)[At(last.x + 1, last.y + 1)] += value;
    }
  }
  std::size_t Size() const { return static_cast<std::size_t>(columns_ + 1) * (rows_ + 1); }
  std::size_t At(int column, int row) const {
    return static_cast<std::size_t>(row) * (columns_ + 1) + column;
  }
  // Turns the differences into totals as it goes: cells are read in order, row by row.
  double Total(std::vector<double>& values, int column, int row) {
    double& value = values[At(column, row)];
    if (column > 0) value += values[At(column - 1, row)];
    if (row > 0) value += values[At(column, row - 1)];
    if (column > 0 && row > 0) value -= values[At(column - 1, row - 1)];
    return value;
  }

  glm::dvec2 low_;
  int columns_;
  int rows_;
  glm::dvec2 cell_;
  std::vector<double> sums_;
  std::vector<double> squares_;
  std::vector<double> straight_sums_;
  std::vector<double> straight_squares_;
  std::vector<double> active_;
  std::vector<double> starting_;
  std::vector<std::vector<glm::dvec2>> straight_;  // In each row, where each crosses its ends.
};

// Lays the run on the grid a cell at a time along the axis that it runs most along (1 for y, 0
// for x), so that its own cells never overlap.
void Add(const EdgeRun& run, Grid& grid) {
  const double reach = run.reach + kStray;
  const glm::dvec2 along = run.to - run.from;
  const int major = std::abs(along.y) >= std::abs(along.x) ? 1 : 0;
  const int minor = 1 - major;
  const double from = std::min(run.from[major], run.to[major]);
  const double to = std::max(run.from[major], run.to[major]);
  // The minor coordinate of the middle line where the major one is `at`, or as near as it goes.
  const auto minor_at = [&](double at) {
    if (to - from < 1e-9)
      return glm::dvec2(std::min(run.from[minor], run.to[minor]),
                        std::max(run.from[minor], run.to[minor]));
    const double share = std::clamp((at - run.from[major]) / along[major], 0.0, 1.0);
    return glm::dvec2(run.from[minor] + along[minor] * share);
  };
  const auto cell_of = [&](int axis, double at) {
    return axis == 0 ? grid.Column(at) : grid.Row(at);
  };
  const auto start_of = [&](int axis, int cell) {
    return axis == 0 ? grid.ColumnStart(cell) : grid.RowStart(cell);
  };
  const double cell_size = grid.Cell()[major];
  grid.AddStarting(grid.Row(std::min(run.from.y, run.to.y) - reach), run.edges);
  const int first = cell_of(major, from - reach);
  const int last = cell_of(major, to + reach);
  for (int cell = first; cell <= last; ++cell) {
    const double low = std::max(from - reach, start_of(major, cell));
    const double high = std::min(to + reach, start_of(major, cell) + cell_size);
    const glm::dvec2 one = minor_at(low - reach);
    const glm::dvec2 other = minor_at(high + reach);
    const int minor_first = cell_of(minor, std::min(one.x, other.x) - reach);
    const int minor_last = cell_of(minor, std::max(one.y, other.y) + reach);
    const double edges =
        std::min(run.edges, run.edges * (high - low + 2 * reach) / std::max(to - from, 1e-9) +
                                run.edges_nearby);
    const bool straight = major == 1 && run.reach == 0 && run.edges == 1 &&
                          std::abs(along.x) <= std::abs(along.y) && from <= start_of(major, cell) &&
                          to >= start_of(major, cell) + cell_size;
    if (straight) {
      grid.AddStraight(cell, minor_at(start_of(major, cell)).x,
                       minor_at(start_of(major, cell) + cell_size).x, minor_first, minor_last);
      grid.AddActive(cell, cell, edges);
    } else if (major == 1) {
      grid.AddCells({minor_first, cell}, {minor_last, cell}, edges);
      grid.AddActive(cell, cell, edges);
    } else {
      grid.AddCells({cell, minor_first}, {cell, minor_last}, edges);
    }
  }
  if (major == 0) {
    grid.AddActive(grid.Row(std::min(run.from.y, run.to.y) - reach),
                   grid.Row(std::max(run.from.y, run.to.y) + reach), run.edges);
  }
}

}  // namespace

double EdgeOrderCost(std::span<const EdgeRun> runs) {
  if (runs.size() < 2) return 0;
  glm::dvec2 low(INFINITY);
  glm::dvec2 high(-INFINITY);
  for (const EdgeRun& run : runs) {
    const double reach = run.reach + kStray;
    const glm::dvec2 run_low = glm::min(run.from, run.to) - reach;
    const glm::dvec2 run_high = glm::max(run.from, run.to) + reach;
    const glm::dvec2 extent = run_high - run_low;
    // The grid could not tell its edges apart.
    if (!std::isfinite(extent.x + extent.y + run.edges)) return INFINITY;
    low = glm::min(low, run_low);
    high = glm::max(high, run_high);
  }
  if (!std::isfinite(high.x - low.x + high.y - low.y)) return INFINITY;

  Grid grid(low, high);
  for (const EdgeRun& run : runs) Add(run, grid);
  return grid.Cost();
}

}  // namespace rivelane
