#pragma once
// Helpers for the fitting-program tests: job texts with CR LF line ends,
// readers over them, temporary directories and whole program runs.

#include <gtest/gtest.h>
#include <sys/types.h>

#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "core/free_form_reader.h"
#include "core/compute_context.h"
#include "process_io/console.h"
#include "driver/model.h"
#include "process_io/process_environment.h"
#include "process_io/progress_channel.h"
#include "driver/run_context.h"

namespace zmt::testing {

// The records joined with CR LF, as the front end writes its files.
std::string crlf_text(const std::vector<std::string>& records);

// One function of a job's value lists, as typed.
struct Term {
  std::string power;
  std::string coef;
  std::string expo;
};

// Appends the three value lists of an analytic job: the powers, then the
// coefficient label and list, then the exponent label and list.
void append_terms(std::vector<std::string>& job, const std::vector<Term>& terms, const std::string& coef_label,
                  const std::string& expo_label);

// Reads the model's job text and checks the reading succeeded.
void read_job(driver::Model& model, const std::vector<std::string>& records);

// The records of "ZMT.dat" for a short search.
std::vector<std::string> short_search_parameters(const std::string& r0_min = "0.5", const std::string& r0_max = "10.0");

// A fresh directory that is removed again with its content.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const std::filesystem::path& path() const { return path_; }
  void write(const std::string& name, const std::string& content) const;
  void write_records(const std::string& name, const std::vector<std::string>& records) const;
  bool exists(const std::string& name) const;
  std::string read(const std::string& name) const;
  // The file's lines without their line ends.
  std::vector<std::string> lines(const std::string& name) const;

 private:
  std::filesystem::path path_;
};

// A run context for a test's run in `folder`: the console's text and its
// error stream kept, `answers` as the input its pauses read, a pool of
// `threads` threads and an evaluation count of its own, and no progress
// channel (unless one is given).
class TestRun {
 public:
  explicit TestRun(const std::filesystem::path& folder, int threads = process_io::process_thread_count(),
                   const std::string& answers = "");
  TestRun(const std::filesystem::path& folder, process_io::ProgressChannel& progress,
          int threads = process_io::process_thread_count());
  TestRun(const TestRun&) = delete;
  TestRun& operator=(const TestRun&) = delete;

  const driver::RunContext& context() const { return context_; }
  process_io::Console& console() { return console_; }
  std::string console_text() const { return out_.str(); }
  std::string error_text() const { return errors_.str(); }
  // What the pauses have not read of the answers.
  std::string unread_answers();
  std::uint64_t evaluations() const { return evaluations_.total(); }

 private:
  std::ostringstream out_;
  std::istringstream answers_;
  std::ostringstream errors_;
  process_io::Console console_;
  core::ThreadPool pool_;
  core::EvaluationCount evaluations_;
  process_io::ProgressChannel no_progress_;
  driver::RunContext context_;
};

std::string read_file(const std::filesystem::path& path);
void write_file(const std::filesystem::path& path, const std::string& content);

// The pairs of a scan file ("DATA_RES n"), as its text gives them.
struct ScanPoint {
  double r0 = 0.0;
  double error = 0.0;
};
std::vector<ScanPoint> scanned_points(const std::filesystem::path& file);

struct ProgramRun {
  int status;
  std::string console;      // standard output, long messages joined again
  std::string errors;       // standard error
  std::string raw_console;  // standard output as written
};

// The console text with every long message joined again: a record that
// ends with a blank after a word, or that is full (a word too long for a
// record cut), goes on in the next one after its leading blank. Compare
// messages with this, never with the records as written.
std::string unwrapped(const std::string& console);

// Whether every console record holds at most 80 bytes and no long message
// is broken inside a word, but for a word longer than a record.
::testing::AssertionResult messages_broken_after_blanks(const std::string& raw_console);

// The console text without its time line, which differs from run to run.
std::string without_time_line(std::string console);

// The path of a fitting program in the build's program directory.
std::string program_path(const std::string& program);

// Runs a fitting program of the build's program directory in `dir`, with no
// input; `threads` > 0 sets its number of threads (OMP_NUM_THREADS).
ProgramRun run_program(const std::string& program, const std::filesystem::path& dir, int threads = 0);
inline ProgramRun run_program(const std::string& program, const TempDir& dir) {
  return run_program(program, dir.path());
}

// The five records of the provisional report.
bool is_provisional_report(const std::string& results);

// The names in `dir` that mark a file written but never put in place
// (process_io::kUnfinishedMark), sorted.
std::vector<std::string> unfinished_files(const std::filesystem::path& dir);

// The user and group id ("nobody") that a test running as root takes to be
// stopped by permissions, which do not stop root.
inline constexpr uid_t kUnprivilegedUser = 65534;

}  // namespace zmt::testing
