/*
 * Sorts a file status into four kinds. For a name to be written, its own status is used without
 * following a link: a link or a missing name counts as a file, a character device is written
 * directly, and other special files are unwritable.
 */
#include "process_io/file_kind.h"

namespace zmt::process_io {

FileKind file_kind(const std::filesystem::file_status& status) {
  if (!std::filesystem::exists(status)) return FileKind::Missing;
  if (std::filesystem::is_directory(status)) return FileKind::Folder;
  if (std::filesystem::is_regular_file(status)) return FileKind::Regular;
  return FileKind::Special;
}

OutputKind output_kind(const std::filesystem::path& path) {
  std::error_code ignored;
  // A status that cannot be read counts as missing, so the name is treated as a file.
  const std::filesystem::file_status status = std::filesystem::symlink_status(path, ignored);
  switch (file_kind(status)) {
    case FileKind::Folder:
      return OutputKind::Folder;
    case FileKind::Special:
      if (std::filesystem::is_symlink(status)) return OutputKind::File;
      return std::filesystem::is_character_file(status) ? OutputKind::Device : OutputKind::Unwritable;
    case FileKind::Missing:
    case FileKind::Regular:
      break;
  }
  return OutputKind::File;
}

}  // namespace zmt::process_io
