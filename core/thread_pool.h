#pragma once
// A small pool of worker threads, made by a program's entry and handed to
// the fit that uses it.
//
// run() hands out the items of one job to the idle workers and to the
// calling thread, and returns when every item is done. An item may itself
// call run(): the new job goes to whichever workers are idle, and its caller
// works on it too, so nested jobs never start more threads than the pool has.
//
// The workers block SIGTERM, SIGINT and SIGHUP, from their first instruction
// on: the signals that end a program go to the thread that made the pool,
// so that a program's handler for them runs on that one thread, never on
// two at once. One sent to a worker alone, by its thread id, waits there.

#include <condition_variable>
#include <cstddef>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace zmt::core {

// The threads of a program's pool: the count that `setting` (the text of
// OMP_NUM_THREADS, null when it is not set) names when that is positive,
// otherwise every core. The process's entry reads the variable and hands its
// text here, so that the core never looks at the environment.
int default_thread_count(const char* setting);

class ThreadPool {
 public:
  // Starts one worker running `work`; throws std::system_error when the
  // system cannot (a process or address-space limit).
  using ThreadStarter = std::function<std::thread(std::function<void()> work)>;
  static std::thread start_thread(std::function<void()> work);

  // Starts as many of the thread_count - 1 workers as the system allows:
  // with none, the calling thread does all the work. The results do not
  // depend on the number of threads.
  explicit ThreadPool(int thread_count, ThreadStarter starter = start_thread);
  ~ThreadPool();
  ThreadPool(const ThreadPool&) = delete;
  ThreadPool& operator=(const ThreadPool&) = delete;

  // Threads that work on a job: the workers and the calling thread.
  int thread_count() const { return static_cast<int>(workers_.size()) + 1; }

  // Calls item(i) for i = 0 .. count - 1 in any order and on any of the
  // pool's threads, each under the caller's floating-point control word
  // (rounding and flush-to-zero), and returns when all calls are done. The
  // first exception of an item is thrown again here.
  void run(std::size_t count, const std::function<void(std::size_t)>& item);

 private:
  struct Job {
    const std::function<void(std::size_t)>* item;
    std::size_t count;
    std::size_t next = 0;  // first item nobody has taken
    std::size_t done = 0;
    unsigned control_word;
    std::exception_ptr error;
  };

  void start_workers(int count);
  void stop_workers();
  void work();
  // Takes the job's next item and runs it with the lock released.
  void run_next_item(Job& job, std::unique_lock<std::mutex>& lock, bool set_control_word);

  std::mutex mutex_;
  std::condition_variable work_arrived_;
  std::condition_variable item_done_;
  std::vector<Job*> jobs_;  // jobs with items not yet taken, newest last
  std::vector<std::thread> workers_;
  ThreadStarter starter_;
  bool stopping_ = false;
};

}  // namespace zmt::core
