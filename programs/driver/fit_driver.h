#pragma once
// The road of one fitting run, from the provisional report to the
// termination line, around one model.

#include "driver/model.h"
#include "driver/run_context.h"

namespace zmt::driver {

// Runs the whole fit in the run's folder, which it keeps to itself
// (FolderLock) while it runs. Throws RunFailure.
void run_fit(Model& model, const RunContext& run);

// Runs the fit and turns a failure into its console message and a non-zero
// exit status, as a program ends.
int run_fitting_job(Model& model, const RunContext& run);

// A program's entry: run_fitting_job once the standard output has been
// found open (check_console_open).
int run_fitting_program(Model& model, const RunContext& run);

}  // namespace zmt::driver
