#pragma once
// A fit that gave numbers but nothing to look at: curves in the graph and
// plot files that are not finite numbers, or a fit error of exactly 0 whose
// integral never met F other than 0. Both come from integrals that sampled
// the function only where it is 0. As with a fit that gave no number, the
// run writes its files and then ends as a failure, not with the termination
// line.

#include <optional>
#include <string>
#include <vector>

#include "driver/fit_without_number.h"
#include "driver/non_finite_value.h"

namespace zmt::driver {

// What a finished run wrote and knows of its fit.
struct WrittenFit {
  const ReportedFit& reported;
  double sum_f;  // the divisors of the curves
  double sum_s;
  // The first value of each file that holds one not finite, in the order the files were written.
  const std::vector<NonFiniteValue>& non_finite;
  // Whether the fit error's integral at r0 (optimal) took a sample of
  // r^2 F^2 that was not 0: a FIT ERROR of exactly 0 is then an exact fit.
  bool error_saw_function;
};

// The "Run-time error: …" message for the first of: a value in the graph or
// plot files that is not a finite number (naming it, the files that hold
// one, its divisor and why that is 0), and a FIT ERROR of exactly 0 whose
// integral saw F only where it is 0; nothing when neither holds.
std::optional<std::string> fit_without_meaning(const WrittenFit& fit);

}  // namespace zmt::driver
