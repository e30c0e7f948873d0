#pragma once
// The file a new content is written to before it takes its name: created
// beside the name, in the same folder, so that a rename puts it in place in
// one step.

#include <filesystem>
#include <string_view>

namespace zmt::process_io {

// Marks the name of a file that a run began and never put in place. Such a
// file is left only when the program ends while writing by a signal it
// cannot catch (SIGKILL, a crash): "Graph.dat.unfinished-4711-2". The next
// run in the folder removes it.
inline constexpr const char* kUnfinishedMark = ".unfinished-";

struct TemporaryFile {
  std::filesystem::path path;  // empty when none was created
  int descriptor = -1;         // open for writing; the caller closes it
  // remember_temporary's token, kept from before the file existed: a
  // termination signal at any moment after its creation removes it. The
  // caller forgets it once the file is renamed or removed.
  int token = -1;
};

// Creates an empty file beside `path`, named by `path`'s file name, the mark,
// the process id and a count; never one that exists already, never through
// a link. It gets the permission bits an ordinary create gives (0666 less
// the umask). Returns its path, the descriptor that created it and its
// token, or an empty path with the system's error number in `error_number`
// when it cannot be created.
TemporaryFile create_temporary_beside(const std::filesystem::path& path, int& error_number);

// Whether `name` is a temporary file that create_temporary_beside makes for
// a file named `file_name`: "Graph.dat.unfinished-4711-2" for "Graph.dat".
bool is_temporary_of(std::string_view name, std::string_view file_name);

}  // namespace zmt::process_io
