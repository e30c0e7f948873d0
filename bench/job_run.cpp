#include "bench/job_run.h"

#include <chrono>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>

#include "core/evaluation_count.h"
#include "driver/fit_driver.h"
#include "core/thread_pool.h"

namespace zmt::bench {
using core::integrand_evaluations;
using core::ThreadPool;
using driver::Model;
using driver::run_fitting_program;

namespace fs = std::filesystem;

namespace {

constexpr const char* kConsoleFile = "console.txt";

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Console output into a file and no input (a pause returns at once) for the
// lifetime of the object; the current directory is the job's.
class JobEnvironment {
 public:
  explicit JobEnvironment(const fs::path& dir)
      : previous_dir_(fs::current_path()),
        console_((dir / kConsoleFile).string(), std::ios::binary),
        out_(std::cout.rdbuf(console_.rdbuf())),
        err_(std::cerr.rdbuf(console_.rdbuf())),
        in_(std::cin.rdbuf(no_input_.rdbuf())) {
    fs::current_path(dir);
  }
  ~JobEnvironment() {
    std::cout.flush();
    std::cout.rdbuf(out_);
    std::cerr.rdbuf(err_);
    std::cin.rdbuf(in_);
    fs::current_path(previous_dir_);
  }

 private:
  fs::path previous_dir_;
  std::ofstream console_;
  std::istringstream no_input_;
  std::streambuf* out_;
  std::streambuf* err_;
  std::streambuf* in_;
};

std::set<std::string> files_under(const fs::path& dir) {
  std::set<std::string> names;
  for (const auto& entry : fs::recursive_directory_iterator(dir))
    if (entry.is_regular_file()) names.insert(fs::relative(entry.path(), dir).generic_string());
  return names;
}

std::string content_of(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  std::string text = content.str();
  if (file.filename() == kConsoleFile) {  // the time line differs from run to run
    const std::size_t time = text.find(" Time = ");
    if (time != std::string::npos) text.erase(time, text.find('\n', time) - time);
  }
  return text;
}

}  // namespace

RunResult run_job(const BenchJob& job, const fs::path& dir, int threads) {
  fs::remove_all(dir);
  fs::create_directories(dir);
  job.write_inputs(dir);
  ThreadPool::shared().resize(threads);
  std::unique_ptr<Model> model = job.make_model();
  RunResult result;
  const std::uint64_t evaluations_before = integrand_evaluations();
  const auto start = std::chrono::steady_clock::now();
  {
    JobEnvironment environment(dir);
    result.status = run_fitting_program(*model);
  }
  result.seconds = seconds_since(start);
  result.evaluations = integrand_evaluations() - evaluations_before;
  return result;
}

std::vector<std::string> differing_outputs(const fs::path& a, const fs::path& b) {
  const std::set<std::string> names_a = files_under(a);
  const std::set<std::string> names_b = files_under(b);
  std::set<std::string> all = names_a;
  all.insert(names_b.begin(), names_b.end());
  std::vector<std::string> differing;
  for (const std::string& name : all)
    if (!names_a.count(name) || !names_b.count(name) || content_of(a / name) != content_of(b / name))
      differing.push_back(name);
  return differing;
}

}  // namespace zmt::bench
