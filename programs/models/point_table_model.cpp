#include "point_table_model.h"

#include "point_table.h"
#include "table_path.h"

namespace zmt {

void PointTableModel::read_job_file(FreeFormReader& reader) {
  reader.skip_record();  // the label record
  reader.skip_record();  // the path record, taken below from the file's text
  if (!reader.ok()) return;
  // The free-form reader would end an unquoted path at its first slash.
  read_job_text(read_existing_file(kJobFile, kJobUnit));
}

void PointTableModel::read_job_text(std::string_view job_text) {
  data_file = read_table_path(split_records(job_text), 1);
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
