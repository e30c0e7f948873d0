#pragma once
// The graph file of the plot window: "Graph.dat" and the scan files
// "DATA_RES 1", "DATA_RES 2", ...

#include <cstdint>
#include <filesystem>
#include <vector>

#include "exchange/graph_format.h"
#include "driver/expansion_parameters.h"
#include "driver/model.h"
#include "driver/non_finite_value.h"
#include "core/model_grid.h"
#include "driver/program_profile.h"
#include "driver/trial_fit.h"
#include "process_io/record_file.h"

namespace zmt::driver {

inline constexpr const char* kGraphFile = exchange::kGraphFileName;
inline constexpr int kGraphUnit = 2;

using exchange::pair_field;
using exchange::pair_record;
using exchange::scan_file_name;

// Writes a scan file of the folder pair by pair as the trials of an
// iteration are made.
class ScanFile {
 public:
  ScanFile(const std::filesystem::path& folder, std::int32_t iteration, std::int32_t nsearch);
  void write_pair(double r0, double error);
  void close();

 private:
  process_io::RecordFile file_;
};

// The first item "ERROR" marks a graph of a run that has not finished.
void write_provisional_graph_file(const std::filesystem::path& folder);

// Everything "Graph.dat" shows of a finished run.
struct GraphContent {
  const ProgramProfile& profile;
  const core::ModelGrid& grid;
  std::vector<std::size_t> points;  // 1-based indices written
  double sum_f;
  double sum_s;
  double r0_opt;
  const ExpansionParameters& params;
  const Coefficients& coef;
  bool original_as_segments;  // straight segments instead of a spline
  std::optional<CutStep> cut_step;
};

// Writes "Graph.dat" in the folder; gives the first divided value written
// that is not a finite number.
std::optional<NonFiniteValue> write_graph_file(const std::filesystem::path& folder, const GraphContent& content);

// Sets |r| and |F| below 1.0E-30 (single precision) to zero at the grid
// points with the given 1-based indices, or at the first `count` points.
void flush_tiny_values(core::ModelGrid& grid, const std::vector<std::size_t>& points);
void flush_tiny_values(core::ModelGrid& grid, std::size_t count);

}  // namespace zmt::driver
