#include "process_io/temporary_cleanup.h"

#include <pthread.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>
#include <iterator>
#include <string>

namespace zmt::process_io {
namespace {

// Fixed storage and lock-free states: the handler interrupts the thread
// that creates, renames and forgets the files in the middle of anything,
// and may only read memory and unlink. Runs of one process on several
// threads (the tests) keep their slots apart through the same states.
enum SlotState : int { kFree, kFilling, kHeld, kRemoving };

struct Slot {
  std::atomic<int> state{kFree};
  char path[4096];
};
static_assert(std::atomic<int>::is_always_lock_free);

Slot slots[16];

constexpr int kTerminationSignals[] = {SIGTERM, SIGINT, SIGHUP};

// Runs on the main thread alone: the pool's threads block these signals
// (core::ThreadPool). While it runs, all three are blocked here too, so that
// a second one, of this kind or another, waits in the process until the
// files are gone and then ends it.
void remove_temporaries_and_end(int signal_number) {
  for (Slot& slot : slots) {
    int held = kHeld;
    if (slot.state.compare_exchange_strong(held, kRemoving)) unlink(slot.path);
  }
  // The process ends by this signal, as it would have without the handler:
  // the default action again, the signal sent and then let through.
  struct sigaction default_action {};
  default_action.sa_handler = SIG_DFL;
  sigemptyset(&default_action.sa_mask);
  sigaction(signal_number, &default_action, nullptr);
  raise(signal_number);
  sigset_t this_signal;
  sigemptyset(&this_signal);
  sigaddset(&this_signal, signal_number);
  pthread_sigmask(SIG_UNBLOCK, &this_signal, nullptr);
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
  for (const int signal_number : kTerminationSignals) {
    struct sigaction current {};
    if (sigaction(signal_number, nullptr, &current) != 0 || current.sa_handler == SIG_IGN) continue;
    struct sigaction action {};
    action.sa_handler = remove_temporaries_and_end;
    sigemptyset(&action.sa_mask);
    for (const int blocked : kTerminationSignals) sigaddset(&action.sa_mask, blocked);
    // Neither SA_RESETHAND nor SA_NODEFER: a second signal of the same kind
    // must not end the process before the files are gone.
    action.sa_flags = 0;
    sigaction(signal_number, &action, nullptr);
  }
}

}  // namespace zmt::process_io
