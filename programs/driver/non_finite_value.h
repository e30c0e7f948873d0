#pragma once
// The curves that the graph and plot files hold are divided by their sums
// over the grid; a divisor of 0 makes them NaN or Infinity. Each writer
// keeps the first such value it writes, so that the run can tell where.

#include <cmath>
#include <optional>

namespace zmt::driver {

enum class Curve {
  Original,  // F(r), divided by the sum of F over the grid points
  Fitted,    // S(r), divided by the sum of S over the grid points
};

struct NonFiniteValue {
  const char* file;
  Curve curve;
  std::optional<double> r;  // none: not a point of the curve (the plot's lower y limit)
  double value;
};

// Sees every divided value one file writes and keeps the first one that is
// not a finite number.
class NonFiniteWatch {
 public:
  explicit NonFiniteWatch(const char* file) : file_(file) {}

  // `value` itself, for the writer to write.
  double operator()(double value, Curve curve, std::optional<double> r) {
    if (!first_ && !std::isfinite(value)) first_ = NonFiniteValue{file_, curve, r, value};
    return value;
  }
  const std::optional<NonFiniteValue>& first() const { return first_; }

 private:
  const char* file_;
  std::optional<NonFiniteValue> first_;
};

}  // namespace zmt::driver
