/*
 * Builds the point-table model from the console records and folder of the process's run context,
 * then fits it under that same context.
 */
#include "models/point_table_model.h"
#include "driver/fit_driver.h"
#include "process_io/process_run.h"

int main() {
  zmt::process_io::ProcessRun process;
  const zmt::driver::RunContext run = zmt::driver::process_context(process);
  zmt::models::PointTableModel model(run.console.records(), run.folder);
  return zmt::driver::run_fitting_program(model, run);
}
