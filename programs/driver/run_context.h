#pragma once
// What one fitting run is handed instead of taking it from the process: the
// job folder that every file of the run is named in, its console, the
// threads and evaluation count of its integrals and the channel its
// progress goes to. Two runs with contexts of their own share nothing.

#include <filesystem>

#include "core/compute_context.h"
#include "driver/console.h"
#include "driver/progress_channel.h"

namespace zmt::driver {

struct RunContext {
  std::filesystem::path folder;
  Console& console;
  core::ComputeContext compute;
  ProgressChannel& progress;
};

}  // namespace zmt::driver
