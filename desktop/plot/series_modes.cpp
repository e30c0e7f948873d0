/*
 * Fills each series' 1-based point table from the raw datosx/datosy rows, either as plain function
 * points or as radial distributions scaled by normas. calculanormas must run before
 * cargadistribuciones, or stale norms are used. buscaextremos finds one series' corners, and
 * actualizaExtremos merges the corners of visible series 1 and 2 into the data corners and resets
 * the view to them.
 */
#include "plot/series_modes.h"

#include <algorithm>
#include <cmath>
#include <cstddef>

namespace zmt::plot {

namespace {

constexpr double kNearZero = 1e-7;
constexpr int kZeroRunLimit = 5;

// Points of a series that its table holds: a negative count means none.
std::size_t pointCount(const Serie& s) { return static_cast<std::size_t>(std::clamp<int>(s.npuntos, 0, kMaxPoints)); }

void ensurePoints(Serie& s) {
  // Index 0 is unused, so the table needs kMaxPoints + 1 entries; it only ever grows here.
  if (s.puntos.size() < kMaxPoints + 1) s.puntos.resize(kMaxPoints + 1);
}

}  // namespace

void cargafunciones(PlotState& state) {
  for (int i = 1; i <= state.nseries && i <= kMaxSeries; ++i) {
    const auto row = static_cast<std::size_t>(i);
    Serie& s = state.series[row];
    ensurePoints(s);
    for (std::size_t k = 1; k <= pointCount(s); ++k) s.puntos[k] = {state.datosx[row][k], state.datosy[row][k]};
  }
}

void cargadistribuciones(PlotState& state) {
  // Distributions are built only for series 1 and 2, whatever nseries holds.
  for (int i = 1; i <= 2 && i <= state.nseries; ++i) {
    const auto row = static_cast<std::size_t>(i);
    Serie& s = state.series[row];
    ensurePoints(s);
    for (std::size_t k = 1; k <= pointCount(s); ++k) {
      const double x = state.datosx[row][k];
      const double y = state.datosy[row][k];
      s.puntos[k] = {x, (y * y * (x * x)) * state.normas[row]};
    }
  }
}

void calculanormas(PlotState& state) {
  for (std::size_t i = 1; i <= 2; ++i) {
    const auto& x = state.datosx[i];
    const auto& y = state.datosy[i];
    double sum = 0.0;
    // This is the trapezoid rule on x²y² over each pair of neighbours. For points (0,1) and (1,1),
    // f is 0 and 1, so the sum is 0.5 and the norm is 2.
    for (std::size_t k = 1; k < pointCount(state.series[i]); ++k)
      sum +=
          ((x[k] * x[k]) * (y[k] * y[k]) + (x[k + 1] * x[k + 1]) * (y[k + 1] * y[k + 1])) * ((x[k + 1] - x[k]) * 0.5);
    // A sum that is not positive, as with fewer than two points, gives the neutral factor 1.0.
    state.normas[i] = sum > 0 ? 1.0 / sum : 1.0;
  }
}

void buscaextremos(int npuntos, const std::vector<Punto>& puntos, Punto& minimo, Punto& maximo) {
  // Both corners start at point 1, even when npuntos is 0.
  minimo = pointAt(puntos, 1);
  maximo = pointAt(puntos, 1);
  int run = 0;
  for (int k = 1; k <= npuntos; ++k) {
    const Punto p = pointAt(puntos, k);
    if (p.x < minimo.x) minimo.x = p.x;
    if (p.y < minimo.y) minimo.y = p.y;
    if (std::fabs(p.y) < kNearZero)
      ++run;
    else
      run = 0;
    // The fifth near-zero ordinate in a row makes run 5, so from then on x no longer extends the
    // right edge until a non-zero ordinate resets run.
    if (run < kZeroRunLimit && p.x > maximo.x) maximo.x = p.x;
    if (p.y > maximo.y) maximo.y = p.y;
  }
}

void actualizaExtremos(PlotState& state) {
  for (int i = 1; i <= 2; ++i) {
    Serie& s = state.series[static_cast<std::size_t>(i)];
    // When series 1 is skipped, series 2 merges into whatever mindatos and maxdatos already held.
    if (i > state.nseries || !s.visible) continue;
    buscaextremos(s.npuntos, s.puntos, s.minimo, s.maximo);
    if (i == 1) {
      state.mindatos = s.minimo;
      state.maxdatos = s.maximo;
    } else {
      if (s.minimo.x < state.mindatos.x) state.mindatos.x = s.minimo.x;
      if (s.minimo.y < state.mindatos.y) state.mindatos.y = s.minimo.y;
      if (s.maximo.x > state.maxdatos.x) state.maxdatos.x = s.maximo.x;
      if (s.maximo.y > state.maxdatos.y) state.maxdatos.y = s.maximo.y;
    }
    // The view is reset after each visible series, so the last merge decides it.
    state.minescala = state.mindatos;
    state.maxescala = state.maxdatos;
  }
}

}  // namespace zmt::plot
