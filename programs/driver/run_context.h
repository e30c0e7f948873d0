#pragma once
// What one fitting run is handed instead of taking it from the process: the
// job folder that every file of the run is named in, its console, the
// threads and evaluation count of its integrals and the channel its
// progress goes to. Two runs with contexts of their own share nothing.

#include <filesystem>

#include "core/compute_context.h"
#include "process_io/console.h"
#include "process_io/process_run.h"
#include "process_io/progress_channel.h"

namespace zmt::driver {

struct RunContext {
  std::filesystem::path folder;
  process_io::Console& console;
  core::ComputeContext compute;
  process_io::ProgressChannel& progress;
};

// The context of a program's own run, taken from its process.
inline RunContext process_context(process_io::ProcessRun& process) {
  return {process.folder(), process.console(), process.compute(), process.progress()};
}

}  // namespace zmt::driver
