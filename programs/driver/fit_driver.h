#pragma once
// The road of one fitting run, from the provisional report to the
// termination line, around one model.

#include "driver/model.h"

namespace zmt::driver {

// Runs the whole fit in the current directory, which it keeps to itself
// (FolderLock) while it runs. Throws RunFailure.
void run_fit(Model& model);

// A program's entry: runs the fit and turns a failure into its console
// message and a non-zero exit status.
int run_fitting_program(Model& model);

}  // namespace zmt::driver
