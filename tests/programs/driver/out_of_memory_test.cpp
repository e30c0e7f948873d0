// An allocation that fails anywhere in a run ends it at the program's entry
// with a console message and a failure status, never an abort.

#include <gtest/gtest.h>

#include <cstddef>
#include <string>

#include "exponential_model.h"
#include "fit_driver.h"
#include "program_test_support.h"

// Under AddressSanitizer a request beyond its limit must throw std::bad_alloc
// as the ordinary allocator does, not stop the test.
extern "C" const char* __asan_default_options() { return "allocator_may_return_null=1"; }

namespace zmt {
namespace {

// The exponential job, tabulated on a grid far beyond any memory.
class HugeGridModel : public ExponentialModel {
 public:
  ModelGrid tabulate_model() override { return ModelGrid(std::size_t{1} << 57); }
};

TEST(OutOfMemory, EndsTheRunWithItsMessage) {
  testing::CurrentTempDir dir;
  testing::write_file("Function.dat", testing::read_file(std::string(ZMT_EXAMPLES_DIR) + "/exponential/Function.dat"));
  dir.write_records("ZMT.dat", testing::short_search_parameters());
  HugeGridModel model;
  ::testing::internal::CaptureStdout();
  const int status = run_fitting_program(model);
  const std::string console = ::testing::internal::GetCapturedStdout();
  EXPECT_EQ(status, 1);
  EXPECT_EQ(console, " Run-time error: out of memory\n");
  EXPECT_TRUE(testing::is_provisional_report(testing::read_file("RESULTS")));
}

}  // namespace
}  // namespace zmt
