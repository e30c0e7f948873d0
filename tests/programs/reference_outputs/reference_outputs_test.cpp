// Every file a job leaves in its directory, compared byte for byte with the
// files kept from a run of the reviewed code. A change that means to alter
// an output replaces the kept file in the same commit and says why.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include <unistd.h>

#include "bench_jobs.h"
#include "job_run.h"
#include "thread_pool.h"

namespace zmt::bench {
namespace {
namespace fs = std::filesystem;

class ReferenceOutputs : public ::testing::TestWithParam<std::string> {};

const BenchJob& job_named(const std::string& name) {
  static const std::vector<BenchJob> jobs = bench_jobs(ZMT_EXAMPLES_DIR);
  for (const BenchJob& job : jobs)
    if (job.name == name) return job;
  throw std::runtime_error("no job " + name);
}

TEST_P(ReferenceOutputs, EveryFileIsTheKeptOne) {
  const fs::path dir = fs::temp_directory_path() / ("zmt_reference_" + GetParam() + "_" + std::to_string(::getpid()));
  const RunResult run = run_job(job_named(GetParam()), dir, default_thread_count());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(differing_outputs(fs::path(ZMT_REFERENCE_DIR) / GetParam(), dir), std::vector<std::string>{});
  fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Jobs, ReferenceOutputs,
                         ::testing::Values("exponential", "gaussian", "trimmed_exponential", "harmonic", "points",
                                           "gaussian_design_values", "fractional_multiplier",
                                           "fractional_full_search"),
                         [](const auto& case_info) { return case_info.param; });

}  // namespace
}  // namespace zmt::bench
