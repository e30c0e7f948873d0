/*
 * Runs the r0 search. Each iteration builds nsearch evenly spaced trial centres and fits them in
 * parallel. Then, in trial order, it keeps the best error, writes a scan file and console records,
 * and narrows the step tenfold around the best centre. The overlap table is built once and shared
 * by every trial. SearchState carries the best error, best centre, step and next start from one
 * iteration to the next.
 */
#include "driver/r0_search.h"

#include <cmath>

#include "driver/graph_file.h"
#include "driver/numeric_prompts.h"
#include "process_io/record_file.h"

namespace zmt::driver {
using core::ComputeContext;
using core::ModelGrid;
using process_io::Console;
using process_io::ProgressChannel;

std::vector<TrialFit> trial_fits(const ComputeContext& context, const ModelGrid& grid,
                                 const ExpansionParameters& params, const OverlapTable& overlaps, const FitRange& range,
                                 const std::vector<double>& r0_values, ProgressChannel* progress) {
  std::vector<TrialFit> fits(r0_values.size());
  // Each task writes only its own slot of fits, so the results land in trial order whatever thread
  // ran them; trial_done takes the channel's own lock.
  context.pool.run(r0_values.size(), [&](std::size_t j) {
    fits[j] = fit_at_r0(context, grid, params, overlaps, range, r0_values[j], true);
    if (progress) progress->trial_done();
  });
  return fits;
}

std::vector<double> trial_errors(const RunContext& run, const ModelGrid& grid, const ExpansionParameters& params,
                                 const OverlapTable& overlaps, const FitRange& range,
                                 const std::vector<double>& r0_values) {
  std::vector<double> errors;
  // Statuses are shown only after all trials finish, in index order, so the console output does
  // not depend on thread timing.
  for (const TrialFit& fit : trial_fits(run.compute, grid, params, overlaps, range, r0_values, &run.progress)) {
    // In trial order: what one trial after the other would have shown.
    show_numeric_status(fit.status, run.console);
    errors.push_back(fit.error);
  }
  return errors;
}

std::vector<double> trial_errors(const RunContext& run, const ModelGrid& grid, const ExpansionParameters& params,
                                 const FitRange& range, const std::vector<double>& r0_values) {
  const OverlapTable overlaps(run.compute, params);
  show_numeric_status(overlaps.status(), run.console);
  return trial_errors(run, grid, params, overlaps, range, r0_values);
}
bool improves_on(double error, double best_error) {
  // Ties keep the earlier centre. A best error that is not a number (the
  // all-zero matrix of a search from r0 = 0) gives way to the first number.
  return error < best_error || (std::isnan(best_error) && !std::isnan(error));
}

namespace {
void write_banner(Console& console, std::int32_t iteration) {
  console.write({std::string("*****  ITERATION: "), iteration, std::string("  *****")});
  console.write({std::string(" ")});
}
}  // namespace

SearchResult search_r0(const RunContext& run, const ModelGrid& grid, const ExpansionParameters& params,
                       const FitRange& range, const ProgramProfile& profile, SearchState state) {
  const OverlapTable overlaps(run.compute, params);
  show_numeric_status(overlaps.status(), run.console);
  return search_r0(run, grid, params, overlaps, range, profile, state);
}

SearchResult search_r0(const RunContext& run, const ModelGrid& grid, const ExpansionParameters& params,
                       const OverlapTable& overlaps, const FitRange& range, const ProgramProfile& profile,
                       SearchState state) {
  ProgressChannel& progress = run.progress;
  std::int32_t scans_written = 0;
  for (std::int32_t iteration = 1; iteration <= params.niter; ++iteration) {
    if (!profile.banner_after_scan) write_banner(run.console, iteration);
    progress.begin_iteration(iteration, params.niter, params.nsearch);

    // Trial centres by repeated addition of the step.
    std::vector<double> r0_values(static_cast<std::size_t>(params.nsearch));
    // With trial_r0 1.0, step 0.5 and nsearch 4, the centres are 1.0, 1.5, 2.0 and 2.5, and
    // trial_r0 is left at 3.0.
    for (double& r0 : r0_values) {
      r0 = state.trial_r0;
      state.trial_r0 += state.r0_step;
    }
    // Evaluated together, taken in trial order: every tie and every record is
    // what one trial after the other gives.
    const std::vector<double> errors = trial_errors(run, grid, params, overlaps, range, r0_values);

    ScanFile scan(run.folder, iteration, params.nsearch);
    for (std::size_t j = 0; j < r0_values.size(); ++j) {
      if (improves_on(errors[j], state.best_error)) {
        state.best_error = errors[j];
        state.r0_opt = r0_values[j];
      }
      scan.write_pair(r0_values[j], errors[j]);
    }
    scan.close();
    // Counts the iterations whose scan file closed, so an early break still reports how many files
    // exist.
    scans_written = iteration;

    if (profile.banner_after_scan) write_banner(run.console, iteration);
    run.console.write({std::string("ERROR IN Ropt: "), state.r0_step});
    run.console.write({std::string(" ")});

    // The step shown is the one just scanned; the loop stops when it falls below kStepTolerance,
    // before it is divided.
    if (std::fabs(state.r0_step) < kStepTolerance) break;
    state.r0_step = state.r0_step / 10.0;
    // Centres the next scan on the best centre: with r0_opt 2.0, a new step of 0.05 and nsearch 4,
    // it starts at 2.0 - 2 × 0.05 = 1.9 and covers 1.9 to 2.05.
    state.trial_r0 = state.r0_opt - (static_cast<double>(params.nsearch) * 0.5) * state.r0_step;
  }
  // The uncertainty is the absolute value of the last step: either the one that ended the loop,
  // or, after niter iterations, the step already divided for a scan that never ran.
  return {state.best_error, state.r0_opt, std::fabs(state.r0_step), scans_written};
}

}  // namespace zmt::driver
