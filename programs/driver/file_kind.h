#pragma once
// What a name that a program reads stands for. Only a regular file is read:
// a device or a pipe could hand out records without end or never answer.

#include <filesystem>

namespace zmt::driver {

enum class FileKind {
  Missing,  // nothing there, or the system could not tell
  Folder,
  Regular,
  Special,  // a device, pipe or socket
};

// The kind of the file a status (links followed) describes.
FileKind file_kind(const std::filesystem::file_status& status);

}  // namespace zmt::driver
