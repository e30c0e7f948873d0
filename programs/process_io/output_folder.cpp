#include "process_io/output_folder.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include "core/read_error.h"
#include "core/text_fields.h"
#include "exchange/graph_format.h"
#include "process_io/file_kind.h"
#include "process_io/folder_lock.h"
#include "process_io/record_file.h"
#include "process_io/run_failure.h"
#include "process_io/temporary_file.h"

namespace zmt::process_io {
namespace {

namespace fs = std::filesystem;
using core::ReadError;
using core::ReadErrorKind;

[[noreturn]] void fail_to_list(const fs::path& folder, int error_number) {
  throw RunFailure("Run-time error: cannot list the folder " +
                   core::quoted(core::escaped_path(full_folder_name(folder))) + ": " + std::strerror(error_number));
}

// The names of the entries of the folder open as `folder_descriptor`,
// sorted; `folder` names it in a failure.
std::vector<std::string> entry_names(const fs::path& folder, int folder_descriptor) {
  // A listing of its own over the same open folder: nothing is looked up
  // by name again.
  const int listing = fcntl(folder_descriptor, F_DUPFD_CLOEXEC, 0);
  if (listing < 0) fail_to_list(folder, errno);
  DIR* const entries = fdopendir(listing);
  if (entries == nullptr) {
    const int error_number = errno;
    close(listing);
    fail_to_list(folder, error_number);
  }
  rewinddir(entries);
  std::vector<std::string> names;
  for (;;) {
    errno = 0;
    const dirent* const entry = readdir(entries);
    if (entry == nullptr) break;
    names.emplace_back(entry->d_name);
  }
  const int error_number = errno;
  closedir(entries);
  if (error_number != 0) fail_to_list(folder, error_number);
  std::sort(names.begin(), names.end());
  return names;
}

// The unit of the output whose earlier file or temporary file `name` is;
// none when it is neither.
std::optional<int> earlier_output_unit(const std::string& name, const RunOutputs& outputs) {
  if (exchange::is_scan_file_name(name)) return outputs.scan_unit;
  const std::string::size_type mark = name.rfind(kUnfinishedMark);
  if (mark == std::string::npos) return std::nullopt;
  const std::string output = name.substr(0, mark);
  if (!is_temporary_of(name, output)) return std::nullopt;
  if (exchange::is_scan_file_name(output)) return outputs.scan_unit;
  for (const OutputFile& file : outputs.files)
    if (output == file.name) return file.unit;
  return std::nullopt;
}

}  // namespace

void remove_earlier_outputs(const fs::path& folder, int folder_descriptor, const RunOutputs& outputs) {
  for (const std::string& name : entry_names(folder, folder_descriptor)) {
    const std::optional<int> unit = earlier_output_unit(name, outputs);
    if (!unit) continue;
    struct stat status {};
    int error_number = 0;
    if (fstatat(folder_descriptor, name.c_str(), &status, AT_SYMLINK_NOFOLLOW) != 0) {
      error_number = errno;
    } else {
      // A folder, a pipe or a device of that name is the user's, not a file
      // a run left. The removal never takes a folder, whatever the name
      // stands for by then.
      if (!S_ISREG(status.st_mode) && !S_ISLNK(status.st_mode)) continue;
      if (unlinkat(folder_descriptor, name.c_str(), 0) != 0) error_number = errno;
    }
    // Gone meanwhile, or a folder now: nothing of an earlier run is left.
    if (error_number == 0 || error_number == ENOENT || error_number == EISDIR) continue;
    throw RunFailure(ReadError{ReadErrorKind::CannotRemove, *unit, name, 0, std::strerror(error_number)});
  }
}

void check_output_names(const fs::path& folder, int folder_descriptor, const RunOutputs& outputs) {
  for (const OutputFile& file : outputs.files) check_output_name(folder, file.name, file.unit);
  // A scan file's turn may never come: only a name that would hold the run
  // waiting ends it before its search, not a folder.
  for (const std::string& name : entry_names(folder, folder_descriptor))
    if (exchange::is_scan_file_name(name) && output_kind(folder / name) == OutputKind::Unwritable)
      check_output_name(folder, name, outputs.scan_unit);
}

void check_first_scan_file_name(const fs::path& folder, int scan_unit) {
  const std::string name = exchange::scan_file_name(1);
  if (output_kind(folder / name) == OutputKind::Device)
    throw RunFailure(ReadError{ReadErrorKind::NotRegularFile, scan_unit, name, 0, {}});
}

}  // namespace zmt::process_io
