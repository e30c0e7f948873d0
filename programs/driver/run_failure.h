#pragma once
// A failure that ends a fitting run: a read error, a file that cannot be
// opened, or an input beyond the program's limits. Only the program's entry
// turns it into the console message and the exit status.

#include <stdexcept>
#include <string>

#include "read_error.h"

namespace zmt {

class RunFailure : public std::runtime_error {
 public:
  explicit RunFailure(const std::string& message) : std::runtime_error(message) {}
  explicit RunFailure(const ReadError& error) : std::runtime_error(error.message()) {}
};

}  // namespace zmt
