#pragma once
// The sum of a refinement level's new integrand values, on all threads when
// the level is large, with the bits that one loop gives.

#include <algorithm>
#include <cstdint>

#include "core/ordered_sum.h"
#include "core/repeated_addition.h"
#include "core/thread_pool.h"

namespace zmt::core {

// Smaller levels are not worth the threads' hand-over.
inline constexpr std::int64_t kParallelSumPoints = std::int64_t{1} << 15;
inline constexpr std::int64_t kSumChunkPoints = 4096;

// f(x) at x = first, first + step, ... (`count` values, each abscissa the
// previous one plus `step`), added in that order to a sum that starts at 0.
// A thread that takes over part of the abscissae starts from the value the
// additions reach there, and the values are added in the same order, so the
// result does not depend on the number of threads of `pool`.
template <class Integrand>
double abscissa_sum(ThreadPool& pool, Integrand& f, double first, double step, std::int64_t count) {
  if (count < kParallelSumPoints || pool.thread_count() < 2) {
    double x = first;
    double sum = 0.0;
    for (std::int64_t k = 0; k < count; ++k) {
      sum += f(x);
      x += step;
    }
    return sum;
  }
  const std::int64_t chunks = (count + kSumChunkPoints - 1) / kSumChunkPoints;
  OrderedSum sum(kSumChunkPoints, static_cast<std::size_t>(std::min<std::int64_t>(chunks, 4 * pool.thread_count())));
  pool.run(static_cast<std::size_t>(chunks), [&](std::size_t chunk) {
    const std::int64_t begin = static_cast<std::int64_t>(chunk) * kSumChunkPoints;
    double x = repeated_addition(first, step, begin);
    sum.add_chunk(chunk, static_cast<std::size_t>(std::min(kSumChunkPoints, count - begin)), [&] {
      const double value = f(x);
      x += step;
      return value;
    });
  });
  return sum.total();
}

}  // namespace zmt::core
