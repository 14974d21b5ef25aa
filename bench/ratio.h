// Speeds are stated as ratios within one run, so that they mean the same on any machine.
#pragma once

#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

namespace rivelane {

// Times `subject` and `baseline` by turns, so that both meet the same noise, and reports the
// median of subject / baseline as the counter "ratio", and the median time of the subject in
// microseconds as "us". Each should take 0.1 ms or more.
template <class Subject, class Baseline>
void MeasureRatio(benchmark::State& state, Subject subject, Baseline baseline) {
  const auto seconds = [](auto& work) {
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  };

  std::vector<double> ratios;
  std::vector<double> times;
  for ([[maybe_unused]] auto round : state) {
    const double taken = times.emplace_back(seconds(subject));
    ratios.push_back(taken / seconds(baseline));
  }
  const auto median = [](std::vector<double>& values) {
    const auto middle = values.begin() + std::ssize(values) / 2;
    std::ranges::nth_element(values, middle);
    return *middle;
  };
  state.counters["ratio"] = median(ratios);
  state.counters["us"] = median(times) * 1e6;
}

}  // namespace rivelane
