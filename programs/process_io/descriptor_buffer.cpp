/*
 * Empties the put area into the descriptor with write. An interrupted call is retried, and a
 * partial write goes on from where it stopped. overflow flushes before it stores the next
 * character; sync only flushes.
 */
#include "process_io/descriptor_buffer.h"

#include <unistd.h>

#include <cerrno>
#include <cstddef>

namespace zmt::process_io {

void DescriptorBuffer::reset(int descriptor) {
  descriptor_ = descriptor;
  setp(buffer_.data(), buffer_.data() + buffer_.size());
}

bool DescriptorBuffer::write_buffer() {
  const char* next = pbase();
  const char* const end = pptr();
  while (next < end) {
    const ssize_t written = write(descriptor_, next, static_cast<std::size_t>(end - next));
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) {
      // A write that returns 0 sets no errno, so EIO gives the caller a reason.
      if (written == 0) errno = EIO;
      return false;
    }
    next += written;
  }
  // The put area is reset only after every byte has gone out.
  setp(buffer_.data(), buffer_.data() + buffer_.size());
  return true;
}

DescriptorBuffer::int_type DescriptorBuffer::overflow(int_type c) {
  if (!write_buffer()) return traits_type::eof();
  // An end-of-file argument asks only for the flush.
  if (traits_type::eq_int_type(c, traits_type::eof())) return traits_type::not_eof(c);
  *pptr() = traits_type::to_char_type(c);
  pbump(1);
  return c;
}

int DescriptorBuffer::sync() { return write_buffer() ? 0 : -1; }

}  // namespace zmt::process_io
