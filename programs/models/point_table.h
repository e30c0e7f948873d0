#pragma once
// The user's point table of ZMT_FDP: a count line, then rows of r, F(r),
// dF/dr and a fourth number; and the thinning of its graph-file series.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/free_form_reader.h"
#include "core/model_grid.h"
#include "process_io/record_file.h"

namespace zmt::models {

// The grid of ZMT_FDP: the table, extended with zeros up to this point so
// that a trial r0 beyond the last row still meets a defined function.
inline constexpr std::int32_t kMaxTableGrid = 150000;
inline constexpr int kTableUnit = 7;
inline constexpr std::size_t kTokenLength = 100;
// The name the read errors give the count line's value.
inline constexpr const char* kRowCountName = "ROW COUNT";

struct PointTable {
  core::ModelGrid grid;  // kMaxTableGrid points
  std::int32_t ndata = 0;
  std::int32_t rows_read = 0;  // below ndata when a row that is not numbers ended the reading
  std::string stopping_token = {};  // the token that ended the reading, blanks cut
  // The table's lines end in carriage returns without line feeds.
  bool lines_end_in_carriage_returns = false;
};

// How far, as a share of the first step, a row's r may lie from the place
// that equal steps give it.
inline constexpr double kStepDeviation = 0.01;

// Throws RunFailure when the table's name (trailing blanks ignored) holds a
// control character: the system would open the name cut at a NUL, or a name
// the user never meant (a carriage return of the job file's line end).
void check_table_name(const std::string& data_file);

// Reads the table named by `data_file` (trailing blanks ignored; a relative
// path in `folder`) and extends it. Writes "DATA FILE CORRECTLY READ" on `console` once the file is open.
// `text_after_name` is what followed an unquoted name on its record in the
// job file: when the table does not exist and that text goes on after a
// blank, the refusal says that a name with blanks must be in quotes.
// Throws RunFailure when the name holds a control character, the file does not exist, is not a regular file or
// cannot be read, does not begin with a row count, gives fewer than 2 or more
// than kMaxTableGrid rows, ends before its rows do, gives an r that is not
// above the r of the row before, or r not in equal steps. A row holding a
// token that is not a single-precision number ends the reading quietly: that
// row and the later ones stay zero (and are refused when they break the
// steps).
PointTable read_point_table(const std::string& data_file, process_io::RecordSink& console,
                            const std::filesystem::path& folder, const std::string& text_after_name = {});

// Reads the count line and the rows from the reader's records, taking no
// record beyond the last row. A read error of the count names it
// kRowCountName; an end of file among the rows names the row it cut short.
PointTable read_point_table_records(core::FreeFormReader& reader, const std::string& file_name);
// The same from the table's text.
PointTable read_point_table_text(const std::string& content, const std::string& file_name);

// Throws RunFailure unless every row's r lies above the one before: the
// interpolation finds a point's interval from the first spacing and needs
// the rows in increasing order.
void check_increasing_abscissae(const PointTable& table, const std::string& file_name);

// Throws RunFailure naming the first row whose r lies more than
// kStepDeviation of the first step h from r(1) + (i - 1) h: the
// interpolation finds a point's interval from the first step alone.
void check_equal_steps(const PointTable& table, const std::string& file_name);

// Points 1 .. ndata+1 .. kMaxTableGrid continue the grid with the first
// spacing and zero values.
void extend_table_grid(core::ModelGrid& grid, std::int32_t ndata);

// 1-based indices of the points written to "Graph.dat": every point up to
// 1001, a selection of at most 1001 above.
std::vector<std::size_t> thinned_graph_points(std::int32_t ndata);

}  // namespace zmt::models
