#pragma once
// The progress of a fitting program's r0 search, for the desktop program
// that started it: one short text record per step, "ITERATION NITER TRIAL
// NSEARCH" and a line feed, on a descriptor of its own whose number the
// desktop program puts in the environment. A program started by hand finds
// no such variable and writes nothing; its console and files never carry it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zmt::exchange {

// The environment variable that names the progress descriptor.
inline constexpr const char* kProgressVariable = "ZMT_PROGRESS_FD";

struct SearchProgress {
  std::int32_t iteration = 0;   // 1 .. iterations
  std::int32_t iterations = 0;  // the most the search may run
  std::int32_t trial = 0;       // trials of this iteration done, 0 .. trials
  std::int32_t trials = 0;      // the searching points of an iteration

  friend bool operator==(const SearchProgress&, const SearchProgress&) = default;
};

// The record with its line feed.
std::string progress_record(const SearchProgress& progress);

// A record without its line feed; nothing for a line that is not one.
std::optional<SearchProgress> parse_progress_record(std::string_view line);

}  // namespace zmt::exchange
