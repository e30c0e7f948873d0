/*
 * Lets threads hand in chunks in any order while the total adds them in chunk order:
 * slot_unless_turn makes the caller the adder or gives it a slot, stored records a filled slot,
 * and added and add_stored advance next_ and add each stored chunk now due. The mutex guards all
 * shared state; sums are formed unlocked by the one thread that set adding_.
 */
#include "core/ordered_sum.h"

namespace zmt::core {

OrderedSum::OrderedSum(std::size_t chunk_size, std::size_t slot_count)
    : chunk_size_(chunk_size),
      slot_count_(slot_count),
      values_(new double[chunk_size * slot_count]),
      slot_chunk_(slot_count, kNoChunk),
      slot_count_of_values_(slot_count, 0) {}

double* OrderedSum::slot_unless_turn(std::size_t chunk) {
  std::unique_lock lock(mutex_);
  // The slot is free once the chunk that used it before has been added.
  slot_freed_.wait(lock, [&] { return chunk < next_ + slot_count_; });
  if (chunk == next_ && !adding_) {
    adding_ = true;
    return nullptr;
  }
  return &values_[(chunk % slot_count_) * chunk_size_];
}

void OrderedSum::added(double sum) {
  std::unique_lock lock(mutex_);
  sum_ = sum;
  ++next_;
  slot_freed_.notify_all();
  add_stored(lock);
}

void OrderedSum::stored(std::size_t chunk, std::size_t count) {
  std::unique_lock lock(mutex_);
  slot_chunk_[chunk % slot_count_] = chunk;
  slot_count_of_values_[chunk % slot_count_] = count;
  if (adding_) return;  // the adder takes it when its turn comes
  adding_ = true;
  add_stored(lock);
}

void OrderedSum::add_stored(std::unique_lock<std::mutex>& lock) {
  for (;;) {
    const std::size_t slot = next_ % slot_count_;
    if (slot_chunk_[slot] != next_) break;
    const std::size_t count = slot_count_of_values_[slot];
    // Unlocking here is allowed: next_ has not advanced, so no later chunk that maps to this slot
    // passes the wait in slot_unless_turn.
    lock.unlock();
    const double* values = &values_[slot * chunk_size_];
    double sum = sum_;
    for (std::size_t i = 0; i < count; ++i) sum += values[i];
    lock.lock();
    sum_ = sum;
    slot_chunk_[slot] = kNoChunk;
    ++next_;
    slot_freed_.notify_all();
  }
  adding_ = false;
}

}  // namespace zmt::core
