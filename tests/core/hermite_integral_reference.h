#pragma once
// Reference values of the core's integrals, computed from the piecewise cubic
// Hermite interpolant of a grid in long double, independently of the Romberg
// integrator: grid pieces away from r0 by Gauss-Legendre quadrature (exact
// for the polynomial parts, converged to far below double precision for the
// smooth powers), the pieces next to r0 by integrating the interpolant's
// polynomial times t^e, t = r0 - r, term by term.
//
// Every abscissa must lie on the grid: a <= r0 <= last abscissa, b <= last
// abscissa.

#include <cstdint>

#include "core/model_grid.h"

namespace zmt::testing {

// Integral of F r^(n+2) (r0 - r)^(i m) from a to r0; n >= -2.
long double exact_projection(const core::ModelGrid& grid, double a, double multiplier, double r0, std::int32_t npower,
                             std::int32_t i);

// Integral of r^2 (F - S)^2 from a to b, S = sum c_k r^n (r0 - r)^(k m) below
// r0 and 0 above; n >= -1.
long double exact_fit_error(const core::ModelGrid& grid, double a, double b, double multiplier, double r0,
                            std::int32_t npower, std::int32_t nterms, const double* coef);

}  // namespace zmt::testing
