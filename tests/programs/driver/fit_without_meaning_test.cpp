/*
 * Checks the text that `fit_without_meaning` gives, or its absence, for fits whose numbers are
 * finite but whose plotted curves or fit error mean nothing. Each table row is turned into a
 * `ReportedFit` with r0 = 0.5, bundled with the sums of F and S, the list of values that were not
 * finite, and whether the error integral saw F. The returned optional string is then checked. It
 * must be empty when the row's message is empty; otherwise it must contain that message. The rows
 * also fix an order: a value that is not finite is told before a fit error of 0.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "driver/fit_without_meaning.h"

namespace zmt::driver {
namespace {

// NaN and infinities for the non-finite values and divisors; the expected texts show them printed
// as "NaN", "Infinity" and "-Infinity".
const double kNaN = std::nan("");
const double kInfinity = std::numeric_limits<double>::infinity();

// The first file that holds a value not finite is named with the others
// that hold one, the divisor of that value and why it is what it is; a fit
// error of exactly 0 is told only when every file holds numbers and its
// integral never saw F other than 0.
struct MeaningCase {
  const char* title;
  // A fit error of 0, or -0.0, which compares equal to it, is told only when `error_saw_function`
  // is false.
  double best_error;
  // True means the error integral sampled F other than 0, so an error of 0 is an exact fit and not
  // a fault.
  bool error_saw_function;
  // N, the number of terms. In the "coefficients 0 up to N" row, the third coefficient, 5.0, lies
  // past N = 2, so every coefficient still counts as 0.
  std::int32_t nterms;
  // Tested for being all 0 up to N, which picks the "every coefficient is 0" cause over the others
  // when the divisor is 0.
  Coefficients raw;
  // The divisor of the F curves. The cause is told from its value: 0 gives "its terms cancel",
  // 1e-300 gives "quotients leave the range", and infinity gives "terms leave the range".
  double sum_f;
  // The divisor of the S curves, used when the first non-finite value is on the fitted curve.
  double sum_s;
  // The first entry is named with its r. Later entries are listed after "also". An entry with no
  // r, as in the "Graph.PLT" row, is told as the lower y limit.
  std::vector<NonFiniteValue> non_finite;
  // Matched as a substring, so a row may give only the part it checks.
  const char* message;  // empty: nothing to tell
};

TEST(FitWithoutMeaning, TellsTheFirstFaultThatHolds) {
  const NonFiniteValue fitted_table{"GRAPHIC.TXT", Curve::Fitted, 0.0, kNaN};
  const NonFiniteValue fitted_graph{"Graph.dat", Curve::Fitted, 0.0, kNaN};
  const NonFiniteValue fitted_gnu{"Graph.GNU", Curve::Fitted, 0.0, kNaN};
  // Value-initialised, so every element is 0.
  const Coefficients zeros{};
  for (const MeaningCase& c : {
           // A nonzero error as small as 1e-300, with no value that is not finite, is still a fit
           // with meaning.
           MeaningCase{"a fit with meaning", 1e-300, true, 3, {1.0, 0.0, -2.0}, 2.0, 0.5, {}, ""},
           MeaningCase{"fit error 0",
                       0.0,
                       false,
                       3,
                       {-0.13, 7.87, -89.3},
                       2.0,
                       0.5,
                       {},
                       "Run-time error: the fit error is exactly 0: FIT ERROR = 0.000000000000000E+000 at r0 "
                       "(optimal) = 0.500000000000000 (file \"RESULTS\"); the integrals sampled F(r) only where it "
                       "and the expansion are 0 (a function much narrower than its grid, or tabulated only below "
                       "the searched r0)"},
           MeaningCase{"fit error -0", -0.0, false, 3, zeros, 2.0, 0.5, {}, "the fit error is exactly 0: FIT ERROR = "},
           // An exact fit of a function its integral saw.
           MeaningCase{"exact fit", 0.0, true, 1, {1.0}, 2.0, 0.5, {}, ""},
           MeaningCase{"every coefficient 0",
                       3e-16,
                       true,
                       3,
                       zeros,
                       11.0,
                       0.0,
                       {fitted_table, fitted_graph, fitted_gnu},
                       "Run-time error: a plotted value is not a finite number: S(r) / sum of S(r) = NaN at r = "
                       "0.000000000000000E+000 (file \"GRAPHIC.TXT\", also \"Graph.dat\" and \"Graph.GNU\"); its "
                       "divisor, the sum of S(r) over the grid points, is 0.000000000000000E+000: every coefficient "
                       "is 0 at r0 (optimal) = 0.500000000000000, the integrals having seen F(r) only where it is 0 "
                       "(a function much narrower than its grid, or tabulated only below the searched r0)"},
           // The curves come before the fit error.
           MeaningCase{"every coefficient 0 and fit error 0",
                       0.0,
                       false,
                       3,
                       zeros,
                       11.0,
                       0.0,
                       {fitted_graph},
                       "a plotted value is not a finite number: S(r) / sum of S(r) = NaN at r = "
                       "0.000000000000000E+000 (file \"Graph.dat\"); its divisor"},
           // A coefficient past N is never printed and never looked at.
           MeaningCase{"coefficients 0 up to N",
                       0.5,
                       true,
                       2,
                       {0.0, 0.0, 5.0},
                       11.0,
                       0.0,
                       {fitted_table, fitted_gnu},
                       "(file \"GRAPHIC.TXT\", also \"Graph.GNU\"); its divisor, the sum of S(r) over the grid "
                       "points, is 0.000000000000000E+000: every coefficient is 0 at r0"},
           MeaningCase{"expansion summing to 0",
                       0.5,
                       true,
                       3,
                       {0.0, 1e-300, 0.0},
                       11.0,
                       0.0,
                       {{"GRAPHIC.TXT", Curve::Fitted, 2.5, -kInfinity}},
                       "S(r) / sum of S(r) = -Infinity at r = 2.50000000000000 (file \"GRAPHIC.TXT\"); its divisor, "
                       "the sum of S(r) over the grid points, is 0.000000000000000E+000: its terms cancel, or are "
                       "too small for double numbers"},
           MeaningCase{"function summing to 0 in every file",
                       0.5,
                       true,
                       3,
                       {1.0, 2.0, 3.0},
                       0.0,
                       1.0,
                       {{"GRAPHIC.TXT", Curve::Original, 1.0, kInfinity},
                        {"Graph.dat", Curve::Original, 1.0, kInfinity},
                        {"Graph.GNU", Curve::Original, 1.0, kInfinity},
                        {"Graph.PLT", Curve::Original, std::nullopt, -kInfinity}},
                       "Run-time error: a plotted value is not a finite number: F(r) / sum of F(r) = Infinity at r = "
                       "1.00000000000000 (file \"GRAPHIC.TXT\", also \"Graph.dat\", \"Graph.GNU\" and "
                       "\"Graph.PLT\"); its divisor, the sum of F(r) over the grid points, is "
                       "0.000000000000000E+000: its terms cancel, or are too small for double numbers"},
           MeaningCase{"plot's lower y limit",
                       0.5,
                       true,
                       3,
                       zeros,
                       1e-300,
                       0.0,
                       {{"Graph.PLT", Curve::Original, std::nullopt, -kInfinity}},
                       "Run-time error: a plotted value is not a finite number: the lower y limit = -Infinity (file "
                       "\"Graph.PLT\"); its divisor, the sum of F(r) over the grid points, is "
                       "1.000000000000000E-300: so small beside the values that their quotients leave the range of "
                       "double numbers"},
           MeaningCase{"divisor not finite",
                       0.5,
                       true,
                       3,
                       {1e300, 0.0, 0.0},
                       1.0,
                       kInfinity,
                       {{"Graph.dat", Curve::Fitted, 3.0, kNaN}},
                       "S(r) / sum of S(r) = NaN at r = 3.00000000000000 (file \"Graph.dat\"); its divisor, the sum "
                       "of S(r) over the grid points, is Infinity: its terms leave the range of double numbers"},
       }) {
    const Coefficients normalised{};  // not looked at
    // r0 is 0.5 in every row, which is why each expected message reads "r0 (optimal) =
    // 0.500000000000000".
    const ReportedFit reported{c.best_error, 0.5, c.nterms, c.raw, normalised};
    // The aggregate's order is the reported fit, the sum of F, the sum of S, the non-finite
    // values, and whether the error integral saw F.
    const std::optional<std::string> message = fit_without_meaning({reported, c.sum_f, c.sum_s, c.non_finite, c.error_saw_function});
    if (std::string(c.message).empty()) {
      // The streamed `*message` is evaluated only when the expectation fails, and then the
      // optional holds a value.
      EXPECT_FALSE(message) << c.title << ": " << *message;
    } else {
      // ASSERT returns from the test when there is no message, so the dereference below never
      // meets an empty optional. It also ends the remaining rows.
      ASSERT_TRUE(message) << c.title;
      EXPECT_NE(message->find(c.message), std::string::npos) << c.title << ": " << *message;
    }
  }
}

}  // namespace
}  // namespace zmt::driver
