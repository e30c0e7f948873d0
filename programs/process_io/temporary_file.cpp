#include "process_io/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

#include "process_io/temporary_cleanup.h"

namespace zmt::process_io {

TemporaryFile create_temporary_beside(const std::filesystem::path& path, int& error_number) {
  // The process id keeps two programs apart, the count two files of one
  // process; a name left by a killed run of the same id is stepped over.
  static std::atomic<unsigned> count{0};
  const std::string stem = path.filename().string() + kUnfinishedMark + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::filesystem::path temporary = path;
    temporary.replace_filename(stem + std::to_string(count++));
    // Known before it exists: a signal right after the create removes it too.
    const int token = remember_temporary(temporary);
    // An exclusive create with the mode of an ordinary one: the umask (and
    // a default access list of the folder) apply as they would to the name.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) return {temporary, fd, token};
    error_number = errno;
    forget_temporary(token);
    if (error_number != EEXIST) break;
  }
  return {};
}

namespace {
// Removes the leading decimal digits of `text`; false when there are none.
bool skip_digits(std::string_view& text) {
  std::size_t count = 0;
  while (count < text.size() && text[count] >= '0' && text[count] <= '9') ++count;
  text.remove_prefix(count);
  return count > 0;
}
}  // namespace

bool is_temporary_of(std::string_view name, std::string_view file_name) {
  const std::string_view mark = kUnfinishedMark;
  if (name.substr(0, file_name.size()) != file_name) return false;
  name.remove_prefix(file_name.size());
  if (name.substr(0, mark.size()) != mark) return false;
  name.remove_prefix(mark.size());
  // The process id, a hyphen, the count.
  if (!skip_digits(name) || name.empty() || name.front() != '-') return false;
  name.remove_prefix(1);
  return skip_digits(name) && name.empty();
}

}  // namespace zmt::process_io
