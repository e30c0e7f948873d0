/*
 * Creates a unique directory under the system temporary path and makes it the current directory
 * for the life of a TempDir. On destruction it restores the earlier current directory and removes
 * the tree. read_file and write_file move whole files as raw bytes.
 */
#include "temp_dir.h"

#include <fstream>
#include <sstream>
#include <stdexcept>

#include <unistd.h>

namespace zmt::testing {

TempDir::TempDir() : previous_(std::filesystem::current_path()) {
  std::string pattern = (std::filesystem::temp_directory_path() / "zmt-test-XXXXXX").string();
  // mkdtemp replaces the XXXXXX in the buffer itself, which is why the pattern is kept in a
  // mutable string.
  if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
  path_ = pattern;
  std::filesystem::current_path(path_);
}

TempDir::~TempDir() {
  // The old current directory is restored first, so the directory being removed is no longer
  // current; removal errors are ignored.
  std::filesystem::current_path(previous_);
  std::error_code ignored;
  std::filesystem::remove_all(path_, ignored);
}

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream content;
  content << in.rdbuf();
  return content.str();
}

void write_file(const std::filesystem::path& path, const std::string& content) {
  std::ofstream(path, std::ios::binary) << content;
}

}  // namespace zmt::testing
