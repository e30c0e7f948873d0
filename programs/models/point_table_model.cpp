#include "point_table_model.h"

#include "exchange/job_file.h"
#include "point_table.h"

namespace zmt {

void PointTableModel::read_job_file(FreeFormReader& reader) {
  data_file = exchange::read_table_path(reader);
}

void PointTableModel::read_job_text(std::string_view job_text) {
  FreeFormReader reader(job_text, kJobUnit, kJobFile);
  read_job_file(reader);
  check_read(reader);
}

ModelGrid PointTableModel::tabulate_model() {
  PointTable table = read_point_table(data_file, *console_);
  ndata_ = table.ndata;
  return std::move(table.grid);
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

}  // namespace zmt
