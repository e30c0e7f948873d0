// An allocation that fails anywhere in a run ends it at the program's entry
// with a console message and a failure status, never an abort.

#include <gtest/gtest.h>

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <new>
#include <string>

#include "models/exponential_model.h"
#include "driver/fit_driver.h"
#include "tests/programs/support/program_test_support.h"

// This program's own allocation functions refuse any single request above a
// limit the test sets. The sanitizer's allocator cannot be made to throw
// std::bad_alloc; these throw as the ordinary allocator does when memory is
// short, and still go through malloc, which the sanitizer watches.
namespace {

std::atomic<std::size_t> allocation_limit{SIZE_MAX};

void* allocate(std::size_t size) {
  if (size > allocation_limit.load()) throw std::bad_alloc();
  if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
  throw std::bad_alloc();
}

void* allocate_or_null(std::size_t size) noexcept {
  try {
    return allocate(size);
  } catch (const std::bad_alloc&) {
    return nullptr;
  }
}

}  // namespace

void* operator new(std::size_t size) { return allocate(size); }
void* operator new[](std::size_t size) { return allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return allocate_or_null(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return allocate_or_null(size); }
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete[](void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete[](void* memory, std::size_t) noexcept { std::free(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { std::free(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { std::free(memory); }

namespace zmt::driver {
using models::ExponentialModel;

namespace {

// The limit holds while the object lives.
class AllocationLimit {
 public:
  explicit AllocationLimit(std::size_t bytes) { allocation_limit = bytes; }
  ~AllocationLimit() { allocation_limit = SIZE_MAX; }
};

// The job's files are read in small pieces; its model grid of 15000 points
// (120000 bytes a column) is the first request above 100000 bytes.
void write_job(const testing::TempDir& dir) {
  dir.write_records("Function.dat", {"DATA NUMBER:", "15000", "EXPONENTIAL FUNCTIONS NUMBER:", "1", "LAST VALUE OF R:",
                                     "20.0", "R POWER:", "0", "COEFFICIENTS:", "1", "EXPONENTS:", "1"});
  dir.write_records("ZMT.dat", testing::short_search_parameters());
}

TEST(OutOfMemory, EndsTheRunWithItsMessage) {
  const testing::TempDir dir;
  write_job(dir);
  ExponentialModel model;
  testing::TestRun run(dir.path());
  int status = 0;
  {
    const AllocationLimit limit(100000);
    status = run_fitting_program(model, run.context());
  }
  EXPECT_EQ(status, 1);
  EXPECT_EQ(run.console_text(), " Run-time error: out of memory\n");
  EXPECT_TRUE(testing::is_provisional_report(dir.read("RESULTS")));
}

// Without the limit the same job ends normally: the limit is what failed.
TEST(OutOfMemory, SameJobEndsWithoutTheLimit) {
  const testing::TempDir dir;
  write_job(dir);
  ExponentialModel model;
  testing::TestRun run(dir.path());
  const int status = run_fitting_program(model, run.context());
  const std::string console = run.console_text();
  EXPECT_EQ(status, 0) << console;
  EXPECT_NE(console.find("NORMAL TERMINATION"), std::string::npos) << console;
}

}  // namespace
}  // namespace zmt::driver
