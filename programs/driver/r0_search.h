#pragma once
// The r0 search: scans of `nsearch` trial centres, each tenfold finer and
// placed around the best centre so far.

#include <vector>

#include "driver/expansion_parameters.h"
#include "core/model_grid.h"
#include "driver/program_profile.h"
#include "driver/run_context.h"
#include "driver/trial_fit.h"
#include "process_io/progress_channel.h"

namespace zmt::driver {

inline constexpr double kStepTolerance = 1e-8;

struct SearchState {
  double best_error;
  double r0_opt;
  double r0_step;
  double trial_r0;
};

struct SearchResult {
  double best_error;
  double r0_opt;
  double r0_uncertainty;
  std::int32_t scans_written;  // iterations run, each with its scan file
};

// Whether a trial's fit error makes its centre the best so far: strictly
// smaller, or a number where the best so far is not.
bool improves_on(double error, double best_error);

// The fits, with their errors, at the given trial centres, in their order.
// The trials are independent and run side by side on the threads of the
// context's pool; nothing of what they meet is shown. Each trial done is
// counted on `progress` when one is given.
std::vector<TrialFit> trial_fits(const core::ComputeContext& context, const core::ModelGrid& grid,
                                 const ExpansionParameters& params, const OverlapTable& overlaps, const FitRange& range,
                                 const std::vector<double>& r0_values, process_io::ProgressChannel* progress = nullptr);

// Fit errors of the given trial centres, in their order (each done trial
// counted on the run's progress channel), once what each trial met has been
// shown, trial after trial, on the run's console
// (show_numeric_status). The overload without a table shows its own table's
// status first.
std::vector<double> trial_errors(const RunContext& run, const core::ModelGrid& grid, const ExpansionParameters& params,
                                 const OverlapTable& overlaps, const FitRange& range,
                                 const std::vector<double>& r0_values);
std::vector<double> trial_errors(const RunContext& run, const core::ModelGrid& grid, const ExpansionParameters& params,
                                 const FitRange& range, const std::vector<double>& r0_values);

// Runs up to `niter` iterations from the state after the initial fit, writing
// one scan file in the run's folder and four records on its console per
// iteration, and the pauses of its trials before the scan file. Its progress
// goes to the run's progress channel. The overload without a table shows its
// own table's status first.
SearchResult search_r0(const RunContext& run, const core::ModelGrid& grid, const ExpansionParameters& params,
                       const OverlapTable& overlaps, const FitRange& range, const ProgramProfile& profile,
                       SearchState state);
SearchResult search_r0(const RunContext& run, const core::ModelGrid& grid, const ExpansionParameters& params,
                       const FitRange& range, const ProgramProfile& profile, SearchState state);

}  // namespace zmt::driver
