/*
 * Bounds-checks 1-based point access; index 0 and indices past the end give a default point.
 */
#include "plot/plot_state.h"

namespace zmt::plot {

Punto pointAt(const std::vector<Punto>& puntos, int k) {
  if (k < 1 || k >= static_cast<int>(puntos.size())) return Punto{};
  return puntos[static_cast<std::size_t>(k)];
}

}  // namespace zmt::plot
