/*
 * Writes the three plot tables of a finished run from one PlotTableContent. The first is a table
 * with a header record and r, F / sum_f and S / sum_s for each point. The second holds the same
 * three columns as text separated by three spaces. The third is a gnuplot script that draws
 * columns 2 and 3 against column 1 of Graph.GNU. Only the first ndata grid points are written.
 * Each writer has its own NonFiniteWatch and returns the first non-finite value it wrote.
 */
#include "driver/plot_tables.h"

#include <ostream>

#include "driver/graph_file.h"
#include "core/number_text.h"
#include "core/text_fields.h"
#include "process_io/record_file.h"

namespace zmt::driver {
using core::quoted;
using core::real_to_string;
using process_io::RecordFile;

namespace {

double fitted_column(const PlotTableContent& c, double r) {
  // S is 0 at and beyond r0 (optimal), as in Graph.dat.
  return r < c.r0_opt ? expansion_value(r, c.params, c.r0_opt, c.coef) / c.sum_s : 0.0;
}

}  // namespace

std::optional<NonFiniteValue> write_graphic_table(const std::filesystem::path& folder, const PlotTableContent& c) {
  RecordFile file(folder, kGraphicTableFile, kGraphUnit);
  NonFiniteWatch watch(kGraphicTableFile);
  file.write({std::string("**********R************ **********F(R)********** ******FITTED(R)*******")});
  for (std::size_t i = 1; i <= c.ndata; ++i) {
    const double r = c.grid.r[i - 1];
    // The elements of a braced list are evaluated left to right, so each row's original value is
    // watched before its fitted one.
    file.write({r, watch(c.grid.f[i - 1] / c.sum_f, Curve::Original, r), watch(fitted_column(c, r), Curve::Fitted, r)});
  }
  file.close();
  return watch.first();
}

std::optional<NonFiniteValue> write_gnu_data(const std::filesystem::path& folder, const PlotTableContent& c) {
  RecordFile file(folder, kGnuDataFile, kGnuDataUnit);
  NonFiniteWatch watch(kGnuDataFile);
  for (std::size_t i = 1; i <= c.ndata; ++i) {
    const double r = c.grid.r[i - 1];
    // In the order of the columns: the watch keeps the first it sees.
    const double original = watch(c.grid.f[i - 1] / c.sum_f, Curve::Original, r);
    const double fitted = watch(fitted_column(c, r), Curve::Fitted, r);
    file.write_line(real_to_string(r) + "   " + real_to_string(original) + "   " + real_to_string(fitted));
  }
  file.close();
  return watch.first();
}

std::optional<NonFiniteValue> write_plot_script(const std::filesystem::path& folder, const PlotTableContent& c,
                                                std::optional<double> plot_ymin, std::ostream& errors) {
  RecordFile file(folder, kPlotScriptFile, kPlotScriptUnit);
  NonFiniteWatch watch(kPlotScriptFile);
  const ProgramProfile& p = c.profile;
  file.write_line("set title " + quoted(p.plot_title));
  file.write_line("set xlabel " + quoted("r"));
  file.write_line("set ylabel " + quoted(p.plot_y_label));
  // The x range ends at the last written point, so ndata must be at least 1.
  file.write_line("set xrange [0:" + real_to_string(c.grid.r[c.ndata - 1]) + "]");
  // The lower limit is watched with no r, which gives it the name "the lower y limit" in the error
  // message. Without a lower limit the range starts at 0.
  file.write_line(plot_ymin ? "set yrange [" + real_to_string(watch(*plot_ymin, Curve::Original, std::nullopt)) + ":]"
                            : std::string("set yrange [0:]"));
  file.write_line("plot " + quoted("Graph.GNU") + " using 1:2 title " + quoted(p.plot_first_curve) +
                  " linewidth 2 linecolor rgb " + quoted("red") + " with lines");
  file.write_line("replot " + quoted("Graph.GNU") + "  using 1:3 title " + quoted("FITTING ZMT FUNCTION S(r)") +
                  " linewidth 2 linecolor rgb " + quoted("blue") + " with lines");
  errors << "q\n" << std::flush;
  file.close();
  return watch.first();
}

}  // namespace zmt::driver
