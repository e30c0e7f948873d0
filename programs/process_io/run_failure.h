#pragma once
// A failure that ends a fitting run: a read error, a file that cannot be
// opened, an input beyond the program's limits, or the stop of a numerical
// routine. Only the program's entry turns it into the console message and
// the exit status.

#include <stdexcept>
#include <string>

#include "core/read_error.h"

namespace zmt::process_io {

class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(const std::string& message, int exit_status = 1)
      : std::runtime_error(message), exit_status_(exit_status) {}
  explicit RunFailure(const core::ReadError& error) : std::runtime_error(error.message()) {}

  int exit_status() const { return exit_status_; }

 private:
  int exit_status_ = 1;
};

}  // namespace zmt::process_io
