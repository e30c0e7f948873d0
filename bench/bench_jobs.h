#pragma once
// The jobs of the benchmark: the example directories, the desktop program's
// default Gaussian fit, two fits with a fractional multiplier and a
// harmonic-oscillator fit with an integral past its rounding floor.

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/model.h"
#include "driver/run_context.h"

namespace zmt::bench {

struct BenchJob {
  std::string name;
  // The job's model for a run in the given context.
  std::function<std::unique_ptr<driver::Model>(const driver::RunContext&)> make_model;
  // Fills an empty job directory with the job's input files.
  std::function<void(const std::filesystem::path&)> write_inputs;
};

std::vector<BenchJob> bench_jobs(const std::filesystem::path& examples_dir);

}  // namespace zmt::bench
