#pragma once
// The model grid's checks before the fit: the integrals need a uniform grid
// of finite values whose powers of r stay finite.

#include <cstddef>

#include "core/model_grid.h"

namespace zmt::driver {

// The smallest largest r^2 F^2 a fit takes. The run flushes integrand
// values below 2^-1022 to 0; a fit error is at least the rounding of F,
// about 2^-106 of r^2 F^2, and what the flush removes stays below that
// error's last digit (2^-53 of it) while r^2 F^2 is above 2^-863 (1.6e-260).
// The bound leaves ten decades beside that.
inline constexpr double kSmallestWeightedSquare = 1e-250;

// Throws RunFailure naming the value when the spacing r(2) - r(1) is not a
// finite number above 0, when F or dF/dr is not finite at a grid point (the
// first one is named), when the last of the `ndata` points the fit uses is
// so large that r^2 is not finite there, when the fit error's weighted
// square r^2 F^2 is 0 at each of those points (nothing to fit), or when its
// largest one is below kSmallestWeightedSquare.
void check_model_grid(const core::ModelGrid& grid, std::size_t ndata);

}  // namespace zmt::driver
