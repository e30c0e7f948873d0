#include "graph_file.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace zmt {
namespace {

constexpr double kFlushThreshold = static_cast<double>(1.0e-30f);

std::string right_aligned(const std::string& text, std::size_t width) {
  return text.size() >= width ? text : std::string(width - text.size(), ' ') + text;
}

void write_series_head(RecordSink& out, const std::string& name, std::size_t count, const char* style) {
  out.write({name});
  out.write({std::string(" -1   -1")});
  out.write({static_cast<std::int32_t>(count), std::string(style)});
}

}  // namespace

std::string pair_field(double value) {
  if (std::isnan(value)) return right_aligned("NaN", 14);
  if (std::isinf(value)) return right_aligned(value < 0 ? "-Infinity" : "Infinity", 14);
  std::string digits = "00000";
  int exponent = 0;
  if (value != 0.0) {
    char scientific[32];
    std::snprintf(scientific, sizeof scientific, "%.4e", std::fabs(value));  // d.dddde±xx
    digits = std::string(1, scientific[0]) + std::string(scientific + 2, 4);
    exponent = std::atoi(std::strchr(scientific, 'e') + 1) + 1;
  }
  char exponent_text[16];
  if (std::abs(exponent) <= 99)
    std::snprintf(exponent_text, sizeof exponent_text, "E%c%02d", exponent < 0 ? '-' : '+', std::abs(exponent));
  else
    std::snprintf(exponent_text, sizeof exponent_text, "%c%03d", exponent < 0 ? '-' : '+', std::abs(exponent));
  std::string text = (std::signbit(value) && value != 0.0 ? "-0." : "0.") + digits + exponent_text;
  return right_aligned(text, 14);
}

std::string pair_record(double x, double y) { return pair_field(x) + pair_field(y); }

std::string scan_file_name(std::int32_t iteration) {
  if (iteration < 0 || iteration > 99) return "DATA_RES**";
  char name[16];
  std::snprintf(name, sizeof name, "DATA_RES%2d", iteration);
  return name;
}

ScanFile::ScanFile(std::int32_t iteration, std::int32_t nsearch) : file_(scan_file_name(iteration), kGraphUnit) {
  file_.write({std::string("ERROR FIT")});
  file_.write({std::string("r")});
  file_.write({std::string("F(r)")});
  write_series_head(file_, "", static_cast<std::size_t>(nsearch), kStyleFitted);
}

void ScanFile::write_pair(double r0, double error) { file_.write_line(pair_record(r0, error)); }

void ScanFile::close() {
  file_.write({std::string("fiN")});
  file_.close();
}

void write_provisional_graph_file() {
  RecordFile file(kGraphFile, kGraphUnit);
  file.write({std::string("ERROR")});
  file.close();
}

namespace {
void flush_point(ModelGrid& grid, std::size_t index) {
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

void write_graph_file(const GraphContent& content) {
  RecordFile file(kGraphFile, kGraphUnit);
  const ProgramProfile& profile = content.profile;
  const ModelGrid& grid = content.grid;
  file.write({std::string("ZMT fit")});
  file.write({std::string("r")});
  file.write({profile.graph_y_label});

  const std::size_t count = content.points.size();
  write_series_head(file, profile.original_series_name, count,
                    content.original_as_segments ? kStyleOriginalSegments : kStyleOriginal);
  for (std::size_t i : content.points) {
    double x = grid.r[i - 1];
    double y = grid.f[i - 1] / content.sum_f;
    if (const auto& cut = content.cut_step; cut && i >= cut->cut_index && i <= cut->cut_index + 3) {
      // The vertical step at the cut: two points at the cut value, two at 0.
      x = cut->r_last;
      y = i <= cut->cut_index + 1 ? cut->cut_value / content.sum_f : 0.0;
    }
    file.write_line(pair_record(x, y));
  }

  write_series_head(file, "FITTING ZMT FUNCTION S(r)", count, kStyleFitted);
  for (std::size_t i : content.points) {
    const double r = grid.r[i - 1];
    const double y =
        r < content.r0_opt ? expansion_value(r, content.params, content.r0_opt, content.coef) / content.sum_s : 0.0;
    file.write_line(pair_record(r, y));
  }

  if (profile.zero_line) {
    write_series_head(file, "", count, kStyleZeroLine);
    for (std::size_t i : content.points) file.write_line(pair_record(grid.r[i - 1], 0.0));
  }
  file.write({std::string("fiN")});
  file.close();
}

}  // namespace zmt
