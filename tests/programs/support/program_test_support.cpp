/*
 * Builds the fixtures the fitting-program tests share: CR LF job texts, readers over them, a
 * temporary directory that deletes itself, an in-process run context and whole program runs
 * through the shell. A program run changes into the directory, sends standard output and error to
 * dot files there, reads them back and deletes them. The console text is then joined with
 * unwrapped, and raw_console keeps the records as written. continues_in is the one rule that both
 * unwrapped and messages_broken_after_blanks use to decide that a record goes on in the next.
 */
#include "tests/programs/support/program_test_support.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>

#include "exchange/expansion_file.h"
#include "core/free_form_writer.h"
#include "process_io/record_file.h"
#include "process_io/temporary_file.h"

namespace zmt::testing {
using core::FreeFormReader;
using core::kRecordWidth;
using core::split_records;
using driver::kJobFile;
using driver::kJobUnit;
using driver::Model;

// Every record, the last included, gets its own CR LF; an empty list gives an empty text.
std::string crlf_text(const std::vector<std::string>& records) {
  std::string text;
  for (const auto& record : records) text += record + "\r\n";
  return text;
}

// Two terms add 2 powers, a label, 2 coefficients, a label and 2 exponents: 8 records in that
// order.
void append_terms(std::vector<std::string>& job, const std::vector<Term>& terms, const std::string& coef_label,
                  const std::string& expo_label) {
  for (const auto& t : terms) job.push_back(t.power);
  job.push_back(coef_label);
  for (const auto& t : terms) job.push_back(t.coef);
  job.push_back(expo_label);
  for (const auto& t : terms) job.push_back(t.expo);
}

void read_job(Model& model, const std::vector<std::string>& records) {
  FreeFormReader reader(crlf_text(records), kJobUnit, kJobFile);
  model.read_job_file(reader);
  // The message dereferences the error but is only built when ok() is false; a failure returns
  // from this helper alone, not from the test.
  ASSERT_TRUE(reader.ok()) << reader.error()->message();
}

std::vector<std::string> short_search_parameters(const std::string& r0_min, const std::string& r0_max) {
  // Only the two r0 bounds vary; the other five values are fixed.
  return exchange::expansion_records({r0_min, r0_max, "0", "3.0", "3", "12", "2"});
}

std::string read_file(const std::filesystem::path& path) {
  // Binary mode keeps CR LF exactly as written.
  std::ifstream stream(path, std::ios::binary);
  std::ostringstream content;
  content << stream.rdbuf();
  return content.str();
}

std::vector<ScanPoint> scanned_points(const std::filesystem::path& file) {
  const std::string name = file.filename().string();
  // Five header records precede the count, then count pairs follow; a failed count read leaves 0
  // and an empty list.
  core::FreeFormReader reader(read_file(file), 2, name);
  for (int i = 0; i < 5; ++i) reader.skip_record();
  std::int32_t count = 0;
  reader.read(count);
  std::vector<ScanPoint> points(static_cast<std::size_t>(count));
  for (ScanPoint& point : points) reader.read_items({&point.r0, &point.error});
  // EXPECT rather than ASSERT, so the points read so far are still returned.
  EXPECT_TRUE(reader.ok()) << name;
  return points;
}

void write_file(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

TempDir::TempDir() {
  std::string pattern = (std::filesystem::temp_directory_path() / "zmt_test_XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, so path_ is taken from pattern afterwards.
  if (mkdtemp(pattern.data()) == nullptr) throw std::runtime_error("cannot create a temporary directory");
  path_ = pattern;
}

TempDir::~TempDir() {
  // The error_code overload keeps the destructor from throwing.
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

void TempDir::write(const std::string& name, const std::string& content) const {
  // Parent directories are made first, so name may hold subdirectories.
  std::filesystem::create_directories((path_ / name).parent_path());
  write_file(path_ / name, content);
}

void TempDir::write_records(const std::string& name, const std::vector<std::string>& records) const {
  write(name, crlf_text(records));
}

bool TempDir::exists(const std::string& name) const { return std::filesystem::exists(path_ / name); }

std::string TempDir::read(const std::string& name) const { return read_file(path_ / name); }

// The streams are declared before console_, and pool_ and evaluations_ before context_, so each
// exists when the next is built from it.
TestRun::TestRun(const std::filesystem::path& folder, int threads, const std::string& answers)
    : answers_(answers),
      console_(out_, answers_, errors_),
      pool_(threads),
      no_progress_(-1),
      context_{folder, console_, {pool_, evaluations_}, no_progress_} {}

// Here answers_ stays empty, and the given progress channel replaces no_progress_.
TestRun::TestRun(const std::filesystem::path& folder, process_io::ProgressChannel& progress, int threads)
    : console_(out_, answers_, errors_),
      pool_(threads),
      no_progress_(-1),
      context_{folder, console_, {pool_, evaluations_}, progress} {}

std::string TestRun::unread_answers() {
  std::string rest;
  // Reads up to a NUL or the end, so everything left; empty once all answers are read.
  std::getline(answers_, rest, '\0');
  return rest;
}

std::vector<std::string> TempDir::lines(const std::string& name) const { return split_records(read(name)); }

namespace {
// Splits on LF only, so a CR stays. A final LF adds no empty line, but "a\n\nb" gives "a", "" and
// "b".
std::vector<std::string> console_lines(const std::string& console) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < console.size()) {
    std::size_t end = console.find('\n', start);
    if (end == std::string::npos) end = console.size();
    lines.push_back(console.substr(start, end - start));
    start = end + 1;
  }
  return lines;
}

bool holds_word(const std::string& line) { return line.find_first_not_of(' ') != std::string::npos; }

// Whether `line` is a long message's record that `next` goes on from: it
// ends with a blank after a word, or it is full but for the bytes of a
// character that did not fit (a word too long for a record); and `next`
// holds a word after its leading blank. A record of blanks alone, such as
// the one after ERROR IN Ropt, continues nothing.
bool continues_in(const std::string& line, const std::string& next) {
  if (!holds_word(line) || next.size() < 2 || next[0] != ' ' || !holds_word(next)) return false;
  // With 80-byte records, a record of 77 bytes or more counts as full.
  return line.back() == ' ' || line.size() + 3 >= kRecordWidth;
}
}  // namespace

std::string unwrapped(const std::string& console) {
  const std::vector<std::string> lines = console_lines(console);
  std::string text;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // "ab " followed by " cd" gives "ab cd\n": the continued record loses its leading blank, and
    // the LF comes only where no continuation follows.
    const bool continued = i > 0 && continues_in(lines[i - 1], lines[i]);
    text += continued ? lines[i].substr(1) : lines[i];
    if (i + 1 == lines.size() || !continues_in(lines[i], lines[i + 1])) text += '\n';
  }
  return text;
}

::testing::AssertionResult messages_broken_after_blanks(const std::string& raw_console) {
  const std::vector<std::string> lines = console_lines(raw_console);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    // The length check applies to every record, continued or not.
    if (lines[i].size() > kRecordWidth)
      return ::testing::AssertionFailure() << "record of " << lines[i].size() << " bytes: " << lines[i];
    // What remains is a continued record that ends without a blank, so it was cut because it was
    // full.
    if (i + 1 == lines.size() || !continues_in(lines[i], lines[i + 1]) || lines[i].back() == ' ') continue;
    // Cut inside a word: only one that began the record and fills it.
    if (lines[i].find(' ', lines[i].find_first_not_of(' ')) != std::string::npos)
      return ::testing::AssertionFailure() << "a word cut between \"" << lines[i] << "\" and \"" << lines[i + 1]
                                           << "\"";
  }
  return ::testing::AssertionSuccess();
}

namespace {
std::string shell_quoted(const std::string& text) {
  std::string quoted = "'";
  // Each quote closes the quoting, is escaped and reopens it: it's becomes 'it'\''s'.
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}
}  // namespace

std::string program_path(const std::string& program) { return std::string(ZMT_PROGRAM_DIR) + "/" + program; }

ProgramRun run_program(const std::string& program, const std::filesystem::path& dir, int threads) {
  // With threads at 0 or below, OMP_NUM_THREADS is inherited from the test process.
  const std::string thread_setting = threads > 0 ? "OMP_NUM_THREADS=" + std::to_string(threads) + " " : "";
  const std::string command = "cd " + shell_quoted(dir.string()) + " && " + thread_setting +
                              shell_quoted(program_path(program)) + " </dev/null >.console 2>.errors";
  // status is system()'s raw return value, not a decoded exit code.
  const int status = std::system(command.c_str());
  const std::string console = read_file(dir / ".console");
  ProgramRun run{status, unwrapped(console), read_file(dir / ".errors"), console};
  // The capture files are deleted, so later listings of dir do not see them.
  std::filesystem::remove(dir / ".console");
  std::filesystem::remove(dir / ".errors");
  return run;
}

std::string without_time_line(std::string console) {
  const std::size_t time = console.find(" Time = ");
  // Erases up to the LF but not the LF itself, and only the first time line.
  if (time != std::string::npos) console.erase(time, console.find('\n', time) - time);
  return console;
}

bool is_provisional_report(const std::string& results) {
  // Both must hold: the malfunction message is present and no INPUT DATA section is.
  return results.find("CALCULATION MALFUNCTION: THE FIT COULD NOT BE REACHED OR WAS STOPPED.") != std::string::npos &&
         results.find("INPUT DATA") == std::string::npos;
}

std::vector<std::string> unfinished_files(const std::filesystem::path& dir) {
  std::vector<std::string> names;
  // Lists dir alone, not its subdirectories; the names are sorted so comparisons are stable.
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    const std::string name = entry.path().filename().string();
    if (name.find(process_io::kUnfinishedMark) != std::string::npos) names.push_back(name);
  }
  std::sort(names.begin(), names.end());
  return names;
}

}  // namespace zmt::testing
