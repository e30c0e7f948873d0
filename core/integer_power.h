#pragma once

#include <cstdint>

namespace zmt::core {

// x^n by binary powering; x^0 = 1 for every x, 0^0 included; a negative n
// gives (1/x)^|n|.
inline double integer_power(double x, std::int32_t n) {
  if (n < 0) {
    x = 1.0 / x;
    n = -n;  // n = INT32_MIN never occurs: powers come from small job values
  }
  double result = 1.0;
  auto k = static_cast<std::uint32_t>(n);
  while (k != 0) {
    if (k & 1u) result *= x;
    k >>= 1;
    if (k != 0) x *= x;
  }
  return result;
}

}  // namespace zmt::core
