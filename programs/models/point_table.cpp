#include "models/point_table.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <iterator>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>

#include "core/free_form_reader.h"
#include "core/number_text.h"
#include "driver/model.h"
#include "core/text_fields.h"
#include "process_io/file_kind.h"
#include "process_io/run_failure.h"

namespace zmt::models {
using core::escaped;
using core::escaped_path;
using core::FreeFormReader;
using core::is_numeric;
using core::kCarriageReturnLinesNote;
using core::ModelGrid;
using core::quoted;
using core::ReadError;
using core::real_to_string;
using core::RecordSource;
using core::stream_records;
using core::TextItem;
using process_io::check_read;
using process_io::RecordSink;
using process_io::RunFailure;

namespace {

constexpr std::int32_t kGraphPointLimit = 1001;

std::string trimmed(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// The start of every refusal of the table: the name as the job gives it,
// shown so that no byte of it hides or breaks the message.
std::string refused_table(const std::string& path) {
  return "Input refused: the point table " + quoted(escaped_path(path));
}

std::string unreadable(const std::string& path, int error_number) {
  std::string message = refused_table(path) + " cannot be read";
  return error_number != 0 ? message + ": " + std::strerror(error_number) : message;
}

// Said after "does not exist" when the job's record went on after an
// unquoted name with a blank and more text: the name was cut at the blank.
std::string name_with_blanks_hint(const std::string& path, const std::string& text_after_name) {
  const std::size_t last = text_after_name.find_last_not_of(" \t");
  if (text_after_name.empty() || (text_after_name[0] != ' ' && text_after_name[0] != '\t') || last == std::string::npos)
    return {};
  return "; a name with blanks must be in quotes (" + quoted(escaped_path(path + text_after_name.substr(0, last + 1))) +
         ")";
}

// Opens the existing table `location` for reading; never creates the file.
// Only a regular file is read (file_kind). The messages name it by `path`,
// as the job gives it.
std::ifstream open_table_file(const std::filesystem::path& location, const std::string& path,
                              const std::string& text_after_name) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(location, error);
  // Only a name that is not there "does not exist"; a folder the program may
  // not search hides whether it is, and the system says so.
  if (error && status.type() != std::filesystem::file_type::not_found)
    throw RunFailure(unreadable(path, error.value()));
  switch (process_io::file_kind(status)) {
    case process_io::FileKind::Missing:
      throw RunFailure(refused_table(path) + " does not exist" + name_with_blanks_hint(path, text_after_name));
    case process_io::FileKind::Folder:
      throw RunFailure(refused_table(path) + " is a folder, not a file");
    case process_io::FileKind::Special:
      throw RunFailure(refused_table(path) +
                       " is not a regular file (a device, pipe or socket is not read as a table)");
    case process_io::FileKind::Regular:
      break;
  }
  errno = 0;
  std::ifstream stream(location, std::ios::binary);
  if (!stream) throw RunFailure(unreadable(path, errno));
  return stream;
}

// A free-form read of one double from a token that passed is_numeric; a null
// value leaves the target as it was.
void read_token(const std::string& token, double& target, const std::string& file_name, int record) {
  FreeFormReader reader(token, kTableUnit, file_name);
  reader.read(target);
  if (!reader.ok()) throw RunFailure(ReadError{reader.error()->kind, kTableUnit, file_name, record, trimmed(token)});
}

// True when the token is a real number that single precision cannot hold:
// it fails the numeric test although it is a number.
bool beyond_single_range(const std::string& token) {
  FreeFormReader reader(token, kTableUnit, "");
  double value = 0.0;
  reader.read(value);
  return reader.ok() && std::isfinite(value) && std::isinf(static_cast<float>(value));
}

// A row that was not read stands as zeros: when a check meets it, the
// refusal names the row that ended the reading, not values the table does
// not hold.
[[noreturn]] void refuse_unread_row(const PointTable& table, const std::string& file_name) {
  const std::string value = beyond_single_range(table.stopping_token)
                                ? "a value that cannot be read as a table number (beyond +/-3.4e38)"
                                : "a value that is not a number";
  throw RunFailure(refused_table(file_name) + " gives " + std::to_string(table.ndata) +
                   " rows, of which only the first " + std::to_string(table.rows_read) + " can be read: row " +
                   std::to_string(table.rows_read + 1) + " holds " + quoted(escaped(table.stopping_token)) + ", " +
                   value + "; it and the rows after it were not read" +
                   (table.lines_end_in_carriage_returns ? kCarriageReturnLinesNote : ""));
}

// An end of file among the rows says which row it cut short: a row of three
// numbers reads on into the next, and the file runs out a row or more after
// the faulty one. A file whose lines end in carriage returns alone has its
// own note.
void check_row_read(const FreeFormReader& reader, std::int32_t row, std::int32_t ndata) {
  if (reader.ok()) return;
  const ReadError& error = *reader.error();
  if (error.kind != core::ReadErrorKind::EndOfFile || error.lines_end_in_carriage_returns) throw RunFailure(error);
  throw RunFailure(error.message() + "; the table ended before row " + std::to_string(row) + " of the " +
                   std::to_string(ndata) + " rows its " + kRowCountName +
                   " gives was complete (a row with fewer than four numbers takes the missing ones from the next row)");
}

// The first byte that no file name of a table may hold, or none.
std::optional<char> control_character(const std::string& name) {
  const auto found = std::find_if(name.begin(), name.end(), [](char c) {
    const auto code = static_cast<unsigned char>(c);
    return code < 0x20 || code == 0x7F;
  });
  if (found == name.end()) return std::nullopt;
  return *found;
}

}  // namespace

void check_increasing_abscissae(const PointTable& table, const std::string& file_name) {
  for (std::int32_t i = 1; i < table.ndata; ++i) {
    const auto row = static_cast<std::size_t>(i);
    if (table.grid.r[row] > table.grid.r[row - 1]) continue;
    if (i >= table.rows_read) refuse_unread_row(table, file_name);
    throw RunFailure(refused_table(file_name) + " gives r = " + real_to_string(table.grid.r[row]) + " in row " +
                     std::to_string(i + 1) + ", not above r = " + real_to_string(table.grid.r[row - 1]) + " in row " +
                     std::to_string(i) + "; r must increase from row to row");
  }
}

void check_equal_steps(const PointTable& table, const std::string& file_name) {
  const std::vector<double>& r = table.grid.r;
  const double step = r[1] - r[0];
  for (std::int32_t i = 2; i < table.ndata; ++i) {
    const auto row = static_cast<std::size_t>(i);
    const double expected = r[0] + static_cast<double>(i) * step;
    if (!(std::fabs(r[row] - expected) > kStepDeviation * step)) continue;
    if (i >= table.rows_read) refuse_unread_row(table, file_name);
    throw RunFailure(refused_table(file_name) + " gives r = " + real_to_string(r[row]) + " in row " +
                     std::to_string(i + 1) + ", where equal steps of the first step h = " + real_to_string(step) +
                     " from row 1 give r = " + real_to_string(expected) +
                     "; the program needs r in equal steps, each within 1 % of the first");
  }
}

PointTable read_point_table_records(FreeFormReader& reader, const std::string& file_name) {
  PointTable table{ModelGrid(kMaxTableGrid), 0, 0};
  // Four token buffers, reused for every row; the first also takes the count.
  std::string tokens[4] = {std::string(kTokenLength, ' '), std::string(kTokenLength, ' '),
                           std::string(kTokenLength, ' '), std::string(kTokenLength, ' ')};

  reader.set_item_label(kRowCountName);
  reader.read_items({TextItem{&tokens[0], kTokenLength}});
  check_read(reader);
  reader.set_item_label("");
  if (!is_numeric(tokens[0]))
    throw RunFailure(refused_table(file_name) +
                     " does not start with a row count: " + quoted(escaped(trimmed(tokens[0]))) +
                     (reader.lines_end_in_carriage_returns() ? kCarriageReturnLinesNote : ""));
  FreeFormReader count_reader(tokens[0], kTableUnit, file_name);
  count_reader.read(table.ndata);
  if (!count_reader.ok())
    throw RunFailure(ReadError{count_reader.error()->kind, kTableUnit, file_name, reader.records_read(),
                               trimmed(tokens[0]), kRowCountName});
  if (table.ndata < 2)
    throw RunFailure(refused_table(file_name) + " gives " + std::to_string(table.ndata) +
                     " rows; at least 2 are needed");
  if (table.ndata > kMaxTableGrid)
    throw RunFailure(refused_table(file_name) + " gives " + std::to_string(table.ndata) + " rows, above the limit of " +
                     std::to_string(kMaxTableGrid));

  ModelGrid& grid = table.grid;
  for (std::int32_t i = 0; i < table.ndata; ++i) {
    reader.read_items({TextItem{&tokens[0], kTokenLength}, TextItem{&tokens[1], kTokenLength},
                       TextItem{&tokens[2], kTokenLength}, TextItem{&tokens[3], kTokenLength}});
    check_row_read(reader, i + 1, table.ndata);
    const auto failing = std::find_if_not(std::begin(tokens), std::end(tokens),
                                          [](const std::string& token) { return is_numeric(token); });
    if (failing != std::end(tokens)) {  // the rest of the rows stay zero
      table.stopping_token = trimmed(*failing);
      table.lines_end_in_carriage_returns = reader.lines_end_in_carriage_returns();
      break;
    }
    const int record = reader.records_read();
    const auto row = static_cast<std::size_t>(i);
    read_token(tokens[0], grid.r[row], file_name, record);
    read_token(tokens[1], grid.f[row], file_name, record);
    read_token(tokens[2], grid.df[row], file_name, record);
    read_token(tokens[3], grid.d2f[row], file_name, record);
    table.rows_read = i + 1;
  }
  return table;
}

PointTable read_point_table_text(const std::string& content, const std::string& file_name) {
  FreeFormReader reader(content, kTableUnit, file_name);
  return read_point_table_records(reader, file_name);
}

void extend_table_grid(ModelGrid& grid, std::int32_t ndata) {
  const double step = std::abs(grid.r[1] - grid.r[0]);
  for (auto row = static_cast<std::size_t>(ndata); row < static_cast<std::size_t>(kMaxTableGrid); ++row) {
    grid.r[row] = grid.r[row - 1] + step;
    grid.f[row] = 0.0;
    grid.df[row] = 0.0;
    grid.d2f[row] = 0.0;
  }
}

void check_table_name(const std::string& data_file) {
  const std::string name = trimmed(data_file);
  if (const std::optional<char> c = control_character(name))
    throw RunFailure("Input refused: the point table name " + quoted(escaped_path(name)) +
                     " holds the control character " + escaped(std::string(1, *c)) + " (" + driver::kJobFile + ")");
}

PointTable read_point_table(const std::string& data_file, RecordSink& console, const std::filesystem::path& folder,
                            const std::string& text_after_name) {
  check_table_name(data_file);
  const std::string path = trimmed(data_file);
  // An empty name stays empty: it names no file, not the folder.
  std::ifstream stream = open_table_file(path.empty() ? std::filesystem::path() : folder / path, path, text_after_name);
  console.write({std::string("DATA FILE CORRECTLY READ")});
  // The records are read as the rows need them: nothing after the last row
  // the count asks for is read.
  RecordSource records = stream_records(stream);
  FreeFormReader reader(
      [&](std::string& record) {
        errno = 0;
        if (records(record)) return true;
        if (stream.bad()) throw RunFailure(unreadable(path, errno));
        return false;
      },
      kTableUnit, path);
  PointTable table = read_point_table_records(reader, path);
  check_increasing_abscissae(table, path);
  check_equal_steps(table, path);
  extend_table_grid(table.grid, table.ndata);
  return table;
}

std::vector<std::size_t> thinned_graph_points(std::int32_t ndata) {
  std::vector<std::size_t> points;
  if (ndata <= kGraphPointLimit) {
    for (std::int32_t i = 1; i <= ndata; ++i) points.push_back(static_cast<std::size_t>(i));
    return points;
  }
  // Every g-th point from the start, then every point of the tail, so that
  // no more than 1001 are written.
  const std::int32_t g = ndata / kGraphPointLimit + 1;
  const std::int32_t u = ndata + ndata / g - kGraphPointLimit;
  const std::int32_t c = (u + g - 1) / g;
  for (std::int32_t k = 0; k < c; ++k) points.push_back(static_cast<std::size_t>(1 + k * g));
  for (std::int32_t i = 1 + c * g; i <= ndata; ++i) points.push_back(static_cast<std::size_t>(i));
  return points;
}

}  // namespace zmt::models
