#pragma once
// One least-squares fit of the ZMT expansion at a given centre r0.

#include <array>
#include <cstdint>

#include "core/compute_context.h"
#include "driver/expansion_parameters.h"
#include "core/least_squares.h"
#include "core/model_grid.h"

namespace zmt::driver {

using Coefficients = std::array<double, core::kMaxTerms>;

struct FitRange {
  double a;  // first grid abscissa
  double b;  // last abscissa the outputs use
};

struct TrialFit {
  Coefficients coef{};
  double error = 0.0;          // set only when asked for
  core::NumericStatus status;  // what the integrals and the solve met, in the order they met it
};

// The overlap integrals of the normal matrix, I(k, l) over [0, 1]. They
// depend on k + l, m and n but not on r0, so one table serves a whole run.
// A stop leaves the later entries undone.
class OverlapTable {
 public:
  OverlapTable(const core::ComputeContext& context, const ExpansionParameters& params);
  double operator()(std::int32_t k, std::int32_t l) const { return by_sum_[static_cast<std::size_t>(k + l)]; }
  // What the integrals met, in the order they were made.
  const core::NumericStatus& status() const { return status_; }

 private:
  std::array<double, 2 * core::kMaxTerms + 1> by_sum_{};
  core::NumericStatus status_;
};

// Builds and solves the normal equations at r0; with `with_error` also
// integrates the r^2-weighted fit error over the fit range. The integrals
// use every thread of the context's pool that is free. Nothing is shown of
// what they meet: the status holds it, and a stop ends the fit where it
// happens.
TrialFit fit_at_r0(const core::ComputeContext& context, const core::ModelGrid& grid, const ExpansionParameters& params,
                   const OverlapTable& overlaps, const FitRange& range, double r0, bool with_error);
// The same with an overlap table of its own, whose status comes first.
TrialFit fit_at_r0(const core::ComputeContext& context, const core::ModelGrid& grid, const ExpansionParameters& params,
                   const FitRange& range, double r0, bool with_error);

// Whether the fit error of the fit at r0, made again as the search made it,
// took any sample of F that its weight r^2 leaves other than 0. What its
// integrals meet is not shown again.
bool fit_error_sees_function(const core::ComputeContext& context, const core::ModelGrid& grid,
                             const ExpansionParameters& params, const OverlapTable& overlaps, const FitRange& range,
                             double r0);

// The fitted expansion with the given coefficients; 0 from r0 on.
double expansion_value(double r, const ExpansionParameters& params, double r0, const Coefficients& coef);

// c_k times the r^2-weighted norm over [0, r0] of r^n (r0 - r)^(3k).
double normalised_coefficient(double coef, std::int32_t k, std::int32_t npower, double r0);
// The first N coefficients normalised so; the others stay as they are.
Coefficients normalised_coefficients(const Coefficients& coef, const ExpansionParameters& params, double r0);

}  // namespace zmt::driver
