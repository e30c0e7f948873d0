/*
 * Formats and parses the four-number progress record, refusing any line that is not exactly four
 * non-negative integers separated by single blanks.
 */
#include "exchange/search_progress.h"

#include <charconv>

namespace zmt::exchange {

std::string progress_record(const SearchProgress& progress) {
  return std::to_string(progress.iteration) + ' ' + std::to_string(progress.iterations) + ' ' +
         std::to_string(progress.trial) + ' ' + std::to_string(progress.trials) + '\n';
}

std::optional<SearchProgress> parse_progress_record(std::string_view line) {
  std::int32_t values[4];
  const char* at = line.data();
  const char* const end = line.data() + line.size();
  for (int k = 0; k < 4; ++k) {
    if (k > 0) {
      if (at == end || *at != ' ') return std::nullopt;
      ++at;
    }
    const auto [next, error] = std::from_chars(at, end, values[k]);
    if (error != std::errc() || values[k] < 0) return std::nullopt;
    at = next;
  }
  // Trailing text, a line feed included, refuses the line.
  if (at != end) return std::nullopt;
  const SearchProgress progress{values[0], values[1], values[2], values[3]};
  // Iteration 0 and a trial past the trials are refused too: "1 5 4 3" gives nothing.
  if (progress.iteration < 1 || progress.trial > progress.trials) return std::nullopt;
  return progress;
}

}  // namespace zmt::exchange
