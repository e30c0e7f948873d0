#pragma once
// Files for use outside the system: the table "GRAPHIC.TXT" and the pair
// "Graph.GNU" (data) and "Graph.PLT" (script) for an external plotting program.

#include <cstddef>
#include <filesystem>
#include <iosfwd>
#include <optional>

#include "driver/expansion_parameters.h"
#include "core/model_grid.h"
#include "driver/non_finite_value.h"
#include "driver/program_profile.h"
#include "driver/trial_fit.h"

namespace zmt::driver {

inline constexpr const char* kGraphicTableFile = "GRAPHIC.TXT";  // unit kGraphUnit
inline constexpr const char* kGnuDataFile = "Graph.GNU";
inline constexpr int kGnuDataUnit = 5;
inline constexpr const char* kPlotScriptFile = "Graph.PLT";
inline constexpr int kPlotScriptUnit = 6;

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

// Each writes its file in the folder and gives the first divided value
// written that is not a finite number.
std::optional<NonFiniteValue> write_graphic_table(const std::filesystem::path& folder,
                                                  const PlotTableContent& content);
std::optional<NonFiniteValue> write_gnu_data(const std::filesystem::path& folder, const PlotTableContent& content);
// `plot_ymin` (already divided by sum_f) sets the lower y limit when present.
// The word that ends the plotting program goes to `errors`.
std::optional<NonFiniteValue> write_plot_script(const std::filesystem::path& folder, const PlotTableContent& content,
                                                std::optional<double> plot_ymin, std::ostream& errors);

}  // namespace zmt::driver
