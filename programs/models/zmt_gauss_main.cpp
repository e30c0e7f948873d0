#include "gaussian_model.h"
#include "fit_driver.h"

int main() {
  zmt::GaussianModel model;
  return zmt::run_fitting_program(model);
}
