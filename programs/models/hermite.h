#pragma once
// The physicists' Hermite polynomials H_0 .. H_10 of the harmonic oscillator model.

#include <cstdint>

namespace zmt::models {

inline constexpr std::int32_t kMaxHermiteDegree = 10;

// H_n(x) for n = 0 .. 10; 0 for every other n.
double hermite(std::int32_t n, double x);

// dH_n/dx = 2n H_(n-1)(x) for n = 1 .. 10; 0 for n = 0 and every other n.
double hermite_derivative(std::int32_t n, double x);

}  // namespace zmt::models
