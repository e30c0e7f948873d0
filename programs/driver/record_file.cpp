#include "driver/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>

#include "driver/file_kind.h"
#include "driver/run_failure.h"
#include "driver/temporary_file.h"

namespace zmt::driver {
using core::free_form_records;
using core::FreeFormItem;
using core::FreeFormReader;
using core::ReadError;
using core::ReadErrorKind;

void RecordSink::write(const std::vector<FreeFormItem>& items) {
  for (const auto& record : free_form_records(items)) write_line(record);
}

void RecordSink::write_line(std::string_view text) {
  errno = 0;
  *out_ << text << line_end_;
  ++records_;
  if (flush_each_record_) out_->flush();
  // A buffered stream fails when it hands earlier records on: the record
  // named is the one being written then.
  if (!*out_) fail_to_write(records_, errno);
}

namespace {
std::string reason(int error_number) { return error_number != 0 ? std::strerror(error_number) : std::string(); }

// The console's failure: its message can only go to the standard error. A
// stream that failed earlier, where nobody looked, fails again without
// writing and so without the system's reason.
[[noreturn]] void fail_to_write_console(int error_number) {
  const std::string why = error_number != 0 ? reason(error_number) : "the system gave no reason";
  throw RunFailure("Run-time error: cannot write a record to the console: " + why);
}
}  // namespace

void RecordSink::fail_to_write(int record, int error_number) const {
  if (file_.empty()) fail_to_write_console(error_number);
  throw RunFailure(ReadError{ReadErrorKind::CannotWrite, unit_, file_, record, reason(error_number)});
}

RecordFile::RecordFile(const std::filesystem::path& folder, const std::string& name, int unit)
    : RecordSink(stream_, "\r\n", name, unit), path_(folder / name) {
  // The name itself, not what a link of that name points at: a link is
  // replaced as a file is.
  std::error_code ignored;
  const std::filesystem::file_status status = std::filesystem::symlink_status(path_, ignored);
  const FileKind kind = std::filesystem::is_symlink(status) ? FileKind::Regular : file_kind(status);
  if (kind == FileKind::Folder) throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, reason(EISDIR)});
  if (kind != FileKind::Special) {
    int error_number = 0;
    temporary_ = create_temporary_beside(path_, error_number);
    if (temporary_.empty()) throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, reason(error_number)});
  }
  errno = 0;
  stream_.open(temporary_.empty() ? path_ : temporary_, std::ios::binary | std::ios::trunc);
  if (!stream_) {
    const int error_number = errno;
    discard();
    throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, reason(error_number)});
  }
}

RecordFile::~RecordFile() { discard(); }

void RecordFile::discard() {
  if (temporary_.empty()) return;
  // Removed before the stream lets go of its buffer, which then goes
  // nowhere.
  std::error_code ignored;
  std::filesystem::remove(temporary_, ignored);
  temporary_.clear();
  stream_.close();
}

void RecordFile::discard_and_fail(int error_number) {
  discard();
  fail_to_write(records_written(), error_number);
}

void RecordFile::close() {
  errno = 0;
  stream_.close();
  // The last records leave the buffer here; the last one written is named.
  if (!stream_) discard_and_fail(errno);
  if (temporary_.empty()) return;
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) discard_and_fail(errno);
  temporary_.clear();
}

void check_console_open() {
  // The first file the run opened would take the free descriptor, and the
  // console records would go into that file.
  if (fcntl(STDOUT_FILENO, F_GETFD) == -1) fail_to_write_console(errno);
}

std::string read_existing_file(const std::filesystem::path& folder, const std::string& name, int unit) {
  const std::filesystem::path path = folder / name;
  // A folder opens for reading on some systems and then reads as nothing:
  // it would look like an empty file. A pipe would keep the open waiting,
  // a device such as /dev/zero would fill the memory.
  std::error_code ignored;
  const FileKind kind = file_kind(std::filesystem::status(path, ignored));
  if (kind == FileKind::Folder) throw RunFailure(ReadError{ReadErrorKind::IsFolder, unit, name, 0, {}});
  if (kind == FileKind::Special) throw RunFailure(ReadError{ReadErrorKind::NotRegularFile, unit, name, 0, {}});
  // Read through the C library, whose error indicator tells a failed read
  // from the end of the file.
  errno = 0;
  const std::unique_ptr<std::FILE, int (*)(std::FILE*)> file(std::fopen(path.c_str(), "rb"), &std::fclose);
  if (!file) throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, reason(errno)});
  std::string content;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, file.get())) > 0) content.append(buffer, got);
  const int read_errno = errno;
  if (std::ferror(file.get()) != 0)
    throw RunFailure(ReadError{ReadErrorKind::CannotRead, unit, name, 0, reason(read_errno)});
  return content;
}

FreeFormReader open_for_reading(const std::filesystem::path& folder, const std::string& name, int unit) {
  return FreeFormReader(read_existing_file(folder, name, unit), unit, name);
}

void check_read(const FreeFormReader& reader) {
  if (!reader.ok()) throw RunFailure(*reader.error());
}

}  // namespace zmt::driver
