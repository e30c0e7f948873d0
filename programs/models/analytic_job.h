#pragma once
// Limits shared by the analytic models.

#include <cstdint>
#include <vector>

namespace zmt::models {

// Throws RunFailure when the grid size or the number of functions lies
// beyond the program's limits.
void check_analytic_limits(std::int32_t ndata, std::int32_t nfun);

// Throws RunFailure for a last r that is not a finite number above the
// grid's first abscissa 0.
void check_last_r(double r_last);

// Throws RunFailure for a negative power of r: F(0) would be infinite on a
// grid that starts at r = 0.
void check_powers_not_negative(const std::vector<std::int32_t>& powers);

}  // namespace zmt::models
