#include "driver/temporary_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <string>

namespace zmt::driver {

std::filesystem::path create_temporary_beside(const std::filesystem::path& path, int& error_number) {
  // The process id keeps two programs apart, the count two files of one
  // process; a name left by a killed run of the same id is stepped over.
  static std::atomic<unsigned> count{0};
  const std::string stem = path.filename().string() + kUnfinishedMark + std::to_string(getpid()) + "-";
  for (int attempt = 0; attempt < 1000; ++attempt) {
    std::filesystem::path temporary = path;
    temporary.replace_filename(stem + std::to_string(count++));
    // An exclusive create with the mode of an ordinary one: the umask (and
    // a default access list of the folder) apply as they would to the name.
    const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd >= 0) {
      close(fd);
      return temporary;
    }
    if (errno != EEXIST) break;
  }
  error_number = errno;
  return {};
}

}  // namespace zmt::driver
