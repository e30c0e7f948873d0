#pragma once
// One benchmark run: a job in its own directory with a given number of
// threads, and the comparison of two runs' outputs.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_jobs.h"

namespace zmt::bench {

struct RunResult {
  double seconds = 0.0;
  std::uint64_t evaluations = 0;  // integrand evaluations
  int status = 0;                 // the program's exit status
};

// Runs the job in a fresh directory `dir` as the fitting program would, on
// `threads` threads. The console output goes to "console.txt" there.
RunResult run_job(const BenchJob& job, const std::filesystem::path& dir, int threads);

// Names of the files that differ between two run directories, or that only
// one of them holds; console.txt is compared without its time line.
std::vector<std::string> differing_outputs(const std::filesystem::path& a, const std::filesystem::path& b);

}  // namespace zmt::bench
