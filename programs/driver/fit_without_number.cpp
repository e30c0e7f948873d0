#include "driver/fit_without_number.h"

#include <cmath>
#include <cstddef>

#include "core/number_text.h"
#include "exchange/report_file.h"

namespace zmt::driver {
using core::real_to_string;

namespace {

// The solve and the integrals: their pauses on the console say which.
const char* const kSolveCauses =
    "usually the terms cannot be told apart, so that the normal matrix is singular (a MULTIPLIER near 0: "
    "\"singular matrix in gaussj\"), or an integral gave no number (\"Too many steps in qromb\")";
// The raw coefficient is a number: only the norm's r0^(2n+6k+3) and
// factorials can have left the double range ...
const char* const kNormCauses =
    "usually r0 lies so far beyond the tabulated function that its powers leave the range of double numbers "
    "(a SEARCHING INTERVAL FOR r0 too wide, or a large ZMT POWER (n))";
// ... or, below 0, that odd power is negative and has no square root.
const char* const kNegativeCentreCauses =
    "r0 is below 0, where the coefficients have no norm (a SEARCHING INTERVAL FOR r0 that reaches below 0)";

std::string message(const std::string& value_name, double value, double r0, const char* causes) {
  return "Run-time error: the fit gave no number: " + value_name + " = " + real_to_string(value) +
         " at r0 (optimal) = " + real_to_string(r0) + " (file \"" + exchange::kReportFileName + "\"); " + causes;
}

std::string coefficient_name(const char* list, std::int32_t k) {
  return std::string(list) + " of term " + std::to_string(k);
}

}  // namespace

std::optional<std::string> fit_without_number(const ReportedFit& fit) {
  if (!std::isfinite(fit.best_error)) return message("FIT ERROR", fit.best_error, fit.r0_opt, kSolveCauses);
  for (std::int32_t k = 1; k <= fit.nterms; ++k) {
    const double raw = fit.raw[static_cast<std::size_t>(k - 1)];
    if (!std::isfinite(raw))
      return message(coefficient_name("FIT COEFFICIENTS (RAW)", k), raw, fit.r0_opt, kSolveCauses);
  }
  for (std::int32_t k = 1; k <= fit.nterms; ++k) {
    const double normalised = fit.normalised[static_cast<std::size_t>(k - 1)];
    if (!std::isfinite(normalised))
      return message(coefficient_name("FIT COEFFICIENTS (NORM)", k), normalised, fit.r0_opt,
                     fit.r0_opt < 0.0 ? kNegativeCentreCauses : kNormCauses);
  }
  return std::nullopt;
}

}  // namespace zmt::driver
