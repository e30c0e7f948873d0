/*
 * Sorts a file status into its kind, testing existence first so that an unknown status counts as
 * missing.
 */
#include "driver/file_kind.h"

namespace zmt::driver {

FileKind file_kind(const std::filesystem::file_status& status) {
  if (!std::filesystem::exists(status)) return FileKind::Missing;
  if (std::filesystem::is_directory(status)) return FileKind::Folder;
  if (std::filesystem::is_regular_file(status)) return FileKind::Regular;
  return FileKind::Special;
}

}  // namespace zmt::driver
