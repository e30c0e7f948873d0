// Fuzz entry of "Function.dat": the same bytes are read by the job-file
// layout of every fitting program, checked against the program's limits and,
// when accepted, tabulated on the model grid, checked as the driver checks
// it and echoed as the report does.

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "models/exponential_model.h"
#include "models/gaussian_model.h"
#include "models/harmonic_oscillator_model.h"
#include "driver/model_grid_check.h"
#include "models/point_table_model.h"
#include "process_io/run_failure.h"
#include "models/trimmed_exponential_model.h"

namespace {

void read_and_tabulate(zmt::driver::Model& model, std::string_view content, bool tabulate) {
  try {
    zmt::core::FreeFormReader reader(content, zmt::driver::kJobUnit, zmt::driver::kJobFile);
    model.read_job_file(reader);
    zmt::process_io::check_read(reader);
    model.check_limits();

    std::ostringstream echo;
    zmt::process_io::RecordSink sink(echo, "\r\n");
    model.write_input_echo(sink, zmt::exchange::ExpansionParameters{});
    // The point table is read from the file the job names: not tabulated here.
    if (!tabulate) return;
    const zmt::driver::Tabulation tabulation = model.tabulate_model();
    zmt::driver::check_model_grid(tabulation.grid, tabulation.ndata);
    model.graph_points(tabulation.ndata);
  } catch (const zmt::process_io::RunFailure&) {
    // A refused job: the run ends with its message.
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view content(reinterpret_cast<const char*>(data), size);
  {
    zmt::models::ExponentialModel model;
    read_and_tabulate(model, content, true);
  }
  {
    zmt::models::GaussianModel model;
    read_and_tabulate(model, content, true);
  }
  {
    zmt::models::TrimmedExponentialModel model;
    read_and_tabulate(model, content, true);
  }
  {
    zmt::models::HarmonicOscillatorModel model;
    read_and_tabulate(model, content, true);
  }
  {
    std::ostringstream console;
    zmt::process_io::RecordSink sink(console, "\n");
    zmt::models::PointTableModel model(sink, std::filesystem::path());
    read_and_tabulate(model, content, false);
  }
  return 0;
}
