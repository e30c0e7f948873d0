#pragma once
// Files for use outside the system: the table "GRAPHIC.TXT" and the pair
// "Graph.GNU" (data) and "Graph.PLT" (script) for an external plotting program.

#include <cstddef>
#include <optional>

#include "driver/expansion_parameters.h"
#include "core/model_grid.h"
#include "driver/program_profile.h"
#include "driver/trial_fit.h"

namespace zmt::driver {

struct PlotTableContent {
  const ProgramProfile& profile;
  const core::ModelGrid& grid;
  std::size_t ndata;
  double sum_f;
  double sum_s;
  double r0_opt;
  const ExpansionParameters& params;
  const Coefficients& coef;
};

void write_graphic_table(const PlotTableContent& content);
void write_gnu_data(const PlotTableContent& content);
// `plot_ymin` (already divided by sum_f) sets the lower y limit when present.
void write_plot_script(const PlotTableContent& content, std::optional<double> plot_ymin);

}  // namespace zmt::driver
