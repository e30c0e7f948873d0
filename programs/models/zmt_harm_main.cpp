#include "models/harmonic_oscillator_model.h"
#include "driver/fit_driver.h"
#include "driver/process_run.h"

int main() {
  const zmt::driver::ProcessRun process;
  zmt::models::HarmonicOscillatorModel model;
  return zmt::driver::run_fitting_program(model, process.context());
}
