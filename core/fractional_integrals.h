#pragma once
// The integrals of the least-squares core for exponents of (r0 - r) that are
// not whole numbers. There the integrand has an end-point singularity at
// r = r0 that the trapezoid refinements resolve only like h^1.5, and the
// rounding drift of their abscissae keeps the Romberg estimates from ever
// settling. The overlap integral has a closed form; the other two substitute
// r = r0 - L u^4, which smooths the singularity and puts the abscissae on
// exact binary fractions of [0, 1].

#include <cstdint>

#include "core/compute_context.h"
#include "core/integrands.h"
#include "core/model_grid.h"
#include "core/numeric_status.h"

namespace zmt::core {

// An exponent e > 0 that is not a whole number, formed as the integrand
// forms it (k times m in doubles).
bool is_fractional_exponent(double exponent);
// Whether any term k = 1..N of the expansion has a fractional exponent k m.
bool has_fractional_term(double multiplier, std::int32_t nterms);

// Integral over [0, 1] of x^(2n+2) (1 - x)^e = B(2n+3, e+1) for n >= -1.
double overlap_closed_form(double exponent, std::int32_t npower);

// Integral of F r^(n+2) (r0 - r)^(i m) from a to r0, for r0 > a.
Integral substituted_projection_integral(const ComputeContext& context, double a, const ModelGrid& grid,
                                         double multiplier, double r0, std::int32_t npower, std::int32_t i);

// Integral of r^2 (F - S)^2 from a to b, for r0 > a and b > a: the part
// below min(r0, b) substituted, the part above r0 (where S = 0) as it is.
// A stop in the first part leaves the second undone. `watch` sees every
// sample of F (integrands.h: IgnoreFunctionSamples, NoteNonZeroFunctionSample).
template <class SampleWatch>
Integral substituted_fit_error(const ComputeContext& context, double a, double b, const ModelGrid& grid,
                               double multiplier, double r0, std::int32_t npower, std::int32_t nterms,
                               const double* coef, SampleWatch watch);

}  // namespace zmt::core
