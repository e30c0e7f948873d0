#pragma once
// The run context of a fitting program, built from its process: the current
// folder, the standard streams, a pool of as many threads as the environment
// asks for (process_thread_count), an evaluation count and the progress
// channel the environment names. A write that meets a broken pipe or the
// file-size limit fails as any other; a termination signal removes the
// temporary files before it ends the process.

#include "core/compute_context.h"
#include "driver/console.h"
#include "driver/progress_channel.h"
#include "driver/run_context.h"

namespace zmt::driver {

class ProcessRun {
 public:
  ProcessRun();
  ProcessRun(const ProcessRun&) = delete;
  ProcessRun& operator=(const ProcessRun&) = delete;

  const RunContext& context() const { return context_; }

 private:
  Console console_;
  core::ThreadPool pool_;
  core::EvaluationCount evaluations_;
  ProgressChannel progress_;
  RunContext context_;
};

}  // namespace zmt::driver
