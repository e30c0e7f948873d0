/*
 * Checks that `fit_without_number` names the first value of a reported fit that is not a finite
 * number. The order is the fit error first, then the raw coefficients, then the normalised ones,
 * each up to N. Its cause is chosen by where that value is and by the sign of r0. Each row gives
 * r0, the error and both coefficient arrays with N = 3. The result must be empty, or must contain
 * the row's text.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>

#include "driver/fit_without_number.h"

namespace zmt::driver {
namespace {

const double kNaN = std::nan("");
const double kInfinity = std::numeric_limits<double>::infinity();

// The first value of the report that is not a finite number is named, with
// r0 and the cause that goes with it; values past N are never printed and
// never looked at.
struct NoNumberCase {
  const char* title;
  // A negative r0 changes the cause told for a normalised coefficient to "r0 is below 0".
  double r0_opt;
  double best_error;
  // A raw coefficient that is not finite gets the same cause as the fit error: a singular matrix
  // or an integral with no number.
  Coefficients raw;
  // Looked at only when the error and all raw coefficients up to N are finite.
  Coefficients normalised;
  const char* message;  // empty: the fit gave numbers
};

TEST(FitWithoutNumber, NamesTheFirstValueThatIsNotANumber) {
  // Terms are numbered from 1, so index 1 in a row is told as "term 2".
  const Coefficients numbers{1.0, -2.0, 3.0};
  for (const NoNumberCase& c :
       {NoNumberCase{"all finite", 2.5, 0.0, numbers, numbers, ""},
        NoNumberCase{"past N", 2.5, 1e-3, {1.0, 2.0, 3.0, kNaN}, {1.0, 2.0, 3.0, kInfinity}, ""},
        NoNumberCase{"fit error",
                     2.5,
                     kNaN,
                     {kNaN, kNaN, kNaN},
                     {kNaN, kNaN, kNaN},
                     "Run-time error: the fit gave no number: FIT ERROR = NaN at r0 (optimal) = 2.50000000000000 "
                     "(file \"RESULTS\"); usually the terms cannot be told apart, so that the normal matrix is "
                     "singular (a MULTIPLIER near 0: \"singular matrix in gaussj\"), or an integral gave no number "
                     "(\"Too many steps in qromb\")"},
        NoNumberCase{"infinite fit error", 2.5, kInfinity, numbers, numbers, "FIT ERROR = Infinity at r0"},
        NoNumberCase{"raw coefficient",
                     2.5,
                     1e-3,
                     {1.0, -kInfinity, kNaN},
                     {1.0, kNaN, kNaN},
                     "no number: FIT COEFFICIENTS (RAW) of term 2 = -Infinity at r0 (optimal) = 2.50000000000000 "
                     "(file \"RESULTS\"); usually the terms cannot be told apart"},
        NoNumberCase{"normalised coefficient",
                     2.5,
                     0.0,
                     {0.0, 0.0, 0.0},
                     {0.0, 0.0, kNaN},
                     "Run-time error: the fit gave no number: FIT COEFFICIENTS (NORM) of term 3 = NaN at r0 (optimal) "
                     "= 2.50000000000000 (file \"RESULTS\"); usually r0 lies so far beyond the tabulated function "
                     "that its powers leave the range of double numbers (a SEARCHING INTERVAL FOR r0 too wide, or a "
                     "large ZMT POWER (n))"},
        NoNumberCase{"normalised coefficient below 0",
                     -2.0,
                     0.5,
                     {0.0, 1.0, 0.0},
                     {0.0, kNaN, 0.0},
                     "FIT COEFFICIENTS (NORM) of term 2 = NaN at r0 (optimal) = -2.00000000000000 (file "
                     "\"RESULTS\"); r0 is below 0, where the coefficients have no norm (a SEARCHING INTERVAL FOR "
                     "r0 that reaches below 0)"}}) {
    // N is fixed at 3, which is why the fourth element in the "past N" row is never looked at.
    const std::optional<std::string> message = fit_without_number({c.best_error, c.r0_opt, 3, c.raw, c.normalised});
    if (std::string(c.message).empty()) {
      EXPECT_FALSE(message) << c.title << ": " << *message;
    } else {
      ASSERT_TRUE(message) << c.title;
      EXPECT_NE(message->find(c.message), std::string::npos) << c.title << ": " << *message;
    }
  }
}

// With N = 0 no coefficient is read, so the NaN at index 0 is ignored and only the fit error
// decides.
TEST(FitWithoutNumber, NoTermsLeaveOnlyTheFitError) {
  const Coefficients none{kNaN};
  EXPECT_FALSE(fit_without_number({0.25, 0.5, 0, none, none}));
  EXPECT_TRUE(fit_without_number({kNaN, 0.5, 0, none, none}));
}

}  // namespace
}  // namespace zmt::driver
