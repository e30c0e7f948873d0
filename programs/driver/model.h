#pragma once
// What a fitting program plugs into the fit driver: its reading of
// "Function.dat", the tabulation of its function on the model grid, and the
// few places where its outputs differ from the common road.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "exchange/job_file.h"
#include "driver/expansion_parameters.h"
#include "core/free_form_reader.h"
#include "core/model_grid.h"
#include "driver/program_profile.h"
#include "process_io/record_file.h"

namespace zmt::driver {

inline constexpr const char* kJobFile = exchange::kJobFileName;
inline constexpr int kJobUnit = 1;
inline constexpr int kMaxModelFunctions = 12;
inline constexpr int kMaxGrid = 15000;

// ZMT_TEXP with box type 0 draws its hard cut as a vertical step.
struct CutStep {
  std::size_t cut_index;  // 1-based index of the first abscissa at or beyond r_last
  double r_last;
  double cut_value;
};

// Everything a model's tabulation gives the driver.
struct Tabulation {
  // It may hold more points than ndata: the integrals see them all, the
  // outputs only the first ndata.
  core::ModelGrid grid;
  std::size_t ndata = 0;
  // Lower y limit of the plot script, before it is divided by sum_f.
  std::optional<double> plot_ymin;
  std::optional<CutStep> cut_step;
};

class Model {
 public:
  virtual ~Model() = default;

  virtual Program program() const = 0;

  // Reads the model's layout of "Function.dat"; errors stay in the reader.
  virtual void read_job_file(core::FreeFormReader& reader) = 0;

  // Throws RunFailure when the job lies beyond the model's limits.
  virtual void check_limits() const = 0;

  // Tabulates the model's function on the model grid.
  virtual Tabulation tabulate_model() const = 0;

  // The input echo of the report: the common expansion echo followed by
  // the model's block; a model may replace it whole.
  virtual void write_input_echo(process_io::RecordSink& out, const ExpansionParameters& params) const;
  virtual void write_model_block(process_io::RecordSink& out) const = 0;

  // 1-based indices of the grid points written to "Graph.dat".
  virtual std::vector<std::size_t> graph_points(std::size_t ndata) const;

  // Series 1 of "Graph.dat" drawn with straight segments instead of a spline.
  virtual bool original_as_segments() const { return false; }
};

// Writes the expansion's part of the input echo that every program shares:
// the r0 interval, n, m, N, the searching points and the iterations, each
// value on the record after its label.
void write_expansion_echo(process_io::RecordSink& out, const ExpansionParameters& params,
                          const std::string& iterations_label);

}  // namespace zmt::driver
