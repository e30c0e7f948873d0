/*
 * Validates the analytic models' job input before any tabulation, turning each refusal into a
 * RunFailure that names the value, its field label and, for a list, the 1-based function number.
 * real_values maps a layout entry to the reals it holds and value_name builds its label, so the
 * finite and above-zero checks walk the layout in order and stop at the first bad value. The two
 * last-r checks share one helper that tests finiteness before the lower bound.
 */
#include "models/analytic_job.h"

#include <algorithm>
#include <cmath>

#include "driver/model.h"
#include "core/number_text.h"
#include "exchange/item_label.h"
#include "process_io/run_failure.h"

namespace zmt::models {
using core::real_to_string;
using driver::kJobFile;
using driver::kMaxGrid;
using driver::kMaxModelFunctions;
using exchange::AnalyticJob;
using exchange::JobField;
using process_io::RunFailure;

namespace {

// The values of a real field of the job; none for the other fields.
std::vector<double> real_values(const AnalyticJob& job, JobField field) {
  // Scalars come back as one-value lists so every field is walked alike; integer fields fall to
  // the default and yield nothing to check.
  switch (field) {
    case JobField::LastR:
      return {job.r_last};
    case JobField::Delta:
      return {job.delta};
    case JobField::PlanckConstant:
      return {job.hbar};
    case JobField::Coefficients:
      return job.coefficients;
    case JobField::Exponents:
      return job.exponents;
    case JobField::ForceConstants:
      return job.force_constants;
    case JobField::Masses:
      return job.masses;
    default:
      return {};
  }
}

// Value i of the entry's field by its label, with the function for a list.
std::string value_name(const exchange::JobEntry& entry, std::size_t i) {
  // Functions are counted from 1, so index 0 reads "of function 1".
  const std::string function = exchange::is_list(entry.field) ? " of function " + std::to_string(i + 1) : "";
  return exchange::item_label(entry.label) + function;
}

}  // namespace

void check_analytic_limits(std::int32_t ndata, std::int32_t nfun) {
  const std::string where = std::string(" in ") + kJobFile;
  // The checks run in this order, so an input wrong in both ndata and nfun is refused for ndata.
  if (ndata > kMaxGrid)
    throw RunFailure("Input refused: DATA NUMBER = " + std::to_string(ndata) + " is above the limit of " +
                     std::to_string(kMaxGrid) + where);
  // A grid needs two points: the oscillator's step (r_last + 5) / (ndata - 1) would divide by 0 at
  // ndata = 1.
  if (ndata < 2)
    throw RunFailure("Input refused: DATA NUMBER = " + std::to_string(ndata) + " is below the lowest value 2" + where);
  if (nfun > kMaxModelFunctions)
    throw RunFailure("Input refused: FUNCTIONS NUMBER = " + std::to_string(nfun) + " is above the limit of " +
                     std::to_string(kMaxModelFunctions) + where);
}

void check_finite_reals(const AnalyticJob& job, exchange::JobLayout layout) {
  for (const exchange::JobEntry& entry : layout) {
    const std::vector<double> values = real_values(job, entry.field);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // NaN and both infinities fail here; the first bad value in layout order, then function
      // order, is the one reported.
      if (std::isfinite(values[i])) continue;
      throw RunFailure("Input refused: " + value_name(entry, i) + " = " + real_to_string(values[i]) +
                       " is not a finite number (" + kJobFile + ")");
    }
  }
}

void check_above_zero(const AnalyticJob& job, exchange::JobLayout layout, std::initializer_list<JobField> fields,
                      const std::string& reason) {
  for (const exchange::JobEntry& entry : layout) {
    // Fields outside the given set are skipped, so one layout serves every model's choice of
    // fields.
    if (std::find(fields.begin(), fields.end(), entry.field) == fields.end()) continue;
    const std::vector<double> values = real_values(job, entry.field);
    for (std::size_t i = 0; i < values.size(); ++i) {
      // Written as a positive test so that a NaN, which compares false, is refused along with 0
      // and negatives.
      if (values[i] > 0.0) continue;
      throw RunFailure("Input refused: " + value_name(entry, i) + " = " + real_to_string(values[i]) +
                       " is not above 0; " + reason + " (" + kJobFile + ")");
    }
  }
}

void check_powers_not_negative(const std::vector<std::int32_t>& powers) {
  for (std::size_t i = 0; i < powers.size(); ++i)
    if (powers[i] < 0)
      throw RunFailure("Input refused: R POWER " + std::to_string(powers[i]) + " of function " + std::to_string(i + 1) +
                       " is negative; the function would be infinite at r = 0 (" + kJobFile + ")");
}

void check_quantum_numbers(const std::vector<std::int32_t>& numbers, std::int32_t max_n) {
  // Both bounds are inclusive: with max_n = 4, both 0 and 4 pass and 5 is refused.
  for (std::size_t i = 0; i < numbers.size(); ++i)
    if (numbers[i] < 0 || numbers[i] > max_n)
      throw RunFailure("Input refused: n VALUE " + std::to_string(numbers[i]) + " of function " +
                       std::to_string(i + 1) + " is outside 0 to " + std::to_string(max_n) +
                       "; the program has no wave function for it (" + kJobFile + ")");
}

namespace {
// `why` follows the value when r_last is not above `lowest`.
void check_last_r_above(double r_last, double lowest, const char* why) {
  const std::string value = "Input refused: LAST VALUE OF R = " + real_to_string(r_last);
  // Finiteness is tested first because +Infinity would pass the bound test below, and NaN gets its
  // own message.
  if (!std::isfinite(r_last)) throw RunFailure(value + " is not a finite number (" + kJobFile + ")");
  if (!(r_last > lowest)) throw RunFailure(value + why + " (" + kJobFile + ")");
}
}  // namespace

void check_grid_extent(double r_last) {
  // The bound -5 keeps r_last + 5, the grid's end, above its start at 0.
  check_last_r_above(r_last, -5.0,
                     " is not above -5; the grid runs from r = 0 to LAST VALUE OF R + 5 and would have no length");
}

void check_last_r(double r_last) {
  check_last_r_above(r_last, 0.0, " is not above the first abscissa r = 0; the function would have no range");
}

}  // namespace zmt::models
