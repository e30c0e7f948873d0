#include "point_table_model.h"
#include "fit_driver.h"

int main() {
  zmt::PointTableModel model;
  return zmt::run_fitting_program(model);
}
