#pragma once
// Sequential text output: free-form records and plain lines, CR LF ends for
// files, LF for the console.

#include <filesystem>
#include <fstream>
#include <iosfwd>
#include <string>
#include <string_view>
#include <vector>

#include "core/free_form_reader.h"
#include "core/free_form_writer.h"

namespace zmt::driver {

class RecordSink {
 public:
  // flush_each_record: every record is handed on at once (the console, read
  // through a pipe, would otherwise get it only when the buffer fills).
  RecordSink(std::ostream& out, std::string_view line_end, bool flush_each_record = false)
      : out_(&out), line_end_(line_end), flush_each_record_(flush_each_record) {}
  // A sink whose failures name the file and the unit.
  RecordSink(std::ostream& out, std::string_view line_end, std::string file, int unit)
      : out_(&out), line_end_(line_end), file_(std::move(file)), unit_(unit) {}
  // One free-form write statement.
  void write(const std::vector<core::FreeFormItem>& items);
  // One record written as it stands (fixed layouts). Throws RunFailure
  // naming the file, the unit and the record when it cannot be written.
  void write_line(std::string_view text);

 protected:
  // The failure of the record `record` (0: none written yet).
  [[noreturn]] void fail_to_write(int record, int error_number) const;
  int records_written() const { return records_; }

 private:
  std::ostream* out_;
  std::string line_end_;
  bool flush_each_record_ = false;
  std::string file_;
  int unit_ = 0;
  int records_ = 0;
};

// A file `name` of the folder, created (or emptied) for writing. Throws
// RunFailure, naming the file by `name`, when it cannot be.
class RecordFile : public RecordSink {
 public:
  RecordFile(const std::filesystem::path& folder, const std::string& name, int unit);
  RecordFile(RecordFile&&) = delete;  // the sink points at its own stream
  void close();

 private:
  RecordFile(std::ofstream&& stream, const std::string& name, int unit);
  std::ofstream stream_;
};

// Throws RunFailure, as a failed console write does, when the standard
// output is a closed descriptor.
void check_console_open();

// The whole content of the folder's file `name`, which must exist (a
// failure names it by `name`); throws RunFailure otherwise,
// saying when the name is a folder or a device, pipe or socket and giving
// the system's reason when the file cannot be opened or read.
std::string read_existing_file(const std::filesystem::path& folder, const std::string& name, int unit);

// A reader over the whole content of the folder's file `name`, which must exist.
core::FreeFormReader open_for_reading(const std::filesystem::path& folder, const std::string& name, int unit);

// Throws RunFailure when the reader met an error.
void check_read(const core::FreeFormReader& reader);

}  // namespace zmt::driver
