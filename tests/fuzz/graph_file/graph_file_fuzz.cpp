// Fuzz entry of the plot window's graph-file reader: the bytes are read as
// "Graph.dat" is, then taken the window's way in both modes: the norms, the
// corners of the data, the scale check with its captions and user scale,
// and the spline of every series drawn as one.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "plot/graph_reader.h"
#include "plot/scale_check.h"
#include "plot/series_modes.h"
#include "plot/spline.h"

namespace zmt::plot {
namespace {

void draw_view(PlotState& state) {
  actualizaExtremos(state);
  if (scaleProblem(state.minescala, state.maxescala)) return;
  scaleCaptions(state.minescala, state.maxescala);
  userScaleFor(state.minescala, state.maxescala);
  for (int i = 1; i <= state.nseries; ++i) {
    const Serie& s = state.series[static_cast<std::size_t>(i)];
    if (!s.visible || s.tipolinea != 2) continue;
    const SplineCoefficients coefficients = splineCoefficients(s.npuntos, s.puntos);
    if (!coefficients.solved) continue;
    double y = 0;
    for (int k = 1; k <= s.npuntos - 1; ++k) splineIntervalPoints(s.puntos, coefficients, k, y);
  }
}

}  // namespace
}  // namespace zmt::plot

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace zmt::plot;
  auto state = std::make_unique<PlotState>();
  state->modo = kModoFunciones;
  try {
    readGraphContent(*state, QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
  } catch (const GraphReadError&) {
    return 0;  // the window shows its read-error message and stays closed
  }
  calculanormas(*state);
  cargafunciones(*state);
  draw_view(*state);
  state->modo = kModoDistribuciones;
  cargadistribuciones(*state);
  draw_view(*state);
  return 0;
}
