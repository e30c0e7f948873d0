/*
 * Writes the run's reports and reads scan extrema. A provisional error report is written whole;
 * extrema are found in a scan file by a sliding window of three pairs. The final report holds the
 * input echo, the fit results, both coefficient lists and the extrema, with each section headed by
 * a three-line star box and a blank record.
 */
#include "driver/report.h"

#include "driver/graph_file.h"

namespace zmt::driver {
using core::FreeFormReader;
using process_io::check_read;
using process_io::open_for_reading;
using process_io::RecordFile;
using process_io::RecordSink;

namespace {

const std::string kStarLine = " ******************************************************* ";

void write_box(RecordSink& out, const std::string& title_line) {
  out.write({kStarLine});
  out.write({title_line});
  out.write({kStarLine});
  out.write({});
}

}  // namespace

// Written and closed in full at once, so the report file already holds this error text while the
// fit runs.
void write_provisional_report(const std::filesystem::path& folder) {
  RecordFile file(folder, kReportFile, kReportUnit);
  file.write({std::string(79, '#')});
  file.write({std::string(44, ' ') + "ERROR" + std::string(30, ' ')});
  file.write({std::string(79, '#')});
  file.write({std::string(7, ' ')});
  file.write({std::string(6, ' ') + "CALCULATION MALFUNCTION: THE FIT COULD NOT BE REACHED OR WAS STOPPED." +
              std::string(4, ' ')});
  file.close();
}

std::vector<Extremum> scan_extrema(const std::filesystem::path& folder, const std::string& scan_file,
                                   std::int32_t nsearch) {
  FreeFormReader reader = open_for_reading(folder, scan_file, kGraphUnit);
  exchange::skip_scan_head(reader);
  double r[3] = {};
  double e[3] = {};
  // These three pairs fill the window; the loop below reads one more pair for each of pairs 4 to
  // nsearch.
  for (int k = 0; k < 3; ++k) exchange::read_scan_pair(reader, r[k], e[k]);
  check_read(reader);

  std::vector<Extremum> extrema;
  auto test_middle = [&] {
    const double forward = e[2] - e[1];
    const double backward = e[1] - e[0];
    // A sign change between the differences marks an extremum at the middle centre. Errors 5, 3, 4
    // give forward 1 and backward -2, so kind -1, a minimum. Equal neighbouring errors give a zero
    // product and no extremum.
    if (forward * backward < 0.0) extrema.push_back({r[1], forward > backward ? -1 : 1});
  };
  test_middle();
  for (std::int32_t pair = 4; pair <= nsearch; ++pair) {
    r[0] = r[1], e[0] = e[1];
    r[1] = r[2], e[1] = e[2];
    exchange::read_scan_pair(reader, r[2], e[2]);
    check_read(reader);
    test_middle();
  }
  return extrema;
}

void write_final_report(RecordSink& out, const ReportContent& c) {
  write_box(out, " *                       INPUT DATA                    * ");
  c.model.write_input_echo(out, c.params);
  write_box(out, " *                       OUTPUT DATA                   * ");

  out.write({std::string(" FIT ERROR: "), c.best_error});
  out.write({std::string(" r0 (optimal): "), c.r0_opt});
  out.write({std::string(" r0 UNCERTAINTY: "), c.r0_uncertainty});
  out.write({});

  out.write({std::string("FIT COEFFICIENTS (RAW):")});
  // Writes one coefficient per record, indexes 0 to nterms-1, so coef and normalised_coef must
  // each hold at least nterms values.
  for (std::int32_t k = 1; k <= c.params.nterms; ++k) out.write({c.coef[static_cast<std::size_t>(k - 1)]});
  out.write({});

  out.write({std::string("FIT COEFFICIENTS (NORM):")});
  for (std::int32_t k = 1; k <= c.params.nterms; ++k) out.write({c.normalised_coef[static_cast<std::size_t>(k - 1)]});
  out.write({});

  write_box(out, " *         SEARCH FOR ALL MAXIMUN AND MINIMUM          * ");
  out.write({std::string(" MAXIMUN AND MINIMUM VALUES= "), static_cast<std::int32_t>(c.extrema.size())});
  out.write({});
  for (std::size_t j = 0; j < c.extrema.size(); ++j) {
    out.write({std::string("************"), static_cast<std::int32_t>(j + 1), std::string("           *************")});
    out.write({});
    // A kind below zero is reported as a minimum and any other as a maximum, matching the -1 and 1
    // that scan_extrema sets.
    const char* kind = c.extrema[j].kind < 0 ? "THERE ARE A MINIMUM NEAR OF: " : "THERE ARE A MAXIMUM NEAR OF: ";
    out.write({std::string(kind), c.extrema[j].r0});
    out.write({std::string(48, '*')});
    out.write({});
  }
}

}  // namespace zmt::driver
