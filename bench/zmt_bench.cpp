// zmt_bench [--threads N] [--dir DIR] [JOB ...]
//
// Runs each job (all of them when none is named) with one thread and with N
// threads (OMP_NUM_THREADS when set, otherwise every core), checks that every
// output file is the same byte for byte, and prints the wall times, their
// ratio, the integrand evaluations and the evaluations per second per thread.
// The run directories stay under DIR (default: a folder in the temporary
// directory). The exit status is 1 when any output differs or a run fails.

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "bench/bench_jobs.h"
#include "bench/job_run.h"
#include "process_io/process_environment.h"

namespace fs = std::filesystem;
using namespace zmt::bench;

namespace {

struct Options {
  int threads = zmt::process_io::process_thread_count();
  fs::path dir = fs::temp_directory_path() / "zmt_bench";
  std::vector<std::string> jobs;
};

bool parse(int argc, char** argv, Options& options) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--threads" && i + 1 < argc) {
      options.threads = std::atoi(argv[++i]);
      if (options.threads < 1) return false;
    } else if (arg == "--dir" && i + 1 < argc) {
      options.dir = argv[++i];
    } else if (!arg.empty() && arg[0] == '-') {
      return false;
    } else {
      options.jobs.push_back(arg);
    }
  }
  return true;
}

bool selected(const Options& options, const std::string& name) {
  if (options.jobs.empty()) return true;
  for (const std::string& job : options.jobs)
    if (job == name) return true;
  return false;
}

double per_second_per_thread(std::uint64_t evaluations, double seconds, int threads) {
  return static_cast<double>(evaluations) / (seconds * threads);
}

}  // namespace

int main(int argc, char** argv) {
  Options options;
  if (!parse(argc, argv, options)) {
    std::fprintf(stderr, "usage: zmt_bench [--threads N] [--dir DIR] [JOB ...]\n");
    return 2;
  }
  const int n = options.threads;
  bool all_agree = true;
  std::printf("Outputs under %s\n", options.dir.string().c_str());
  std::printf("%-24s %9s %9s %7s %14s %17s %17s  %s\n", "job", "1 thread", (std::to_string(n) + " thr").c_str(),
              "ratio", "evaluations", "eval/s/core 1 thr", ("eval/s/core " + std::to_string(n) + " thr").c_str(),
              "outputs");
  for (const BenchJob& job : bench_jobs(ZMT_EXAMPLES_DIR)) {
    if (!selected(options, job.name)) continue;
    const fs::path one_dir = options.dir / job.name / "1";
    const fs::path many_dir = options.dir / job.name / std::to_string(n);
    const RunResult one = run_job(job, one_dir, 1);
    const RunResult many = run_job(job, many_dir, n);
    const std::vector<std::string> differing = differing_outputs(one_dir, many_dir);
    std::string verdict = "identical";
    if (one.status != 0 || many.status != 0) verdict = "RUN FAILED (see console.txt)";
    if (one.evaluations != many.evaluations) verdict = "EVALUATION COUNTS DIFFER";
    if (!differing.empty()) {
      verdict = "DIFFER:";
      for (const std::string& name : differing) verdict += " \"" + name + "\"";
    }
    if (verdict != "identical") all_agree = false;
    std::printf("%-24s %8.2fs %8.2fs %6.2fx %14llu %17.3g %17.3g  %s\n", job.name.c_str(), one.seconds, many.seconds,
                one.seconds / many.seconds, static_cast<unsigned long long>(one.evaluations),
                per_second_per_thread(one.evaluations, one.seconds, 1),
                per_second_per_thread(many.evaluations, many.seconds, n), verdict.c_str());
    std::fflush(stdout);
  }
  return all_agree ? 0 : 1;
}
