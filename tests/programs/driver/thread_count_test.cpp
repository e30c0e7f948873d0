// The fit gives the same bits on any number of threads: whole runs, the
// parallel sum of a refinement level, and the pieces it rests on.

#include <gtest/gtest.h>
#include <pthread.h>
#include <sys/wait.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <ostream>
#include <filesystem>
#include <functional>
#include <latch>
#include <optional>
#include <stdexcept>
#include <string>
#include <system_error>
#include <thread>
#include <utility>
#include <vector>

#if defined(__SSE__)
#include <xmmintrin.h>
#endif

#include "core/abscissa_sum.h"
#include "exchange/expansion_file.h"
#include "exchange/job_file.h"
#include "driver/graph_file.h"
#include "core/repeated_addition.h"
#include "tests/programs/support/program_test_support.h"
#include "core/thread_pool.h"
#include "process_io/process_environment.h"
#include "process_io/process_run.h"

namespace zmt::driver {
using core::abscissa_sum;
using core::default_thread_count;
using core::kParallelSumPoints;
using core::kSumChunkPoints;
using core::repeated_addition;
using core::ThreadPool;
using process_io::kThreadCountVariable;
using process_io::process_thread_count;
using process_io::ProcessRun;

namespace {

namespace fs = std::filesystem;

bool same_bits(double a, double b) { return std::memcmp(&a, &b, sizeof a) == 0; }

// --- whole runs ---------------------------------------------------------

struct RunCase {
  const char* title;
  std::string multiplier, nterms, r0_min, r0_max, nsearch, niter;
};
void PrintTo(const RunCase& c, std::ostream* out) { *out << c.title; }

// Three exponentials (the fractional-multiplier kind of job), small enough
// for a test run.
std::string exponential_job() {
  using exchange::JobField;
  return testing::crlf_text(
      exchange::job_records(exchange::kExponentialJob, {{JobField::DataNumber, {"1001"}},
                                                        {JobField::FunctionCount, {"3"}},
                                                        {JobField::LastR, {"20.0"}},
                                                        {JobField::Powers, {"0", "1", "2"}},
                                                        {JobField::Coefficients, {"1.0", "-0.3", "0.05"}},
                                                        {JobField::Exponents, {"1.2", "0.7", "0.5"}}}));
}

std::string expansion_file(const RunCase& c, const std::string& npower = "2") {
  return testing::crlf_text(
      exchange::expansion_records({c.r0_min, c.r0_max, npower, c.multiplier, c.nterms, c.nsearch, c.niter}));
}

using testing::without_time_line;

// Runs the job in the subdirectories "1" and `many` of `dir`, on one and on
// `many` threads, expects both to exit with `exit_status`, and compares the
// consoles and every file the runs leave. Returns the console of the run on
// one thread.
std::string expect_same_runs(const fs::path& dir, const std::string& expansion, int many, int exit_status = 0) {
  const std::string other = std::to_string(many);
  for (const std::string& name : {std::string("1"), other}) {
    fs::create_directory(dir / name);
    testing::write_file(dir / name / "Function.dat", exponential_job());
    testing::write_file(dir / name / "ZMT.dat", expansion);
  }
  const testing::ProgramRun one = testing::run_program("ZMT_EXP", dir / "1", 1);
  const testing::ProgramRun others = testing::run_program("ZMT_EXP", dir / other, many);
  for (const testing::ProgramRun* run : {&one, &others}) {
    EXPECT_TRUE(WIFEXITED(run->status)) << run->console << run->errors;
    EXPECT_EQ(WEXITSTATUS(run->status), exit_status) << run->console << run->errors;
  }
  EXPECT_EQ(without_time_line(one.console), without_time_line(others.console));
  EXPECT_EQ(one.errors, others.errors);

  std::vector<std::string> names;
  for (const auto& entry : fs::directory_iterator(dir / "1")) names.push_back(entry.path().filename().string());
  EXPECT_EQ(names.size(), static_cast<std::size_t>(std::distance(fs::directory_iterator(dir / other), {})));
  for (const std::string& name : names)
    EXPECT_EQ(testing::read_file(dir / "1" / name), testing::read_file(dir / other / name)) << name;
  return one.console;
}

class ThreadCountRun : public ::testing::TestWithParam<RunCase> {
 protected:
  testing::TempDir dir_;
};

TEST_P(ThreadCountRun, OutputsAreIdenticalForOneAndFourThreads) {
  const RunCase& c = GetParam();
  expect_same_runs(dir_.path(), expansion_file(c), 4);
  EXPECT_TRUE(fs::exists(dir_.path() / "1" / scan_file_name(std::stoi(c.niter)))) << "last scan file";
}

INSTANTIATE_TEST_SUITE_P(Jobs, ThreadCountRun,
                         ::testing::Values(
                             // m = 0.75: closed-form overlaps, substituted projections and fit
                             // errors.
                             RunCase{"FractionalMultiplier", "0.75", "2", "2.0", "4.0", "5", "1"},
                             // m = 1: the fit error's integrand has a kink at r0, and its
                             // refinement reaches 2^16 points, summed on several threads.
                             RunCase{"KinkAtTheCentre", "1.0", "3", "2.0", "10.0", "5", "1"},
                             // m = 3: many small trials evaluated side by side, every tie taken in
                             // trial order.
                             RunCase{"ManyTrials", "3.0", "3", "0.5", "10.0", "40", "3"}),
                         [](const auto& case_info) { return std::string(case_info.param.title); });

// Trials that pause, side by side. With m = 0.75 a centre r0 < 0 is raised
// to powers (k + l)*m + 2n + 3 that are not whole for odd k + l: the matrix
// holds NaN there and the elimination pauses three times. The centre r0 = 0
// gives an all-zero matrix of three terms: 1 + 3 + 1 singular-matrix pauses,
// then its fit error, which is not a number, pauses once. Centres above 0 fit
// without trouble. The pauses come in trial order, whichever thread ran which
// trial, each as its message and a line end.
TEST(PausingRun, ConsoleIsTheSameOnOneAndEightThreads) {
  testing::TempDir dir;
  const RunCase c{"Pauses", "0.75", "3", "-2.0", "2.0", "5", "2"};
  const std::string console = expect_same_runs(dir.path(), expansion_file(c), 8);
  const auto singular = [](int times) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += "singular matrix in gaussj\n";
    return lines;
  };
  const std::string iteration_1 = singular(3) +  // the initial fit at r0 = -2
                                  " *****  ITERATION:            1   *****\n  \n" + singular(3) +  // r0 = -1
                                  singular(5) + "Too many steps in qromb\n" +                      // r0 = 0
                                  " ERROR IN Ropt:    1.00000000000000     \n";
  EXPECT_EQ(console.rfind(iteration_1, 0), 0u) << console;
}

// --- the parallel sum of a refinement level ------------------------------

// abscissa_sum on a pool of `threads` threads.
template <class F>
double sum_on(int threads, F f, double first, double step, std::int64_t count) {
  ThreadPool pool(threads);
  return abscissa_sum(pool, f, first, step, count);
}

TEST(PoolSize, LevelSumHasTheBitsOfOneLoop) {
  // Values of mixed sign and size, so that any other order of the additions
  // or any other abscissa shows in the last bits; a count that leaves a
  // short last chunk.
  auto f = [](double x) { return std::sin(1.0e3 * x) * std::exp(3.0 * x); };
  const std::int64_t count = 4 * kParallelSumPoints + 123;
  const double step = 10.0 / static_cast<double>(count);
  const double first = 0.5 * step;
  const double one = sum_on(1, f, first, step, count);
  for (int threads : {2, 4, 7}) EXPECT_TRUE(same_bits(sum_on(threads, f, first, step, count), one)) << threads;

  // The check has teeth: summing the chunks apart and then adding them up
  // already changes the result.
  double x = first;
  double chunked = 0.0;
  for (std::int64_t begin = 0; begin < count; begin += kSumChunkPoints) {
    double part = 0.0;
    for (std::int64_t k = begin; k < std::min(count, begin + kSumChunkPoints); ++k, x += step) part += f(x);
    chunked += part;
  }
  EXPECT_FALSE(same_bits(chunked, one));
}

#if defined(__SSE__)
TEST(PoolSize, WorkersFlushDenormalsLikeTheCaller) {
  ThreadPool pool(4);  // workers started before the switch
  const unsigned saved = _mm_getcsr();
  _MM_SET_FLUSH_ZERO_MODE(_MM_FLUSH_ZERO_ON);
  // Every value is a denormal product, flushed to zero by the caller's mode.
  auto f = [](double x) { return x * 1e-310; };
  const double parallel = abscissa_sum(pool, f, 0.5, 1e-6, 4 * kParallelSumPoints);
  _mm_setcsr(saved);
  EXPECT_EQ(parallel, 0.0);
}
#endif

// --- the abscissa of a chunk's first point -------------------------------

struct AdditionCase {
  const char* title;
  double x;
  double step;
  std::int64_t count;
};
void PrintTo(const AdditionCase& c, std::ostream* out) { *out << c.title; }

class RepeatedAdditionTest : public ::testing::TestWithParam<AdditionCase> {};

TEST_P(RepeatedAdditionTest, MatchesTheLoopAtEveryCount) {
  const AdditionCase& c = GetParam();
  double x = c.x;
  for (std::int64_t k = 0; k <= c.count; ++k, x += c.step) {
    // Every count up to 300, then a sparse but irregular sample.
    if (k > 300 && k % 997 != 0 && k != c.count) continue;
    ASSERT_TRUE(same_bits(repeated_addition(c.x, c.step, k), x)) << "count " << k;
  }
}

constexpr double kUlpOfOne = 0x1p-52;

INSTANTIATE_TEST_SUITE_P(Cases, RepeatedAdditionTest,
                         ::testing::Values(
                             // The midpoints of a level over [0, r0], through many binades.
                             AdditionCase{"FromZeroToAThird", 0.5 * (19.0 / 3.0) / 0x1p20, (19.0 / 3.0) / 0x1p20,
                                          1 << 20},
                             AdditionCase{"FromZeroToTen", 0.5 * 10.0 / 0x1p22, 10.0 / 0x1p22, 1 << 22},
                             AdditionCase{"NegativeStart", -3.7 + 0.5 * 8.1 / 0x1p18, 8.1 / 0x1p18, 1 << 18},
                             AdditionCase{"NegativeStep", 5.0, -0.3 / 0x1p10, 1 << 16},
                             // Steps of an odd number of half spacings: every addition is a tie,
                             // and the first one inside a binade may round the other way.
                             AdditionCase{"TieFromEven", 1.0, 1.5 * kUlpOfOne, 100000},
                             AdditionCase{"TieFromOdd", 1.0 + kUlpOfOne, 2.5 * kUlpOfOne, 100000},
                             AdditionCase{"HalfSpacingNeverMoves", 1.0, 0.5 * kUlpOfOne, 1000},
                             AdditionCase{"AcrossABinadeEdge", 2.0 - 1000 * kUlpOfOne, 3.5 * kUlpOfOne, 100000},
                             AdditionCase{"Subnormal", 1e-310, 3e-312, 10000}, AdditionCase{"ZeroStep", -0.0, 0.0, 10},
                             AdditionCase{"Overflow", 1e308, 1e307, 100}),
                         [](const auto& case_info) { return std::string(case_info.param.title); });

// --- the pool ------------------------------------------------------------

TEST(ThreadPool, NestedJobsRunEveryItemOnce) {
  ThreadPool pool(4);
  std::vector<std::atomic<int>> calls(20 * 50);
  pool.run(20, [&](std::size_t outer) { pool.run(50, [&](std::size_t inner) { ++calls[outer * 50 + inner]; }); });
  for (const auto& c : calls) EXPECT_EQ(c.load(), 1);
}

TEST(ThreadPool, AnItemsExceptionReachesTheCaller) {
  ThreadPool pool(3);
  EXPECT_THROW(pool.run(10,
                        [](std::size_t i) {
                          if (i == 7) throw std::runtime_error("item 7");
                        }),
               std::runtime_error);
  int after = 0;
  pool.run(1, [&](std::size_t) { ++after; });  // still usable
  EXPECT_EQ(after, 1);
}

// The workers block the signals that end a program from their start, so that
// its handler for them runs on the thread that made the pool, whose own mask
// is left as it was.
TEST(ThreadPool, WorkersBlockTheTerminationSignals) {
  sigset_t before;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &before), 0);
  ThreadPool pool(4);
  sigset_t after;
  ASSERT_EQ(pthread_sigmask(SIG_BLOCK, nullptr, &after), 0);
  struct Seen {
    std::thread::id thread;
    sigset_t mask;
  };
  std::vector<Seen> seen(4);
  std::latch all_started(4);  // one item on each of the four threads
  pool.run(4, [&](std::size_t i) {
    all_started.arrive_and_wait();
    seen[i].thread = std::this_thread::get_id();
    pthread_sigmask(SIG_BLOCK, nullptr, &seen[i].mask);
  });
  int workers = 0;
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    EXPECT_EQ(sigismember(&after, signal_number), sigismember(&before, signal_number)) << signal_number;
    for (const Seen& item : seen) {
      const bool caller = item.thread == std::this_thread::get_id();
      workers += caller ? 0 : 1;
      EXPECT_EQ(sigismember(&item.mask, signal_number), caller ? sigismember(&before, signal_number) : 1)
          << signal_number;
    }
  }
  EXPECT_EQ(workers, 3 * 3);
}

// A system that refuses new threads after `allowed` of them, as a process or
// address-space limit does.
ThreadPool::ThreadStarter starter_allowing(int allowed) {
  return [allowed, started = 0](std::function<void()> work) mutable {
    if (started == allowed) throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again));
    ++started;
    return ThreadPool::start_thread(std::move(work));
  };
}

// Threads that cannot be started leave the work to those that could, the
// calling thread at the least, and every item is still done once.
TEST(ThreadPool, WorksOnTheThreadsThatCouldBeStarted) {
  for (int allowed : {0, 1, 2}) {
    ThreadPool pool(5, starter_allowing(allowed));
    EXPECT_EQ(pool.thread_count(), allowed + 1);
    std::vector<std::atomic<int>> calls(20 * 50);
    pool.run(20, [&](std::size_t outer) { pool.run(50, [&](std::size_t inner) { ++calls[outer * 50 + inner]; }); });
    for (const auto& c : calls) EXPECT_EQ(c.load(), 1) << allowed;
  }
}

// --- the number of threads --------------------------------------------

int every_core() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

// OMP_NUM_THREADS set to `value` (unset for null) while it lives.
class ScopedThreadSetting {
 public:
  explicit ScopedThreadSetting(const char* value) {
    if (const char* saved = std::getenv(kThreadCountVariable)) saved_ = saved;
    set(value);
  }
  ~ScopedThreadSetting() { set(saved_ ? saved_->c_str() : nullptr); }
  ScopedThreadSetting(const ScopedThreadSetting&) = delete;
  ScopedThreadSetting& operator=(const ScopedThreadSetting&) = delete;

 private:
  static void set(const char* value) {
    if (value)
      setenv(kThreadCountVariable, value, 1);
    else
      unsetenv(kThreadCountVariable);
  }
  std::optional<std::string> saved_;
};

TEST(ThreadCount, FollowsTheSettingsText) {
  struct Case {
    const char* setting;  // null: not set
    int threads;          // 0: every core
  };
  for (const Case& c : {Case{"3", 3}, Case{"6,2", 6}, Case{"none", 0}, Case{nullptr, 0}, Case{"0", 0},
                        Case{"-4", 0}, Case{"5000", 1024}}) {
    const int expected = c.threads > 0 ? c.threads : every_core();
    EXPECT_EQ(default_thread_count(c.setting), expected) << (c.setting ? c.setting : "not set");
  }
}

// The program's entry reads OMP_NUM_THREADS and sizes the run's pool by it;
// the core takes only the text it is handed.
TEST(ThreadCount, TheProcessEntryReadsOmpNumThreads) {
  {
    const ScopedThreadSetting setting("3");
    EXPECT_EQ(process_thread_count(), 3);
    ProcessRun process;
    EXPECT_EQ(process.compute().pool.thread_count(), 3);
  }
  {
    const ScopedThreadSetting setting(nullptr);
    EXPECT_EQ(process_thread_count(), every_core());
  }
  const std::string other = std::to_string(every_core() + 2);
  const ScopedThreadSetting setting(other.c_str());
  EXPECT_EQ(default_thread_count(nullptr), every_core());
}

}  // namespace
}  // namespace zmt::driver
