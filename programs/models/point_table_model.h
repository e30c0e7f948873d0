#pragma once
// ZMT_FDP's model: a function given as the user's point table, named in
// "Function.dat" and extended far beyond its last row with zeros.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>
#include <utility>

#include "exchange/job_file.h"
#include "driver/model.h"

namespace zmt::models {

inline constexpr std::size_t kDataFileLength = exchange::kTablePathLength;

class PointTableModel : public driver::Model {
 public:
  // The table is told read on `console_sink`; a relative path names it in
  // the job folder `folder`.
  PointTableModel(process_io::RecordSink& console_sink, std::filesystem::path folder)
      : console_(&console_sink), folder_(std::move(folder)) {}

  driver::Program program() const override { return driver::Program::Points; }
  // Record 1 is a label; record 2 the table's path. An unquoted path ends
  // at a blank or comma only (a slash belongs to it); a quoted one is taken
  // whole. The rest of the record is kept in text_after_name.
  void read_job_file(core::FreeFormReader& reader) override;
  // The same over a job file's text; throws RunFailure on a read error.
  void read_job_text(std::string_view job_text);
  void check_limits() const override {}
  // Reads the table (read_point_table) and extends the grid; ndata is the
  // table's row count.
  driver::Tabulation tabulate_model() const override;

  // The report echoes the file name in place of the expansion parameters.
  void write_input_echo(process_io::RecordSink& out, const exchange::ExpansionParameters& params) const override;
  void write_model_block(process_io::RecordSink&) const override {}
  std::vector<std::size_t> graph_points(std::size_t ndata) const override;

  std::string data_file;  // 200 characters, blank-padded
  // What followed an unquoted name on its record, from the blank or comma
  // that ended it; empty after a quoted name.
  std::string text_after_name;

 private:
  process_io::RecordSink* console_;
  std::filesystem::path folder_;
};

}  // namespace zmt::models
