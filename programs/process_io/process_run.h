#pragma once
// The pieces of a fitting program's run, built from its process: the current
// folder, the standard streams, a pool of as many threads as the environment
// asks for (process_thread_count), an evaluation count and the progress
// channel the environment names. A write that meets a broken pipe or the
// file-size limit fails as any other; a termination signal removes the
// temporary files before it ends the process.

#include <filesystem>

#include "core/compute_context.h"
#include "process_io/console.h"
#include "process_io/progress_channel.h"

namespace zmt::process_io {

class ProcessRun {
 public:
  ProcessRun();
  ProcessRun(const ProcessRun&) = delete;
  ProcessRun& operator=(const ProcessRun&) = delete;

  // The folder every file of the run is named in: the current one.
  std::filesystem::path folder() const { return "."; }
  Console& console() { return console_; }
  core::ComputeContext compute() { return {pool_, evaluations_}; }
  ProgressChannel& progress() { return progress_; }

 private:
  Console console_;
  core::ThreadPool pool_;
  core::EvaluationCount evaluations_;
  ProgressChannel progress_;
};

}  // namespace zmt::process_io
