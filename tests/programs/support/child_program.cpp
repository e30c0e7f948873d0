/*
 * Starts a program from the build's program directory as a child process through posix_spawn: file
 * actions place each listed descriptor in order, close the listed ones and enter the folder;
 * attributes reset the listed signals; the environment is the test's own with the settings'
 * variables replaced. pid_ stays 0 when the spawn fails, so started() is false and wait, running
 * and the destructor do nothing. Once wait or running has seen the end, ended_ stops any further
 * waitpid.
 */
#include "tests/programs/support/child_program.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include "tests/programs/support/program_test_support.h"

extern char** environ;

namespace zmt::testing {
namespace {

// The test's environment with each setting's variable given the setting's
// value.
std::vector<char*> environment_with(std::vector<std::string>& settings) {
  std::vector<char*> environment;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string text(*entry);
    bool replaced = false;
    for (const std::string& setting : settings)
      replaced |= text.rfind(setting.substr(0, setting.find('=') + 1), 0) == 0;
    if (!replaced) environment.push_back(*entry);
  }
  // These pointers point into `settings`, which must outlive the spawn; the constructor keeps its
  // own copy for that.
  for (std::string& setting : settings) environment.push_back(setting.data());
  environment.push_back(nullptr);
  return environment;
}

}  // namespace

ChildProgram::ChildProgram(const std::string& program, const std::filesystem::path& folder, const ChildSetup& setup) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  for (const ChildDescriptor& descriptor : setup.descriptors) {
    if (descriptor.test_descriptor >= 0)
      posix_spawn_file_actions_adddup2(&actions, descriptor.test_descriptor, descriptor.number);
    else
      posix_spawn_file_actions_addopen(&actions, descriptor.number, descriptor.file.c_str(), descriptor.open_flags,
                                       0600);
  }
  for (int fd : setup.closed) posix_spawn_file_actions_addclose(&actions, fd);
  posix_spawn_file_actions_addchdir_np(&actions, folder.c_str());  // the child starts in the job's folder
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  if (!setup.default_signals.empty()) {
    sigset_t defaults;
    sigemptyset(&defaults);
    for (int signal_number : setup.default_signals) sigaddset(&defaults, signal_number);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  }
  std::vector<std::string> settings = setup.settings;
  std::vector<char*> environment = environment_with(settings);
  const std::string executable = program_path(program);
  char* argv[] = {const_cast<char*>(executable.c_str()), nullptr};
  if (posix_spawn(&pid_, executable.c_str(), &actions, &attributes, argv, environment.data()) != 0) pid_ = 0;
  posix_spawnattr_destroy(&attributes);
  posix_spawn_file_actions_destroy(&actions);
}

ChildProgram::~ChildProgram() {
  if (!started() || ended_) return;
  // Killed and then reaped, so no zombie is left behind.
  kill(pid_, SIGKILL);
  waitpid(pid_, nullptr, 0);
}

int ChildProgram::wait() {
  if (!started() || ended_) return status_;
  ended_ = true;
  if (waitpid(pid_, &status_, 0) != pid_) status_ = -1;
  return status_;
}

bool ChildProgram::running() {
  if (!started() || ended_) return false;
  // WNOHANG gives 0 while the child runs. An error (-1) also counts as ended, with status -1.
  const pid_t ended = waitpid(pid_, &status_, WNOHANG);
  if (ended < 0) status_ = -1;
  ended_ = ended != 0;
  return !ended_;
}

}  // namespace zmt::testing
