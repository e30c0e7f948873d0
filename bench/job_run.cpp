/*
 * Runs one benchmark job in a directory that it first empties, with the console going to a file
 * there and no input. It times the fit and reads the evaluation count that the run gathered.
 * differing_outputs then compares two such directories file by file, so that a one-thread run and
 * a many-thread run can be checked byte for byte, apart from the console's time line.
 */
#include "bench/job_run.h"

#include <chrono>
#include <fstream>
#include <set>
#include <sstream>

#include "core/compute_context.h"
#include "process_io/console.h"
#include "driver/fit_driver.h"
#include "process_io/progress_channel.h"
#include "driver/run_context.h"

namespace zmt::bench {
using core::EvaluationCount;
using core::ThreadPool;
using driver::Model;
using driver::RunContext;
using process_io::Console;
using process_io::ProgressChannel;

namespace fs = std::filesystem;

namespace {

constexpr const char* kConsoleFile = "console.txt";

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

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
    // Only the first time line is cut, up to but not including its line feed. When no line feed
    // follows, the count npos - time runs past the end, and erase stops at the end of the text.
    if (time != std::string::npos) text.erase(time, text.find('\n', time) - time);
  }
  return text;
}

}  // namespace

RunResult run_job(const BenchJob& job, const fs::path& dir, int threads) {
  // Emptying the directory first keeps files from an earlier run out of the comparison in
  // differing_outputs.
  fs::remove_all(dir);
  fs::create_directories(dir);
  job.write_inputs(dir);
  // The console, its error stream too, into a file of the job's folder, and
  // no input: a pause returns at once.
  std::ofstream console_file(dir / kConsoleFile, std::ios::binary);
  std::istringstream no_input;
  Console console(console_file, no_input, console_file);
  ThreadPool pool(threads);
  EvaluationCount evaluations;
  ProgressChannel no_progress(-1);
  // The context refers to these locals, so the model and the fit must be done before run_job
  // returns.
  const RunContext run{dir, console, {pool, evaluations}, no_progress};
  std::unique_ptr<Model> model = job.make_model(run);
  RunResult result;
  // The clock starts after the inputs are written and the model is made, so only the fit itself is
  // timed.
  const auto start = std::chrono::steady_clock::now();
  result.status = driver::run_fitting_job(*model, run);
  result.seconds = seconds_since(start);
  // Each run has a fresh counter, so the total holds only this job's evaluations.
  result.evaluations = evaluations.total();
  return result;
}

std::vector<std::string> differing_outputs(const fs::path& a, const fs::path& b) {
  const std::set<std::string> names_a = files_under(a);
  const std::set<std::string> names_b = files_under(b);
  std::set<std::string> all = names_a;
  all.insert(names_b.begin(), names_b.end());
  std::vector<std::string> differing;
  // A name missing from either side counts as differing without reading any content; only names
  // that both sides hold are compared by content.
  for (const std::string& name : all)
    if (!names_a.count(name) || !names_b.count(name) || content_of(a / name) != content_of(b / name))
      differing.push_back(name);
  return differing;
}

}  // namespace zmt::bench
