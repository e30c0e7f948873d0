// Every file a job leaves in its directory, compared byte for byte with the
// files kept from a run of the reviewed code. A change that means to alter
// an output replaces the kept file in the same commit and says why.

#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "bench/bench_jobs.h"
#include "bench/job_run.h"
#include "process_io/process_environment.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::bench {
using process_io::process_thread_count;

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
  const testing::TempDir dir;
  const RunResult run = run_job(job_named(GetParam()), dir.path(), process_thread_count());
  EXPECT_EQ(run.status, 0);
  EXPECT_EQ(differing_outputs(fs::path(ZMT_REFERENCE_DIR) / GetParam(), dir.path()), std::vector<std::string>{});
}

INSTANTIATE_TEST_SUITE_P(Jobs, ReferenceOutputs,
                         ::testing::Values("exponential", "gaussian", "trimmed_exponential", "harmonic", "points",
                                           "gaussian_design_values", "fractional_multiplier", "fractional_full_search",
                                           "harmonic_rounding_floor"),
                         [](const auto& case_info) { return case_info.param; });

}  // namespace
}  // namespace zmt::bench
