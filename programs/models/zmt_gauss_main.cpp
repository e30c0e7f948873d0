/*
 * Fits the Gaussian model through the driver and returns the driver's exit status.
 */
#include "models/gaussian_model.h"
#include "driver/fit_driver.h"

int main() {
  zmt::models::GaussianModel model;
  return zmt::driver::run_fitting_program(model);
}
