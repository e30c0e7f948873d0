#include "trimmed_exponential_model.h"
#include "fit_driver.h"

int main() {
  zmt::TrimmedExponentialModel model;
  return zmt::run_fitting_program(model);
}
