#pragma once
// Sequential text output: free-form records and plain lines, CR LF ends for
// files, LF for the console.

#include <sys/types.h>

#include <filesystem>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/free_form_reader.h"
#include "core/free_form_writer.h"
#include "core/read_error.h"
#include "process_io/descriptor_buffer.h"

namespace zmt::process_io {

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
  // A failure of the file that is no record's: the system's reason from
  // `error_number`.
  [[noreturn]] void fail(core::ReadErrorKind kind, int error_number) const;
  // The same with a reason of the program's own.
  [[noreturn]] void fail_with_reason(core::ReadErrorKind kind, const std::string& why) const;
  int records_written() const { return records_; }

 private:
  std::ostream* out_;
  std::string line_end_;
  bool flush_each_record_ = false;
  std::string file_;
  int unit_ = 0;
  int records_ = 0;
};

// A file `name` of the folder, written anew. The records go to a temporary
// file beside the name, written through the descriptor that created it,
// which close() renames over the name once it is whole: a failed write, or
// a run that fails before close(), removes the temporary file and leaves
// the file of that name as it was, and a name that is a symbolic link is
// replaced, not written through. A temporary file that another has
// replaced meanwhile is not put in place. A character device of that name
// (such as /dev/null) cannot be replaced by a file: it is written directly,
// as it stands. Failures name the file by `name`.
class RecordFile : public RecordSink {
 public:
  // Throws RunFailure when the file cannot be created (a folder that may not
  // be written) or the name is one no file can be written to
  // (check_output_name).
  RecordFile(const std::filesystem::path& folder, const std::string& name, int unit);
  ~RecordFile();
  RecordFile(RecordFile&&) = delete;  // the sink points at its own stream
  // Puts the file in place; throws RunFailure when its last records cannot
  // be written or the name cannot take it.
  void close();

 private:
  [[noreturn]] void discard_and_fail(int error_number);
  void discard();

  std::filesystem::path path_;
  std::filesystem::path temporary_;  // empty when written directly or put in place
  int temporary_token_ = -1;         // while a termination signal would remove it
  dev_t temporary_device_ = 0;       // the temporary file the descriptor created
  ino_t temporary_inode_ = 0;
  int descriptor_ = -1;
  DescriptorBuffer buffer_;
  std::ostream stream_{&buffer_};
};

// Throws RunFailure naming the file and its unit, as RecordFile would at
// that file's turn, when the folder's `name` is a folder ("cannot open
// file: Is a directory") or a pipe, a socket or a block device, which a run
// would wait on or write a disk through: "Run-time error: the name is a
// device, pipe or socket, not a regular file (unit 5, file "Graph.GNU")".
void check_output_name(const std::filesystem::path& folder, const std::string& name, int unit);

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

}  // namespace zmt::process_io
