/*
 * Fits the exponential model through the driver and returns the driver's exit status.
 */
#include "models/exponential_model.h"
#include "driver/fit_driver.h"

int main() {
  zmt::models::ExponentialModel model;
  return zmt::driver::run_fitting_program(model);
}
