#pragma once
// The integrands of the least-squares fit, each at one abscissa: the fit
// error, the overlap of two terms and the projection of F on a term.

#include <cstdint>

#include "core/model_grid.h"

namespace zmt::core {

// Expansion value S(r) = sum_k c_k r^n (r0 - r)^(k m), 0 for r > r0.
double expansion_sum(double r, double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                     const double* coef);

double error_integrand(const ModelGrid& grid, double r, double multiplier, double r0, std::int32_t npower,
                       std::int32_t nterms, const double* coef);
double overlap_integrand(double x, double multiplier, std::int32_t npower, std::int32_t i, std::int32_t j);
double projection_integrand(const ModelGrid& grid, double r, double multiplier, double r0, std::int32_t npower,
                            std::int32_t i);

}  // namespace zmt::core
