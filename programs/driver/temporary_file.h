#pragma once
// The file a new content is written to before it takes its name: created
// beside the name, in the same folder, so that a rename puts it in place in
// one step.

#include <filesystem>

namespace zmt::driver {

// Marks the name of a file that a run began and never put in place. Such a
// file is left only when the program is killed while writing (closing its
// console window does that): "Graph.dat.unfinished-4711-2".
inline constexpr const char* kUnfinishedMark = ".unfinished-";

// Creates an empty file beside `path`, named by `path`'s file name, the mark,
// the process id and a count; never one that exists already. It gets the
// permission bits an ordinary create gives (0666 less the umask). Returns
// its path, or an empty path with the system's error number in
// `error_number` when it cannot be created.
std::filesystem::path create_temporary_beside(const std::filesystem::path& path, int& error_number);

}  // namespace zmt::driver
