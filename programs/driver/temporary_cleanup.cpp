#include "driver/temporary_cleanup.h"

#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>
#include <string>

namespace zmt::driver {
namespace {

// Fixed storage and lock-free states: the handler may run on any thread, in
// the middle of anything, and may only read memory and unlink.
enum SlotState : int { kFree, kFilling, kHeld, kRemoving };

struct Slot {
  std::atomic<int> state{kFree};
  char path[4096];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[16];

void remove_temporaries_and_end(int signal_number) {
  for (Slot& slot : slots) {
    int held = kHeld;
    if (slot.state.compare_exchange_strong(held, kRemoving)) unlink(slot.path);
  }
  // The action is the default one again (SA_RESETHAND) and the signal is not
  // blocked in here (SA_NODEFER): the process ends by it now.
  raise(signal_number);
  _exit(128 + signal_number);
}

}  // namespace

int remember_temporary(const std::filesystem::path& path) {
  const std::string& text = path.native();
  if (text.size() >= sizeof(Slot::path)) return -1;
  for (int token = 0; token < static_cast<int>(std::size(slots)); ++token) {
    Slot& slot = slots[token];
    int free = kFree;
    if (!slot.state.compare_exchange_strong(free, kFilling)) continue;
    std::memcpy(slot.path, text.c_str(), text.size() + 1);
    slot.state.store(kHeld);
    return token;
  }
  return -1;
}

void forget_temporary(int token) {
  if (token < 0) return;
  // A handler removing the file holds the slot to the end of the process.
  int held = kHeld;
  slots[token].state.compare_exchange_strong(held, kFree);
}

void remove_temporaries_on_termination() {
  for (const int signal_number : {SIGTERM, SIGINT, SIGHUP}) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_temporaries_and_end;
    // Another of these signals waits until the files are gone; this one
    // stays open, for the handler's own raise.
    sigemptyset(&action.sa_mask);
    for (const int other : {SIGTERM, SIGINT, SIGHUP})
      if (other != signal_number) sigaddset(&action.sa_mask, other);
    action.sa_flags = static_cast<int>(SA_RESETHAND | SA_NODEFER);
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace zmt::driver
