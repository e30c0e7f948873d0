#pragma once
// Polynomial extrapolation of a Romberg integral's levels to zero step.

#include "core/numeric_status.h"

namespace zmt::core {

// The most points polint takes (the size of its work tables).
constexpr int kMaxPolintPoints = 10;

// Neville extrapolation of n <= kMaxPolintPoints points to x; dy receives the
// last correction. Two equal abscissae stop it with "failure in polint".
NumericStatus polint(const double* xa, const double* ya, int n, double x, double& y, double& dy);

}  // namespace zmt::core
