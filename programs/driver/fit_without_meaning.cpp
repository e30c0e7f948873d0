/*
 * Turns a finished fit whose files hold no usable curve into a run-time error message. A
 * non-finite value recorded by the file writers comes first: the message names the first such
 * value, every file that holds one, and the divisor of its curve, with a cause chosen by that
 * divisor. Only when no such value was recorded is a fit error of exactly 0 checked, and it counts
 * only when its integral never sampled a function value other than 0.
 */
#include "driver/fit_without_meaning.h"

#include <cmath>
#include <cstddef>
#include <cstdint>

#include "core/number_text.h"
#include "core/text_fields.h"
#include "exchange/report_file.h"

namespace zmt::driver {
using core::quoted;
using core::real_to_string;

namespace {

// What makes the integrals see the function only where it is 0.
const char* const kUnseenFunctionCauses =
    "(a function much narrower than its grid, or tabulated only below the searched r0)";

// "file "A"", "file "A", also "B"", "file "A", also "B" and "C"", ...
std::string files_holding(const std::vector<NonFiniteValue>& values) {
  // front() requires a non-empty list, and fit_without_meaning checks for that before it calls
  // here.
  std::string text = "file " + quoted(values.front().file);
  for (std::size_t i = 1; i < values.size(); ++i)
    text += (i == 1 ? ", also " : i + 1 == values.size() ? " and " : ", ") + quoted(values[i].file);
  return text;
}

std::string value_name(const NonFiniteValue& value) {
  // Only the plot script's lower y limit is watched without an r.
  if (!value.r) return "the lower y limit";
  return value.curve == Curve::Original ? "F(r) / sum of F(r)" : "S(r) / sum of S(r)";
}

bool all_coefficients_zero(const ReportedFit& fit) {
  for (std::int32_t k = 1; k <= fit.nterms; ++k)
    if (fit.raw[static_cast<std::size_t>(k - 1)] != 0.0) return false;
  return true;
}

// Why the divisor of the curve made the value what it is.
std::string divisor_cause(const WrittenFit& fit, Curve curve, double divisor) {
  // The checks run in order. A zero S sum with all N raw coefficients at 0 is put down to the
  // integrals. Then comes any other zero sum, then a sum that is not finite, and last a finite
  // non-zero sum whose quotients overflowed.
  if (divisor == 0.0 && curve == Curve::Fitted && all_coefficients_zero(fit.reported))
    return "every coefficient is 0 at r0 (optimal) = " + real_to_string(fit.reported.r0_opt) +
           ", the integrals having seen F(r) only where it is 0 " + kUnseenFunctionCauses;
  if (divisor == 0.0) return "its terms cancel, or are too small for double numbers";
  if (!std::isfinite(divisor)) return "its terms leave the range of double numbers";
  return "so small beside the values that their quotients leave the range of double numbers";
}

std::string non_finite_message(const WrittenFit& fit) {
  const NonFiniteValue& first = fit.non_finite.front();
  const bool fitted = first.curve == Curve::Fitted;
  // The divisor is the sum of the curve the first value belongs to: the S sum for the fitted
  // curve, the F sum for the original.
  const double divisor = fitted ? fit.sum_s : fit.sum_f;
  std::string text = "Run-time error: a plotted value is not a finite number: " + value_name(first) + " = " +
                     real_to_string(first.value);
  if (first.r) text += " at r = " + real_to_string(*first.r);
  return text + " (" + files_holding(fit.non_finite) + "); its divisor, the sum of " + (fitted ? "S(r)" : "F(r)") +
         " over the grid points, is " + real_to_string(divisor) + ": " + divisor_cause(fit, first.curve, divisor);
}

}  // namespace

std::optional<std::string> fit_without_meaning(const WrittenFit& fit) {
  if (!fit.non_finite.empty()) return non_finite_message(fit);
  const ReportedFit& reported = fit.reported;
  // An exact 0 whose integral did see a non-zero sample is a true exact fit, so it passes.
  if (reported.best_error == 0.0 && !fit.error_saw_function)
    return "Run-time error: the fit error is exactly 0: FIT ERROR = " + real_to_string(reported.best_error) +
           " at r0 (optimal) = " + real_to_string(reported.r0_opt) + " (file \"" + exchange::kReportFileName +
           "\"); the integrals sampled F(r) only where it and the expansion are 0 " + kUnseenFunctionCauses;
  return std::nullopt;
}

}  // namespace zmt::driver
