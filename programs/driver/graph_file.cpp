/*
 * Writes the plot window's graph files as records. Each file holds a title, an x label and a y
 * label, then series that each start with a name, a legend and a count with a style, then x, y
 * pairs, then an end record. ScanFile keeps its file open across an iteration's trials, and its
 * head counts nsearch pairs before any pair is written. write_graph_file divides both curves by
 * their sums and passes each quotient through a NonFiniteWatch.
 */
#include "driver/graph_file.h"

#include <cmath>

namespace zmt::driver {
using core::ModelGrid;
using process_io::RecordFile;
using process_io::RecordSink;

namespace {

// The float nearest 1.0e-30, widened to double, so the bound is the same as the single-precision
// one.
constexpr double kFlushThreshold = static_cast<double>(1.0e-30f);

void write_series_head(RecordSink& out, std::string_view name, std::size_t count, const char* style) {
  out.write_line(exchange::text_record(name));
  out.write_line(exchange::legend_record());
  out.write_line(exchange::count_record(static_cast<std::int32_t>(count), style));
}

}  // namespace

ScanFile::ScanFile(const std::filesystem::path& folder, std::int32_t iteration, std::int32_t nsearch)
    : file_(folder, scan_file_name(iteration), kGraphUnit) {
  file_.write_line(exchange::text_record(exchange::kScanTitle));
  file_.write_line(exchange::text_record(exchange::kXLabel));
  file_.write_line(exchange::text_record(exchange::kScanYLabel));
  write_series_head(file_, "", static_cast<std::size_t>(nsearch), exchange::kStyleFitted);
}

void ScanFile::write_pair(double r0, double error) { file_.write_line(pair_record(r0, error)); }

void ScanFile::close() {
  file_.write_line(exchange::end_record());
  file_.close();
}

void write_provisional_graph_file(const std::filesystem::path& folder) {
  RecordFile file(folder, kGraphFile, kGraphUnit);
  file.write_line(exchange::text_record(exchange::kUnwrittenGraphItem));
  file.close();
}

namespace {
void flush_point(ModelGrid& grid, std::size_t index) {
  // Indices are 1-based, and the grid is changed in place.
  double& r = grid.r[index - 1];
  double& f = grid.f[index - 1];
  if (std::fabs(r) < kFlushThreshold) r = 0.0;
  if (std::fabs(f) < kFlushThreshold) f = 0.0;
}
}  // namespace

void flush_tiny_values(ModelGrid& grid, const std::vector<std::size_t>& points) {
  for (std::size_t i : points) flush_point(grid, i);
}

void flush_tiny_values(ModelGrid& grid, std::size_t count) {
  for (std::size_t i = 1; i <= count; ++i) flush_point(grid, i);
}

std::optional<NonFiniteValue> write_graph_file(const std::filesystem::path& folder, const GraphContent& content) {
  RecordFile file(folder, kGraphFile, kGraphUnit);
  NonFiniteWatch watch(kGraphFile);
  const ProgramProfile& profile = content.profile;
  const ModelGrid& grid = content.grid;
  file.write_line(exchange::text_record(exchange::kGraphTitle));
  file.write_line(exchange::text_record(exchange::kXLabel));
  file.write_line(exchange::text_record(profile.graph_y_label));

  const std::size_t count = content.points.size();
  write_series_head(file, profile.original_series_name, count,
                    content.original_as_segments ? exchange::kStyleOriginalSegments : exchange::kStyleOriginal);
  for (std::size_t i : content.points) {
    double x = grid.r[i - 1];
    double y = grid.f[i - 1] / content.sum_f;
    // With a cut_index of 10, points 10 and 11 are drawn at (r_last, cut_value / sum_f) and points
    // 12 and 13 at (r_last, 0). Only indices present in points are affected.
    if (const auto& cut = content.cut_step; cut && i >= cut->cut_index && i <= cut->cut_index + 3) {
      // The vertical step at the cut: two points at the cut value, two at 0.
      x = cut->r_last;
      y = i <= cut->cut_index + 1 ? cut->cut_value / content.sum_f : 0.0;
    }
    file.write_line(pair_record(x, watch(y, Curve::Original, x)));
  }

  write_series_head(file, exchange::kFittedSeriesName, count, exchange::kStyleFitted);
  for (std::size_t i : content.points) {
    const double r = grid.r[i - 1];
    // S is drawn as 0 at and beyond r0 (optimal).
    const double y =
        r < content.r0_opt ? expansion_value(r, content.params, content.r0_opt, content.coef) / content.sum_s : 0.0;
    file.write_line(pair_record(r, watch(y, Curve::Fitted, r)));
  }

  if (profile.zero_line) {
    write_series_head(file, "", count, exchange::kStyleZeroLine);
    // The zero line is not watched, because it is 0 everywhere.
    for (std::size_t i : content.points) file.write_line(pair_record(grid.r[i - 1], 0.0));
  }
  file.write_line(exchange::end_record());
  file.close();
  // Gives the first non-finite quotient written, with the original series written before the
  // fitted one.
  return watch.first();
}

}  // namespace zmt::driver
