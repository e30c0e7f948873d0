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

// The console's failure: its message can only go to the standard error.
[[noreturn]] void fail_to_write_console(int error_number) {
  const std::string why = reason(error_number);
  throw RunFailure("Run-time error: cannot write a record to the console" + (why.empty() ? why : ": " + why));
}
}  // namespace

void RecordSink::fail_to_write(int record, int error_number) const {
  if (file_.empty()) fail_to_write_console(error_number);
  throw RunFailure(ReadError{ReadErrorKind::CannotWrite, unit_, file_, record, reason(error_number)});
}

namespace {
std::ofstream create_file(const std::filesystem::path& path, const std::string& name, int unit) {
  errno = 0;
  std::ofstream stream(path, std::ios::binary | std::ios::trunc);
  if (!stream) throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, reason(errno)});
  return stream;
}
}  // namespace

RecordFile::RecordFile(const std::filesystem::path& folder, const std::string& name, int unit)
    : RecordFile(create_file(folder / name, name, unit), name, unit) {}

RecordFile::RecordFile(std::ofstream&& stream, const std::string& name, int unit)
    : RecordSink(stream_, "\r\n", name, unit), stream_(std::move(stream)) {}

void RecordFile::close() {
  errno = 0;
  stream_.close();
  // The last records leave the buffer here; the last one written is named.
  if (!stream_) fail_to_write(records_written(), errno);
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
