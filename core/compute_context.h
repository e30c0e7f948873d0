#pragma once
// What the integrals of a fit run on, handed to them by their caller: the
// threads they may share out their work to and the count their evaluations
// go into. Two fits with contexts of their own share nothing.

#include "core/evaluation_count.h"
#include "core/thread_pool.h"

namespace zmt::core {

struct ComputeContext {
  ThreadPool& pool;
  EvaluationCount& evaluations;
};

}  // namespace zmt::core
