// A run computes with flush-to-zero and gives the calling thread's mode back
// when it ends, normally or with a failure: a caller that runs fits in its own
// process (the bench, the tests) keeps computing with its own mode.

#include <gtest/gtest.h>

#include <xmmintrin.h>

#include <ostream>
#include <string>

#include "driver/fit_driver.h"
#include "exchange/job_file.h"
#include "models/exponential_model.h"
#include "tests/programs/support/program_test_support.h"

namespace zmt::driver {
namespace {

// The exponential model, noting the mode its tabulation ran under.
class ModeNotingModel : public models::ExponentialModel {
 public:
  Tabulation tabulate_model() const override {
    mode_in_run = _MM_GET_FLUSH_ZERO_MODE();
    return models::ExponentialModel::tabulate_model();
  }
  mutable unsigned mode_in_run = ~0u;
};

struct ModeCase {
  const char* title;
  unsigned mode_before;
  bool expansion_file;  // without "ZMT.dat" the run fails after the tabulation
};
void PrintTo(const ModeCase& c, std::ostream* out) { *out << c.title; }

class RunFlushToZero : public ::testing::TestWithParam<ModeCase> {
 protected:
  void SetUp() override { saved_csr_ = _mm_getcsr(); }
  void TearDown() override { _mm_setcsr(saved_csr_); }

  testing::TempDir dir_;
  unsigned saved_csr_ = 0;
};

TEST_P(RunFlushToZero, TheCallersModeComesBack) {
  const ModeCase& c = GetParam();
  using exchange::JobField;
  dir_.write("Function.dat", testing::crlf_text(exchange::job_records(
                                 exchange::kExponentialJob, {{JobField::DataNumber, {"301"}},
                                                             {JobField::FunctionCount, {"1"}},
                                                             {JobField::LastR, {"10.0"}},
                                                             {JobField::Powers, {"0"}},
                                                             {JobField::Coefficients, {"1.0"}},
                                                             {JobField::Exponents, {"1.0"}}})));
  if (c.expansion_file) dir_.write_records("ZMT.dat", testing::short_search_parameters());

  testing::TestRun run(dir_.path(), 2);
  ModeNotingModel model;
  _MM_SET_FLUSH_ZERO_MODE(c.mode_before);
  const int status = run_fitting_job(model, run.context());
  const unsigned mode_after = _MM_GET_FLUSH_ZERO_MODE();

  EXPECT_EQ(status == 0, c.expansion_file) << run.console_text();
  EXPECT_EQ(model.mode_in_run, _MM_FLUSH_ZERO_ON);
  EXPECT_EQ(mode_after, c.mode_before);
}

INSTANTIATE_TEST_SUITE_P(Cases, RunFlushToZero,
                         ::testing::Values(ModeCase{"OffAfterANormalEnd", _MM_FLUSH_ZERO_OFF, true},
                                           ModeCase{"OffAfterAFailure", _MM_FLUSH_ZERO_OFF, false},
                                           ModeCase{"OnAfterANormalEnd", _MM_FLUSH_ZERO_ON, true}),
                         [](const auto& case_info) { return std::string(case_info.param.title); });

}  // namespace
}  // namespace zmt::driver
