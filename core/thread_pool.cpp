#include "core/thread_pool.h"

#include <pthread.h>

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <system_error>
#include <utility>

#if defined(__SSE__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace zmt::core {
namespace {

// The SSE control and status register is per thread: a worker must compute
// with the same rounding and flush-to-zero as the thread that gave it work.
#if defined(__SSE__) || defined(_M_X64)
constexpr unsigned kStatusFlags = 0x3Fu;  // sticky exception flags, not settings
unsigned control_word() { return _mm_getcsr() & ~kStatusFlags; }
void set_control_word(unsigned word) { _mm_setcsr(word); }
#else
unsigned control_word() { return 0; }
void set_control_word(unsigned) {}
#endif

// Blocks SIGTERM, SIGINT and SIGHUP on the calling thread while it lives.
class TerminationSignalsBlocked {
 public:
  TerminationSignalsBlocked() {
    sigset_t termination;
    sigemptyset(&termination);
    for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) sigaddset(&termination, signal_number);
    pthread_sigmask(SIG_BLOCK, &termination, &previous_);
  }
  ~TerminationSignalsBlocked() { pthread_sigmask(SIG_SETMASK, &previous_, nullptr); }
  TerminationSignalsBlocked(const TerminationSignalsBlocked&) = delete;
  TerminationSignalsBlocked& operator=(const TerminationSignalsBlocked&) = delete;

 private:
  sigset_t previous_;
};

}  // namespace

int default_thread_count(const char* setting) {
  if (setting != nullptr) {
    // A list such as "8,2" names the outermost level first.
    const long count = std::strtol(setting, nullptr, 10);
    if (count > 0) return static_cast<int>(std::min(count, 1024L));
  }
  const unsigned cores = std::thread::hardware_concurrency();
  return cores > 0 ? static_cast<int>(cores) : 1;
}

std::thread ThreadPool::start_thread(std::function<void()> work) { return std::thread(std::move(work)); }

ThreadPool::ThreadPool(int thread_count, ThreadStarter starter) : starter_(std::move(starter)) {
  start_workers(thread_count - 1);
}

ThreadPool::~ThreadPool() { stop_workers(); }

void ThreadPool::start_workers(int count) {
  workers_.reserve(static_cast<std::size_t>(std::max(count, 0)));  // a started thread is never dropped
  // A new thread takes the mask of the thread that starts it: the workers
  // are born with the termination signals blocked, with no moment open.
  const TerminationSignalsBlocked blocked;
  for (int i = 0; i < count; ++i) {
    try {
      workers_.push_back(starter_([this] { work(); }));
    } catch (const std::system_error&) {
      return;  // the threads started so far and the caller share the work
    }
  }
}

void ThreadPool::stop_workers() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  work_arrived_.notify_all();
  for (std::thread& worker : workers_) worker.join();
  workers_.clear();
  stopping_ = false;
}

void ThreadPool::run(std::size_t count, const std::function<void(std::size_t)>& item) {
  if (workers_.empty() || count <= 1) {
    for (std::size_t i = 0; i < count; ++i) item(i);
    return;
  }
  Job job{&item, count, 0, 0, control_word(), nullptr};
  std::unique_lock lock(mutex_);
  jobs_.push_back(&job);
  work_arrived_.notify_all();
  // The caller takes only items of its own job, so it is back as soon as
  // the last of them is done.
  while (job.next < job.count) run_next_item(job, lock, false);
  item_done_.wait(lock, [&] { return job.done == job.count; });
  if (job.error) std::rethrow_exception(job.error);
}

void ThreadPool::work() {
  std::unique_lock lock(mutex_);
  for (;;) {
    work_arrived_.wait(lock, [this] { return stopping_ || !jobs_.empty(); });
    if (stopping_) return;
    // The newest job first: the parts of a started integral before a new trial.
    run_next_item(*jobs_.back(), lock, true);
  }
}

void ThreadPool::run_next_item(Job& job, std::unique_lock<std::mutex>& lock, bool set_job_control_word) {
  const std::size_t index = job.next++;
  if (job.next == job.count) jobs_.erase(std::find(jobs_.begin(), jobs_.end(), &job));
  lock.unlock();
  if (set_job_control_word) set_control_word(job.control_word);
  std::exception_ptr error;
  try {
    (*job.item)(index);
  } catch (...) {
    error = std::current_exception();
  }
  lock.lock();
  if (error && !job.error) job.error = error;
  if (++job.done == job.count) item_done_.notify_all();
}

}  // namespace zmt::core
