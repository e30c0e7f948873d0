#include "core/repeated_addition.h"

#include <algorithm>
#include <cmath>

namespace zmt::core {
namespace {

// Values that all the reasoning below holds for: normal, with a spacing u
// (one unit in the last place) that is itself far from the subnormal range.
bool has_normal_spacing(double v) { return std::isnormal(v) && std::fabs(v) >= 0x1p-900; }

bool same_binade(double a, double b) { return std::signbit(a) == std::signbit(b) && std::ilogb(a) == std::ilogb(b); }

// How many more additions of `increment` keep x, and the exact sums that are
// rounded on the way, well inside the binade of x.
std::int64_t additions_inside_binade(double x, double increment) {
  const double magnitude = std::fabs(x);
  const double low = std::ldexp(1.0, std::ilogb(x));
  const double high = 2.0 * low;
  const bool away_from_zero = std::signbit(x) == std::signbit(increment);
  // Both differences are exact (the operands lie within a factor of two).
  const double room = (away_from_zero ? high - magnitude : magnitude - low) / std::fabs(increment);
  // Three additions short of the edge: the quotient may be one off, and the
  // last exact sum may lie half a spacing beyond the value it rounds to.
  return room < 0x1p62 ? static_cast<std::int64_t>(room) - 3 : std::int64_t{1} << 62;
}

}  // namespace

// Inside one binade [2^e, 2^(e+1)) every double is a multiple of the same
// spacing u, and x + step is rounded to a multiple of u. Away from ties that
// rounding adds round(step / u) * u whatever x is; at a tie (step / u ending in
// one half) it adds the neighbour that leaves x an even multiple of u, and
// once x is even that choice repeats. So after one addition that stays inside
// the binade, each further addition that stays inside adds the same exact
// increment d, and n of them add n * d, a multiple of u below 2^(e+1), which
// the multiplication and the sum give exactly.
double repeated_addition(double x, double step, std::int64_t count) {
  if (count <= 0) return x;
  // A zero or non-finite step: every further addition repeats the first.
  if (step == 0.0 || !std::isfinite(step)) return x + step;
  int additions_in_binade = 0;  // consecutive additions with x and x + step in one binade
  while (count > 0) {
    if (!std::isfinite(x)) return x + step;
    const double previous = x;
    x += step;
    --count;
    const bool inside = has_normal_spacing(previous) && has_normal_spacing(x) && same_binade(previous, x);
    additions_in_binade = inside ? additions_in_binade + 1 : 0;
    if (additions_in_binade < 2 || count == 0) continue;
    const double increment = x - previous;  // exact: both are multiples of u in one binade
    if (increment == 0.0) return x;         // the additions no longer move x
    const std::int64_t jump = std::min(count, additions_inside_binade(x, increment));
    if (jump <= 0) continue;
    x += static_cast<double>(jump) * increment;
    count -= jump;
  }
  return x;
}

}  // namespace zmt::core
