/*
 * Fits the trimmed exponential model through the driver and returns its exit status.
 */
#include "models/trimmed_exponential_model.h"
#include "driver/fit_driver.h"

int main() {
  zmt::models::TrimmedExponentialModel model;
  return zmt::driver::run_fitting_program(model);
}
