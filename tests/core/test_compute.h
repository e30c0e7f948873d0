#pragma once
// The threads and the evaluation count that the core tests hand their
// integrals: a pool of default_thread_count() threads, as a program has.

#include "core/compute_context.h"

namespace zmt::testing {

inline const core::ComputeContext& test_compute() {
  static core::ThreadPool pool(core::default_thread_count());
  static core::EvaluationCount evaluations;
  static const core::ComputeContext context{pool, evaluations};
  return context;
}

}  // namespace zmt::testing
