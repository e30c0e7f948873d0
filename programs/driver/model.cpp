/*
 * Gives the default parts a model can keep. The report echo is the shared expansion echo with the
 * program's iterations label, then the model's own block, then an empty record. The graph points
 * are every output point from 1 to ndata in order.
 */
#include "driver/model.h"

namespace zmt::driver {
using process_io::RecordSink;

void write_expansion_echo(RecordSink& out, const ExpansionParameters& params, const std::string& iterations_label) {
  // The interval's label is followed by two records, r0_min and then r0_max.
  out.write({std::string("SEARCHING INTERVAL FOR r0: ")});
  out.write({params.r0_min});
  out.write({params.r0_max});
  out.write({std::string("ZMT POWER (n):")});
  out.write({params.npower});
  // The middle dot is the single byte 0xB7 of the files' code page.
  out.write({std::string("MULTIPLIER i in (r0-r)^(i\xB7j):")});
  out.write({params.multiplier});
  out.write({std::string("ZMT TERMS NUMBER (N):")});
  out.write({params.nterms});
  out.write({std::string("SEARCHING POINTS")});
  out.write({params.nsearch});
  out.write({iterations_label});
  out.write({params.niter});
}

void Model::write_input_echo(RecordSink& out, const ExpansionParameters& params) const {
  write_expansion_echo(out, params, profile_of(program()).iterations_label);
  write_model_block(out);
  out.write({});
}

std::vector<std::size_t> Model::graph_points(std::size_t ndata) const {
  std::vector<std::size_t> points(ndata);
  for (std::size_t i = 0; i < ndata; ++i) points[i] = i + 1;
  return points;
}

}  // namespace zmt::driver
