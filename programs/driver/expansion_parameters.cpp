#include "driver/expansion_parameters.h"

#include <cmath>

#include "core/least_squares.h"
#include "core/number_text.h"
#include "driver/record_file.h"
#include "driver/run_failure.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::kMaxTerms;
using core::real_to_string;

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

namespace {

// The trial centre farthest from 0 that the search reaches at once:
// iteration 1 scans from r0_min up to r0_max plus one step, and the later
// windows close in on the best centre found.
double largest_trial_centre(const ExpansionParameters& params) {
  const double step = (params.r0_max - params.r0_min) / static_cast<double>(params.nsearch - 1);
  const double last = params.r0_max + step;
  return std::fabs(last) > std::fabs(params.r0_min) ? last : params.r0_min;
}

}  // namespace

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

  // Every trial integrates r^2-weighted terms up to its centre and scales
  // the normal matrix by r0^((k+l) m + 2n + 3): both must stay finite.
  const double r0 = largest_trial_centre(params);
  const std::string centre = "Input refused: the largest trial centre r0 = " + real_to_string(r0) + " (" +
                             "SEARCHING INTERVAL FOR r0" + where + ")";
  if (!std::isfinite(r0 * r0)) throw RunFailure(centre + " is so large that r0^2 is not finite");
  if (std::fabs(r0) > 1.0) {
    const double exponent =
        2.0 * static_cast<double>(params.nterms) * params.multiplier + (2.0 * static_cast<double>(params.npower) + 3.0);
    // The power comes from m, N and n: they are named first.
    if (!std::isfinite(std::pow(std::fabs(r0), exponent)))
      throw RunFailure("Input refused: MULTIPLIER = " + real_to_string(params.multiplier) +
                       " with ZMT TERMS NUMBER (N) = " + std::to_string(params.nterms) +
                       " and ZMT POWER (n) = " + std::to_string(params.npower) + where +
                       " makes the normal matrix's scale r0^(2N*m + 2n + 3) = r0^" + real_to_string(exponent) +
                       " not finite at the largest trial centre r0 = " + real_to_string(r0) +
                       " (SEARCHING INTERVAL FOR r0)");
  }
}

void check_power_on_grid(const ExpansionParameters& params, double first_r) {
  if (params.npower < 0 && !(first_r > 0.0))
    throw RunFailure("Input refused: ZMT POWER (n) = " + std::to_string(params.npower) + " must not be negative in " +
                     kExpansionFile + " while the model's grid starts at r = " + real_to_string(first_r) +
                     ", not above 0 (the integrands r^n are infinite at r = 0)");
}

}  // namespace zmt::driver
