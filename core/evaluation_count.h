#pragma once
// A running count of the integrand evaluations of the Romberg integrals, for
// measuring the speed of a fit. Each integral adds its count once, at its end.

#include <cstdint>

namespace zmt::core {

std::uint64_t integrand_evaluations();
void add_integrand_evaluations(std::uint64_t count);

}  // namespace zmt::core
