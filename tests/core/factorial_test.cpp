#include <gtest/gtest.h>

#include <cstdint>
#include <utility>

#include "core/factorial.h"

namespace zmt::core {
namespace {

// The wave functions' degrees (up to 10) and the normalisation's larger
// arguments; 1 for every n <= 0.
TEST(Factorial, ExactValues) {
  const std::pair<std::int32_t, double> cases[] = {
      {-3, 1.0}, {0, 1.0}, {1, 1.0}, {2, 2.0}, {5, 120.0}, {10, 3628800.0}, {20, 2432902008176640000.0}};
  for (const auto& [n, value] : cases) EXPECT_EQ(factorial(n), value) << n;
}

// Beyond the exact range the product is taken upward from 2, so each value is
// the previous one times n, rounded once.
TEST(Factorial, MultipliesUpwardBeyondTheExactRange) {
  for (std::int32_t n = 23; n <= 60; ++n) EXPECT_EQ(factorial(n), factorial(n - 1) * static_cast<double>(n)) << n;
}

}  // namespace
}  // namespace zmt::core
