#include "process_io/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>

#include "core/text_fields.h"
#include "process_io/run_failure.h"

namespace zmt::process_io {
std::string full_folder_name(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::path name = std::filesystem::absolute(folder, error).lexically_normal();
  if (error) return folder.string();
  if (!name.has_filename() && name.has_relative_path()) name = name.parent_path();
  return name.string();
}

namespace {

[[noreturn]] void fail_to_lock(const std::filesystem::path& folder, int error_number) {
  throw RunFailure("Run-time error: cannot lock the folder " +
                   core::quoted(core::escaped_path(full_folder_name(folder))) + ": " + std::strerror(error_number));
}

}  // namespace

FolderLock::FolderLock(const std::filesystem::path& folder) {
  // flock needs a descriptor opened for reading or writing, and a folder
  // opens for reading only (O_PATH descriptors take no lock): a folder that
  // may not be read could hold two runs at once.
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (descriptor_ < 0) fail_to_lock(folder, errno);
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  const int error_number = errno;
  if (error_number == EWOULDBLOCK) {
    close(descriptor_);
    descriptor_ = -1;
    throw RunFailure(kFolderTaken);
  }
  // A file system without such locks (NFS takes an exclusive lock only on a
  // descriptor open for writing) runs without one, as it always has; the
  // descriptor still names the folder.
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);  // releases the lock
}

}  // namespace zmt::process_io
