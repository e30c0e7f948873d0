#pragma once
// The two plot modes (functions, radial distributions), their normalisation
// and the corners of the data.

#include "plot/plot_state.h"

#include <vector>

namespace zmt::plot {

constexpr std::int16_t kModoFunciones = 1;
constexpr std::int16_t kModoDistribuciones = 2;

// Function points of every series read.
void cargafunciones(PlotState& state);
// Radial distributions x² y² · normas of series 1 and 2.
void cargadistribuciones(PlotState& state);
// normas(1), normas(2): inverse trapezoid integral of x² y², 1.0 when not positive.
void calculanormas(PlotState& state);
// Corners of a series; the right edge stops growing inside a run of
// near-zero ordinates so that long zero tails do not widen the x range.
void buscaextremos(int npuntos, const std::vector<Punto>& puntos, Punto& minimo, Punto& maximo);
// First part of actualiza: data corners from series 1 and 2 and the view
// reset to them (dibuja comes after, in the window).
void actualizaExtremos(PlotState& state);

}  // namespace zmt::plot
