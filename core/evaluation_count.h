#pragma once
// A running count of the integrand evaluations of the Romberg integrals, for
// measuring the speed of a fit. Each integral adds its count once, at its end.

#include <atomic>
#include <cstdint>

namespace zmt::core {

class EvaluationCount {
 public:
  std::uint64_t total() const { return count_.load(std::memory_order_relaxed); }
  // Integrals of one fit may end on several threads at once.
  void add(std::uint64_t count) { count_.fetch_add(count, std::memory_order_relaxed); }

 private:
  std::atomic<std::uint64_t> count_{0};
};

}  // namespace zmt::core
