#pragma once
// One sum of many values, added one after the other in their order exactly as
// a single loop adds them, while several threads compute the values chunk by
// chunk in any order.

#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zmt::core {

class OrderedSum {
 public:
  // Chunks of at most `chunk_size` values; up to `slot_count` chunks may wait
  // for their turn to be added before a thread has to wait for a free slot.
  OrderedSum(std::size_t chunk_size, std::size_t slot_count);

  // Adds `count` values of chunk `chunk`, each from one call of next_value().
  // The chunk whose turn it is goes straight on to the sum; any other waits in
  // a slot and is added, with any ready chunks after it, once its turn comes.
  template <class NextValue>
  void add_chunk(std::size_t chunk, std::size_t count, NextValue&& next_value) {
    if (double* slot = slot_unless_turn(chunk)) {
      for (std::size_t i = 0; i < count; ++i) slot[i] = next_value();
      stored(chunk, count);
    } else {
      double sum = sum_;  // this thread alone adds until added() hands on
      for (std::size_t i = 0; i < count; ++i) sum += next_value();
      added(sum);
    }
  }

  // The sum, once every chunk has been added.
  double total() const { return sum_; }

 private:
  static constexpr std::size_t kNoChunk = SIZE_MAX;

  // Null when it is the chunk's turn and the caller now adds; otherwise a
  // free slot for the chunk's values.
  double* slot_unless_turn(std::size_t chunk);
  void added(double sum);
  void stored(std::size_t chunk, std::size_t count);
  // Adds the stored chunks whose turn has come; the caller is the adder.
  void add_stored(std::unique_lock<std::mutex>& lock);

  const std::size_t chunk_size_;
  const std::size_t slot_count_;
  std::unique_ptr<double[]> values_;     // left uninitialised: every value is written before it is read
  std::vector<std::size_t> slot_chunk_;  // chunk stored in each slot
  std::vector<std::size_t> slot_count_of_values_;
  std::mutex mutex_;
  std::condition_variable slot_freed_;
  std::size_t next_ = 0;  // the chunk whose turn it is
  bool adding_ = false;   // some thread is adding
  double sum_ = 0.0;
};

}  // namespace zmt::core
