/*
 * Keeps the program's single plot state and window variables as statics created on first use, and
 * runs the modal window over them.
 */
#include "plot/plot_window.h"

#include "plot/frmgraficos.h"

namespace zmt::plot {

PlotState& plotState() {
  static PlotState state;
  return state;
}

PlotWindowVariables& plotWindowVariables() {
  static PlotWindowVariables variables;
  return variables;
}

bool showPlotWindowModal(QWidget* parent, const QString& graphPath) {
  frmgraficos window(plotState(), plotWindowVariables(), parent);
  if (!window.Form_Load(graphPath)) return false;
  window.exec();
  return true;
}

}  // namespace zmt::plot
