#pragma once
// Natural cubic spline through a series' points, as dibujaspline draws it.

#include "plot/plot_state.h"

#include <vector>

namespace zmt::plot {

// Coefficients of the interval polynomials y_i + b_i t + c_i t² + d_i t³,
// indices 1..n. `solved` is false when the set-up failed (no points, or a
// division by zero such as two equal consecutive abscissas among three or
// more points): then nothing of the series is drawn.
struct SplineCoefficients {
  bool solved = false;
  std::vector<double> b;
  std::vector<double> c;
  std::vector<double> d;
};

SplineCoefficients splineCoefficients(int n, const std::vector<Punto>& puntos);

constexpr int kSplineSteps = 100;  // straight segments per interval

// Ends of the kSplineSteps segments of interval i (1..n-1), the start point
// excluded; abscissas accumulate step by step. `y` carries the last
// ordinate: a value that cannot be computed keeps the previous one.
std::vector<Punto> splineIntervalPoints(const std::vector<Punto>& puntos, const SplineCoefficients& s, int i,
                                        double& y);

}  // namespace zmt::plot
