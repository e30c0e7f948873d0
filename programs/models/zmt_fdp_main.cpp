#include "point_table_model.h"
#include "fit_driver.h"

int main() {
  zmt::models::PointTableModel model;
  return zmt::driver::run_fitting_program(model);
}
