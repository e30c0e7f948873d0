#include "driver/expansion_parameters.h"

#include <cmath>

#include "core/least_squares.h"
#include "core/number_text.h"
#include "process_io/record_file.h"
#include "process_io/run_failure.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::kMaxTerms;
using core::real_to_string;
using process_io::check_read;
using process_io::open_for_reading;
using process_io::RunFailure;

ExpansionParameters read_expansion_parameters(const std::filesystem::path& folder, const std::string& file_name) {
  FreeFormReader reader = open_for_reading(folder, file_name, kExpansionUnit);
  const ExpansionParameters params = exchange::read_expansion_records(reader);
  check_read(reader);
  return params;
}

void read_search_interval(ExpansionParameters& params, const std::filesystem::path& folder,
                          const std::string& file_name) {
  FreeFormReader reader = open_for_reading(folder, file_name, kExpansionUnit);
  exchange::read_search_interval_records(reader, params);
  check_read(reader);
}

void check_expansion_limits(const ExpansionParameters& params) {
  const std::string where = std::string(" in ") + kExpansionFile;
  if (params.nterms > kMaxTerms)
    throw RunFailure("Input refused: ZMT TERMS NUMBER (N) = " + std::to_string(params.nterms) +
                     " is above the limit of " + std::to_string(kMaxTerms) + where);
  // A null value ("/" or ",") leaves N at 0: a fit without a term has no
  // coefficient, and the expansion's sums divide by 0.
  if (params.nterms < kMinTerms)
    throw RunFailure("Input refused: ZMT TERMS NUMBER (N) = " + std::to_string(params.nterms) +
                     " is below the lowest value " + std::to_string(kMinTerms) + where);
  // The normal matrix integrates x^(2n+2) over [0, 1] whatever the grid.
  if (params.npower < kMinPower)
    throw RunFailure("Input refused: ZMT POWER (n) = " + std::to_string(params.npower) + " is below the lowest value " +
                     std::to_string(kMinPower) + where +
                     " (the overlap integrals of r^(2n+2) over [0, r0] diverge at r = 0)");
  // The extremum scan of the first scan file needs three neighbouring trials.
  if (params.nsearch < kMinSearchPoints)
    throw RunFailure("Input refused: SEARCHING POINTS = " + std::to_string(params.nsearch) +
                     " is below the lowest value " + std::to_string(kMinSearchPoints) + where);
  if (params.nsearch > kMaxSearchPoints)
    throw RunFailure("Input refused: SEARCHING POINTS = " + std::to_string(params.nsearch) + " is above the limit of " +
                     std::to_string(kMaxSearchPoints) + where);
  if (!std::isfinite(params.multiplier))
    throw RunFailure("Input refused: MULTIPLIER = " + real_to_string(params.multiplier) + " is not a finite number" +
                     where);
  if (!(params.multiplier > 0.0))
    throw RunFailure("Input refused: MULTIPLIER = " + real_to_string(params.multiplier) + " must be above 0" + where +
                     " (with m = 0 every term (r0 - r)^(k*m) is the same function; with m < 0 the terms are "
                     "infinite at r0)");
  for (double end : {params.r0_min, params.r0_max})
    if (!std::isfinite(end))
      throw RunFailure("Input refused: SEARCHING INTERVAL FOR r0 ends at " + real_to_string(end) +
                       ", not a finite number" + where);

  // The step as the search forms it. Once it is infinite, every trial
  // centre after the first is infinite or not a number, and a tenth of it
  // is infinite again: the search would run every iteration it is given
  // without ever coming near a centre.
  const double step = (params.r0_max - params.r0_min) / static_cast<double>(params.nsearch - 1);
  if (!std::isfinite(step))
    throw RunFailure("Input refused: the SEARCHING INTERVAL FOR r0 from " + real_to_string(params.r0_min) + " to " +
                     real_to_string(params.r0_max) + where + " is so wide that its step (r0 max - r0 min) / " +
                     "(SEARCHING POINTS - 1) = " + real_to_string(step) +
                     " is not a finite number: every trial centre after the first would be infinite or not a "
                     "number, and the search would never narrow");
}

void check_power_on_grid(const ExpansionParameters& params, double first_r) {
  if (params.npower < 0 && !(first_r > 0.0))
    throw RunFailure("Input refused: ZMT POWER (n) = " + std::to_string(params.npower) + " must not be negative in " +
                     kExpansionFile + " while the model's grid starts at r = " + real_to_string(first_r) +
                     ", not above 0 (the integrands r^n are infinite at r = 0)");
}

}  // namespace zmt::driver
