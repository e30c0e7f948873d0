/*
 * Connects the user's point table to the driver's model interface. The job file supplies only the
 * table's path, and each tabulation reads, checks and extends the table anew. Since check_limits
 * does nothing, every refusal of the table comes from read_point_table.
 */
#include "models/point_table_model.h"

#include <utility>

#include "exchange/job_file.h"
#include "models/point_table.h"

namespace zmt::models {
using core::FreeFormReader;
using driver::kJobFile;
using driver::kJobUnit;
using driver::Tabulation;
using exchange::ExpansionParameters;
using process_io::check_read;
using process_io::RecordSink;

void PointTableModel::read_job_file(FreeFormReader& reader) {
  data_file = exchange::read_table_path(reader);
  // The rest of the record is dropped after a quoted name, so the hint about blanks is offered
  // only for unquoted names.
  text_after_name = reader.last_value_quoted() ? std::string() : std::string(reader.text_after_last_value());
}

void PointTableModel::read_job_text(std::string_view job_text) {
  FreeFormReader reader(job_text, kJobUnit, kJobFile);
  read_job_file(reader);
  check_read(reader);
}

Tabulation PointTableModel::tabulate_model() const {
  PointTable table = read_point_table(data_file, *console_, folder_, text_after_name);
  // The grid holds kMaxTableGrid points. The count passed on is the table's own row count, which
  // separates real rows from the zero extension.
  return {std::move(table.grid), static_cast<std::size_t>(table.ndata), std::nullopt, std::nullopt};
}

void PointTableModel::write_input_echo(RecordSink& out, const ExpansionParameters&) const {
  out.write({std::string("DATA SELECTED FROM THE FILE (FDP):")});
  out.write({});
  out.write({data_file});
  out.write({});
}

std::vector<std::size_t> PointTableModel::graph_points(std::size_t ndata) const {
  return thinned_graph_points(static_cast<std::int32_t>(ndata));
}

}  // namespace zmt::models
