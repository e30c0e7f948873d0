#pragma once

#include <cstdint>

namespace zmt::core {

// 1 for n <= 0, else 1 * 2 * ... * n, multiplied up in that order in double
// precision: exact up to 22!, and the normalisation of the expansion needs
// far larger arguments than an integer holds.
inline double factorial(std::int32_t n) {
  double product = 1.0;
  for (std::int32_t i = 2; i <= n; ++i) product *= static_cast<double>(i);
  return product;
}

}  // namespace zmt::core
