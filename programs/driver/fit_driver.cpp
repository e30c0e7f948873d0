#include "driver/fit_driver.h"

#include <exception>
#include <iostream>
#include <new>
#include <string>

#include "driver/expansion_parameters.h"
#include "driver/folder_lock.h"
#include "driver/graph_file.h"
#include "driver/model_grid_check.h"
#include "driver/numeric_prompts.h"
#include "driver/plot_tables.h"
#include "driver/process_environment.h"
#include "driver/r0_search.h"
#include "driver/record_file.h"
#include "driver/report.h"
#include "driver/run_failure.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::ModelGrid;

namespace {

void read_model(Model& model) {
  FreeFormReader reader = open_for_reading(kJobFile, kJobUnit);
  model.read_job_file(reader);
  check_read(reader);
  model.check_limits();
}

// The message that ends a run, on the console; on the standard error when
// the console cannot be written (the failure may be that very write), so
// that telling a failure never fails.
void show_failure(const std::string& message) {
  try {
    std::cout << std::flush;
    console().write({message});
  } catch (const std::exception&) {
    std::cerr << message << '\n' << std::flush;
  }
}

ExpansionParameters read_checked_parameters() {
  ExpansionParameters params = read_expansion_parameters();
  check_expansion_limits(params);
  return params;
}

}  // namespace

void run_fit(Model& model) {
  // Before anything is written: a second program in the folder touches nothing.
  const FolderLock folder_lock;
  enable_flush_to_zero();
  const ProgramProfile& profile = profile_of(model.program());

  write_provisional_report();
  write_provisional_graph_file();

  read_model(model);
  Tabulation tabulation = model.tabulate_model();
  ModelGrid& grid = tabulation.grid;
  const std::size_t ndata = tabulation.ndata;
  check_model_grid(grid, ndata);
  ExpansionParameters params = read_checked_parameters();

  const FitRange range{grid.r[0], grid.r[ndata - 1]};
  const double start_time = process_cpu_seconds();
  const OverlapTable overlaps(params);
  show_numeric_status(overlaps.status());

  // The initial fit at the lower end counts as the earliest trial.
  const TrialFit initial = fit_at_r0(grid, params, overlaps, range, params.r0_min, true);
  show_numeric_status(initial.status);
  SearchState state{initial.error, params.r0_min, 0.0, 0.0};
  state.r0_step = (params.r0_max - params.r0_min) / static_cast<double>(params.nsearch - 1);
  state.trial_r0 = params.r0_min + state.r0_step;

  for (const auto& line : profile.console_before_search) console().write({line});

  const SearchResult search = search_r0(grid, params, overlaps, range, profile, state);
  double r0_opt = search.r0_opt;

  read_search_interval(params);
  check_expansion_limits(params);
  if (params.r0_min == params.r0_max) r0_opt = params.r0_min;

  const TrialFit final_fit = fit_at_r0(grid, params, overlaps, range, r0_opt, false);
  show_numeric_status(final_fit.status);
  const double end_time = process_cpu_seconds();

  // The outputs use the values of "ZMT.dat" as it stands now.
  params = read_checked_parameters();

  double sum_f = 0.0;
  double sum_s = 0.0;
  for (std::size_t i = 0; i < ndata; ++i) {
    sum_f += grid.f[i];
    sum_s += expansion_value(grid.r[i], params, r0_opt, final_fit.coef);
  }

  // Values below the single-precision range are written as zeros: some
  // programs flush every point before "GRAPHIC.TXT", the others only the
  // points of "Graph.dat", after it; the later files see the flushed grid.
  const std::vector<std::size_t> graph_points = model.graph_points(ndata);
  if (!profile.flush_in_graph_file) flush_tiny_values(grid, ndata);
  const PlotTableContent tables{profile, grid, ndata, sum_f, sum_s, r0_opt, params, final_fit.coef};
  write_graphic_table(tables);
  if (profile.flush_in_graph_file) flush_tiny_values(grid, graph_points);

  std::optional<double> plot_ymin = tabulation.plot_ymin;
  if (plot_ymin) *plot_ymin /= sum_f;

  write_graph_file({profile, grid, graph_points, sum_f, sum_s, r0_opt, params, final_fit.coef,
                    model.original_as_segments(), tabulation.cut_step});

  // Without an iteration this run wrote no first scan file: one left by an
  // earlier job would report that job's extrema as this run's.
  const std::vector<Extremum> extrema =
      search.scans_written > 0 ? scan_extrema(scan_file_name(1), params.nsearch) : std::vector<Extremum>{};

  write_gnu_data(tables);
  write_plot_script(tables, plot_ymin);

  const Coefficients normalised = normalised_coefficients(final_fit.coef, params, r0_opt);
  RecordFile report(kReportFile, kReportUnit);
  write_final_report(
      report, {model, params, search.best_error, r0_opt, search.r0_uncertainty, final_fit.coef, normalised, extrema});

  console().write({std::string("Time = "), end_time - start_time, std::string(" s")});
  console().write({});
  console().write({profile.termination_line});
  console().write({});
  report.close();
}

int run_fitting_program(Model& model) {
  try {
    check_console_open();
    run_fit(model);
    return 0;
  } catch (const RunFailure& failure) {
    show_failure(failure.what());
    return failure.exit_status();
  } catch (const std::bad_alloc&) {
    // Any allocation of the run, on any thread of the pool, ends here.
    show_failure("Run-time error: out of memory");
    return 1;
  }
}

}  // namespace zmt::driver
