#pragma once
// The abscissae of a trapezoid refinement come from repeated addition of the
// spacing, rounding included. A thread that starts in the middle of a
// refinement needs the value that those additions reach, without making them.

#include <cstdint>

namespace zmt::core {

// The x that `count` passes of `x += step` leave, bit for bit, in a number of
// operations that grows with the binades crossed rather than with `count`.
double repeated_addition(double x, double step, std::int64_t count);

}  // namespace zmt::core
