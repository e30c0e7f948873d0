#pragma once
// Tolerances of the Romberg integrals of the least-squares fit, shared by the
// plain and the substituted forms of each integral.

namespace zmt::core {

// The matrix and right-hand-side integrals use 1e-13 as held in single
// precision.
constexpr double kFitErrorTolerance = 1e-10;
constexpr double kMatrixTolerance = static_cast<double>(1e-13f);

}  // namespace zmt::core
