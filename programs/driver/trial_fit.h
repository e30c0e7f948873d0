#pragma once
// One least-squares fit of the ZMT expansion at a given centre r0.

#include <array>
#include <cstdint>

#include "expansion_parameters.h"
#include "least_squares.h"
#include "model_grid.h"

namespace zmt {

using Coefficients = std::array<double, kMaxTerms>;

struct FitRange {
  double a;  // first grid abscissa
  double b;  // last abscissa the outputs use
};

struct TrialFit {
  Coefficients coef{};
  double error = 0.0;  // set only when asked for
};

// Builds and solves the normal equations at r0; with `with_error` also
// integrates the r^2-weighted fit error over the fit range.
TrialFit fit_at_r0(const ModelGrid& grid, const ExpansionParameters& params, const FitRange& range, double r0,
                   bool with_error);

// The fitted expansion with the given coefficients; 0 from r0 on.
double expansion_value(double r, const ExpansionParameters& params, double r0, const Coefficients& coef);

// c_k times the r^2-weighted norm over [0, r0] of r^n (r0 - r)^(3k).
double normalised_coefficient(double coef, std::int32_t k, std::int32_t npower, double r0);

}  // namespace zmt
