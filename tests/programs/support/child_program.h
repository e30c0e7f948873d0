#pragma once
// A fitting program of the build's program directory started as a child
// process of the test (posix_spawn), its descriptors, environment and
// signals set up as the test needs them.

#include <sys/types.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

namespace zmt::testing {

// What one descriptor of the child holds when it starts: a descriptor of
// the test's own, or a file opened anew (created with mode 0600).
struct ChildDescriptor {
  int number;                // the child's
  int test_descriptor = -1;  // duplicated there when not negative
  std::string file;          // else opened there
  int open_flags = 0;
};

inline ChildDescriptor duplicated(int number, int test_descriptor) { return {number, test_descriptor, {}, 0}; }
inline ChildDescriptor opened(int number, std::string file, int open_flags) {
  return {number, -1, std::move(file), open_flags};
}

struct ChildSetup {
  std::vector<ChildDescriptor> descriptors{};  // set in this order
  std::vector<int> closed{};                   // the test's descriptors the child does not keep
  std::vector<std::string> settings{};         // "NAME=value", in place of the test's own NAME
  std::vector<int> default_signals{};          // at their default action, whatever the test does with them
};

// The program started in `folder`. Killed with the object unless it has
// been seen to end.
class ChildProgram {
 public:
  ChildProgram(const std::string& program, const std::filesystem::path& folder, const ChildSetup& setup);
  ~ChildProgram();
  ChildProgram(const ChildProgram&) = delete;
  ChildProgram& operator=(const ChildProgram&) = delete;

  bool started() const { return pid_ > 0; }
  pid_t pid() const { return pid_; }
  // Waits for the end; the wait status (-1: none to wait for).
  int wait();
  // Whether it has not ended yet; once it has, status() holds its wait status.
  bool running();
  int status() const { return status_; }

 private:
  pid_t pid_ = 0;
  bool ended_ = false;
  int status_ = -1;
};

}  // namespace zmt::testing
