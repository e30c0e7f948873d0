#pragma once
// The integrands of the least-squares fit, each at one abscissa: the fit
// error, the overlap of two terms and the projection of F on a term. Defined
// here so that they inline into the Romberg loops that call them.

#include <atomic>
#include <cmath>
#include <cstdint>

#include "core/hermite_interpolation.h"
#include "core/integer_power.h"
#include "core/model_grid.h"

namespace zmt::core {

// Expansion value S(r) = sum_k c_k r^n (r0 - r)^(k m), 0 for r > r0.
inline double expansion_sum(double r, double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                            const double* coef) {
  if (r > r0) return 0.0;
  double sum = 0.0;
  for (std::int32_t k = 1; k <= nterms; ++k)
    sum += coef[k - 1] * integer_power(r, npower) * std::pow(r0 - r, static_cast<double>(k) * multiplier);
  return sum;
}

// What the fit error's integrand does with each sample of F at r: nothing,
// or note whether one weighed by r^2 was not 0.
struct IgnoreFunctionSamples {
  void operator()(double, double) const {}
};
struct NoteNonZeroFunctionSample {
  std::atomic<bool>* seen;  // shared by the threads of a refinement
  void operator()(double r, double f) const {
    if ((r * r) * (f * f) != 0.0 && !seen->load(std::memory_order_relaxed))
      seen->store(true, std::memory_order_relaxed);
  }
};

template <class SampleWatch = IgnoreFunctionSamples>
inline double error_integrand(const ModelGrid& grid, double r, double multiplier, double r0, std::int32_t npower,
                              std::int32_t nterms, const double* coef, SampleWatch watch = {}) {
  const double f = hermite_value(grid, r);
  watch(r, f);
  const double difference = f - expansion_sum(r, multiplier, r0, npower, nterms, coef);
  return (r * r) * (difference * difference);
}

inline double overlap_integrand(double x, double multiplier, std::int32_t npower, std::int32_t i, std::int32_t j) {
  return std::pow(x, 2.0 + 2.0 * npower) * std::pow(1.0 - x, static_cast<double>(i + j) * multiplier);
}

inline double projection_integrand(const ModelGrid& grid, double r, double multiplier, double r0, std::int32_t npower,
                                   std::int32_t i) {
  if (r > r0) return 0.0;
  return hermite_value(grid, r) * integer_power(r, npower + 2) * std::pow(r0 - r, static_cast<double>(i) * multiplier);
}

}  // namespace zmt::core
