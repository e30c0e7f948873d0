#pragma once
// A fit whose reported values are not all numbers: the run writes its files
// (so that they can be looked at) and then ends as a failure, not with the
// termination line.

#include <cstdint>
#include <optional>
#include <string>

#include "driver/trial_fit.h"

namespace zmt::driver {

// The values that the final report prints for the fit.
struct ReportedFit {
  double best_error;  // FIT ERROR
  double r0_opt;
  std::int32_t nterms;
  const Coefficients& raw;
  const Coefficients& normalised;
};

// The "Run-time error: …" message for the first of FIT ERROR, the raw
// coefficients 1 .. N and the normalised ones 1 .. N that is not a finite
// number, naming it, r0 and what usually causes it; nothing when all are
// finite.
std::optional<std::string> fit_without_number(const ReportedFit& fit);

}  // namespace zmt::driver
