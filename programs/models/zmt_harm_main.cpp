#include "models/harmonic_oscillator_model.h"
#include "driver/fit_driver.h"

int main() {
  zmt::models::HarmonicOscillatorModel model;
  return zmt::driver::run_fitting_program(model);
}
