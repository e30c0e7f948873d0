#include "driver/fit_driver.h"

#include <exception>
#include <ostream>
#include <new>
#include <optional>
#include <string>
#include <vector>

#include "driver/expansion_parameters.h"
#include "driver/fit_without_meaning.h"
#include "driver/fit_without_number.h"
#include "driver/graph_file.h"
#include "driver/model_grid_check.h"
#include "driver/numeric_prompts.h"
#include "driver/plot_tables.h"
#include "driver/r0_search.h"
#include "driver/report.h"
#include "driver/run_outputs.h"
#include "process_io/folder_lock.h"
#include "process_io/output_folder.h"
#include "process_io/process_environment.h"
#include "process_io/record_file.h"
#include "process_io/run_failure.h"

namespace zmt::driver {
using core::FreeFormReader;
using core::ModelGrid;
using process_io::check_console_open;
using process_io::check_first_scan_file_name;
using process_io::check_output_names;
using process_io::check_read;
using process_io::Console;
using process_io::FlushToZeroScope;
using process_io::FolderLock;
using process_io::open_for_reading;
using process_io::process_cpu_seconds;
using process_io::RecordFile;
using process_io::remove_earlier_outputs;
using process_io::RunFailure;

namespace {

void read_model(Model& model, const std::filesystem::path& folder) {
  FreeFormReader reader = open_for_reading(folder, kJobFile, kJobUnit);
  model.read_job_file(reader);
  check_read(reader);
  model.check_limits();
}

// The message that ends a run, on the console; on the console's error
// stream when the console cannot be written (the failure may be that very
// write), so that telling a failure never fails.
void show_failure(Console& console, const std::string& message) {
  try {
    console.out() << std::flush;
    console.write_message(message);
  } catch (const std::exception&) {
    console.errors() << message << '\n' << std::flush;
  }
}

// The body's failure, and any allocation of it that fails on any thread of
// the pool, end here with the console message and the exit status.
template <class Body>
int run_telling_failure(Console& console, Body body) {
  try {
    body();
    return 0;
  } catch (const RunFailure& failure) {
    show_failure(console, failure.what());
    return failure.exit_status();
  } catch (const std::bad_alloc&) {
    show_failure(console, "Run-time error: out of memory");
    return 1;
  }
}

ExpansionParameters read_checked_parameters(const std::filesystem::path& folder, const ModelGrid& grid) {
  ExpansionParameters params = read_expansion_parameters(folder);
  check_expansion_limits(params);
  check_power_on_grid(params, grid.r[0]);
  return params;
}

}  // namespace

void run_fit(Model& model, const RunContext& run) {
  // Before anything is written: a second program in the folder touches nothing.
  const FolderLock folder_lock(run.folder);
  Console& console = run.console;
  const FlushToZeroScope flush_to_zero;
  const ProgramProfile& profile = profile_of(model.program());

  // Once the folder is this run's: no scan file or unfinished file of an
  // earlier run stays to be read as this run's.
  remove_earlier_outputs(run.folder, folder_lock.descriptor(), kRunOutputs);
  write_provisional_report(run.folder);  // refuses a pipe of its own name
  // A pipe of any other output's name would hold the run when that file's
  // turn comes; the provisional report tells the run failed.
  check_output_names(run.folder, folder_lock.descriptor(), kRunOutputs);
  write_provisional_graph_file(run.folder);

  read_model(model, run.folder);
  Tabulation tabulation = model.tabulate_model();
  ModelGrid& grid = tabulation.grid;
  const std::size_t ndata = tabulation.ndata;
  check_model_grid(grid, ndata);
  ExpansionParameters params = read_checked_parameters(run.folder, grid);
  // The extremum scan reads the first scan file back.
  if (params.niter > 0) check_first_scan_file_name(run.folder, kRunOutputs.scan_unit);

  const FitRange range{grid.r[0], grid.r[ndata - 1]};
  const double start_time = process_cpu_seconds();
  const OverlapTable overlaps(run.compute, params);
  show_numeric_status(overlaps.status(), console);

  // The initial fit at the lower end counts as the earliest trial.
  const TrialFit initial = fit_at_r0(run.compute, grid, params, overlaps, range, params.r0_min, true);
  show_numeric_status(initial.status, console);
  SearchState state{initial.error, params.r0_min, 0.0, 0.0};
  state.r0_step = (params.r0_max - params.r0_min) / static_cast<double>(params.nsearch - 1);
  state.trial_r0 = params.r0_min + state.r0_step;

  for (const auto& line : profile.console_before_search) console.write({line});

  const SearchResult search = search_r0(run, grid, params, overlaps, range, profile, state);
  double r0_opt = search.r0_opt;

  read_search_interval(params, run.folder);
  check_expansion_limits(params);
  if (params.r0_min == params.r0_max) r0_opt = params.r0_min;

  const TrialFit final_fit = fit_at_r0(run.compute, grid, params, overlaps, range, r0_opt, false);
  show_numeric_status(final_fit.status, console);
  const double end_time = process_cpu_seconds();
  // A FIT ERROR of exactly 0 is an exact fit only if its integral saw r^2 F^2
  // other than 0 somewhere; its samples tell, on the grid not yet flushed.
  const bool error_saw_function =
      search.best_error == 0.0 && fit_error_sees_function(run.compute, grid, params, overlaps, range, search.r0_opt);

  // The outputs use the values of "ZMT.dat" as it stands now.
  params = read_checked_parameters(run.folder, grid);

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
  std::vector<NonFiniteValue> non_finite;  // the first of each file, in the order written
  const auto keep = [&non_finite](const std::optional<NonFiniteValue>& value) {
    if (value) non_finite.push_back(*value);
  };
  keep(write_graphic_table(run.folder, tables));
  if (profile.flush_in_graph_file) flush_tiny_values(grid, graph_points);

  std::optional<double> plot_ymin = tabulation.plot_ymin;
  if (plot_ymin) *plot_ymin /= sum_f;

  keep(write_graph_file(run.folder, {profile, grid, graph_points, sum_f, sum_s, r0_opt, params, final_fit.coef,
                                     model.original_as_segments(), tabulation.cut_step}));

  // Without an iteration this run wrote no first scan file: one left by an
  // earlier job would report that job's extrema as this run's.
  const std::vector<Extremum> extrema =
      search.scans_written > 0 ? scan_extrema(run.folder, scan_file_name(1), params.nsearch) : std::vector<Extremum>{};

  keep(write_gnu_data(run.folder, tables));
  keep(write_plot_script(run.folder, tables, plot_ymin, console.errors()));

  const Coefficients normalised = normalised_coefficients(final_fit.coef, params, r0_opt);
  RecordFile report(run.folder, kReportFile, kReportUnit);
  write_final_report(
      report, {model, params, search.best_error, r0_opt, search.r0_uncertainty, final_fit.coef, normalised, extrema});

  console.write({std::string("Time = "), end_time - start_time, std::string(" s")});
  console.write({});
  // A fit that gave no number, or nothing to look at, is not a normal end:
  // its files stay, whole, for the user to look at, and the failure takes
  // the termination line's place.
  const ReportedFit reported{search.best_error, r0_opt, params.nterms, final_fit.coef, normalised};
  std::optional<std::string> failure = fit_without_number(reported);
  if (!failure) failure = fit_without_meaning({reported, sum_f, sum_s, non_finite, error_saw_function});
  if (failure) {
    report.close();
    throw RunFailure(*failure);
  }
  console.write({profile.termination_line});
  console.write({});
  report.close();
}

int run_fitting_job(Model& model, const RunContext& run) {
  return run_telling_failure(run.console, [&] { run_fit(model, run); });
}

int run_fitting_program(Model& model, const RunContext& run) {
  return run_telling_failure(run.console, [&] {
    check_console_open();
    run_fit(model, run);
  });
}

}  // namespace zmt::driver
