/*
 * Locks the folder for the life of the object through a directory descriptor, and only a lock
 * already held elsewhere stops the run.
 */
#include "driver/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "driver/run_failure.h"

namespace zmt::driver {

FolderLock::FolderLock(const std::filesystem::path& folder) {
  descriptor_ = open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  // A folder that cannot be opened leaves descriptor_ at -1, so the run goes on unlocked and the
  // destructor closes nothing.
  if (descriptor_ < 0) return;
  if (flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
  // errno is read before close can change it.
  const bool taken = errno == EWOULDBLOCK;
  close(descriptor_);
  descriptor_ = -1;
  if (taken) throw RunFailure(kFolderTaken);
}

FolderLock::~FolderLock() {
  if (descriptor_ >= 0) close(descriptor_);  // releases the lock
}

}  // namespace zmt::driver
