#include "harmonic_oscillator_model.h"
#include "fit_driver.h"

int main() {
  zmt::HarmonicOscillatorModel model;
  return zmt::run_fitting_program(model);
}
