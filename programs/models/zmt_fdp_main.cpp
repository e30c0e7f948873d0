#include "models/point_table_model.h"
#include "driver/fit_driver.h"
#include "driver/process_run.h"

int main() {
  const zmt::driver::ProcessRun process;
  const zmt::driver::RunContext& run = process.context();
  zmt::models::PointTableModel model(run.console.records(), run.folder);
  return zmt::driver::run_fitting_program(model, run);
}
