#pragma once
// Least-squares core of the ZMT expansion: Romberg integrals for the normal
// equations and the fit error, and the Gauss-Jordan solver. The integrands
// are in integrands.h, the interpolation of the tabulated function in
// hermite_interpolation.h.
//
// Every routine is reentrant: each call owns its work tables.

#include <cstdint>

#include "core/compute_context.h"
#include "core/integral_tolerances.h"
#include "core/model_grid.h"
#include "core/numeric_status.h"

namespace zmt::core {

constexpr int kMaxTerms = 10;

// The three integrals. Where an exponent of (r0 - r) is not a whole number
// they take the closed or substituted forms of fractional_integrals.h;
// otherwise they refine their integrand (integrands.h) as it stands. Each
// hands back what its refinements met (qromb, romberg.h); the refinements run
// on the context's pool and count into its evaluations.

// E = integral of r^2 (F - S)^2 from a to b.
Integral fit_error(const ComputeContext& context, double a, double b, const ModelGrid& grid, double multiplier,
                   double r0, std::int32_t npower, std::int32_t nterms, const double* coef);
// The same integral, telling in `saw_function` whether any of its samples
// of r^2 F^2 was not 0: an error of exactly 0 says the fit is exact only
// then.
Integral fit_error_watching_function(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                                     double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                                     const double* coef, bool& saw_function);
// I(i,j) = integral of x^(2n+2) (1 - x)^((i+j) m) from a to b.
Integral overlap_integral(const ComputeContext& context, double a, double b, double multiplier, std::int32_t npower,
                          std::int32_t i, std::int32_t j);
// b(i) = integral of F r^(n+2) (r0 - r)^(i m) from a to b (0 beyond r0).
Integral projection_integral(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                             double multiplier, double r0, std::int32_t npower, std::int32_t i);

// Solves a x = b for n unknowns and m right-hand sides by Gauss-Jordan
// elimination with full pivoting. a (np x np) and b (np x mp) are stored
// column by column; a is replaced by its inverse, b by the solutions. A zero
// pivot, or a column met again in the pivot search, gives the pause
// "singular matrix in gaussj" each time and the elimination goes on; a later
// pass that finds no pivot (every candidate not a number) takes the previous
// pass's pivot again. With no pivot in the first pass the solutions are not
// numbers.
NumericStatus gaussj(double* a, int n, int np, double* b, int m, int mp);

}  // namespace zmt::core
