#pragma once
// An output stream buffer over an open file descriptor, for the file that
// the descriptor's own open created: a name opened again could meanwhile
// stand for another file.

#include <array>
#include <cstdio>
#include <streambuf>

namespace zmt::process_io {

class DescriptorBuffer : public std::streambuf {
 public:
  // Does not own the descriptor; -1 for none yet.
  explicit DescriptorBuffer(int descriptor = -1) { reset(descriptor); }
  DescriptorBuffer(const DescriptorBuffer&) = delete;
  DescriptorBuffer& operator=(const DescriptorBuffer&) = delete;

  // Writes to `descriptor` from now on; what the buffer held is dropped.
  void reset(int descriptor);

 protected:
  // A failed write leaves the system's error number in errno.
  int_type overflow(int_type c) override;
  int sync() override;

 private:
  bool write_buffer();

  int descriptor_ = -1;
  std::array<char, BUFSIZ> buffer_{};  // as large as a file stream's own
};

}  // namespace zmt::process_io
