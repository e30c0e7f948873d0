#include "process_io/process_run.h"

#include <cstdlib>
#include <iostream>

#include "process_io/process_environment.h"
#include "process_io/temporary_cleanup.h"

namespace zmt::process_io {

ProcessRun::ProcessRun()
    : console_(std::cout, std::cin, std::cerr),
      pool_(process_thread_count()),
      progress_(progress_descriptor(std::getenv(exchange::kProgressVariable))) {
  // A console read through a pipe whose reader has gone (`| head -c 10`, a
  // closed console window) is a console that cannot be written.
  ignore_broken_pipe();
  ignore_file_size_limit_signal();
  // A closed console window, Ctrl+C: no temporary file is left behind.
  remove_temporaries_on_termination();
}

}  // namespace zmt::process_io
