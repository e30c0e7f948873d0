/*
 * Fits the harmonic-oscillator model under a context built from this process's run.
 */
#include "models/harmonic_oscillator_model.h"
#include "driver/fit_driver.h"
#include "process_io/process_run.h"

int main() {
  zmt::process_io::ProcessRun process;
  zmt::models::HarmonicOscillatorModel model;
  return zmt::driver::run_fitting_program(model, zmt::driver::process_context(process));
}
