#pragma once
// Limits shared by the analytic models.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "exchange/job_file.h"

namespace zmt::models {

// Throws RunFailure when the grid size or the number of functions lies
// beyond the program's limits.
void check_analytic_limits(std::int32_t ndata, std::int32_t nfun);

// Throws RunFailure naming the field, and the function of a list, for the
// first real of the layout that is not a finite number ("NaN", "Infinity"
// are read as values, and no fit can be made from them).
void check_finite_reals(const exchange::AnalyticJob& job, exchange::JobLayout layout);

// Throws RunFailure for a last r that is not a finite number above the
// grid's first abscissa 0: a model cut to 0 from r_last on has nothing
// beyond r = 0 to fit.
void check_last_r(double r_last);

// Throws RunFailure for a last r that is not a finite number above -5: the
// grid runs from r = 0 to r_last + 5 and would have no length.
void check_grid_extent(double r_last);

// Throws RunFailure naming the field, and the function of a list, for the
// first value of the given real fields that is not above 0.
void check_above_zero(const exchange::AnalyticJob& job, exchange::JobLayout layout,
                      std::initializer_list<exchange::JobField> fields, const std::string& reason);

// Throws RunFailure for a negative power of r: F(0) would be infinite on a
// grid that starts at r = 0.
void check_powers_not_negative(const std::vector<std::int32_t>& powers);

// Throws RunFailure for a quantum number outside 0 .. max_n: the program has
// no wave function for it, and the function would silently drop out.
void check_quantum_numbers(const std::vector<std::int32_t>& numbers, std::int32_t max_n);

}  // namespace zmt::models
