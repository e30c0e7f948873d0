/*
 * Evaluates the physicists' Hermite polynomials H_0 to H_10 and their first derivatives from fixed
 * coefficients, one switch case per degree, each in nested (Horner) form in s = x^2. For example,
 * H_3 at x = 1 gives s = 1 and (8 - 12) * 1 = -4.
 */
#include "models/hermite.h"

namespace zmt::models {

// Each polynomial is evaluated in x^2 (times x for the odd degrees).
double hermite(std::int32_t n, double x) {
  const double s = x * x;
  switch (n) {
    case 0:
      return 1.0;
    case 1:
      return 2.0 * x;
    case 2:
      return 4.0 * s - 2.0;
    case 3:
      return (8.0 * s - 12.0) * x;
    case 4:
      return (16.0 * s - 48.0) * s + 12.0;
    case 5:
      return ((32.0 * s - 160.0) * s + 120.0) * x;
    case 6:
      return ((64.0 * s - 480.0) * s + 720.0) * s - 120.0;
    case 7:
      return (((128.0 * s - 1344.0) * s + 3360.0) * s - 1680.0) * x;
    case 8:
      return (((256.0 * s - 3584.0) * s + 13440.0) * s - 13440.0) * s + 1680.0;
    case 9:
      return ((((512.0 * s - 9216.0) * s + 48384.0) * s - 80640.0) * s + 30240.0) * x;
    case 10:
      return ((((1024.0 * s - 23040.0) * s + 161280.0) * s - 403200.0) * s + 302400.0) * s - 30240.0;
    // A degree outside 0 to 10 returns 0 with no error, so a caller cannot tell it from a root.
    default:
      return 0.0;
  }
}

// Each case is 2n H_(n-1) multiplied out. For n = 3 that is 6 (4s - 2) = 24s - 12, which gives 12
// at x = 1.
double hermite_derivative(std::int32_t n, double x) {
  const double s = x * x;
  switch (n) {
    case 1:
      return 2.0;
    case 2:
      return 8.0 * x;
    case 3:
      return 24.0 * s - 12.0;
    case 4:
      return (64.0 * s - 96.0) * x;
    case 5:
      return (160.0 * s - 480.0) * s + 120.0;
    case 6:
      return ((384.0 * s - 1920.0) * s + 1440.0) * x;
    case 7:
      return ((896.0 * s - 6720.0) * s + 10080.0) * s - 1680.0;
    case 8:
      return (((2048.0 * s - 21504.0) * s + 53760.0) * s - 26880.0) * x;
    case 9:
      return (((4608.0 * s - 64512.0) * s + 241920.0) * s - 241920.0) * s + 30240.0;
    case 10:
      return ((((10240.0 * s - 184320.0) * s + 967680.0) * s - 1612800.0) * s + 604800.0) * x;
    // n = 0 also lands here, since H_0 is constant.
    default:
      return 0.0;
  }
}

}  // namespace zmt::models
