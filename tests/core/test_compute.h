#pragma once
// The threads and the evaluation count that the core tests hand their
// integrals: a pool of as many threads as OMP_NUM_THREADS asks for, as a
// program has.

#include <cstdlib>

#include "core/compute_context.h"

namespace zmt::testing {

inline const core::ComputeContext& test_compute() {
  static core::ThreadPool pool(core::default_thread_count(std::getenv("OMP_NUM_THREADS")));
  static core::EvaluationCount evaluations;
  static const core::ComputeContext context{pool, evaluations};
  return context;
}

}  // namespace zmt::testing
