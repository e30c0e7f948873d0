#pragma once
// One fitting program at a time in a job folder: two runs side by side would
// write the same files and mix their results.

#include <filesystem>

namespace zmt::driver {

inline constexpr const char* kFolderTaken = "another fitting program is running in this folder";

// An advisory lock on the folder itself, held while the object
// lives. It leaves no file behind, and the system releases it when the
// program ends in any way. A folder that cannot be opened or locked for
// another reason is run without the lock, as before.
class FolderLock {
 public:
  // Throws RunFailure with kFolderTaken when another program holds the lock.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

 private:
  int descriptor_ = -1;
};

}  // namespace zmt::driver
