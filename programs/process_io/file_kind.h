#pragma once
// What a name that a program reads or writes stands for. Only a regular file
// is read: a device or a pipe could hand out records without end or never
// answer.

#include <filesystem>

namespace zmt::process_io {

enum class FileKind {
  Missing,  // nothing there, or the system could not tell
  Folder,
  Regular,
  Special,  // a device, pipe or socket
};

// The kind of the file a status (links followed) describes.
FileKind file_kind(const std::filesystem::file_status& status);

// What a name that a program writes stands for: the name itself, not what a
// link of that name points at, since a link is replaced as a file is.
enum class OutputKind {
  File,       // a file, a link or nothing: written anew under a temporary name
  Folder,
  Device,     // a character device (/dev/null, /dev/full): written directly
  Unwritable  // a pipe, a socket or a block device: an open would wait for a reader or write a disk
};

OutputKind output_kind(const std::filesystem::path& path);

}  // namespace zmt::process_io
