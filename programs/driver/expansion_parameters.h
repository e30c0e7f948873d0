#pragma once
// The expansion parameters of "ZMT.dat" and the limits a run accepts.

#include <cstdint>
#include <filesystem>
#include <string>

#include "exchange/expansion_file.h"

namespace zmt::driver {

inline constexpr const char* kExpansionFile = exchange::kExpansionFileName;
inline constexpr int kExpansionUnit = 4;
// The most trial centres an iteration takes; the plot window reads a scan
// file of that many pairs.
inline constexpr std::int32_t kMaxSearchPoints = exchange::kMaxSearchPoints;
// The fewest trial centres an iteration takes: the extremum scan compares
// each trial with its two neighbours.
inline constexpr std::int32_t kMinSearchPoints = 3;
// The fewest expansion terms: a fit needs at least one basis function.
inline constexpr std::int32_t kMinTerms = 1;
// The lowest power n of r: the overlap of two terms integrates r^(2n+2)
// from r = 0, which diverges there for n below -1.
inline constexpr std::int32_t kMinPower = -1;

using exchange::ExpansionParameters;

// All 13 records of the folder's file: the first and third readings.
// Throws RunFailure.
ExpansionParameters read_expansion_parameters(const std::filesystem::path& folder,
                                              const std::string& file_name = kExpansionFile);

// Records 1 to 3 only, into r0_min and r0_max: the second reading.
void read_search_interval(ExpansionParameters& params, const std::filesystem::path& folder,
                          const std::string& file_name = kExpansionFile);

// Throws RunFailure naming the value and the limit when a parameter lies
// beyond what the fit can hold: too many or too few terms or searching
// points, a power n below -1, a multiplier or interval end that is not a
// finite number, a multiplier not above 0, or trial centres so large that
// the fit's powers of r0 overflow.
void check_expansion_limits(const ExpansionParameters& params);

// Throws RunFailure when the power n is negative and the model's grid,
// whose first abscissa is `first_r`, starts at or below r = 0: r^n is
// infinite at r = 0, where the fit error and the sums over the grid take it.
void check_power_on_grid(const ExpansionParameters& params, double first_r);

}  // namespace zmt::driver
