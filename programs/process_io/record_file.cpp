#include "process_io/record_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <memory>
#include <utility>

#include "process_io/file_kind.h"
#include "process_io/run_failure.h"
#include "process_io/temporary_cleanup.h"
#include "process_io/temporary_file.h"

namespace zmt::process_io {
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

void RecordSink::fail(ReadErrorKind kind, int error_number) const { fail_with_reason(kind, reason(error_number)); }

void RecordSink::fail_with_reason(ReadErrorKind kind, const std::string& why) const {
  throw RunFailure(ReadError{kind, unit_, file_, 0, why});
}

namespace {
constexpr const char* kTemporarySwapped = "its temporary file was replaced by another while it was written";

// Opened without waiting, and only when it is still a character device: a
// pipe put in its place meanwhile is refused, not waited on.
int open_device(const std::filesystem::path& path, int& error_number) {
  const int descriptor = open(path.c_str(), O_WRONLY | O_NOCTTY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (descriptor < 0) {
    error_number = errno;
    return -1;
  }
  struct stat status {};
  if (fstat(descriptor, &status) != 0 || !S_ISCHR(status.st_mode)) {
    close(descriptor);
    error_number = 0;
    return -1;
  }
  const int flags = fcntl(descriptor, F_GETFL);
  if (flags != -1) fcntl(descriptor, F_SETFL, flags & ~O_NONBLOCK);
  return descriptor;
}

// A name that no file can be written to: a folder, or a pipe, a socket or a
// block device, which a run would wait on or write a disk through.
void refuse_unwritable_output(OutputKind kind, int unit, const std::string& name) {
  if (kind == OutputKind::Folder) throw RunFailure(ReadError{ReadErrorKind::CannotOpen, unit, name, 0, reason(EISDIR)});
  if (kind == OutputKind::Unwritable) throw RunFailure(ReadError{ReadErrorKind::NotRegularFile, unit, name, 0, {}});
}
}  // namespace

RecordFile::RecordFile(const std::filesystem::path& folder, const std::string& name, int unit)
    : RecordSink(stream_, "\r\n", name, unit), path_(folder / name) {
  const OutputKind kind = output_kind(path_);
  refuse_unwritable_output(kind, unit, name);
  int error_number = 0;
  if (kind == OutputKind::Device) {
    descriptor_ = open_device(path_, error_number);
    if (descriptor_ < 0)
      fail(error_number != 0 ? ReadErrorKind::CannotOpen : ReadErrorKind::NotRegularFile, error_number);
  } else {
    TemporaryFile temporary = create_temporary_beside(path_, error_number);
    if (temporary.path.empty()) fail(ReadErrorKind::CannotOpen, error_number);
    temporary_ = std::move(temporary.path);
    descriptor_ = temporary.descriptor;
    temporary_token_ = temporary.token;
    struct stat status {};
    if (fstat(descriptor_, &status) != 0) {
      const int status_error = errno;
      discard();
      fail(ReadErrorKind::CannotOpen, status_error);
    }
    temporary_device_ = status.st_dev;
    temporary_inode_ = status.st_ino;
  }
  buffer_.reset(descriptor_);
}

RecordFile::~RecordFile() { discard(); }

void RecordFile::discard() {
  // Removed before its descriptor is closed; what the buffer holds goes
  // nowhere. Never a folder, whatever took the name meanwhile.
  if (!temporary_.empty()) {
    unlink(temporary_.c_str());
    forget_temporary(std::exchange(temporary_token_, -1));
    temporary_.clear();
  }
  if (descriptor_ >= 0) ::close(std::exchange(descriptor_, -1));
  buffer_.reset(-1);
}

void RecordFile::discard_and_fail(int error_number) {
  discard();
  fail_to_write(records_written(), error_number);
}

void RecordFile::close() {
  errno = 0;
  stream_.flush();
  // The last records leave the buffer here; the last one written is named.
  if (!stream_) discard_and_fail(errno);
  // Some file systems tell a failed write only at the close.
  if (::close(std::exchange(descriptor_, -1)) != 0 && errno != EINTR) discard_and_fail(errno);
  if (temporary_.empty()) return;
  // The rename goes by name: a file put in the temporary's place while the
  // run wrote (a link to the job file, say) would take the output's name.
  // Only a swap between this look and the rename gets past it.
  struct stat status {};
  if (lstat(temporary_.c_str(), &status) == 0 &&
      (status.st_dev != temporary_device_ || status.st_ino != temporary_inode_)) {
    // Not the run's file: it stays as it is, and so does the output's name.
    forget_temporary(std::exchange(temporary_token_, -1));
    temporary_.clear();
    fail_with_reason(ReadErrorKind::CannotReplace, kTemporarySwapped);
  }
  if (std::rename(temporary_.c_str(), path_.c_str()) != 0) {
    const int error_number = errno;
    discard();
    fail(ReadErrorKind::CannotReplace, error_number);
  }
  forget_temporary(std::exchange(temporary_token_, -1));
  temporary_.clear();
}

void check_output_name(const std::filesystem::path& folder, const std::string& name, int unit) {
  refuse_unwritable_output(output_kind(folder / name), unit, name);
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

}  // namespace zmt::process_io
