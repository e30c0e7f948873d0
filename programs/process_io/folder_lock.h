#pragma once
// One fitting program at a time in a job folder: two runs side by side would
// write the same files and mix their results.

#include <filesystem>
#include <string>

namespace zmt::process_io {

inline constexpr const char* kFolderTaken = "another fitting program is running in this folder";

// An advisory lock on the folder itself, held while the object
// lives. It leaves no file behind, and the system releases it when the
// program ends in any way. The lock needs the folder opened for reading: a
// folder that the program may write and search but not read ends the run,
// since two programs could then run in it at once. A file system that takes
// no such lock (NFS, for a folder) runs without it.
class FolderLock {
 public:
  // Throws RunFailure with kFolderTaken when another program holds the lock,
  // and with a message naming the folder and the system's reason when the
  // folder cannot be opened.
  explicit FolderLock(const std::filesystem::path& folder);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  // The folder's descriptor, open for reading while the object lives (also
  // where no lock was taken): the folder the run holds, whatever its name
  // stands for later.
  int descriptor() const { return descriptor_; }

 private:
  int descriptor_ = -1;
};

// The folder's full name, as messages show it: a run's folder is often ".".
std::string full_folder_name(const std::filesystem::path& folder);

}  // namespace zmt::process_io
