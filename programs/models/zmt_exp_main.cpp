#include "exponential_model.h"
#include "fit_driver.h"

int main() {
  zmt::ExponentialModel model;
  return zmt::run_fitting_program(model);
}
